/*
 * Reads and writes the settings of a run in two forms, a versioned binary record and XML. The
 * binary path opens a frame, checks its version and hands that version to a field routine, which
 * takes or skips fields by it, so the reading and the writing routine have to agree on order,
 * conditions and number widths. The XML path has no such conditions, and it alone carries the
 * owned segment and node settings, which must therefore exist. In all four the steps are lambdas
 * run in order, so that a later step can use what an earlier one read.
 */
#include "Foundation/Channel.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "Routing/RoutingElementDefault.hpp"
#include "Routing/RoutingElementDefaultRecord.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Routing/RoutingSegmentDefault.hpp"

namespace MEPElem {

namespace {

using Self = RoutingElementDefault;
using DisplayOptions = XQElem::ElemDisplayOptions;
using ViewDepth = XQElem::ElemViewDepthLimitations;

using RoutingElementDefaultRecord::CurrentMainVersion;
using RoutingElementDefaultRecord::CurrentVersion;

// Main versions from which a field is stored; version 1 gained its fields minor
// by minor.
constexpr UInt8 BranchTableSinceMain = 3;
// Gates four fields as one block: display option, view depth limitation, overhead pen and overhead
// lines.
constexpr UInt8 DisplaySinceMain = 4;
constexpr UInt8 CutPlaneSinceMain = 5;
constexpr UInt8 V1HomeStorySinceMinor = 1;
constexpr UInt8 V1VisibilitySinceMinor = 2;
constexpr UInt8 V1OverridesSinceMinor = 3;
// A 1.3 block thus has override parameters but no system index, which is then reset on reading.
constexpr UInt8 V1MEPSystemSinceMinor = 4;

/// Whether a block of the version holds a field that version 1 gained with the
/// minor version.
bool HasV1Field(QZ::ClassVersion version, UInt8 sinceMinor) {
    // The minor version counts only within main version 1. Version 1.2 has the fields of minors 1
    // and 2 but not those of 3 and 4, while 2.0 has all of them although its minor is 0.
    return version.main > 1 || version.minor >= sinceMinor;
}

// Only the main version is judged: 0 and 6 are refused, and 1 to 5 pass with any minor.
bool IsKnownVersion(QZ::ClassVersion version) {
    return version.main >= 1 && version.main <= CurrentMainVersion;
}

QZ::ErrorStatus UnknownVersion() {
    return {QZ::ErrorCode::BadParameter,
            "These run settings come from a release that this one does not know."};
}

}  // namespace

// Stored forms

QZ::ErrorCode Self::Read(QZ::IChannel& ic) {
    // The frame gives the version that decides the layout, and it stays open until the function
    // returns because the fields are read inside it.
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    // Checked before any member changes, so a refused record leaves the settings as they were.
    if (!IsKnownVersion(frame.GetVersion())) {
        return UnknownVersion().GetCode();
    }
    // Lives until ReadFields has returned, so it also spans a read that fails halfway.
    const NotificationGuard guard(*this);
    return ReadFields(ic, frame.GetVersion());
}

// Reads most fields straight into the members. When a step fails, the fields read before it keep
// their new values; nothing is rolled back here.
QZ::ErrorCode Self::ReadFields(QZ::IChannel& ic, QZ::ClassVersion version) {
    // The object may already hold other values, so fields that an early block lacks are set
    // explicitly before reading. A 1.0 block gives story 0, level 0.0, reset story visibility with
    // the automatic mode on, and no system; a 1.2 block resets only the system.
    if (!HasV1Field(version, V1HomeStorySinceMinor)) {
        homeStory = 0;
        homeStoryRelativeLevel = 0.0;
    }
    if (!HasV1Field(version, V1VisibilitySinceMinor)) {
        onStoryVisibility.Reset();
        autoOnStoryVisibility = true;
    }
    if (!HasV1Field(version, V1MEPSystemSinceMinor)) {
        mepSystemIndex = ADB::InvalidAttributeIndex;
    }
    // An absent field counts as success and its step is not called, so nothing is taken from the
    // channel and the next field starts at the right place.
    const auto when = [](bool present, auto step) { return present ? step() : QZ::NoError; };
    // Enumerations are stored as plain integers. They are read into these locals first and cast to
    // the member by a later statement, so a failed read does not put a half-read value into the
    // settings.
    Int32 displayOption = 0;
    Int32 viewDepth = 0;
    UInt32 cutPlane = 0;
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return ModelElementDefault::Read(ic); }, [&] { return ic.Read(infoString); },
        [&] { return layer.Read(ic); },
        [&] {
            return when(HasV1Field(version, V1HomeStorySinceMinor), [&] {
                return QZ::FirstError([&] { return ic.Read(homeStory); },
                                      [&] { return ic.Read(homeStoryRelativeLevel); });
            });
        },
        [&] {
            return when(HasV1Field(version, V1VisibilitySinceMinor), [&] {
                return QZ::FirstError([&] { return onStoryVisibility.Read(ic); },
                                      [&] { return ic.Read(autoOnStoryVisibility); });
            });
        },
        [&] {
            return when(HasV1Field(version, V1OverridesSinceMinor), [&] {
                // The callback returns nothing, so the outcome of the read is carried out through
                // this local. Without it a failure inside the override parameters would be lost
                // and the next field would be read from the wrong place.
                QZ::ErrorCode read = QZ::NoError;
                ModifyOverrideParameters([&](OverrideParameters& parameters) { read = parameters.Read(ic); });
                return read;
            });
        },
        [&] {
            return when(HasV1Field(version, V1MEPSystemSinceMinor), [&] { return mepSystemIndex.Read(ic); });
        },
        [&] {
            return when(version.main >= BranchTableSinceMain,
                        [&] { return branchPreferenceTableId.Read(ic); });
        },
        [&] {
            return when(version.main >= DisplaySinceMain, [&] {
                return QZ::FirstError([&] { return ic.Read(displayOption); },
                                      [&] {
                                          // Reached only after the display option was read. The
                                          // view depth follows the same pattern one step later.
                                          elemDisplayOption = static_cast<DisplayOptions>(displayOption);
                                          return ic.Read(viewDepth);
                                      },
                                      [&] {
                                          elemViewDepthLimitation = static_cast<ViewDepth>(viewDepth);
                                          return ic.Read(overheadLinePen);
                                      },
                                      [&] { return overheadLines.Read(ic); });
            });
        },
        [&] {
            // The last field of the record, present from main version 5 on; a version 4 block ends
            // with the overhead lines.
            return when(version.main >= CutPlaneSinceMain, [&] {
                if (QZ::Failed(ic.Read(cutPlane))) {
                    return ic.GetStatus();
                }
                cutPlanePosition = static_cast<CutPlanePosition>(cutPlane);
                return QZ::NoError;
            });
        });
    // When no step reported an error, the status of the channel itself still has the last word.
    return QZ::Failed(code) ? code : ic.GetStatus();
}

