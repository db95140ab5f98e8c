/*
 * Checks the default settings of a routing run: their own fields, the segment and node settings
 * they own, and the rules that tie these together. Setters can adjust other fields, notify
 * attached observers, and pass sizes, pens and the layer on to the settings of the rigid segment,
 * bend and transition. MakeCustom supplies a filled-in object that the copy, binary and XML tests
 * compare against. The binary tests also write older block versions or assemble them by hand.
 * Picking up values from a run and renumbering attributes come last.
 */
#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "AttributeDatabase/AttributeSet.hpp"
#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "AttributeDatabase/MEPSystem.hpp"
#include "Bend/BendDefault.hpp"
#include "ElementDatabase/Project.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "FrozenBytes.hpp"
#include "PartRuntime/LibPartId.hpp"
#include "PartRuntime/Parameters.hpp"
#include "RigidSegment/RigidSegmentDefault.hpp"
#include "Support/Elements/TestRouting.hpp"
#include "TestRoutingSettings.hpp"
#include "ToolSettings/AttributeTypes.hpp"
#include "Transition/TransitionDefault.hpp"

namespace {

using MEPElem::AddParWrapper;
using MEPElem::CutPlanePosition;
using MEPElem::RoutingElementDefault;
using Display = XQElem::ElemDisplayOptions;
using ViewDepth = XQElem::ElemViewDepthLimitations;
using Testing::FrozenBytes;
using Testing::TestRunSettings;

const ODB::Id BranchTable(QZ::Guid("{2A7C4E91-5B36-4D08-8F1E-3C6B9A2D7E54}"));

// Observer that notes which callbacks ran, in order, and the field mask of each change. Comparing
// the two shows whether several callbacks came from one notification.
class RunRecorder : public MEPElem::IRoutingElementDefaultObserver {
public:
    void DefaultChanged(const EDB::DefaultElem& sender, const XQUtil::FieldMask& changes) override {
        // The base handles the change first and the mask is recorded afterwards, so this override
        // adds to the base's handling and does not replace it.
        IRoutingElementDefaultObserver::DefaultChanged(sender, changes);
        masks.push_back(changes);
    }
    void ContourPenChanged(const Parameters&) override { heard.push_back("ContourPen"); }
    void FloorPlanDisplaySelectionChanged(const Settings&) override { heard.push_back("Display"); }
    void ViewDepthLimitationSelectionChange(const Settings&) override { heard.push_back("ViewDepth"); }
    void CutPlanePositionChanged(const Settings&) override { heard.push_back("CutPlane"); }
    void LevelChanged(const Settings&) override { heard.push_back("Level"); }
    void MEPSystemChanged(const Settings&) override { heard.push_back("MEPSystem"); }

