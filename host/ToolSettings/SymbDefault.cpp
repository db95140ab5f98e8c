/*
 * Stores and restores symbol settings as a versioned layer around KPSObjectDefault, adding no data
 * of its own. The binary and XML methods alike open this class's frame or tag, deal with the
 * version, and then let the base transfer its part inside it. Reading and writing have to keep the
 * same nesting.
 */
#include "ToolSettings/SymbDefault.hpp"

#include "Foundation/Channel.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ToolSettings/VersionCheck.hpp"

namespace XQElem {

namespace {

// An increase shuts out all settings stored before it, as the check asks for equality.
constexpr UInt8 CurrentMainVersion = 1;

}  // namespace

// The constructor entry lets an object be made from the class info; ModelElementDefault and
// XQElementDefault, whose constructors are protected, register none.
QZ::ClassInfo SymbDefault::classInfo("SymbDefault", {QZ::Guid("{3205D87C-77C7-4083-94B0-8E1D271776A6}"),
                                                     QZ::ClassVersion{CurrentMainVersion, 0},
                                                     KPSObjectDefault::GetClassInfoStatic(),
                                                     QZ::Constructor{&SymbDefault::ConstructorFunction}});

QZ::ErrorCode SymbDefault::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (QZ::Failed(EDB::CheckReadableVersion(ic, frame.GetVersion().main, CurrentMainVersion))) {
        return ic.GetStatus();
    }
    return KPSObjectDefault::Read(ic);
}

QZ::ErrorCode SymbDefault::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    // Only main version 1 can be written; a frame that asks for 2 fails the channel.
    if (QZ::Failed(EDB::CheckWritableVersion(oc, frame.GetVersion().main, CurrentMainVersion))) {
        return oc.GetStatus();
    }
    return KPSObjectDefault::Write(oc);
}

QZ::ErrorCode SymbDefault::WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name, Int32 flags) const {
    const QZ::XMLTag tag(ox, "SymbDefault");
    return QZ::FirstError([&] { return tag.GetStatus(); },
                          [&] { return ox.WriteVersion(*classInfo.GetVersion()); },
                          [&] { return KPSObjectDefault::WriteXML(ox, name, flags); });
}

QZ::ErrorCode SymbDefault::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::XMLITag tag(ix, "SymbDefault");
    return QZ::FirstError([&] { return tag.GetStatus(); },
                          [&] {
                              // A missing version falls back to the current one, so only an
                              // explicit, different main version fails.
                              return EDB::CheckReadableVersion(
                                  ix, tag.GetVersion().value_or(*classInfo.GetVersion()).main,
                                  CurrentMainVersion);
                          },
                          [&] { return KPSObjectDefault::ReadXML(ix); });
}

}  // namespace XQElem
