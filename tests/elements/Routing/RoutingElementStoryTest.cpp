#include <gtest/gtest.h>

#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "Geometry/TRANMAT.hpp"
#include "ModelElements/ElemVisibilityExtension.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementDefault.hpp"
#include "Routing/RoutingElementDisplay.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Support/Elements/TestRouting.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace {

using MEPElem::RoutingElement;
using MEPElem::RoutingElementDefault;
using MEPElem::RoutingNode;
using Testing::TestRoutingElement;
using Vector = Geometry::Vector3<double>;

/// Stories 0 to 3 at levels 0, 2, 5 and 8.
class RoutingElementStoryTest : public ::testing::Test {
protected:
    RoutingElementStoryTest() : project(EDB::Project::Create()) {
        structure = project->GetFloorStructure();
        structure->AddFloor(0, 0.0, 2.0);
        structure->AddFloor(1, 2.0, 3.0);
        structure->AddFloor(2, 5.0, 3.0);
        structure->AddFloor(3, 8.0, 3.0);
    }
    ~RoutingElementStoryTest() override { project->Close(); }

    /// A run on a story with nodes at absolute levels.
    ODB::Ref<TestRoutingElement> RunOn(Int16 story, const QZ::Array<Vector>& points) {
        const ODB::Ref<TestRoutingElement> run = TestRoutingElement::New();
        EXPECT_EQ(project->Add(run), QZ::NoError);
        EDB::Floor::ConnectElementToHome(structure->GetFloorRefFromNumber(story), run);
        run->SetFloorNumber(story);
        ODB::Ref<RoutingNode> previous;
        for (const Vector& point : points) {
            const ODB::Ref<RoutingNode> node = run->CreateRoutingNode();
            node->SetPosition(point);
            if (!previous.IsNull()) {
                run->CreateRoutingSegment(previous, node);
            }
            previous = node;
        }
        return run;
    }

    static QZ::Array<double> Levels(const ODB::Ref<TestRoutingElement>& run) {
        QZ::Array<double> levels;
        for (UInt32 i = 0; i < run->GetNodeCount(); ++i) {
            levels.push_back(RoutingElement::GetNode(ODB::Ref<RoutingElement>(run), i)->GetLevel());
        }
        return levels;
    }

    ODB::Ref<EDB::Project> project;
    ODB::Ref<EDB::FloorStructure> structure;
};

TEST_F(RoutingElementStoryTest, LevelAboveTheHomeStoryIsThatOfTheLowestNode) {
    EXPECT_DOUBLE_EQ(RunOn(1, {{0, 0, 3.0}, {1, 0, 2.5}, {2, 0, 4.0}})->GetHomeStoryRelativeLevel(), 0.5);
    EXPECT_DOUBLE_EQ(RunOn(1, {})->GetHomeStoryRelativeLevel(), 0.0);
}

