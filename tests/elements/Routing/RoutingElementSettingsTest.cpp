/*
 * Checks how a run takes and reports its settings: its MEP system, the flags that let it follow
 * that system, its branch preference table and the fields copied from tool defaults. Settings
 * reach a run either through its own setters or through FillWithDefaults, where a field mask
 * decides what is copied. The fixture's attribute set has to be current meanwhile, because a
 * system index is looked up there to learn its domain and pens. Most runs here stand outside a
 * database; the branch table test makes a project of its own, since that link depends on the run
 * being added to one.
 */
#include <gtest/gtest.h>

#include "AttributeDatabase/AttributeSet.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "Connector/ConnectorEnums.hpp"
#include "DuctBend/DuctBendDefault.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "ElementDatabase/Project.hpp"
#include "ModelElements/AttributeTypes.hpp"
#include "PreferenceTable.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementConstructionParameters.hpp"
#include "Routing/RoutingElementDisplay.hpp"
#include "Routing/RoutingElementSubElemOverrideParameters.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Routing/RoutingSegmentDefault.hpp"
#include "Support/Elements/TestRouting.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace {

using MEPElem::RoutingElement;
using MEPElem::RoutingElementDefault;
using Testing::TestRoutingElement;
using Domain = XQAttr::MEPDomain;

/// An attribute set with one duct and one pipe system, current while the fixture lives.
class RoutingElementSettingsTest : public ::testing::Test {
protected:
    RoutingElementSettingsTest() {
        XQAttr::MEPSystem supply;
        supply.domains = static_cast<Int32>(Domain::Duct);
        // The pens and the material differ from each other and from the pens 5 and 6 that a run is
        // given later, so a value read back shows where it came from.
        supply.contourPen = 11;
        supply.fillPen = 12;
        supply.surfaceMaterial = ADB::CreateAttributeIndex(13);
        ductSystem = attributes.AddMEPSystem(supply);
        XQAttr::MEPSystem water;
        water.domains = static_cast<Int32>(Domain::Pipe);
        pipeSystem = attributes.AddMEPSystem(water);
        // Hands out a pointer to a member, so the set stays current no longer than the fixture
        // lives.
        EDB::Project::SetCurrentAttributeSet(&attributes);
    }
    // The destructor body runs before the members are destroyed, so the pointer is withdrawn while
    // the set still exists.
    ~RoutingElementSettingsTest() override { EDB::Project::SetCurrentAttributeSet(nullptr); }

    ADB::AttributeSet attributes;
    ADB::AttributeIndex ductSystem;
    ADB::AttributeIndex pipeSystem;
};

struct UseSystem {
    bool attributes;
    bool surface;
    friend bool operator==(const UseSystem&, const UseSystem&) = default;
};

// Takes both flags together, so that one comparison covers them and a failure in either shows.
UseSystem UseSystemOf(const RoutingElement& run) {
    return {run.GetOverrideParameters().GetUseSystemAttributes(),
            run.GetOverrideParameters().GetUseSystemSurface()};
}

