#include "ToolSettings/ModelElementDefault.hpp"

#include "Foundation/Channel.hpp"

namespace XQElem {

namespace {

constexpr UInt8 CurrentMainVersion = 1;

}  // namespace

QZ::ClassInfo ModelElementDefault::classInfo("ModelElementDefault",
                                             {QZ::Guid("{5D2B7F40-1E9C-4A83-B6D5-8F0A3C1E7B92}"),
                                              QZ::ClassVersion{CurrentMainVersion, 0},
                                              XQElementDefault::GetClassInfoStatic()});

QZ::ErrorCode ModelElementDefault::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return ic.Fail(QZ::ErrorCode::BadParameter,
                       "The tool settings were saved by a newer version of the program and cannot be read.");
    }
    return XQElementDefault::Read(ic);
}

QZ::ErrorCode ModelElementDefault::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (frame.GetVersion().main != CurrentMainVersion) {
        return oc.Fail(QZ::ErrorCode::BadParameter,
                       "The tool settings have no form of the version asked for.");
    }
    return XQElementDefault::Write(oc);
}

void ModelElementDefault::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                                 const XQUtil::FieldMask* further) {
    DefaultElem::Notify(observer, changed, further);
}

EDB::DefaultElem::CompareResult ModelElementDefault::CompareInternal(const EDB::DefaultElem& other,
                                                                     const XQUtil::FieldMask& mask,
                                                                     XQUtil::FieldMask* differences) const {
    return DefaultElem::CompareInternal(other, mask, differences);
}

void ModelElementDefault::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    DefaultElem::CopyInternal(source, mask);
}

}  // namespace XQElem