    QZ::Array<QZ::String> heard;
    QZ::Array<XQUtil::FieldMask> masks;
};

/// The three sets of library-part parameters that the run keeps in step.
QZ::Array<const MEPElem::MEPElementDefault*> PartSettings(const RoutingElementDefault& settings) {
    // The array holds addresses and not copies, so it must not be used after the settings passed
    // in are gone. Its order is rigid segment, bend, transition.
    return {&settings.GetRoutingSegmentDefault().GetRigidSegmentDefault(),
            &settings.GetRoutingNodeDefault().GetBendDefault(),
            &settings.GetRoutingNodeDefault().GetTransitionDefault()};
}

// Builds settings that differ from new ones in their own block and in the owned segment and node
// settings, so a field that is lost in a copy or a round trip shows up. Tests also use it as a
// filled target, to see which values a read resets and which it keeps.
TestRunSettings MakeCustom() {
    TestRunSettings settings;
    settings.SetInfoString(QZ::UniString("Supply - 012"));
    settings.SetLayer(ADB::CreateAttributeIndex(4));
    settings.SetHomeStory(2);
    settings.SetHomeStoryRelativeLevel(0.35);
    XQElem::OnStoryVisibility visibility;
    visibility.SetShowOnHome(false);
    settings.SetOnStoryVisibility(visibility);
    settings.SetAutoOnStoryVisibility(false);
    settings.SetMEPSystemIndex(ADB::CreateAttributeIndex(3));
    settings.SetBranchPreferenceTableId(BranchTable);
    settings.SetElemDisplayOption(Display::ProjectedWithOverhead);
    // This works because ProjectedWithOverhead leaves the view depth free. Under an option such as
    // CutOnly the depth would be locked to Entire and the call would be ignored.
    settings.SetElemViewDepthLimitation(ViewDepth::ToAbsoluteDisplayLimit);
    settings.SetOverheadLinePen(12);
    settings.SetOverheadLines(ADB::CreateAttributeIndex(8));
    settings.SetCutPlanePosition(CutPlanePosition::Element);
    // Overrides are changed through a function, which lets the settings see the parameters before
    // and after and pass the changes on to the parts. Fill pen 21 is looked for again in the
    // bend's parameters after a copy.
    settings.ModifyOverrideParameters([](MEPElem::RoutingElementSubElemOverrideParameters& parameters) {
        parameters.SetFillPen(21);
        parameters.SetShowCenterLine(false);
    });
    settings.GetRoutingSegmentDefault().SetAnchor(XQElem::Anchor::LeftCenter);
    settings.GetRoutingNodeDefault().SetPreferredTransitionPlacement(
        MEPElem::RouteGeneration::PreferredTransitionPlacement::Wider);
    return settings;
}

/// Every value of the run settings' own block.
void ExpectSameOwnValues(const RoutingElementDefault& actual, const RoutingElementDefault& expected) {
    // The owned segment and node settings are not compared here. Tests that depend on them check
    // the anchor, the transition placement or a port size themselves.
    EXPECT_EQ(actual.GetInfoString(), expected.GetInfoString());
    EXPECT_EQ(actual.GetLayer(), expected.GetLayer());
    EXPECT_EQ(actual.GetHomeStory(), expected.GetHomeStory());
    EXPECT_EQ(actual.GetHomeStoryRelativeLevel(), expected.GetHomeStoryRelativeLevel());
    EXPECT_EQ(actual.GetOnStoryVisibility(), expected.GetOnStoryVisibility());
    EXPECT_EQ(actual.GetAutoOnStoryVisibility(), expected.GetAutoOnStoryVisibility());
    EXPECT_EQ(actual.GetMEPSystemIndex(), expected.GetMEPSystemIndex());
    EXPECT_EQ(actual.GetBranchPreferenceTableId(), expected.GetBranchPreferenceTableId());
    EXPECT_EQ(actual.GetElemDisplayOption(), expected.GetElemDisplayOption());
    EXPECT_EQ(actual.GetElemViewDepthLimitation(), expected.GetElemViewDepthLimitation());
    EXPECT_EQ(actual.GetOverheadLinePen(), expected.GetOverheadLinePen());
    EXPECT_EQ(actual.GetOverheadLines(), expected.GetOverheadLines());
    EXPECT_EQ(actual.GetCutPlanePosition(), expected.GetCutPlanePosition());
    EXPECT_EQ(actual.GetOverrideParameters(), expected.GetOverrideParameters());
}

// Writes the settings as a block of the given version. The version has to be requested on the
// channel before Write, which takes the layout from there.
QZ::Array<UInt8> Written(const RoutingElementDefault& settings, QZ::ClassVersion version) {
    QZ::OChannel oc;
    oc.RequestVersion(&RoutingElementDefault::classInfo, version);
    // A fatal assertion needs a function that returns void, so a failure is only recorded here and
    // the bytes written so far are still returned.
    EXPECT_EQ(settings.Write(oc), QZ::NoError);
    return {oc.GetBytes().begin(), oc.GetBytes().end()};
}

/// The body of a block: what follows the frame's version bytes and length.
QZ::Array<UInt8> Body(const QZ::Array<UInt8>& block) {
    constexpr std::size_t FrameHeader = 6;
    // Blocks of different versions differ in their header even if they store the same fields, so
    // the header is cut off before comparing. The block must hold at least these 6 bytes.
    return {block.begin() + FrameHeader, block.end()};
}

/// Installs an attribute set with a duct system and a pipe system as the current one.
class MEPSystems {
public:
    MEPSystems() {
        // The domain values differ so that run settings which accept the first system have a
        // reason to refuse the second.
        duct = set.AddMEPSystem({.name = QZ::UniString("Supply"), .domains = 1});
        pipe = set.AddMEPSystem({.name = QZ::UniString("Water"), .domains = 2});
        // The project receives the address of the member, which is why the class cannot be copied:
        // a copy would not be the installed set, yet its destructor would still clear the current
        // one.
        EDB::Project::SetCurrentAttributeSet(&set);
    }
    MEPSystems(const MEPSystems&) = delete;
    MEPSystems& operator=(const MEPSystems&) = delete;
    // The destructor body runs before the members are destroyed, so the project lets go of the set
    // while it still exists.
    ~MEPSystems() { EDB::Project::SetCurrentAttributeSet(nullptr); }

    ADB::AttributeSet set;
    ADB::AttributeIndex duct;
    ADB::AttributeIndex pipe;
};

}  // namespace

TEST(RoutingElementDefaultTest, NewSettingsShowTheWholeRunWithoutASystem) {
    const TestRunSettings settings;
    EXPECT_EQ(settings.GetInfoString(), QZ::UniString("MEP Routing Element - 001"));
    EXPECT_EQ(settings.GetLayer(), ADB::GeneralLayerAttributeIndex);
    EXPECT_EQ(settings.GetElemViewDepthLimitation(), ViewDepth::Entire);
    // Other tests rest on these starting values. The pickup test, for instance, recognises an
    // unmasked display option by its still being Projected.
    EXPECT_EQ(settings.GetElemDisplayOption(), Display::Projected);
    EXPECT_EQ(settings.GetOverheadLinePen(), 1);
    EXPECT_EQ(settings.GetOverheadLines(), ADB::SolidLineAttributeIndex);
    EXPECT_TRUE(settings.GetAutoOnStoryVisibility());
    EXPECT_FALSE(settings.GetMEPSystemIndex().IsValid());
    EXPECT_EQ(settings.GetBranchPreferenceTableId(), ODB::NullId);
    EXPECT_EQ(settings.GetCutPlanePosition(), CutPlanePosition::Story);
    EXPECT_EQ(settings.GetOverrideParameters(), MEPElem::RoutingElementSubElemOverrideParameters());
    EXPECT_EQ(settings.GetCommonPen(), 0);
    EXPECT_EQ(settings.GetMEPDomain(), 0);
}