TEST_F(RoutingElementStoryTest, LevelAndHomeStoryFromToolSettings) {
    struct Case {
        const char* name;
        bool homeStory;
        bool level;
        Int16 story;
        QZ::Array<double> levels;
    };
    // The run lies at 3.0, 2.5 and 4.0 on story 1 (2.0); the settings name story 2 (5.0) and level 1.0.
    const Case cases[] = {
        {"level only: the lowest node comes to 1.0 above story 1", false, true, 1, {3.5, 3.0, 4.5}},
        {"story only: the nodes keep their levels above the story", true, false, 2, {6.0, 5.5, 7.0}},
        {"both: the new story, then the level above it", true, true, 2, {6.5, 6.0, 7.5}},
        {"neither", false, false, 1, {3.0, 2.5, 4.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ODB::Ref<TestRoutingElement> run = RunOn(1, {{0, 0, 3.0}, {1, 0, 2.5}, {2, 0, 4.0}});
        MEPElem::DuctRoutingElementDefault settings;
        settings.SetHomeStory(2);
        settings.SetHomeStoryRelativeLevel(1.0);
        XQUtil::FieldMaskT<RoutingElementDefault> mask;
        mask.SetField(RoutingElementDefault::HomeStory, c.homeStory);
        mask.SetField(RoutingElementDefault::Level, c.level);
        ASSERT_EQ(run->FillWithDefaults(settings, mask), 0);
        EXPECT_EQ(run->GetFloorNumberInConnectedFloorStructure(), c.story);
        const QZ::Array<double> levels = Levels(run);
        ASSERT_EQ(levels.size(), c.levels.size());
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_NEAR(levels[i], c.levels[i], 1e-12);
        }
    }
}

TEST_F(RoutingElementStoryTest, RaisingTheRunKeepsItsHolesWhereTheyAreAlongTheLegs) {
    // Nodes that moved one by one would tilt the leg in between and slide the hole along it.
    const ODB::Ref<TestRoutingElement> run = RunOn(1, {{0, 0, 3.0}, {4, 0, 3.0}, {4, 4, 3.0}});
    const ODB::Ref<MEPElem::RoutingSegment> leg =
        RoutingElement::GetFirstSegment(ODB::Ref<RoutingElement>(run));
    const ODB::Ref<MEPElem::RoutingHole> hole = MEPElem::RoutingSegment::AddHole(leg);
    hole->SetDistanceFromBegin(1.0);

    MEPElem::DuctRoutingElementDefault settings;
    settings.SetHomeStoryRelativeLevel(2.0);
    XQUtil::FieldMaskT<RoutingElementDefault> mask;
    mask.SetField(RoutingElementDefault::Level);
    ASSERT_EQ(run->FillWithDefaults(settings, mask), 0);
    EXPECT_NEAR(Levels(run)[0], 4.0, 1e-12);
    EXPECT_NEAR(hole->GetDistanceFromBegin(), 1.0, 1e-12);
}

TEST_F(RoutingElementStoryTest, TransformingTheRunMovesEveryNodeAndKeepsItsHoles) {
    const ODB::Ref<TestRoutingElement> run = RunOn(1, {{0, 0, 3.0}, {4, 0, 3.0}, {4, 4, 3.0}});
    const ODB::Ref<MEPElem::RoutingSegment> leg =
        RoutingElement::GetFirstSegment(ODB::Ref<RoutingElement>(run));
    const ODB::Ref<MEPElem::RoutingHole> hole = MEPElem::RoutingSegment::AddHole(leg);
    hole->SetDistanceFromBegin(1.0);

    run->Transform(TRANMAT::FromMatrix(Geometry::Matrix34(Geometry::Matrix33(), {1.0, 2.0, 0.5})), nullptr,
                   nullptr);
    const ODB::Ref<RoutingElement> element = run;
    EXPECT_EQ(RoutingElement::GetNode(element, 0)->GetPosition(), Vector(1.0, 2.0, 3.5));
    EXPECT_EQ(RoutingElement::GetNode(element, 2)->GetPosition(), Vector(5.0, 6.0, 3.5));
    EXPECT_NEAR(hole->GetDistanceFromBegin(), 1.0, 1e-12);
}

TEST_F(RoutingElementStoryTest, ChosenHomeStoryKeepsAbsoluteLevelsAndAManualRunStaysManual) {
    const ODB::Ref<TestRoutingElement> run = RunOn(1, {{0, 0, 3.0}, {1, 0, 2.5}});
    run->SetOnStoryVisibility(XQElem::OnStoryVisibility(true, false, false, 1, 2));
    ASSERT_FALSE(run->GetAutoOnStoryVisibility());

    run->TrHomeStory(false, 1, false);
    EXPECT_EQ(run->GetFloorNumberInConnectedFloorStructure(), 1);
    run->TrHomeStory(false, 2, false);
    EXPECT_EQ(run->GetFloorNumberInConnectedFloorStructure(), 2);
    const QZ::Array<double> levels = Levels(run);
    EXPECT_NEAR(levels[0], 3.0, 1e-12);
    EXPECT_NEAR(levels[1], 2.5, 1e-12);
    EXPECT_FALSE(run->GetAutoOnStoryVisibility());
}

TEST_F(RoutingElementStoryTest, AutomaticHomeStoryIsWhereTheLowestNodeLies) {
    const ODB::Ref<TestRoutingElement> run = RunOn(0, {{0, 0, 5.5}, {1, 0, 9.0}});
    double shift = 0.0;
    EXPECT_EQ(run->GetAutomaticHomeStory(0.0, 0.0, &shift), 2);
    EXPECT_DOUBLE_EQ(shift, 5.0);
    EXPECT_EQ(run->GetAutomaticHomeStory(-4.0, 3.0, nullptr), 3);  // the higher of 1.5 and 8.5
}

TEST_F(RoutingElementStoryTest, ManualRunIsShownOnTheStoriesItsRecordNames) {
    const ODB::Ref<TestRoutingElement> run = RunOn(1, {{0, 0, 3.0}, {1, 0, 3.0}});
    run->SetOnStoryVisibility(XQElem::OnStoryVisibility(false, false, false, 1, 2));
    const auto* extension = XQElem::Extensions::IElemVisibilityExtension::Find(run->GetClassInfo());
    ASSERT_NE(extension, nullptr);
    const XQElem::Extensions::IElemVisibilityExtension::FloorStructureProvider provider = [this] {
        return ODB::ConstRef<EDB::FloorStructure>(structure);
    };
    const bool shown[] = {true, false, true, true};
    for (Int16 story = 0; story <= 3; ++story) {
        SCOPED_TRACE(story);
        const EDB::StoryWithRange range = *structure->GetStoryWithRange(story);
        EXPECT_EQ(extension->IsShownOnStory(range, run, nullptr, provider), shown[story]);
    }
}

TEST_F(RoutingElementStoryTest, PenAndDisplayValuesReachTheLibraryParts) {
    const ODB::Ref<TestRoutingElement> run = RunOn(0, {});
    run->SetMainPen(17);
    run->SetDisplayOption(XQElem::ElemDisplayOptions::OverheadAll);
    run->SetCutPlanePosition(MEPElem::CutPlanePosition::Element);
    const auto* pens = XQElem::Extensions::IElemPenProviderExtension::Find(run->GetClassInfo());
    ASSERT_NE(pens, nullptr);
    EXPECT_EQ(pens->GetPen(run), 17);

    const KPS::MEPRoutingElementAttributesDictParameters record =
        MEPElem::GetMEPRoutingElementAttributesDictParameters(run);
    EXPECT_EQ(record.contourPen, 17);
    EXPECT_EQ(record.displayOptionValue, 3);
    EXPECT_EQ(record.viewDepthLimitationValue, 3);
    EXPECT_EQ(record.cutPlanePositionValue, 2);
    EXPECT_EQ(record.overheadLinePen, 1);
    EXPECT_FALSE(record.mepSystemMissing);

    run->SetMEPSystemIndex(ADB::CreateAttributeIndex(12));
    EXPECT_TRUE(MEPElem::GetMEPRoutingElementAttributesDictParameters(run).mepSystemMissing);
}

}  // namespace