// A system known to serve another domain is refused and changes nothing, while an index that
// cannot be found is accepted. Going from no system to one turns both use-system flags on;
// changing from one system to another, or setting the same one again, leaves them alone.
TEST_F(RoutingElementSettingsTest, MEPSystemMustServeTheRunsDomain) {
    const ADB::AttributeIndex unknown = ADB::CreateAttributeIndex(77);
    struct Case {
        const char* name;
        Domain domain;
        ADB::AttributeIndex before;
        ADB::AttributeIndex requested;
        bool accepted;
        ADB::AttributeIndex after;
        // The value expected after the request.
        UseSystem flags;  ///< Starting from both flags off.
    };
    const Case cases[] = {
        {"from none to a system of the domain", Domain::Pipe, {}, pipeSystem, true, pipeSystem, {true, true}},
        {"a system of another domain", Domain::Pipe, {}, ductSystem, false, {}, {false, false}},
        {"a system that cannot be found", Domain::Duct, {}, unknown, true, unknown, {true, true}},
        {"between two systems", Domain::Duct, unknown, ductSystem, true, ductSystem, {false, false}},
        {"the same system again", Domain::Duct, ductSystem, ductSystem, true, ductSystem, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ODB::Ref<TestRoutingElement> run = TestRoutingElement::New(c.domain);
        // Giving the run its earlier system may itself switch the flags on. They are therefore
        // turned off after this call; in the other order the last two cases would start with both
        // flags on.
        ASSERT_TRUE(run->SetMEPSystemIndex(c.before));
        run->ModifyOverrideParameters([](MEPElem::RoutingElementSubElemOverrideParameters& parameters) {
            parameters.SetUseSystemAttributes(false);
            parameters.SetUseSystemSurface(false);
        });
        EXPECT_EQ(run->SetMEPSystemIndex(c.requested), c.accepted);
        EXPECT_EQ(run->GetMEPSystemIndex(), c.after);
        EXPECT_EQ(UseSystemOf(*run), c.flags);
    }

    // Giving up the system is always accepted and turns both flags off. Unlike the cases above,
    // this run starts with them on, as set by taking the system.
    const ODB::Ref<TestRoutingElement> run = TestRoutingElement::New(Domain::Duct);
    ASSERT_TRUE(run->SetMEPSystemIndex(ductSystem));
    EXPECT_TRUE(run->SetMEPSystemIndex(ADB::InvalidAttributeIndex));
    EXPECT_EQ(UseSystemOf(*run), (UseSystem{false, false}));
}

// Records each reported pair in call order, duplicates included, so a test can look for a type and
// an index together.
class Collected final : public ADB::IUsedAttrCollection {
public:
    void Add(ADB::AttributeTypeId type, const ADB::AttributeIndex& index) override {
        seen.push_back({type, index});
    }
    QZ::Array<QZ::Pair<ADB::AttributeTypeId, ADB::AttributeIndex>> seen;
};

TEST_F(RoutingElementSettingsTest, ReportsItsSystemAndOverheadLineType) {
    const ODB::Ref<TestRoutingElement> run = TestRoutingElement::New();
    run->SetMEPSystemIndex(ductSystem);
    Collected collected;
    run->CollectUsedAttrs(collected);
    const QZ::Pair<ADB::AttributeTypeId, ADB::AttributeIndex> system{XQAttr::idMEPSystem, ductSystem};
    // The test sets no line type on the run, so the solid line expected here is the one it starts
    // with.
    const QZ::Pair<ADB::AttributeTypeId, ADB::AttributeIndex> lines{XQAttr::idLineType,
                                                                    ADB::SolidLineAttributeIndex};
    EXPECT_NE(std::find(collected.seen.begin(), collected.seen.end(), system), collected.seen.end());
    EXPECT_NE(std::find(collected.seen.begin(), collected.seen.end(), lines), collected.seen.end());

    // With both indices invalid the run must leave out the two types altogether rather than report
    // an invalid index.
    run->SetMEPSystemIndex(ADB::InvalidAttributeIndex);
    run->SetOverheadLines(ADB::InvalidAttributeIndex);
    Collected none;
    run->CollectUsedAttrs(none);
    for (const auto& [type, index] : none.seen) {
        EXPECT_NE(type, XQAttr::idMEPSystem);
        EXPECT_NE(type, XQAttr::idLineType);
    }
}

/// Tool settings that name a branch preference table and nothing else.
void FillBranchTable(const ODB::Ref<RoutingElement>& run, const ODB::Id& table) {
    MEPElem::DuctRoutingElementDefault settings;
    settings.SetBranchPreferenceTableId(table);
    XQUtil::FieldMaskT<RoutingElementDefault> mask;
    // The field is marked even when the id is null, which makes a null id a choice that clears the
    // table instead of a field to be skipped.
    mask.SetField(RoutingElementDefault::BranchPreferenceTableId);
    EXPECT_EQ(run->FillWithDefaults(settings, mask), 0);
}

// The branch table is given as an id but kept as a link, and the link can be made only in a
// database. The cases follow an id through that wait: resolved on adding, withdrawn, replaced, of
// the wrong class, and carried by a copy.
TEST_F(RoutingElementSettingsTest, BranchTableWaitsForTheDatabaseAndALaterChoiceWins) {
    const ODB::Ref<EDB::Project> project = EDB::Project::Create();
    const ODB::Ref<MEPPreferences::PreferenceTable> first =
        ODB::New<MEPPreferences::PreferenceTable>(QZ::UniString("First"));
    const ODB::Ref<MEPPreferences::PreferenceTable> second =
        ODB::New<MEPPreferences::PreferenceTable>(QZ::UniString("Second"));
    ASSERT_EQ(project->Add(first), QZ::NoError);
    ASSERT_EQ(project->Add(second), QZ::NoError);

    // Outside a database the id stays pending and links nothing until the run is added.
    const ODB::Ref<RoutingElement> pending = TestRoutingElement::New();
    FillBranchTable(pending, first->GetId());
    EXPECT_TRUE(RoutingElement::GetBranchPreferenceTable(pending).IsNull());
    // Adding the run is what resolves the waiting id; nothing else is called between the two
    // checks.
    ASSERT_EQ(project->Add(pending), QZ::NoError);
    EXPECT_EQ(RoutingElement::GetBranchPreferenceTable(pending), first);

    // A pending id neither comes back after the null id nor overrides a table linked later.
    const ODB::Ref<RoutingElement> cleared = TestRoutingElement::New();
    FillBranchTable(cleared, first->GetId());
    // Must discard the first id, not just leave the run unlinked for now, or adding the run would
    // bring the first table back.
    FillBranchTable(cleared, ODB::Id());
    ASSERT_EQ(project->Add(cleared), QZ::NoError);
    EXPECT_TRUE(RoutingElement::GetBranchPreferenceTable(cleared).IsNull());

    const ODB::Ref<RoutingElement> relinked = TestRoutingElement::New();
    FillBranchTable(relinked, first->GetId());
    ASSERT_EQ(project->Add(relinked), QZ::NoError);
    FillBranchTable(relinked, second->GetId());
    // Repeats the notification a run gets on being added. Had the first id still been waiting, it
    // would now replace the second table.
    relinked->AddedToDatabase(false);
    EXPECT_EQ(RoutingElement::GetBranchPreferenceTable(relinked), second);

    // An id of an object of another class is reported once and leaves the table as it was.
    {
        const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion, "PreferenceTable");
        // The id belongs to a run that is in the project, so it does lead to an object, but not to
        // a table. The fill still answers 0.
        FillBranchTable(relinked, pending->GetId());
    }
    // Repeated once more to show that the wrong id was not kept for later either.
    relinked->AddedToDatabase(false);
    EXPECT_EQ(RoutingElement::GetBranchPreferenceTable(relinked), second);

    // A copy links to its source's table once it is in the database.
    const ODB::Ref<RoutingElement> copy =
        ODB::Adopt(static_cast<RoutingElement*>(relinked->Clone().release()));
    // The clone is not in the database yet, so its link waits in the same way as a pending id.
    EXPECT_TRUE(RoutingElement::GetBranchPreferenceTable(copy).IsNull());
    ASSERT_EQ(project->Add(copy), QZ::NoError);
    EXPECT_EQ(RoutingElement::GetBranchPreferenceTable(copy), second);
    project->Close();
}

