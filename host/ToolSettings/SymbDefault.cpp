#include "ToolSettings/SymbDefault.hpp"

#include "Foundation/Channel.hpp"

namespace XQElem {

namespace {

constexpr UInt8 CurrentMainVersion = 1;

}  // namespace

QZ::ClassInfo SymbDefault::classInfo("SymbDefault", {QZ::Guid("{3205D87C-77C7-4083-94B0-8E1D271776A6}"),
                                                     QZ::ClassVersion{CurrentMainVersion, 0},
                                                     KPSObjectDefault::GetClassInfoStatic(),
                                                     QZ::Constructor{&SymbDefault::ConstructorFunction}});

QZ::ErrorCode SymbDefault::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return ic.Fail(QZ::ErrorCode::BadParameter,
                       "The tool settings were saved by a newer version of the program and cannot be read.");
    }
    return KPSObjectDefault::Read(ic);
}

QZ::ErrorCode SymbDefault::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (frame.GetVersion().main != CurrentMainVersion) {
        return oc.Fail(QZ::ErrorCode::BadParameter,
                       "The tool settings have no form of the version asked for.");
    }
    return KPSObjectDefault::Write(oc);
}

}  // namespace XQElem