TEST(RoutingElementDefaultTest, ADisplayOptionAboveOverheadLocksTheViewDepth) {
    TestRunSettings settings;
    // The depth can be set freely at first because new settings use Projected. It needs a value
    // other than Entire here, or the forced change below would not be visible.
    settings.SetElemViewDepthLimitation(ViewDepth::ToFloorPlanRange);
    RunRecorder recorder;
    settings.Attach(recorder);
    settings.SetElemDisplayOption(Display::CutOnly);
    EXPECT_EQ(settings.GetElemViewDepthLimitation(), ViewDepth::Entire);
    EXPECT_TRUE(settings.IsViewDepthLimitationLocked());
    // Changing the option also resets the depth, and both travel in one notification: two
    // callbacks are heard, but only one mask is recorded.
    EXPECT_EQ(recorder.heard, (QZ::Array<QZ::String>{"Display", "ViewDepth"}));
    EXPECT_EQ(recorder.masks.size(), 1u);

    // While the depth is locked the setter leaves it at Entire. Going back to
    // ProjectedWithOverhead lifts the lock, after which the same call takes effect.
    settings.SetElemViewDepthLimitation(ViewDepth::ToAbsoluteDisplayLimit);
    EXPECT_EQ(settings.GetElemViewDepthLimitation(), ViewDepth::Entire);
    settings.SetElemDisplayOption(Display::ProjectedWithOverhead);
    settings.SetElemViewDepthLimitation(ViewDepth::ToAbsoluteDisplayLimit);
    EXPECT_EQ(settings.GetElemViewDepthLimitation(), ViewDepth::ToAbsoluteDisplayLimit);
    // The recorder was declared after the settings and is therefore destroyed before them, so it
    // is detached while both still exist.
    settings.Detach(recorder);
}

// Each row gives a name, the display option, the old and the new cut plane, the option expected
// afterwards and the callbacks heard. Only a change to the story's plane while overhead projection
// is on alters the option, from ProjectedWithOverhead to Projected. CutOnly stays as it is.
TEST(RoutingElementDefaultTest, TheStoryCutPlaneEndsOverheadProjection) {
    const std::tuple<const char*, Display, CutPlanePosition, CutPlanePosition, Display, QZ::Array<QZ::String>>
        cases[] = {
            {"overhead, back to the story",
             Display::ProjectedWithOverhead,
             CutPlanePosition::Element,
             CutPlanePosition::Story,
             Display::Projected,
             {"Display", "CutPlane"}},
            {"cut only, back to the story",
             Display::CutOnly,
             CutPlanePosition::Element,
             CutPlanePosition::Story,
             Display::CutOnly,
             {"CutPlane"}},
            {"overhead, to the element",
             Display::ProjectedWithOverhead,
             CutPlanePosition::Story,
             CutPlanePosition::Element,
             Display::ProjectedWithOverhead,
             {"CutPlane"}},
            {"no change",
             Display::ProjectedWithOverhead,
             CutPlanePosition::Story,
             CutPlanePosition::Story,
             Display::ProjectedWithOverhead,
             {}},
        };
    for (const auto& [name, display, from, to, expected, heard] : cases) {
        SCOPED_TRACE(name);
        TestRunSettings settings;
        settings.SetCutPlanePosition(from);
        settings.SetElemDisplayOption(display);
        // The recorder is attached only after the starting state is set, so the callbacks of the
        // preparation are not counted.
        RunRecorder recorder;
        settings.Attach(recorder);
        // In the last row the plane is already at the story and overhead projection survives. The
        // option is thus corrected when the position changes, not whenever the two values meet.
        settings.SetCutPlanePosition(to);
        EXPECT_EQ(settings.GetElemDisplayOption(), expected);
        EXPECT_EQ(recorder.heard, heard);
        settings.Detach(recorder);
    }
}

TEST(RoutingElementDefaultTest, TheLevelChangesOnlyBeyondTheTolerance) {
    TestRunSettings settings;
    settings.SetHomeStoryRelativeLevel(1.0);
    RunRecorder recorder;
    settings.Attach(recorder);
    // The step from 1.0 is 1e-6 and is dropped without a callback. The next value is 2e-5 away and
    // is stored exactly as given, so the tolerance decides whether to store but does not round.
    settings.SetHomeStoryRelativeLevel(1.000001);
    EXPECT_EQ(settings.GetHomeStoryRelativeLevel(), 1.0);
    settings.SetHomeStoryRelativeLevel(1.00002);
    EXPECT_EQ(settings.GetHomeStoryRelativeLevel(), 1.00002);
    EXPECT_EQ(recorder.heard, (QZ::Array<QZ::String>{"Level"}));
    settings.Detach(recorder);
}

