/*
 * Stores and restores the model-element layer of tool settings, which adds no data of its own.
 * Each of the four transfer methods opens this class's frame or tag, checks or writes the main
 * version, and then hands over to XQElementDefault, whose record ends up nested inside. Reading
 * and writing must therefore change in pairs. Notification, comparison and copying go straight to
 * DefaultElem.
 */
#include "ToolSettings/ModelElementDefault.hpp"

#include "Foundation/Channel.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ToolSettings/VersionCheck.hpp"

namespace XQElem {

namespace {

// Compared for equality, not as an upper limit: raising it to 2 would make this class refuse
// everything stored as main version 1. The minor version is not compared.
constexpr UInt8 CurrentMainVersion = 1;

}  // namespace

QZ::ClassInfo ModelElementDefault::classInfo("ModelElementDefault",
                                             {QZ::Guid("{5D2B7F40-1E9C-4A83-B6D5-8F0A3C1E7B92}"),
                                              QZ::ClassVersion{CurrentMainVersion, 0},
                                              XQElementDefault::GetClassInfoStatic()});

QZ::ErrorCode ModelElementDefault::Read(QZ::IChannel& ic) {
    // The frame object lives until the method returns, so the base record is read inside it.
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (QZ::Failed(EDB::CheckReadableVersion(ic, frame.GetVersion().main, CurrentMainVersion))) {
        return ic.GetStatus();
    }
    return XQElementDefault::Read(ic);
}

QZ::ErrorCode ModelElementDefault::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(EDB::CheckWritableVersion(oc, frame.GetVersion().main, CurrentMainVersion))) {
        return oc.GetStatus();
    }
    return XQElementDefault::Write(oc);
}

void ModelElementDefault::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                                 const XQUtil::FieldMask* further) {
    // XQElementDefault overrides none of the four methods from here to CopyInternal, so naming
    // DefaultElem directly skips nothing. An override added there would have to be called from
    // here.
    DefaultElem::Notify(observer, changed, further);
}

EDB::DefaultElem::CompareResult ModelElementDefault::CompareInternal(const EDB::DefaultElem& other,
                                                                     const XQUtil::FieldMask& mask,
                                                                     XQUtil::FieldMask* differences) const {
    return DefaultElem::CompareInternal(other, mask, differences);
}

void ModelElementDefault::PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                                 const XQUtil::FieldMask& mask) {
    DefaultElem::PickupDefaultsInternal(element, mask);
}

void ModelElementDefault::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    // The story in XQElementDefault stays untouched, whereas the defaulted assignment operator
    // copies it.
    DefaultElem::CopyInternal(source, mask);
}

QZ::ErrorCode ModelElementDefault::WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name,
                                            Int32 flags) const {
    const QZ::XMLTag tag(ox, "ModelElementDefault");
    return QZ::FirstError([&] { return tag.GetStatus(); },
                          [&] { return ox.WriteVersion(*classInfo.GetVersion()); },
                          [&] { return XQElementDefault::WriteXML(ox, name, flags); });
}

QZ::ErrorCode ModelElementDefault::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::XMLITag tag(ix, "ModelElementDefault");
    return QZ::FirstError([&] { return tag.GetStatus(); },
                          [&] {
                              // A tag without a version counts as the current one and passes; a
                              // tag with main version 2 fails.
                              return EDB::CheckReadableVersion(
                                  ix, tag.GetVersion().value_or(*classInfo.GetVersion()).main,
                                  CurrentMainVersion);
                          },
                          [&] { return XQElementDefault::ReadXML(ix); });
}

}  // namespace XQElem