// Four values are set and three are masked. The overhead pen is the one left out, so the run must
// keep its own.
TEST_F(RoutingElementSettingsTest, FillingTakesOnlyTheMaskedFields) {
    const ODB::Ref<RoutingElement> run = TestRoutingElement::New(Domain::Pipe);
    MEPElem::DuctRoutingElementDefault settings;
    settings.SetInfoString(QZ::UniString("Run 7"));
    settings.SetOverheadLinePen(5);
    // The settings are of the duct kind and accept this system. The refusal comes later, when the
    // run checks the system against its own domain.
    ASSERT_TRUE(settings.SetMEPSystemIndex(ductSystem));  // refused by a pipe run
    settings.SetCutPlanePosition(MEPElem::CutPlanePosition::Element);
    XQUtil::FieldMaskT<RoutingElementDefault> mask;
    mask.SetField(RoutingElementDefault::InfoString);
    mask.SetField(RoutingElementDefault::MEPSystem);
    mask.SetField(RoutingElementDefault::CutPlanePositionId);

    // A refused system does not make the fill fail: the answer is 0 and the other masked fields
    // are still taken.
    EXPECT_EQ(run->FillWithDefaults(settings, mask), 0);
    EXPECT_EQ(run->GetOwnInfoString(), QZ::UniString("Run 7"));
    EXPECT_EQ(run->GetCutPlanePosition(), MEPElem::CutPlanePosition::Element);
    // Still the run's own pen and not the 5 from the settings.
    EXPECT_EQ(run->GetOverheadLinePen(), 1);
    EXPECT_EQ(run->GetMEPSystemIndex(), ADB::InvalidAttributeIndex);
}