TEST(RoutingElementDefaultTest, TheSegmentSizeReachesTheBendAndTransitionSettings) {
    TestRunSettings settings;
    settings.GetRoutingSegmentDefault().SetCrossSectionWidth(0.6);
    settings.GetRoutingSegmentDefault().SetCrossSectionHeight(0.3);
    const MEPElem::BendDefault& bend = settings.GetRoutingNodeDefault().GetBendDefault();
    const MEPElem::TransitionDefault& transition = settings.GetRoutingNodeDefault().GetTransitionDefault();
    // A bend has the same size at both ends, so ports 0 and 1 both follow the segment. For the
    // transition only port 0 does.
    for (UInt32 port : {0u, 1u}) {
        EXPECT_EQ(bend.GetWidthOfPort(port), 0.6);
        EXPECT_EQ(bend.GetHeightOfPort(port), 0.3);
    }
    EXPECT_EQ(transition.GetWidthOfPort(0), 0.6);
    EXPECT_EQ(transition.GetHeightOfPort(0), 0.3);
    EXPECT_EQ(transition.GetWidthOfPort(1), 0.4);  // the far end keeps its own size
    // The segment's cross section is passed on to the fittings but not to the rigid segment's own
    // settings, which still have 0.4.
    EXPECT_EQ(settings.GetRoutingSegmentDefault().GetRigidSegmentDefault().GetWidthOfPort(0), 0.4);
}

// Follows the pens through three stages: new settings, a change of one override, and a new library
// part. Pen 77 is put into the parts behind the overrides' back, so that a later rewrite of the
// fill pen could be told from no rewrite.
TEST(RoutingElementDefaultTest, ChangedOverridesGoIntoThePartsParameters) {
    TestRunSettings settings;
    // New settings give their parts every override: the default fill pen.
    for (const MEPElem::MEPElementDefault* part : PartSettings(settings)) {
        EXPECT_EQ(AddParWrapper::GetInt(part->GetMainSymbParameters(), "qz_fill_pen"), 39);
    }
    // The casts give the three pointers one common type, which the braced list needs to form a
    // single range. The parameters are then copied, changed and set back, as the getter's result
    // is not edited in place.
    for (MEPElem::MEPElementDefault* part :
         {static_cast<MEPElem::MEPElementDefault*>(
              &settings.GetRoutingSegmentDefault().GetRigidSegmentDefault()),
          static_cast<MEPElem::MEPElementDefault*>(&settings.GetRoutingNodeDefault().GetBendDefault()),
          static_cast<MEPElem::MEPElementDefault*>(
              &settings.GetRoutingNodeDefault().GetTransitionDefault())}) {
        KPS::Parameters parameters = part->GetMainSymbParameters();
        AddParWrapper::SetInt(parameters, "qz_fill_pen", 77);
        ASSERT_TRUE(part->SetMainSymbParameters(parameters));
    }
    RunRecorder recorder;
    settings.Attach(recorder);
    // Only the contour pen differs afterwards, so one callback is heard and one parameter is
    // written to each part. Had all overrides been written again, the 77 would have gone back to
    // 39.
    settings.ModifyOverrideParameters(
        [](MEPElem::RoutingElementSubElemOverrideParameters& parameters) { parameters.SetContourPen(5); });
    EXPECT_EQ(recorder.heard, (QZ::Array<QZ::String>{"ContourPen"}));
    for (const MEPElem::MEPElementDefault* part : PartSettings(settings)) {
        EXPECT_EQ(AddParWrapper::GetInt(part->GetMainSymbParameters(), "qz_cont_pen"), 5);
        // An override that did not change is not written again.
        EXPECT_EQ(AddParWrapper::GetInt(part->GetMainSymbParameters(), "qz_fill_pen"), 77);
    }
    settings.Detach(recorder);

    // A new library part takes every override and, for a fitting, the segment's size.
    settings.GetRoutingSegmentDefault().SetCrossSectionWidth(0.5);
    MEPElem::BendDefault& bend = settings.GetRoutingNodeDefault().GetBendDefault();
    KPS::Parameters fresh = Testing::MakeFittingParameters(0.1, 0.1);
    // The new parameters replace the bend's width of 0.5 as well as its pens. The new library part
    // id set next has to bring back fill pen 39, contour pen 5 and the segment's width of 0.5, in
    // place of the 0.1 the parameters were made with.
    bend.SetMainSymbParameters(fresh);
    bend.SetMainSymbLibPartId(
        LM::LibPartId(QZ::Guid("{4D2B8E63-7A15-4C9F-B031-6E8A2C5D9F17}"), {}, QZ::UniString("Duct Bend")));
    EXPECT_EQ(AddParWrapper::GetInt(bend.GetMainSymbParameters(), "qz_fill_pen"), 39);
    EXPECT_EQ(AddParWrapper::GetInt(bend.GetMainSymbParameters(), "qz_cont_pen"), 5);
    EXPECT_EQ(bend.GetWidthOfPort(0), 0.5);
}

