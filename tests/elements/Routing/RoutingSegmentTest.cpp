/*
 * Exercises a routing segment through its public calls: its starting state, mirroring, comparison
 * with other segments, the link to a preference table, filling from settings, and what survives
 * saving and copying. Runs come from Leg and their segment from SegmentOf; where a case changes a
 * segment, the run is built inside the loop, so no case sees the changes of another. The linking
 * tests also need a project, because an id can only be resolved to a table there. The test of
 * legacy data passes its value through a variable at namespace scope, which LegacySegment reads
 * while it is being saved. Where a call is meant to be refused, an ExpectedReports object is
 * created before the call and lives across it.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "DuctRigidSegment/DuctRigidSegment.hpp"
#include "DuctRouting/DuctRoutingNodeDefault.hpp"
#include "DuctRouting/DuctRoutingSegmentDefault.hpp"
#include "ElementDatabase/Project.hpp"
#include "Geometry/TRANMAT.hpp"
#include "Kernel/FeedbackMode.hpp"
#include "ObjectDatabase/Database.hpp"
#include "Port/MEPPortData.hpp"
#include "PreferenceTable.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/DEPRECATED_PreferenceData.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingSegmentCrossSectionData.hpp"
#include "Routing/RoutingSegmentSubElemRoles.hpp"
#include "SegmentDNTableEntry.hpp"
#include "ShapedPreferenceTableT.hpp"
#include "Support/Elements/TestRouting.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "ToolSettings/FieldMask.hpp"
#include "elements/Routing/TestRuns.hpp"

using MEPElem::RoutingElement;
using MEPElem::RoutingSegment;
using MEPElem::SplitPointReferenceNode;
using XQElem::Anchor;
using Point = Geometry::Vector3<double>;
using RoutingTests::Leg;
using RoutingTests::SegmentOf;

namespace {

// Used for the mirrored hole rotation, whose expected value is itself a rounded difference.
// Offsets are compared exactly, since they are stored or merely change sign.
constexpr double Tolerance = 1e-12;

/// The table entry that older releases kept in a segment's "preferenceData": none, or one of this DN.
QZ::Optional<UInt32> legacyEntryDN;

/// A segment as older releases stored it, with the legacy preference data that they wrote.
class LegacySegment final : public RoutingSegment {
public:
    // Only declared here; the definition follows the class because it needs the address of
    // ConstructorFunction.
    static ODB::DynamicClass dynamicClass;
    // Takes no arguments because the registration below hands it over as the class's constructor;
    // the loaded object gets its content afterwards.
    static QZ::Owner<QZ::Object> ConstructorFunction() { return QZ::Construct<LegacySegment>(); }

    // Passes this class's own descriptor to the base, so that the object is registered as a
    // LegacySegment and not as a plain RoutingSegment.
    LegacySegment() : RoutingSegment(&dynamicClass) {}
    LegacySegment(const LegacySegment& other) = default;

    // Goes through the defaulted copy constructor, so the copy has whatever RoutingSegment's
    // copying gives it; this class has no data of its own.
    QZ::Owner<QZ::Object> Clone() const override { return std::make_unique<LegacySegment>(*this); }
    void ConvertDeletedFieldsToCrossSectionData() override {}
    bool IsCustomSubElement() const override { return false; }
    // Yields no rigid segment whatever the parameters are: this class serves storing and loading,
    // not the generation of parts.
    ODB::Ref<MEPElem::RigidSegment> CreateRigidSegment(
        const MEPElem::RigidSegmentConstructionParameters&) override {
        return ODB::NullRef;
    }
    QZ::Owner<MEPElem::RoutingSegmentDefault> CreateDefault() override { return nullptr; }
    MEPElem::SegmentDimensionConcept GetDimensionConcept() override {
        return MEPElem::SegmentDimensionConcept::Diameter;
    }

protected:
    // Supplies the value of a field that the class no longer holds, for a save at a history step
    // that still had it. Only "preferenceData" is answered here, recognised by its name; other
    // deleted fields go on to the base class, which must keep answering them for the old format to
    // be complete.
    ODB::FieldValue CalculateDeletedField(const ODB::FieldId& field) const override {
        if (field.GetName() != RoutingSegment::preferenceData.GetName()) {
            return RoutingSegment::CalculateDeletedField(field);
        }
        // Stays null when legacyEntryDN is empty, which is how the "no entry" case is written. A
        // DN of 0 still makes an entry, so the two cases differ in what is stored though both read
        // back as no DN.
        QZ::Owner<MEPPreferences::DNTableEntryBase> entry;
        if (legacyEntryDN.has_value()) {
            entry = std::make_unique<MEPPreferences::PipeSegmentDNTableEntry>(*legacyEntryDN);
        }
        // The id is newly generated on every call and matches nothing in the test's databases; the
        // expected DN comes from the entry alone.
        const MEPElem::DEPRECATED_PreferenceData legacy(ODB::Id::Generate(), std::move(entry));
        return ODB::FieldValue(field.GetType(), &legacy);
    }
};

// Names RoutingSegment as the parent and appends its history to an empty one. The class thereby
// has no steps of its own, and the test picks the old format by naming a step of RoutingSegment.
ODB::DynamicClass LegacySegment::dynamicClass("RoutingTests::LegacySegment",
                                              {QZ::Guid("{5E0B4C7A-93D1-4F28-A6E5-1C7B2D94F360}"),
                                               &RoutingSegment::dynamicClass,
                                               QZ::Constructor{&LegacySegment::ConstructorFunction},
                                               MEPElem::RegisterEmptyClassHistory() +
                                                   RoutingSegment::dynamicClass});

/// The segment class's history step after which "preferenceData" was still stored.
constexpr UInt32 StepWithPreferenceData = 6;

// Negates x and keeps y and z, without a translation. The determinant is -1, which tells a
// mirroring from a rotation.
TRANMAT Mirroring() {
    const Geometry::Matrix33 mirrorX(
        Geometry::Matrix33::Rows{Point(-1.0, 0.0, 0.0), Point(0.0, 1.0, 0.0), Point(0.0, 0.0, 1.0)});
    return TRANMAT::FromMatrix(Geometry::Matrix34(mirrorX, {}));
}

}  // namespace

// Two separate runs are needed to show that the logical id is not shared: each segment must have
// one, and the two must differ. A new segment carries no legacy table entry either, so the
// deprecated DN is empty.
TEST(RoutingSegmentTest, ANewSegmentIsCentredWithoutOffsetsAndHasItsOwnLogicalId) {
    const auto run = Leg();
    const auto otherRun = Leg();
    const ODB::Ref<RoutingSegment> segment = SegmentOf(run);
    const ODB::Ref<RoutingSegment> other = SegmentOf(otherRun);
    EXPECT_EQ(segment->GetAnchor(), Anchor::Center);
    EXPECT_EQ(segment->GetReferenceOffset().x, 0.0);
    EXPECT_EQ(segment->GetReferenceOffset().y, 0.0);
    EXPECT_EQ(segment->GetFlangeWidth(), 0.0);
    EXPECT_EQ(segment->GetWallThickness(true), 0.0);
    EXPECT_EQ(segment->GetSplitPointReferenceNode(), SplitPointReferenceNode::BeginNode);
    EXPECT_EQ(segment->GetSplitPointReferenceDistance(), 0.0);
    EXPECT_FALSE(segment->GetLogicalRoutingElemId().IsNull());
    EXPECT_NE(segment->GetLogicalRoutingElemId(), other->GetLogicalRoutingElemId());
    EXPECT_FALSE(segment->DeprecatedDontUseGetCrossSectionDN().has_value());
}

// The swap is not symmetrical for values outside the enumeration: whatever is not BeginNode
// becomes BeginNode. The value 7 stands for such an input, and swapping it leads back to a valid
// node.
TEST(RoutingSegmentTest, SwappingTheSplitPointReferenceGivesTheOtherNode) {
    const struct {
        SplitPointReferenceNode before;
        SplitPointReferenceNode after;
    } cases[] = {
        {SplitPointReferenceNode::BeginNode, SplitPointReferenceNode::EndNode},
        {SplitPointReferenceNode::EndNode, SplitPointReferenceNode::BeginNode},
        {static_cast<SplitPointReferenceNode>(7), SplitPointReferenceNode::BeginNode},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(static_cast<Int32>(before));
        const auto run = Leg();
        const ODB::Ref<RoutingSegment> segment = SegmentOf(run);
        segment->SetSplitPointReferenceNode(before);
        segment->SwapSplitPointReferenceNode();
        EXPECT_EQ(segment->GetSplitPointReferenceNode(), after);
    }
}

// Left and right change places while the vertical part of the anchor stays, so LeftBottom becomes
// RightBottom and CenterBottom is unchanged. The offset follows the same rule: x goes from 0.3 to
// -0.3 and y stays 0.1. A hole's rotation r becomes pi - r, because that negates the cosine and
// keeps the sine; 0.5 becomes about 2.6416.
TEST(RoutingSegmentTest, AMirroringSwapsTheAnchorsSideTheOffsetAndTheSplitPointRotations) {
    const struct {
        Anchor before;
        Anchor after;
    } anchors[] = {
        {Anchor::LeftBottom, Anchor::RightBottom}, {Anchor::CenterBottom, Anchor::CenterBottom},
        {Anchor::RightCenter, Anchor::LeftCenter}, {Anchor::Center, Anchor::Center},
        {Anchor::RightTop, Anchor::LeftTop},
    };
    for (const auto& [before, after] : anchors) {
        SCOPED_TRACE(static_cast<Int32>(before));
        const auto run = Leg();
        const ODB::Ref<RoutingSegment> segment = SegmentOf(run);
        segment->SetAnchor(before);
        segment->SetReferenceOffsetX(0.3);
        segment->SetReferenceOffsetY(0.1);
        // The hole must exist before the transformation, since the segment passes the mirroring on
        // to the holes it has at that moment.
        const ODB::Ref<MEPElem::RoutingHole> hole = RoutingSegment::AddHole(segment);
        hole->SetRotationAroundMainAxis(0.5);

        segment->Transform(Mirroring(), nullptr, nullptr);
        EXPECT_EQ(segment->GetAnchor(), after);
        // An exact comparison works because changing the sign of a double loses nothing.
        EXPECT_EQ(segment->GetReferenceOffsetX(), -0.3);
        EXPECT_EQ(segment->GetReferenceOffsetY(), 0.1);
        EXPECT_NEAR(hole->GetRotationAroundMainAxis(), std::numbers::pi - 0.5, Tolerance);
    }
}

// Counterpart of the mirroring test: anchor and offset are relative to the segment, so they must
// not change when it is merely turned and moved.
TEST(RoutingSegmentTest, OtherTransformationsLeaveTheSegmentAlone) {
    const auto run = Leg();
    const ODB::Ref<RoutingSegment> segment = SegmentOf(run);
    segment->SetAnchor(Anchor::LeftTop);
    segment->SetReferenceOffsetX(0.3);
    // A quarter turn about z. Its determinant is 0 * 0 - 1 * (-1) = 1, so handedness is kept; the
    // shift by 1 along x is added below.
    const Geometry::Matrix33 turn(
        Geometry::Matrix33::Rows{Point(0.0, 1.0, 0.0), Point(-1.0, 0.0, 0.0), Point(0.0, 0.0, 1.0)});
    segment->Transform(TRANMAT::FromMatrix(Geometry::Matrix34(turn, {1.0, 0.0, 0.0})), nullptr, nullptr);
    EXPECT_EQ(segment->GetAnchor(), Anchor::LeftTop);
    EXPECT_EQ(segment->GetReferenceOffsetX(), 0.3);
}

// The leg runs from (0, 0, 0) to (4, 0, 0). Both nodes are excluded, so a point on a node does not
// count as on the segment. Sideways there is a small tolerance: 1e-6 beside the axis is accepted,
// 0.1 is not. Lying on the axis is not enough either, as x = 5 shows.
TEST(RoutingSegmentTest, PointsOnTheSegmentLieStrictlyBetweenItsNodes) {
    const auto run = Leg();
    const struct {
        const char* name;
        Point point;
        bool onSegment;
    } cases[] = {
        {"begin node", {0.0, 0.0, 0.0}, false},     {"end node", {4.0, 0.0, 0.0}, false},
        {"midpoint", {2.0, 0.0, 0.0}, true},        {"within the tolerance", {2.0, 0.000001, 0.0}, true},
        {"beside the leg", {2.0, 0.1, 0.0}, false}, {"beyond the end", {5.0, 0.0, 0.0}, false},
    };
    for (const auto& [name, point, onSegment] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RoutingSegment::IsPointOnSegment(SegmentOf(run), point), onSegment);
    }
}

// The two offsets are compared by the distance between them and not coordinate by coordinate. With
// 0.8e-5 in both x and y the distance is about 1.13e-5, which exceeds 1e-5, although each
// coordinate alone would pass. The width has a tolerance of its own.
TEST(RoutingSegmentTest, SimilarSegmentsHaveTheSameSizeAndOffsetsWithinATolerance) {
    const struct {
        const char* name;
        double dx;
        double dy;
        double widthChange;
        bool similar;
    } cases[] = {
        {"same", 0.0, 0.0, 0.0, true},
        {"offset x within 1e-5", 0.8e-5, 0.0, 0.0, true},
        {"offsets each within 1e-5 but apart by more", 0.8e-5, 0.8e-5, 0.0, false},
        {"offset x beyond 1e-5", 2e-5, 0.0, 0.0, false},
        {"width within 1e-5", 0.0, 0.0, 0.5e-5, true},
        {"width beyond 1e-5", 0.0, 0.0, 2e-5, false},
    };
    for (const auto& [name, dx, dy, widthChange, similar] : cases) {
        SCOPED_TRACE(name);
        const auto run = Leg();
        const auto otherRun = Leg();
        const ODB::Ref<RoutingSegment> first = SegmentOf(run);
        const ODB::Ref<RoutingSegment> second = SegmentOf(otherRun);
        second->SetReferenceOffsetX(dx);
        second->SetReferenceOffsetY(dy);
        // 0.4 is the width that a fresh leg has, so a change of 0 leaves the two segments the same
        // size.
        second->SetCrossSectionWidth(0.4 + widthChange);
        // Set in every case, also in those expected to be similar: the connection type plays no
        // part in this comparison. IsEqualForRouteUpdater, tested next, does take it into account.
        second->SetConnectionType(MEPElem::ConnectionType::GetAvailableConnectionTypes()[1]);
        EXPECT_EQ(RoutingSegment::AreSegmentsSimilar(first, second), similar);
    }
}

// Stricter than AreSegmentsSimilar: wall, anchor, connection type and the number of split points
// count too. The "unchanged" case compares segments of two different runs, so their differing
// logical ids must not matter.
TEST(RoutingSegmentTest, IsEqualForRouteUpdaterWhenRegeneratingWouldGiveTheSameParts) {
    const struct {
        const char* name;
        // A plain function pointer suffices because the lambdas capture nothing; each changes one
        // property, so a failing case points at that property.
        void (*change)(RoutingSegment&);
        bool equal;
    } cases[] = {
        {"unchanged", [](RoutingSegment&) {}, true},
        {"flange within 1e-5", [](RoutingSegment& s) { s.SetFlangeWidth(0.5e-5); }, true},
        {"flange beyond 1e-5", [](RoutingSegment& s) { s.SetFlangeWidth(2e-5); }, false},
        {"wall", [](RoutingSegment& s) { s.SetWallThickness(0.001); }, false},
        {"anchor", [](RoutingSegment& s) { s.SetAnchor(Anchor::LeftTop); }, false},
        {"offset y", [](RoutingSegment& s) { s.SetReferenceOffsetY(0.1); }, false},
        {"connection type",
         [](RoutingSegment& s) {
             s.SetConnectionType(MEPElem::ConnectionType::GetAvailableConnectionTypes()[1]);
         },
         false},
        {"height", [](RoutingSegment& s) { s.SetCrossSectionHeight(0.3); }, false},
        {"one more split point",
         [](RoutingSegment& s) { RoutingSegment::AddHole(ODB::Ref<RoutingSegment>(&s)); }, false},
    };
    for (const auto& [name, change, equal] : cases) {
        SCOPED_TRACE(name);
        const auto run = Leg();
        const auto other = Leg();
        // Only one of the two segments is changed; the other keeps the state of a fresh leg and
        // serves as the reference.
        change(*SegmentOf(other));
        EXPECT_EQ(SegmentOf(run)->IsEqualForRouteUpdater(SegmentOf(other)), equal);
    }
}

TEST(RoutingSegmentTest, SplitPointsOfEqualSegmentsMustLieAtTheSamePlace) {
    const struct {
        const char* name;
        double distanceChange;
        bool equal;
    } cases[] = {{"0.5e-5 apart", 0.5e-5, true}, {"2e-5 apart", 2e-5, false}};
    for (const auto& [name, distanceChange, equal] : cases) {
        SCOPED_TRACE(name);
        const auto run = Leg();
        const auto other = Leg();
        RoutingSegment::AddHole(SegmentOf(run))->SetDistanceFromBegin(1.0);
        RoutingSegment::AddHole(SegmentOf(other))->SetDistanceFromBegin(1.0 + distanceChange);
        EXPECT_EQ(SegmentOf(run)->IsEqualForRouteUpdater(SegmentOf(other)), equal);
    }
}

// Outside a project an id cannot be looked up, so SetPreferenceTable keeps it as pending and links
// nothing. Adding the run resolves it: the link appears and the pending id is cleared. The table
// has to be in the project before the run for this to succeed at that moment.
TEST(RoutingSegmentTest, ATableNamedBeforeTheSegmentIsInAProjectIsLinkedWhenItIsAdded) {
    const ODB::Ref<EDB::Project> project = EDB::Project::Create();
    const ODB::Ref<MEPPreferences::PreferenceTable> table =
        ODB::New<MEPPreferences::PreferenceTable>(QZ::UniString("ducts"));
    ASSERT_EQ(project->Add(table), QZ::NoError);
    const auto run = Leg();
    const ODB::Ref<RoutingSegment> segment = SegmentOf(run);

    segment->SetPreferenceTable(table.GetId());
    EXPECT_EQ(segment->GetPendingPreferenceTableId(), table.GetId());
    EXPECT_EQ(RoutingSegment::GetPreferenceTable(segment), ODB::NullRef);

    // The run is added, not the segment; the segment comes into the project as part of it, and
    // that is what triggers the linking.
    ASSERT_EQ(project->Add(run), QZ::NoError);
    EXPECT_EQ(RoutingSegment::GetPreferenceTable(segment), table);
    EXPECT_TRUE(segment->GetPendingPreferenceTableId().IsNull());
    // The link can be followed from the table as well, and the segment is listed there once.
    EXPECT_EQ(RoutingSegment::GetConnectedRoutingSegments(table), ODB::RefList<RoutingSegment>{segment});

    // The null id is a choice of its own: it removes the existing link instead of being kept as
    // pending.
    segment->SetPreferenceTable(ODB::NullId);
    EXPECT_EQ(RoutingSegment::GetPreferenceTable(segment), ODB::NullRef);
    project->Close();
}

// A pending id must be dropped by any later choice, whether that is another table or none.
// Otherwise the next attempt at linking could replace the later choice with the earlier one.
TEST(RoutingSegmentTest, ALaterChoiceOfTableIsNotUndoneByAnEarlierPendingOne) {
    const ODB::Ref<EDB::Project> project = EDB::Project::Create();
    const ODB::Ref<MEPPreferences::PreferenceTable> chosen =
        ODB::New<MEPPreferences::PreferenceTable>(QZ::UniString("chosen"));
    ASSERT_EQ(project->Add(chosen), QZ::NoError);
    // Names nothing in the project, so the id stays pending even though the segment is already in
    // a project.
    const ODB::Id notYetThere = ODB::Id::Generate();
    const struct {
        const char* name;
        ODB::Id laterChoice;
        ODB::Ref<MEPPreferences::PreferenceTable> linked;
    } cases[] = {
        {"a table linked at once", chosen.GetId(), chosen},
        {"no table", ODB::NullId, ODB::NullRef},
    };
    for (const auto& [name, laterChoice, linked] : cases) {
        SCOPED_TRACE(name);
        const auto run = Leg();
        ASSERT_EQ(project->Add(run), QZ::NoError);
        const ODB::Ref<RoutingSegment> segment = SegmentOf(run);
        segment->SetPreferenceTable(notYetThere);
        ASSERT_EQ(segment->GetPendingPreferenceTableId(), notYetThere);

        segment->SetPreferenceTable(laterChoice);
        EXPECT_TRUE(segment->GetPendingPreferenceTableId().IsNull());
        // Calls the step for added elements by hand, giving an id that was wrongly kept another
        // chance to be linked. The result must still be the later choice.
        segment->AddedToDatabase(false);
        EXPECT_EQ(RoutingSegment::GetPreferenceTable(segment), linked);
    }
    project->Close();
}

// The mask decides what is taken over. The anchor and the x offset are selected and arrive; the
// flange width of 0.03 is set in the settings but not selected, so the segment keeps 0.0.
TEST(RoutingSegmentTest, TakesTheSegmentSettingsUnderTheMask) {
    MEPElem::DuctRoutingSegmentDefault settings;
    settings.SetAnchor(Anchor::LeftTop);
    settings.SetReferenceOffsetX(0.25);
    settings.SetFlangeWidth(0.03);
    XQUtil::FieldMaskT<MEPElem::RoutingSegmentDefault> mask;
    mask.SetField(MEPElem::RoutingSegmentDefault::AnchorField);
    mask.SetField(MEPElem::RoutingSegmentDefault::ReferenceOffsetXField);
    const auto run = Leg();
    const ODB::Ref<RoutingSegment> segment = SegmentOf(run);

    EXPECT_EQ(segment->FillWithDefaults(settings, mask), 0);
    EXPECT_EQ(segment->GetAnchor(), Anchor::LeftTop);
    EXPECT_EQ(segment->GetReferenceOffsetX(), 0.25);
    EXPECT_EQ(segment->GetFlangeWidth(), 0.0);
}

// The settings for straight parts reach rigid segments in both roles, the generator and the placed
// ones, but only while the model is being edited. In feedback mode neither receives them, and the
// call still returns 0.
TEST(RoutingSegmentTest, FillsItsRigidSegmentsFromTheStraightSettingsOutsideFeedbackMode) {
    MEPElem::DuctRoutingSegmentDefault settings;
    settings.GetRigidSegmentDefault().SetInfoString(QZ::UniString("straight"));
    XQUtil::FieldMaskT<MEPElem::RoutingSegmentDefault> mask;
    // The info string belongs to the nested rigid segment settings, so it is selected through this
    // helper and not with SetField, as the segment's own fields are.
    MEPElem::RoutingSegmentDefault::SetRigidSegmentDefaultField(mask, MEPElem::MEPElementDefault::InfoString);
    const struct {
        const char* name;
        bool feedback;
        const char* infoString;
    } cases[] = {{"editing the model", false, "straight"}, {"showing feedback", true, ""}};
    for (const auto& [name, feedback, infoString] : cases) {
        SCOPED_TRACE(name);
        const auto run = Leg();
        const ODB::Ref<RoutingSegment> segment = SegmentOf(run);
        const ODB::Ref<MEPElem::DuctRigidSegment> generator = ODB::New<MEPElem::DuctRigidSegment>();
        const ODB::Ref<MEPElem::DuctRigidSegment> placed = ODB::New<MEPElem::DuctRigidSegment>();
        const XQElem::SubElementRole& generatorRole = MEPElem::GeneratorRigidSegmentSubElemRole();
        const XQElem::SubElementRole& listRole = MEPElem::RigidSegmentSubElemRole();
        generatorRole.Connect(segment, generator);
        listRole.Connect(segment, placed);
        // The mode lasts as long as this object, to the end of the loop body, so it has to be
        // created before FillWithDefaults and cannot carry over into the next case.
        const MEPUtils::FeedbackModeScope mode(feedback);
        EXPECT_EQ(segment->FillWithDefaults(settings, mask), 0);
        EXPECT_EQ(generator->GetOwnInfoString(), QZ::UniString(infoString));
        EXPECT_EQ(placed->GetOwnInfoString(), QZ::UniString(infoString));
    }
}

// Node settings are no segment settings, so the call reports a failed precondition and changes
// nothing. It returns 0 here as well, so the result alone does not tell a refusal from success.
TEST(RoutingSegmentTest, SettingsOfAnotherClassAreReportedAndLeaveTheSegmentAlone) {
    const MEPElem::DuctRoutingNodeDefault nodeSettings;
    const auto run = Leg();
    const Testing::ExpectedReports refused(QZ::Report::Kind::Precondition,
                                           "RoutingSegmentDefault::GetClassInfoStatic");
    EXPECT_EQ(
        SegmentOf(run)->FillWithDefaults(nodeSettings, XQUtil::FieldMask::Full(nodeSettings.GetClassInfo())),
        0);
    EXPECT_EQ(SegmentOf(run)->GetAnchor(), Anchor::Center);
}

// Makes a round trip: the segment is saved at an old history step, loaded into a second database
// and asked for its DN. A DN of 0 counts as none. Saved in the current format the entry is not
// written, so 125 is lost and no DN comes back.
TEST(RoutingSegmentTest, OlderSegmentsTellTheDNOfTheirLegacyTableEntry) {
    const struct {
        const char* name;
        QZ::Optional<UInt32> storedDN;
        QZ::Optional<UInt32> historyStep;
        QZ::Optional<UInt32> dn;
    } cases[] = {
        {"entry of DN 125", 125u, StepWithPreferenceData, 125u},
        {"entry of DN 0", 0u, StepWithPreferenceData, std::nullopt},
        {"no entry", std::nullopt, StepWithPreferenceData, std::nullopt},
        {"stored as of today", 125u, std::nullopt, std::nullopt},
    };
    for (const auto& [name, storedDN, historyStep, dn] : cases) {
        SCOPED_TRACE(name);
        // Has to be set before saving, because CalculateDeletedField reads it then. Each case
        // assigns it, also when there is no entry, so nothing remains from the case before.
        legacyEntryDN = storedDN;
        ODB::Database source;
        const ODB::Ref<LegacySegment> segment = ODB::New<LegacySegment>();
        ASSERT_EQ(source.Add(segment), QZ::NoError);
        ODB::SaveOptions options;
        // Without a step the options stay at their defaults and the current format is written.
        if (historyStep.has_value()) {
            options.historySteps.push_back({&RoutingSegment::dynamicClass, *historyStep});
        }
        QZ::Bytes bytes;
        ASSERT_TRUE(source.SaveToBytes(bytes, options).IsOk());
        ODB::Database target;
        ASSERT_TRUE(target.LoadFromBytes(bytes).IsOk());
        // The segment keeps its id through saving and loading, so the original's id finds its
        // counterpart in the other database.
        const ODB::ConstRef<RoutingSegment> loaded =
            ODB::DynamicCast<RoutingSegment>(target.GetIdSpace().Find(segment->GetId()));
        ASSERT_FALSE(loaded.IsNull());
        EXPECT_EQ(loaded->DeprecatedDontUseGetCrossSectionDN(), dn);
    }
}

// GetWallThickness(false) prefers the value of the linked size table, while true asks for the
// segment's own. The segment stores 0.001 but the table gives 0.0023 for DN 50, and the copy must
// hold 0.0023 as its own value. The copy also keeps the logical id, unlike a newly made segment.
TEST(RoutingSegmentTest, ACopyStoresTheWallThicknessThatTheSizeTableGives) {
    const ODB::Ref<MEPPreferences::PreferenceTable> table =
        ODB::New<MEPPreferences::PreferenceTable>(QZ::UniString("pipes"));
    const ODB::Ref<MEPPreferences::PipeSegmentTable> circular =
        ODB::New<MEPPreferences::PipeSegmentTable>(MEPPreferences::PreferenceTableShape::Circular);
    constexpr double TableWall = 0.0023;
    circular->AddEntry(MEPPreferences::PipeSegmentDNTableEntry(50, TableWall, 0.06, ""));
    ASSERT_EQ(MEPPreferences::PreferenceTable::Connect(table, circular), QZ::NoError);

    const auto run = Leg();
    const ODB::Ref<RoutingSegment> segment = SegmentOf(run);
    segment->SetCrossSectionData(
        ODB::New<MEPElem::RoutingSegmentCrossSectionData>(ODB::New<MEPElem::PipeCrossSectionData>()));
    // Must match the DN of the entry added above, since the wall thickness is looked up by it.
    segment->SetCrossSectionDN(50);
    segment->SetWallThickness(0.001);
    RoutingSegment::Connect(table, segment);
    // Confirms that the table's value already overrides the stored 0.001; without that the check
    // on the copy would prove nothing.
    ASSERT_EQ(segment->GetWallThickness(false), TableWall);

    const QZ::Owner<QZ::Object> copy = segment->Clone();
    const auto& copied = dynamic_cast<const RoutingSegment&>(*copy);
    EXPECT_EQ(copied.GetWallThickness(true), TableWall);
    EXPECT_EQ(copied.GetLogicalRoutingElemId(), segment->GetLogicalRoutingElemId());
    EXPECT_TRUE(copied.GetPendingPreferenceTableId().IsNull());
}

// The id is found in the project but belongs to a run. That differs from an id not found at all,
// which is kept as pending: here an assertion is reported and no table is linked.
TEST(RoutingSegmentTest, AnIdOfSomethingElseIsReportedAndLinksNoTable) {
    const ODB::Ref<EDB::Project> project = EDB::Project::Create();
    const auto run = Leg();
    ASSERT_EQ(project->Add(run), QZ::NoError);
    const ODB::Ref<RoutingSegment> segment = SegmentOf(run);
    const Testing::ExpectedReports refused(QZ::Report::Kind::Assertion, "the id names a preference table");
    segment->SetPreferenceTable(run.GetId());
    EXPECT_EQ(RoutingSegment::GetPreferenceTable(segment), ODB::NullRef);
    project->Close();
}

// A fresh leg has a cross section of another kind, so asking for the selected DN reports a failed
// precondition and gives no value. Once a RoutingSegmentCrossSectionData around a pipe section is
// set, the DN of 65 can be stored and read back.
TEST(RoutingSegmentTest, OnlyARoutingCrossSectionHasARequiredDN) {
    const auto run = Leg();
    const ODB::Ref<RoutingSegment> plain = SegmentOf(run);
    {
        // The inner block ends the expectation here, so it does not cover the calls that follow,
        // which must work without a report.
        const Testing::ExpectedReports refused(QZ::Report::Kind::Precondition,
                                               "RoutingSegmentCrossSectionData");
        EXPECT_FALSE(plain->GetCrossSectionSelectedDN().has_value());
    }
    plain->SetCrossSectionData(
        ODB::New<MEPElem::RoutingSegmentCrossSectionData>(ODB::New<MEPElem::PipeCrossSectionData>()));
    plain->SetCrossSectionDN(65);
    EXPECT_EQ(plain->GetCrossSectionSelectedDN(), QZ::Optional<UInt32>(65));
}