TEST_F(RoutingElementSettingsTest, SettingsOfAnotherClassAreReportedAndTakeNothingOfTheRuns) {
    const ODB::Ref<TestRoutingElement> run = TestRoutingElement::NewChain({{0, 0, 0}, {3, 0, 0}});
    run->SetOwnInfoString(QZ::UniString("kept"));
    // Every field is masked, so it is the class check and not the mask that protects the run's
    // values.
    XQUtil::FieldMaskT<RoutingElementDefault> mask = XQUtil::FieldMaskT<RoutingElementDefault>::Full();
    // The report is matched by the text of the failing condition, spaces included, so rewording
    // that condition means changing this string as well.
    const Testing::ExpectedReports reported(
        QZ::Report::Kind::Precondition,
        "defElem.GetClassInfo ()->IsCompatibleWith (RoutingElementDefault::GetClassInfoStatic ())");
    // The mismatch is reported, yet the answer is 0, so a caller cannot tell it from the return
    // value.
    EXPECT_EQ(run->FillWithDefaults(MEPElem::DuctBendDefault(), mask), 0);
    EXPECT_EQ(run->GetOwnInfoString(), QZ::UniString("kept"));
}

// Segment settings travel inside the run's settings and reach the segments and the default
// segment, passing over a segment that counts as custom.
TEST_F(RoutingElementSettingsTest, SegmentSettingsGoToEverySegmentButACustomOne) {
    const ODB::Ref<TestRoutingElement> run = TestRoutingElement::NewChain({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    const ODB::Ref<RoutingElement> element = run;
    // The custom flag exists on the test segment class, which is why the segment is cast down. It
    // has to be set before the fill, which consults it.
    const ODB::Ref<Testing::TestRoutingSegment> custom =
        ODB::DynamicCast<Testing::TestRoutingSegment>(RoutingElement::GetSegment(element, 1));
    custom->custom = true;
    MEPElem::DuctRoutingElementDefault settings;
    settings.GetRoutingSegmentDefault().SetFlangeWidth(0.03);
    XQUtil::FieldMaskT<RoutingElementDefault> mask;
    // The segment's fields have a mask of their own inside the run's mask. It must be held by
    // reference, since a copy would take the field below and leave the run's mask empty.
    XQUtil::FieldMask& segmentMask = RoutingElementDefault::GetRoutingSegmentDefaultFieldMask(mask);
    segmentMask.SetField(MEPElem::RoutingSegmentDefault::FlangeWidthField);

    ASSERT_EQ(run->FillWithDefaults(settings, mask), 0);
    EXPECT_DOUBLE_EQ(RoutingElement::GetSegment(element, 0)->GetFlangeWidth(), 0.03);
    // The default segment is filled too, not just the segments that make up the route.
    EXPECT_DOUBLE_EQ(RoutingElement::GetDefaultRoutingSegment(element)->GetFlangeWidth(), 0.03);
    EXPECT_NE(custom->GetFlangeWidth(), 0.03);
}

// Two flags choose between the run's own values and its system's: one for the pens and the centre
// line, the other for the surface material.
TEST_F(RoutingElementSettingsTest, PartsDrawWithTheSystemsAttributesWhereTheRunFollowsIt) {
    const ODB::Ref<TestRoutingElement> run = TestRoutingElement::New();
    // These own values are set first and must survive underneath while the system's are shown,
    // since the second half of the test expects them back.
    run->ModifyOverrideParameters([](MEPElem::RoutingElementSubElemOverrideParameters& parameters) {
        parameters.SetContourPen(5);
        parameters.SetFillPen(6);
        parameters.SetShowCenterLine(false);
    });
    // Taking a system switches both use-system flags on.
    ASSERT_TRUE(run->SetMEPSystemIndex(ductSystem));
    KPS::MEPRoutingElementAttributesDictParameters record =
        MEPElem::GetMEPRoutingElementAttributesDictParameters(run);
    // Both flags are on, so the system's 11 and 12 stand in for the run's 5 and 6, and the run's
    // hidden centre line is overruled as well.
    EXPECT_EQ(record.contourPen, 11);
    EXPECT_EQ(record.fillPen, 12);
    EXPECT_TRUE(record.showCenterLine);
    EXPECT_EQ(record.surfaceMaterial, ADB::CreateAttributeIndex(13));

    // Turns off one flag of the two. The pens and the centre line return to the run's own values,
    // while the material remains the system's 13.
    run->ModifyOverrideParameters([](MEPElem::RoutingElementSubElemOverrideParameters& parameters) {
        parameters.SetUseSystemAttributes(false);
    });
    record = MEPElem::GetMEPRoutingElementAttributesDictParameters(run);
    EXPECT_EQ(record.contourPen, 5);
    EXPECT_EQ(record.fillPen, 6);
    EXPECT_FALSE(record.showCenterLine);
    EXPECT_EQ(record.surfaceMaterial, ADB::CreateAttributeIndex(13));
    // The run still has a system that can be found, so not following its attributes does not count
    // as missing it.
    EXPECT_FALSE(record.mepSystemMissing);
}

}  // namespace