TEST(RoutingElementDefaultTest, AcceptsOnlyASystemOfItsDomain) {
    // The systems must be installed before the setter is called, because the domain of an index is
    // found through the current attribute set.
    const MEPSystems systems;
    TestRunSettings settings;
    RunRecorder recorder;
    settings.Attach(recorder);
    // Accepting a system also switches on the use of its attributes and surface in the overrides.
    // Setting the invalid index switches both off again.
    EXPECT_TRUE(settings.SetMEPSystemIndex(systems.duct));
    EXPECT_EQ(settings.GetMEPSystemIndex(), systems.duct);
    EXPECT_TRUE(settings.GetOverrideParameters().GetUseSystemAttributes());
    EXPECT_TRUE(settings.GetOverrideParameters().GetUseSystemSurface());

    // A system of another domain is refused with false, and the duct system set before stays in
    // place.
    EXPECT_FALSE(settings.SetMEPSystemIndex(systems.pipe));
    EXPECT_EQ(settings.GetMEPSystemIndex(), systems.duct);

    EXPECT_TRUE(settings.SetMEPSystemIndex(ADB::InvalidAttributeIndex));
    EXPECT_FALSE(settings.GetOverrideParameters().GetUseSystemAttributes());
    EXPECT_FALSE(settings.GetOverrideParameters().GetUseSystemSurface());
    EXPECT_TRUE(settings.SetMEPSystemIndex(ADB::InvalidAttributeIndex));
    // Four calls were made and three are heard. The refused pipe system causes no callback,
    // whereas setting the invalid index a second time does, although the value stays the same.
    EXPECT_EQ(recorder.heard, (QZ::Array<QZ::String>{"MEPSystem", "MEPSystem", "MEPSystem"}));
    settings.Detach(recorder);
}

// The layer belongs to the run but is copied into the settings of the rigid segment, the bend and
// the transition, so each of them has to answer 9.
TEST(RoutingElementDefaultTest, TheLayerReachesEveryPartsSettings) {
    TestRunSettings settings;
    settings.SetLayer(ADB::CreateAttributeIndex(9));
    for (const MEPElem::MEPElementDefault* part : PartSettings(settings)) {
        EXPECT_EQ(part->GetLayer(), ADB::CreateAttributeIndex(9));
    }
}

TEST(RoutingElementDefaultTest, ComparesCopiesAndResets) {
    const TestRunSettings custom = MakeCustom();
    TestRunSettings settings;
    XQUtil::FieldMaskT<RoutingElementDefault> differences;
    // The comparison also fills the mask of differences, which reaches into the owned settings:
    // the changed anchor appears in the segment's part of the mask and the changed placement in
    // the node's part.
    EXPECT_EQ(settings.Compare(custom, *settings.GetComparisonMask(), &differences),
              EDB::DefaultElem::Different);
    EXPECT_TRUE(differences.IsFieldSet(RoutingElementDefault::CutPlanePositionId));
    EXPECT_FALSE(RoutingElementDefault::GetRoutingSegmentDefaultFieldMask(differences).IsEmpty());
    EXPECT_FALSE(RoutingElementDefault::GetRoutingNodeDefaultFieldMask(differences).IsEmpty());
    // Settings of another kind are not searched for differences: the internal comparison answers
    // Equal for them. No mask of differences is asked for, hence the null pointer.
    EXPECT_EQ(
        settings.CompareInternal(Testing::TestSegmentSettings(), *settings.GetComparisonMask(), nullptr),
        EDB::DefaultElem::Equal);

    // The full mask covers the owned settings too, so the anchor arrives along with the run's own
    // values. The bend's parameters also receive fill pen 21 from the copied overrides.
    settings.Copy(custom, *custom.GetFullFieldMask());
    ExpectSameOwnValues(settings, custom);
    EXPECT_EQ(settings.GetRoutingSegmentDefault().GetAnchor(), XQElem::Anchor::LeftCenter);
    EXPECT_EQ(settings.Compare(custom), EDB::DefaultElem::Equal);
    EXPECT_EQ(AddParWrapper::GetInt(settings.GetRoutingNodeDefault().GetBendDefault().GetMainSymbParameters(),
                                    "qz_fill_pen"),
              21);

    // The reset mask names the fields a reset touches. The home story is among them, the layer and
    // the cut plane are not, and the node settings contribute a mask of their own.
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> reset = settings.GetResetMask();
    EXPECT_TRUE(reset->IsFieldSet(RoutingElementDefault::HomeStory));
    EXPECT_FALSE(reset->IsFieldSet(RoutingElementDefault::Layer));
    EXPECT_FALSE(reset->IsFieldSet(RoutingElementDefault::CutPlanePositionId));
    EXPECT_FALSE(reset->GetSubMask(RoutingElementDefault::RoutingNodeDefaultSubFieldMaskId).IsEmpty());
}