QZ::ErrorCode Self::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    // The layout follows the version of the frame rather than CurrentVersion. For a frame of
    // version 2.0 the record ends after the system index, and the branch table, the display block
    // and the cut plane are left out.
    if (!IsKnownVersion(frame.GetVersion())) {
        return UnknownVersion().GetCode();
    }
    return WriteFields(oc, frame.GetVersion());
}

// Mirrors ReadFields step for step. Changing an order, a gate or an integer width here without
// doing the same there shifts every later field of the record. A new field goes to the end, behind
// a new main version, with CurrentMainVersion raised to match.
QZ::ErrorCode Self::WriteFields(QZ::OChannel& oc, QZ::ClassVersion version) const {
    const auto when = [](bool present, auto step) { return present ? step() : QZ::NoError; };
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return ModelElementDefault::Write(oc); }, [&] { return oc.Write(infoString); },
        [&] { return layer.Write(oc); },
        [&] {
            return when(HasV1Field(version, V1HomeStorySinceMinor), [&] {
                return QZ::FirstError([&] { return oc.Write(homeStory); },
                                      [&] { return oc.Write(homeStoryRelativeLevel); });
            });
        },
        [&] {
            return when(HasV1Field(version, V1VisibilitySinceMinor), [&] {
                return QZ::FirstError([&] { return onStoryVisibility.Write(oc); },
                                      [&] { return oc.Write(autoOnStoryVisibility); });
            });
        },
        [&] {
            return when(HasV1Field(version, V1OverridesSinceMinor),
                        [&] { return overrideParameters.Write(oc); });
        },
        [&] {
            return when(HasV1Field(version, V1MEPSystemSinceMinor), [&] { return mepSystemIndex.Write(oc); });
        },
        [&] {
            return when(version.main >= BranchTableSinceMain,
                        [&] { return branchPreferenceTableId.Write(oc); });
        },
        [&] {
            return when(version.main >= DisplaySinceMain, [&] {
                // The casts fix the stored width to Int32, which is what ReadFields reads back;
                // the cut plane below is stored as UInt32 instead.
                return QZ::FirstError([&] { return oc.Write(static_cast<Int32>(elemDisplayOption)); },
                                      [&] { return oc.Write(static_cast<Int32>(elemViewDepthLimitation)); },
                                      [&] { return oc.Write(overheadLinePen); },
                                      [&] { return overheadLines.Write(oc); });
            });
        },
        [&] {
            return when(version.main >= CutPlaneSinceMain,
                        [&] { return oc.Write(static_cast<UInt32>(cutPlanePosition)); });
        });
    return QZ::Failed(code) ? code : oc.GetStatus();
}

