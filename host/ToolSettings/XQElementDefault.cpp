/*
 * Stores and restores the settings common to model elements: the DefaultElem part followed by the
 * story, inside a frame or tag of this class's own. The record of a derived class such as
 * ModelElementDefault encloses this one. Base first and story second is the order in all four
 * methods, and the binary form depends on it.
 */
#include "ToolSettings/XQElementDefault.hpp"

#include "Foundation/Channel.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ToolSettings/VersionCheck.hpp"

namespace XQElem {

namespace {

// Belongs to this layer alone; ModelElementDefault checks a number of its own, so the two layers
// can change separately.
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
    if (QZ::Failed(EDB::CheckReadableVersion(ic, frame.GetVersion().main, CurrentMainVersion))) {
        return ic.GetStatus();
    }
    // The story follows the base data without a name; read in the other order, its bytes would be
    // taken for the start of the base.
    return QZ::FirstError([&] { return DefaultElem::Read(ic); }, [&] { return ic.Read(story); });
}

QZ::ErrorCode XQElementDefault::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(EDB::CheckWritableVersion(oc, frame.GetVersion().main, CurrentMainVersion))) {
        return oc.GetStatus();
    }
    return QZ::FirstError([&] { return DefaultElem::Write(oc); }, [&] { return oc.Write(story); });
}

QZ::ErrorCode XQElementDefault::WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name, Int32 flags) const {
    const QZ::XMLTag tag(ox, "XQElementDefault");
    return QZ::FirstError(
        [&] { return tag.GetStatus(); }, [&] { return ox.WriteVersion(*classInfo.GetVersion()); },
        [&] { return DefaultElem::WriteXML(ox, name, flags); }, [&] { return ox.WriteXML("Story", story); });
}

QZ::ErrorCode XQElementDefault::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::XMLITag tag(ix, "XQElementDefault");
    return QZ::FirstError(
        [&] { return tag.GetStatus(); },
        [&] {
            // value_or lets a tag without a version through as version 1.0.
            return EDB::CheckReadableVersion(ix, tag.GetVersion().value_or(*classInfo.GetVersion()).main,
                                             CurrentMainVersion);
        },
        [&] { return DefaultElem::ReadXML(ix); }, [&] { return ix.ReadXML("Story", story); });
}

}  // namespace XQElem