// The settings keep their parts in step internally, and a copy must do this among its own parts.
// If it were still tied to the source, a width set on the copy would reach the source's bend or
// none at all. Here the copy's bend goes to 0.8 and the source's stays at 0.4.
TEST(RoutingElementDefaultTest, ACopyKeepsItsOwnPartsInStep) {
    const TestRunSettings custom = MakeCustom();
    TestRunSettings copy(custom);
    ExpectSameOwnValues(copy, custom);
    copy.GetRoutingSegmentDefault().SetCrossSectionWidth(0.8);
    EXPECT_EQ(copy.GetRoutingNodeDefault().GetBendDefault().GetWidthOfPort(0), 0.8);
    EXPECT_EQ(custom.GetRoutingNodeDefault().GetBendDefault().GetWidthOfPort(0), 0.4);

    TestRunSettings assigned;
    // Assignment meets an object whose parts are already in step, which is a different path from
    // copy construction, so the width is sent through once more, this time to the transition.
    assigned = custom;
    ExpectSameOwnValues(assigned, custom);
    assigned.GetRoutingSegmentDefault().SetCrossSectionWidth(0.7);
    EXPECT_EQ(assigned.GetRoutingNodeDefault().GetTransitionDefault().GetWidthOfPort(0), 0.7);
}

TEST(RoutingElementDefaultTest, TheCurrentBlockRoundTrips) {
    const TestRunSettings custom = MakeCustom();
    const QZ::Array<UInt8> bytes = Written(custom, {5, 0});
    QZ::IChannel ic(bytes);
    TestRunSettings read;
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    // Nothing may be left over, or a block that follows in the same channel would be read from the
    // wrong position.
    EXPECT_EQ(ic.GetRemaining(), 0u);
    ExpectSameOwnValues(read, custom);
}

TEST(RoutingElementDefaultTest, EachVersionAddsItsFieldsToTheLast) {
    const TestRunSettings custom = MakeCustom();
    // Version 2 stores what the last form of version 1 does; 4 lacks only the cut plane's UInt32 against 5.
    EXPECT_EQ(Body(Written(custom, {2, 0})), Body(Written(custom, {1, 4})));
    // The fields of version 4 come first in version 5, byte for byte, and the new one is appended.
    // The bodies therefore differ in length by 4 bytes, and the shorter is a prefix of the longer.
    const QZ::Array<UInt8> version4 = Body(Written(custom, {4, 0}));
    const QZ::Array<UInt8> version5 = Body(Written(custom, {5, 0}));
    ASSERT_EQ(version5.size(), version4.size() + sizeof(UInt32));
    EXPECT_TRUE(std::equal(version4.begin(), version4.end(), version5.begin()));

    const QZ::Array<UInt8> version3 = Body(Written(custom, {3, 0}));
    // The target gets a cut plane and a pen that differ from those of the written settings. Since
    // it still has pen 30 and the story's plane after the read, and not 12 and the element's,
    // version 3 neither stores nor resets these two.
    TestRunSettings fromVersion3 = MakeCustom();
    fromVersion3.SetCutPlanePosition(CutPlanePosition::Story);
    fromVersion3.SetOverheadLinePen(30);
    // Body removed the header, so the frame is built again here with version 3.0 around the
    // unchanged body.
    const FrozenBytes block3 = FrozenBytes().Frame(3, 0, FrozenBytes().Append(version3));
    QZ::IChannel ic(block3.Get());
    ASSERT_EQ(fromVersion3.Read(ic), QZ::NoError);
    EXPECT_EQ(fromVersion3.GetBranchPreferenceTableId(), BranchTable);
    EXPECT_EQ(fromVersion3.GetOverheadLinePen(), 30);
    EXPECT_EQ(fromVersion3.GetCutPlanePosition(), CutPlanePosition::Story);
}