QZ::ErrorCode Self::WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name, Int32 flags) const {
    // The last two steps dereference the owned settings, so both are checked before the tag is
    // opened. If one is missing, the call returns BadParameter with nothing written.
    if (!QZ::Precondition(HasOwnedDefaults(), "segmentDefault != nullptr && nodeDefault != nullptr")) {
        return QZ::ErrorCode::BadParameter;
    }
    const QZ::XMLTag tag(ox, "RoutingElementDefault");
    // The status of the tag is the first step, so no content follows a tag that failed to open.
    // Unlike the binary record, this form has no version gates: all fields are written, under the
    // current version.
    return QZ::FirstError(
        [&] { return tag.GetStatus(); }, [&] { return ox.WriteVersion(CurrentVersion); },
        [&] { return ModelElementDefault::WriteXML(ox, name, flags); },
        [&] { return ox.WriteXML("RoutingElementInfoString", infoString); },
        [&] { return ox.WriteXML("RoutingElementLayer", layer); },
        [&] { return ox.WriteXML("RoutingElementHomeStory", homeStory); },
        [&] { return ox.WriteXML("RoutingElementElevation", homeStoryRelativeLevel); },
        [&] { return onStoryVisibility.WriteXML(ox, "RoutingElementOnStoryVisibility"); },
        [&] { return ox.WriteXML("RoutingElementIsAutoOnStoryVisibility", autoOnStoryVisibility); },
        [&] { return ox.WriteXML("RoutingElementMEPSystemIndex", mepSystemIndex); },
        [&] {
            // The table id travels as a plain Guid, and ReadXML builds the id from it again.
            return ox.WriteXML("RoutingElementBranchPreferenceTableId", branchPreferenceTableId.ToGuid());
        },
        [&] { return overrideParameters.WriteXML(ox); },
        [&] { return ox.WriteXML("RoutingElementOverheadLines", overheadLines); },
        [&] { return ox.WriteXML("RoutingElementOverheadPen", overheadLinePen); },
        [&] { return ox.WriteXML("RoutingElementDisplayOption", static_cast<Int32>(elemDisplayOption)); },
        [&] {
            return ox.WriteXML("RoutingElementViewDepthLimitation",
                               static_cast<Int32>(elemViewDepthLimitation));
        },
        [&] { return ox.WriteXML("RoutingElementCutPlanePosition", static_cast<Int32>(cutPlanePosition)); },
        [&] { return segmentDefault->WriteXML(ox, name, flags); },
        [&] { return nodeDefault->WriteXML(ox, name, flags); });
}

QZ::ErrorCode Self::ReadXML(QZ::XMLIChannel& ix) {
    // The owned settings are read into the existing objects, not created here, so both must be
    // there before reading starts.
    if (!QZ::Precondition(HasOwnedDefaults(), "segmentDefault != nullptr && nodeDefault != nullptr")) {
        return QZ::ErrorCode::BadParameter;
    }
    const QZ::XMLITag tag(ix, "RoutingElementDefault");
    if (QZ::Failed(tag.GetStatus())) {
        return tag.GetStatus();
    }
    const NotificationGuard guard(*this);
    QZ::Guid branchTable;
    Int32 displayOption = 0;
    Int32 viewDepth = 0;
    // Signed, as WriteXML writes it, whereas the binary record holds the cut plane as UInt32.
    Int32 cutPlane = 0;
    return QZ::FirstError(
        [&] { return ModelElementDefault::ReadXML(ix); },
        [&] { return ix.ReadXML("RoutingElementInfoString", infoString); },
        [&] { return ix.ReadXML("RoutingElementLayer", layer); },
        [&] { return ix.ReadXML("RoutingElementHomeStory", homeStory); },
        [&] { return ix.ReadXML("RoutingElementElevation", homeStoryRelativeLevel); },
        [&] { return onStoryVisibility.ReadXML(ix, "RoutingElementOnStoryVisibility"); },
        [&] { return ix.ReadXML("RoutingElementIsAutoOnStoryVisibility", autoOnStoryVisibility); },
        [&] { return ix.ReadXML("RoutingElementMEPSystemIndex", mepSystemIndex); },
        [&] { return ix.ReadXML("RoutingElementBranchPreferenceTableId", branchTable); },
        [&] {
            // The id is assigned only once its Guid was read. The override parameters follow at
            // the same position as in WriteXML, with their error again carried out of the
            // callback.
            branchPreferenceTableId = ODB::Id(branchTable);
            QZ::ErrorCode read = QZ::NoError;
            ModifyOverrideParameters([&](OverrideParameters& parameters) { read = parameters.ReadXML(ix); });
            return read;
        },
        [&] { return ix.ReadXML("RoutingElementOverheadLines", overheadLines); },
        [&] { return ix.ReadXML("RoutingElementOverheadPen", overheadLinePen); },
        [&] { return ix.ReadXML("RoutingElementDisplayOption", displayOption); },
        [&] {
            elemDisplayOption = static_cast<DisplayOptions>(displayOption);
            return ix.ReadXML("RoutingElementViewDepthLimitation", viewDepth);
        },
        [&] {
            elemViewDepthLimitation = static_cast<ViewDepth>(viewDepth);
            return ix.ReadXML("RoutingElementCutPlanePosition", cutPlane);
        },
        [&] {
            // The cut plane is converted before the owned settings are read; these come last,
            // segment before node, as they were written.
            cutPlanePosition = static_cast<CutPlanePosition>(cutPlane);
            return segmentDefault->ReadXML(ix);
        },
        [&] { return nodeDefault->ReadXML(ix); });
}

}  // namespace MEPElem
