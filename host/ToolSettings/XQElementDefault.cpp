#include "ToolSettings/XQElementDefault.hpp"

#include "Foundation/Channel.hpp"

namespace XQElem {

namespace {

constexpr UInt8 CurrentMainVersion = 1;

}  // namespace

QZ::ClassInfo XQElementDefault::classInfo("XQElementDefault",
                                          {QZ::Guid("{A43C9E17-52D8-4B6F-9E01-3C7B5A2D8F64}"),
                                           QZ::ClassVersion{CurrentMainVersion, 0},
                                           EDB::DefaultElem::GetClassInfoStatic()});

QZ::ErrorCode XQElementDefault::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return ic.Fail(QZ::ErrorCode::BadParameter,
                       "The tool settings were saved by a newer version of the program and cannot be read.");
    }
    return QZ::FirstError([&] { return DefaultElem::Read(ic); }, [&] { return ic.Read(story); });
}

QZ::ErrorCode XQElementDefault::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (frame.GetVersion().main != CurrentMainVersion) {
        return oc.Fail(QZ::ErrorCode::BadParameter,
                       "The tool settings have no form of the version asked for.");
    }
    return QZ::FirstError([&] { return DefaultElem::Write(oc); }, [&] { return oc.Write(story); });
}

}  // namespace XQElem