TEST(RoutingElementDefaultTest, AnEarlyVersion1BlockResetsWhatItLacks) {
    const TestRunSettings custom = MakeCustom();
    QZ::OChannel base;
    // The qualified call writes only the base class's part and bypasses the override, which would
    // write the complete block. The rest of the old layout is then appended by hand.
    ASSERT_EQ(custom.XQElem::ModelElementDefault::Write(base), QZ::NoError);
    QZ::OChannel info;
    ASSERT_EQ(info.Write(QZ::UniString("Old - 003")), QZ::NoError);
    FrozenBytes body;
    // After the base part and the info string come the layer as Int32 (6), the home story as Int16
    // (1) and the relative level as a double (0.25). A block of version 1.1 ends there.
    body.AppendSpan(base.GetBytes()).AppendSpan(info.GetBytes()).Int32(6).Int16(1).Double(0.25);

    // The target is filled with custom values on purpose. Fields that later forms of version 1
    // added, such as the visibility and the system, must fall back to their defaults, while those
    // of later main versions must keep what they had.
    TestRunSettings read = MakeCustom();
    const FrozenBytes block = FrozenBytes().Frame(1, 1, body);
    QZ::IChannel ic(block.Get());
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_EQ(ic.GetRemaining(), 0u);
    EXPECT_EQ(read.GetInfoString(), QZ::UniString("Old - 003"));
    EXPECT_EQ(read.GetLayer(), ADB::CreateAttributeIndex(6));
    EXPECT_EQ(read.GetHomeStory(), 1);
    EXPECT_EQ(read.GetHomeStoryRelativeLevel(), 0.25);
    EXPECT_EQ(read.GetOnStoryVisibility(), XQElem::OnStoryVisibility());
    EXPECT_TRUE(read.GetAutoOnStoryVisibility());
    EXPECT_FALSE(read.GetMEPSystemIndex().IsValid());
    EXPECT_EQ(read.GetBranchPreferenceTableId(), BranchTable);  // a later field keeps its value
    EXPECT_EQ(read.GetOverrideParameters(), custom.GetOverrideParameters());

    TestRunSettings fromVersion10 = MakeCustom();
    FrozenBytes body10;
    // A block of version 1.0 ends after the layer. The custom home story 2 and level 0.35 must
    // therefore become 0, and not stay from before the read.
    body10.AppendSpan(base.GetBytes()).AppendSpan(info.GetBytes()).Int32(6);
    const FrozenBytes block10 = FrozenBytes().Frame(1, 0, body10);
    QZ::IChannel ic10(block10.Get());
    ASSERT_EQ(fromVersion10.Read(ic10), QZ::NoError);
    EXPECT_EQ(fromVersion10.GetHomeStory(), 0);
    EXPECT_EQ(fromVersion10.GetHomeStoryRelativeLevel(), 0.0);
}

TEST(RoutingElementDefaultTest, RefusesUnknownVersionsAndReportsTheFirstError) {
    const TestRunSettings custom = MakeCustom();
    QZ::OChannel later;
    // Version 6 lies beyond the newest known layout and is refused in both directions with the
    // same code, on writing here and on reading below.
    later.RequestVersion(&RoutingElementDefault::classInfo, {6, 0});
    EXPECT_EQ(custom.Write(later), QZ::ErrorCode::BadParameter);
    TestRunSettings read;
    const FrozenBytes block6 = FrozenBytes().Frame(6, 0, FrozenBytes().Int32(1));
    QZ::IChannel ic(block6.Get());
    EXPECT_EQ(read.Read(ic), QZ::ErrorCode::BadParameter);

    const QZ::Array<UInt8> bytes = Written(custom, {5, 0});
    // The channel has room for 2 bytes fewer than the block needs, so the write runs out near its
    // end. The error has to reach the caller although most of the fields were already written.
    QZ::OChannel tooSmall(bytes.size() - 2);
    EXPECT_TRUE(QZ::Failed(custom.Write(tooSmall)));
    // The missing 2 bytes belong to the cut plane's UInt32, the last field of version 5. The
    // header still states the full length. Which error code comes back is left open.
    const QZ::Array<UInt8> cut(bytes.begin(), bytes.end() - 2);
    QZ::IChannel cutChannel(cut);
    EXPECT_TRUE(QZ::Failed(read.Read(cutChannel)));
}

TEST(RoutingElementDefaultTest, RoundTripsThroughXMLWithTheOwnedSettings) {
    const TestRunSettings custom = MakeCustom();
    QZ::XMLOChannel ox;
    ASSERT_EQ(custom.WriteXML(ox), QZ::NoError);
    const std::string_view text = ox.GetText();
    // The elements have a fixed order in the text: the branch table's id stands before the
    // overrides, and the segment settings before the node settings.
    EXPECT_LT(text.find("<RoutingElementBranchPreferenceTableId>"),
              text.find("<RoutingElementSubElemOverrideParameters"));
    EXPECT_LT(text.find("<RoutingSegmentDefault"), text.find("<RoutingNodeDefault"));
    QZ::XMLIChannel ix(text);
    TestRunSettings read;
    ASSERT_EQ(read.ReadXML(ix), QZ::NoError);
    ExpectSameOwnValues(read, custom);
    // The XML form carries the owned settings as well, so the anchor and the transition placement
    // have to come back along with the run's own block.
    EXPECT_EQ(read.GetRoutingSegmentDefault().GetAnchor(), XQElem::Anchor::LeftCenter);
    EXPECT_EQ(read.GetRoutingNodeDefault().GetPreferredTransitionPlacement(),
              MEPElem::RouteGeneration::PreferredTransitionPlacement::Wider);
}

TEST(RoutingElementDefaultTest, PicksUpTheMaskedValuesOfARunAndItsTemplateSegment) {
    const ODB::Ref<Testing::TestRoutingElement> run = Testing::TestRoutingElement::New();
    run->SetCutPlanePosition(CutPlanePosition::Element);
    run->SetOverheadLinePen(17);
    run->SetDisplayOption(Display::ProjectedWithOverhead);
    MEPElem::RoutingElementSubElemOverrideParameters overrides;
    overrides.SetContourPen(6);
    run->SetOverrideParameters(overrides);
    // The segment settings are picked up from the run's template segment, so the anchor is set
    // there and not on a segment of the chain.
    MEPElem::RoutingElement::GetDefaultRoutingSegment(ODB::Ref<MEPElem::RoutingElement>(run))
        ->SetAnchor(XQElem::Anchor::RightCenter);

    TestRunSettings settings;
    // Four fields are selected: two of the run itself, one inside the override parameters and one
    // inside the segment settings. The nested ones are marked in their own sub-masks, which the
    // helper functions reach.
    XQUtil::FieldMaskT<RoutingElementDefault> mask;
    mask.SetField(RoutingElementDefault::CutPlanePositionId);
    mask.SetField(RoutingElementDefault::OverheadLinePen);
    RoutingElementDefault::GetOverrideParametersFieldMask(mask).SetField(
        MEPElem::RoutingElementSubElemOverrideParameters::ContourPen);
    RoutingElementDefault::SetRoutingSegmentDefaultField(mask, MEPElem::RoutingSegmentDefault::AnchorField);
    RunRecorder recorder;
    settings.Attach(recorder);
    // Only masked values are taken over. The run projects overhead lines too, but that option is
    // not selected and stays Projected in the settings.
    settings.PickupDefaults(ODB::ConstRef<EDB::GeneralElem>(run), mask);

    EXPECT_EQ(settings.GetCutPlanePosition(), CutPlanePosition::Element);
    EXPECT_EQ(settings.GetOverheadLinePen(), 17);
    EXPECT_EQ(settings.GetElemDisplayOption(), Display::Projected);  // not in the mask
    EXPECT_EQ(settings.GetOverrideParameters().GetContourPen(), 6);
    EXPECT_EQ(settings.GetRoutingSegmentDefault().GetAnchor(), XQElem::Anchor::RightCenter);
    // Picked-up overrides go on to the parts just like those set by hand, so contour pen 6 must
    // appear in all three sets of parameters.
    for (const MEPElem::MEPElementDefault* part : PartSettings(settings)) {
        EXPECT_EQ(AddParWrapper::GetInt(part->GetMainSymbParameters(), "qz_cont_pen"), 6);
    }
    EXPECT_EQ(recorder.heard, (QZ::Array<QZ::String>{"ContourPen", "CutPlane"}));
    settings.Detach(recorder);
    run.Delete();
}

TEST(RoutingElementDefaultTest, ReportsAndRenumbersTheSystemAndTheOverheadLines) {
    TestRunSettings settings;
    // This test installs no attribute set, and the index is taken all the same, as the collected
    // attributes show below.
    settings.SetMEPSystemIndex(ADB::CreateAttributeIndex(3));
    settings.SetOverheadLines(ADB::CreateAttributeIndex(8));
    ADB::UsedAttrCollection used;
    settings.CollectUsedAttrs(used);
    // Looks for a pair of type and index and accepts it more than once, since one attribute can be
    // used by several fields.
    const auto holds = [&](ADB::AttributeTypeId type, Int32 number) {
        return std::ranges::count(used.GetAll(), QZ::Pair<ADB::AttributeTypeId, ADB::AttributeIndex>{
                                                     type, ADB::CreateAttributeIndex(number)}) > 0;
    };
    EXPECT_TRUE(holds(XQAttr::idMEPSystem, 3));
    EXPECT_TRUE(holds(XQAttr::idLineType, 8));
    EXPECT_TRUE(holds(XQAttr::idFill, 24));  // the override parameters' fill type

    /// Moves systems to 30 and line types to 80; keeps the rest.
    class Table : public ADB::IAttributeNewIndexTable {
    public:
        ADB::AttributeIndex GetNewIndex(ADB::AttributeTypeId type,
                                        const ADB::AttributeIndex&) const override {
            // The old index plays no part, so different line types all end up as 80. An invalid
            // index as the answer means that there is no new number and the present one stays.
            return type == XQAttr::idMEPSystem  ? ADB::CreateAttributeIndex(30)
                   : type == XQAttr::idLineType ? ADB::CreateAttributeIndex(80)
                                                : ADB::InvalidAttributeIndex;
        }
    };
    settings.ReindAttr(Table());
    EXPECT_EQ(settings.GetMEPSystemIndex(), ADB::CreateAttributeIndex(30));
    EXPECT_EQ(settings.GetOverheadLines(), ADB::CreateAttributeIndex(80));
    // Renumbering reaches into the override parameters as well: their center line type gets 80
    // although the test never set it.
    EXPECT_EQ(settings.GetOverrideParameters().GetCenterLineType(), ADB::CreateAttributeIndex(80));
}
