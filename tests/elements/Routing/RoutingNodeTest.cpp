/*
 * Tests routing nodes as parts of a duct run: where they are stored and moved to, which section
 * they adopt, when they swap dimensions, and how they hold bends and transitions. Many tests build
 * a small run with MakeRun, pick nodes by index with NodeOf, and go through a table of cases with
 * a fresh run for each. Fittings are linked by hand through role objects, either as the single
 * generator of their kind or in an ordered list. The last tests draw runs through a fixture and
 * let the route generator place the parts.
 */
#include <functional>

#include <gtest/gtest.h>

#include "Bend/BendDefault.hpp"
#include "DuctBend/DuctBend.hpp"
#include "DuctRouting/DuctRoutingNodeDefault.hpp"
#include "DuctRouting/DuctRoutingSegmentDefault.hpp"
#include "DuctTransition/DuctTransition.hpp"
#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "Geometry/TRANMAT.hpp"
#include "Kernel/FeedbackMode.hpp"
#include "Kernel/SplitPointReferenceDistanceGuard.hpp"
#include "ModelElements/SelType.hpp"
#include "Port/MEPPortData.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "RouteGenerator/Routing.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingNodeSubElemRoles.hpp"
#include "Routing/RoutingSegmentSubElemRoles.hpp"
#include "Support/Elements/TestRouting.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "ToolSettings/FieldMask.hpp"
#include "elements/RouteGenerator/RunFixture.hpp"
#include "elements/Routing/TestRuns.hpp"

using MEPElem::RoutingElement;
using MEPElem::RoutingNode;
using MEPElem::RoutingSegment;
using MEPElem::SplitPointReferenceNode;
using Placement = MEPElem::RouteGeneration::PreferredTransitionPlacement;
using Point = Geometry::Vector3<double>;
using RoutingTests::MakeRun;
using RoutingTests::NodeOf;
using RoutingTests::Section;
using RoutingTests::SegmentOf;

namespace {

constexpr double Tolerance = 1e-9;

}  // namespace

// A split point is measured from one node of its segment, so moving that node would carry the
// point along. The segment's reference distance makes up for it. With the end at x=4 and a hole 1
// from it, the hole lies 3 from the begin; once the end is at x=5 the hole must be 2 from it, so
// the reference distance grows by 1. Moving the node that is not the reference changes nothing.
TEST(RoutingNodeTest, MovingANodeKeepsSplitPointsWhereTheyAreFromTheFarNode) {
    // One leg from (0,0,0) to (4,0,0); a hole stored 1 m from the segment's reference node.
    const struct {
        const char* name;
        UInt32 movedNode;
        Point newPosition;
        SplitPointReferenceNode reference;
        bool guarded;
        // Expected reference distance after the move, which is the change in leg length when the
        // reference node moves unguarded. The lifted end at (4,0,3) is 5 from the begin, since 16
        // + 9 = 25, and so gives 1 like the plain move to x=5.
        double referenceDistanceChange;
    } cases[] = {
        {"end node out, measured from it", 1, {5.0, 0.0, 0.0}, SplitPointReferenceNode::EndNode, false, 1.0},
        {"end node in, measured from it", 1, {3.0, 0.0, 0.0}, SplitPointReferenceNode::EndNode, false, -1.0},
        {"end node lifted, measured from it",
         1,
         {4.0, 0.0, 3.0},
         SplitPointReferenceNode::EndNode,
         false,
         1.0},
        {"end node, measured from the begin",
         1,
         {5.0, 0.0, 0.0},
         SplitPointReferenceNode::BeginNode,
         false,
         0.0},
        {"begin node, measured from it", 0, {-1.0, 0.0, 0.0}, SplitPointReferenceNode::BeginNode, false, 1.0},
        {"begin node, measured from the end",
         0,
         {-1.0, 0.0, 0.0},
         SplitPointReferenceNode::EndNode,
         false,
         0.0},
        {"end node while guarded", 1, {5.0, 0.0, 0.0}, SplitPointReferenceNode::EndNode, true, 0.0},
    };
    for (const auto& [name, movedNode, newPosition, reference, guarded, referenceDistanceChange] : cases) {
        SCOPED_TRACE(name);
        const auto run = MakeRun({{0.0, 0.0, 0.0}, {4.0, 0.0, 0.0}}, {});
        const ODB::Ref<RoutingSegment> segment = RoutingElement::GetSegment(ODB::Ref<RoutingElement>(run), 0);
        segment->SetSplitPointReferenceNode(reference);
        const ODB::Ref<MEPElem::RoutingHole> hole = RoutingSegment::AddHole(segment);
        hole->SetField(MEPElem::RoutingSplitPoint::mSplitPointDistance, 1.0);
        // Along the leg from the node that stays.
        const auto fromFarNode = [&] {
            // The length is taken from the current node positions on each call, so the value after
            // the move is measured on the new leg.
            const double fromBegin = hole->GetDistanceFromBegin();
            const double length = (NodeOf(run, 1)->GetPosition() - NodeOf(run, 0)->GetPosition()).GetLength();
            return movedNode == 1 ? fromBegin : length - fromBegin;
        };
        const double before = fromFarNode();

        // Optional, so that the guard exists just in the guarded case and then lasts beyond the
        // move to the end of the iteration. While it exists the reference distance must stay at 0.
        QZ::Optional<MEPUtils::SplitPointReferenceDistanceGuard> guard;
        if (guarded) {
            guard.emplace();
        }
        NodeOf(run, movedNode)->SetPosition(newPosition);

        EXPECT_NEAR(segment->GetSplitPointReferenceDistance(), referenceDistanceChange, Tolerance);
        if (!guarded) {
            EXPECT_NEAR(fromFarNode(), before, Tolerance);
        }
    }
}

TEST(RoutingNodeTest, StoresItsLevelRelativeToTheRunsHomeStory) {
    const ODB::Ref<EDB::FloorStructure> stories = ODB::New<EDB::FloorStructure>();
    const ODB::Ref<EDB::Floor> story = stories->AddFloor(1, 3.0, 3.0);
    const auto run = MakeRun({{0.0, 0.0, 0.0}, {4.0, 0.0, 0.0}}, {});
    // The home story has to be linked before the position is set, because the stored height
    // depends on it.
    EDB::Floor::ConnectElementToHome(story, run);
    const ODB::Ref<RoutingNode> node = NodeOf(run, 1);

    // The story lies at 3, so a height of 5 is stored as 5 - 3 = 2 and comes back as 5. Plan
    // coordinates are stored as given.
    node->SetPosition({1.0, 2.0, 5.0});
    EXPECT_EQ(node->GetField(RoutingNode::position), Point(1.0, 2.0, 2.0));
    EXPECT_EQ(node->GetPosition(), Point(1.0, 2.0, 5.0));

    node->SetLevel(7.0);
    EXPECT_EQ(node->GetLevel(), 7.0);
    EXPECT_EQ(node->GetPosition(), Point(1.0, 2.0, 7.0));
}

TEST(RoutingNodeTest, MovesWithATransformationWhereTheSelectionHoldsIt) {
    const TRANMAT shift = TRANMAT::FromMatrix(Geometry::Matrix34(Geometry::Matrix33(), {1.0, 2.0, 0.5}));
    // A square from -1 to 1 in plan. It contains node 0 at the origin but not node 1 at (4,0), so
    // under this selection one node moves and the other stays.
    const SelType aroundOrigin{{{-1.0, -1.0}, {1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}}};
    const struct {
        const char* name;
        const SelType* selection;
        Point expected;
    } cases[] = {
        {"no selection", nullptr, {1.0, 2.0, 0.5}},
        {"selected", &aroundOrigin, {1.0, 2.0, 0.5}},
    };
    for (const auto& [name, selection, expected] : cases) {
        SCOPED_TRACE(name);
        const auto run = MakeRun({{0.0, 0.0, 0.0}, {4.0, 0.0, 0.0}}, {});
        NodeOf(run, 0)->Transform(shift, selection, nullptr);
        NodeOf(run, 1)->Transform(shift, selection, nullptr);
        EXPECT_EQ(NodeOf(run, 0)->GetPosition(), expected);
        EXPECT_EQ(NodeOf(run, 1)->GetPosition(),
                  selection == nullptr ? Point(5.0, 2.0, 0.5) : Point(4.0, 0.0, 0.0));
    }
}

TEST(RoutingNodeTest, AdoptsTheNarrowerOrTheWiderSection) {
    const Section wide{0.4, 0.2};
    const Section narrow{0.2, 0.1};
    const struct {
        const char* name;
        Section incoming;
        Section outgoing;
        Placement placement;
        // Whether the middle node takes the section of the leg that leaves it. With widths 0.4
        // then 0.2, Narrower takes the outgoing 0.2 and Wider keeps the incoming 0.4. Equal
        // sections have no narrower side: there Narrower stays with the incoming leg and Wider
        // goes to the outgoing one.
        bool usesOutgoing;
    } cases[] = {
        {"narrowing, narrower", wide, narrow, Placement::Narrower, true},
        {"narrowing, wider", wide, narrow, Placement::Wider, false},
        {"widening, narrower", narrow, wide, Placement::Narrower, false},
        {"widening, wider", narrow, wide, Placement::Wider, true},
        {"equal, narrower", wide, wide, Placement::Narrower, false},
        {"equal, wider", wide, wide, Placement::Wider, true},
    };
    for (const auto& [name, incoming, outgoing, placement, usesOutgoing] : cases) {
        SCOPED_TRACE(name);
        const auto run = MakeRun({{0.0, 0.0, 0.0}, {3.0, 0.0, 0.0}, {6.0, 0.0, 0.0}}, {incoming, outgoing});
        for (UInt32 i = 0; i < 3; ++i) {
            NodeOf(run, i)->SetPreferredTransitionPlacement(placement);
        }
        EXPECT_EQ(NodeOf(run, 1)->ShouldUseNextCrossSectionDataForNode(), usesOutgoing);
        // The first and last nodes have a single leg each, so there is no choice to make and the
        // answer is no under both placements.
        EXPECT_FALSE(NodeOf(run, 0)->ShouldUseNextCrossSectionDataForNode());
        EXPECT_FALSE(NodeOf(run, 2)->ShouldUseNextCrossSectionDataForNode());
    }
}

// Width and height trade places where a rectangular run leaves the horizontal plane: the turn from
// (3,0,0) up to (3,0,3) swaps them, the turn to (3,3,0) does not. A circular section is not
// swapped even on the riser.
TEST(RoutingNodeTest, SwapsDimensionsWhereTheRunTurnsOutOfItsWidthPlane) {
    const Section rectangle{0.4, 0.2};
    const Section circle{0.3, 0.3, MEPElem::ConnectorShape::Circular};
    const struct {
        const char* name;
        Point next;
        Section section;
        bool swapped;
    } cases[] = {
        {"turn in plan", {3.0, 3.0, 0.0}, rectangle, false},
        {"riser", {3.0, 0.0, 3.0}, rectangle, true},
        {"circular riser", {3.0, 0.0, 3.0}, circle, false},
    };
    for (const auto& [name, next, section, swapped] : cases) {
        SCOPED_TRACE(name);
        const auto run = MakeRun({{0.0, 0.0, 0.0}, {3.0, 0.0, 0.0}, next}, {section, section});
        EXPECT_EQ(NodeOf(run, 1)->DimensionsAreSwapped(), swapped);
        EXPECT_FALSE(NodeOf(run, 0)->DimensionsAreSwapped());
        EXPECT_FALSE(NodeOf(run, 2)->DimensionsAreSwapped());
    }
}

// Through a generation pass a node keeps what it worked out; moving it or writing a section must not leave
// it answering from before.
TEST(RoutingNodeTest, AnswersFollowAMoveOrANewSectionWhileTheRunIsFixed) {
    // A riser with equal rectangular legs, so the node starts with swapped dimensions and,
    // preferring the narrower of two equal sections, with the incoming leg.
    const auto run = MakeRun({{0.0, 0.0, 0.0}, {3.0, 0.0, 0.0}, {3.0, 0.0, 3.0}}, {{0.4, 0.2}, {0.4, 0.2}});
    NodeOf(run, 1)->SetPreferredTransitionPlacement(Placement::Narrower);
    const MEPElem::RouteCalculation::FixedRefLineScope fixed{ODB::ConstRef<RoutingElement>(run)};
    const ODB::Ref<RoutingNode> node = NodeOf(run, 1);
    // Asking before anything changes matters: it gives the node answers to keep, which the later
    // edits must then override.
    EXPECT_FALSE(node->ShouldUseNextCrossSectionDataForNode());
    EXPECT_TRUE(node->DimensionsAreSwapped());

    // A round section is never turned; a narrower outgoing leg is the one that a node preferring the
    // narrower section takes.
    SegmentOf(run, 0)->SetCrossSectionShape(MEPElem::ConnectorShape::Circular);
    EXPECT_FALSE(node->DimensionsAreSwapped());
    // 0.3 is below the incoming 0.4, so the choice flips to the outgoing leg.
    SegmentOf(run, 1)->SetCrossSectionWidth(0.3);
    EXPECT_TRUE(node->ShouldUseNextCrossSectionDataForNode());

    const Point lifted{3.0, 0.0, 0.5};
    node->SetPosition(lifted);
    EXPECT_NEAR((node->GetPosition() - lifted).GetLength(), 0.0, Tolerance);
}

// Positions are compared without a tolerance. Just above 1.0 doubles are about 2.2e-16 apart, so
// 1.0 + 1e-15 is a different number and must make the nodes unequal.
TEST(RoutingNodeTest, IsEqualForRouteUpdaterOnlyWithTheSamePlacementAndExactlyTheSamePosition) {
    const QZ::Array<Point> points{{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {1.0, 1.0, 0.0}};
    const struct {
        const char* name;
        Point otherPosition;
        Placement otherPlacement;
        bool equal;
    } cases[] = {
        {"same", {1.0, 0.0, 0.0}, Placement::Narrower, true},
        {"1e-15 apart", {1.0 + 1e-15, 0.0, 0.0}, Placement::Narrower, false},
        {"other placement", {1.0, 0.0, 0.0}, Placement::Wider, false},
    };
    for (const auto& [name, otherPosition, otherPlacement, equal] : cases) {
        SCOPED_TRACE(name);
        const auto run = MakeRun(points, {});
        const auto other = MakeRun(points, {});
        NodeOf(other, 1)->SetPosition(otherPosition);
        NodeOf(other, 1)->SetPreferredTransitionPlacement(otherPlacement);
        EXPECT_EQ(NodeOf(run, 1)->IsEqualForRouteUpdater(NodeOf(other, 1)), equal);
        EXPECT_TRUE(NodeOf(run, 0)->IsEqualForRouteUpdater(NodeOf(other, 0)));
        EXPECT_FALSE(NodeOf(run, 0)->IsEqualForRouteUpdater(NodeOf(other, 1)));
    }
}

// A node has one generator per kind of fitting beside the list of placed ones, and the two are
// counted apart: with a generator and two bends linked, the bend count is 2.
TEST(RoutingNodeTest, KeepsAGeneratorAndAListOfEachKindOfFitting) {
    const auto run = MakeRun({{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {1.0, 1.0, 0.0}}, {});
    const ODB::Ref<RoutingNode> node = NodeOf(run, 1);
    // Set before the fittings are connected, since they are expected to carry the node's owner
    // afterwards.
    node->SetOwnerUser(7);
    const ODB::Ref<MEPElem::DuctBend> generator = ODB::New<MEPElem::DuctBend>();
    const ODB::Ref<MEPElem::DuctBend> first = ODB::New<MEPElem::DuctBend>();
    const ODB::Ref<MEPElem::DuctBend> second = ODB::New<MEPElem::DuctBend>();
    const ODB::Ref<MEPElem::DuctTransition> transition = ODB::New<MEPElem::DuctTransition>();
    MEPElem::GeneratorBendSubElemRole().Connect(node, generator);
    MEPElem::BendSubElemRole().Connect(node, first);
    MEPElem::BendSubElemRole().Connect(node, second);
    MEPElem::TransitionSubElemRole().Connect(node, transition);

    EXPECT_EQ(RoutingNode::GetBendGenerator(node), generator);
    EXPECT_EQ(RoutingNode::GetBendCount(node), 2u);
    EXPECT_EQ(RoutingNode::GetBendAtIndex(node, 1), second);
    EXPECT_EQ(RoutingNode::GetBendAtIndex(node, 2), ODB::NullRef);
    EXPECT_EQ(RoutingNode::GetTransitionAtIndexConst(node, 0), transition);
    EXPECT_EQ(RoutingNode::GetTransitionGenerator(node), ODB::NullRef);
    for (const ODB::Ref<MEPElem::Bend>& bend :
         {ODB::Ref<MEPElem::Bend>(generator), ODB::Ref<MEPElem::Bend>(second)}) {
        EXPECT_EQ(RoutingNode::GetOwnerNode(bend), node);
        EXPECT_EQ(bend->GetOwnerUser(), 7u);
        EXPECT_EQ(RoutingNode::GetBendIndex(bend), 0u);
    }
    EXPECT_TRUE(RoutingNode::IsGeneratorElem(ODB::ConstRef<MEPElem::Bend>(generator)));
    EXPECT_FALSE(RoutingNode::IsGeneratorElem(ODB::ConstRef<MEPElem::Bend>(first)));
    // A bend that was connected to nothing has no owner node.
    EXPECT_EQ(RoutingNode::GetOwnerNode(ODB::Ref<MEPElem::Bend>(ODB::New<MEPElem::DuctBend>())),
              ODB::NullRef);

    // The conversion takes the bend out of the list and puts it in the generator's place, so the
    // list keeps just the second bend.
    MEPElem::BendSubElemRole::ConvertToGeneratorElem(node, first);
    EXPECT_EQ(RoutingNode::GetBendGenerator(node), first);
    EXPECT_EQ(RoutingNode::GetBends(node), ODB::RefList<MEPElem::Bend>{second});
}

TEST(RoutingNodeTest, RolesLinkNothingOfTheWrongClass) {
    const auto run = MakeRun({{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}}, {});
    const ODB::Ref<RoutingNode> node = NodeOf(run, 0);
    // One report for each Connect call below: the first gives a transition to the bend role, the
    // second names a segment as owner where a node is required. The expectation has to exist
    // before the calls.
    const Testing::ExpectedReports refused(QZ::Report::Kind::Precondition, "owner node and sub-element", 2);
    MEPElem::BendSubElemRole().Connect(node, ODB::New<MEPElem::DuctTransition>());
    MEPElem::GeneratorTransitionSubElemRole().Connect(
        RoutingElement::GetSegment(ODB::Ref<RoutingElement>(run), 0), ODB::New<MEPElem::DuctTransition>());
    EXPECT_EQ(RoutingNode::GetBendCount(node), 0u);
    EXPECT_EQ(RoutingNode::GetTransitionGenerator(node), ODB::NullRef);
}

TEST(RoutingNodeTest, ARefusedConversionLeavesTheElementInItsList) {
    const auto run = MakeRun({{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}}, {});
    const ODB::Ref<RoutingNode> node = NodeOf(run, 0);
    const ODB::Ref<MEPElem::DuctBend> bend = ODB::New<MEPElem::DuctBend>();
    const ODB::Ref<MEPElem::DuctTransition> transition = ODB::New<MEPElem::DuctTransition>();
    MEPElem::BendSubElemRole().Connect(node, bend);
    MEPElem::TransitionSubElemRole().Connect(node, transition);
    // A segment cannot own node fittings, so both conversions are refused. The refusal must come
    // before the element is unlinked, or the bend and the transition would end up in neither
    // place.
    const ODB::Ref<RoutingSegment> notANode = RoutingElement::GetSegment(ODB::Ref<RoutingElement>(run), 0);
    const Testing::ExpectedReports refused(QZ::Report::Kind::Precondition, "owner node and sub-element", 2);
    MEPElem::BendSubElemRole::ConvertToGeneratorElem(notANode, bend);
    MEPElem::TransitionSubElemRole::ConvertToGeneratorElem(notANode, transition);
    EXPECT_EQ(RoutingNode::GetBends(node), ODB::RefList<MEPElem::Bend>{bend});
    EXPECT_EQ(RoutingNode::GetTransitions(node), ODB::RefList<MEPElem::Transition>{transition});
}

// In feedback mode the generators of the run's template node replace a node's own, and also serve
// a node that has none, as node 1 does for transitions here.
TEST(RoutingNodeTest, InFeedbackModeOrdinaryNodesAnswerWithTheTemplatesGenerators) {
    const auto run = MakeRun({{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}}, {});
    const ODB::Ref<RoutingNode> templateNode =
        RoutingElement::GetDefaultRoutingNode(ODB::Ref<RoutingElement>(run));
    const ODB::Ref<MEPElem::DuctBend> templateBend = ODB::New<MEPElem::DuctBend>();
    const ODB::Ref<MEPElem::DuctTransition> templateTransition = ODB::New<MEPElem::DuctTransition>();
    MEPElem::GeneratorBendSubElemRole().Connect(templateNode, templateBend);
    MEPElem::GeneratorTransitionSubElemRole().Connect(templateNode, templateTransition);
    const ODB::Ref<MEPElem::DuctBend> ownBend = ODB::New<MEPElem::DuctBend>();
    MEPElem::GeneratorBendSubElemRole().Connect(NodeOf(run, 0), ownBend);

    EXPECT_EQ(RoutingNode::GetBendGenerator(NodeOf(run, 0)), ownBend);
    // GetDefaultBend goes to the template also outside feedback mode, even though the node has its
    // own generator.
    EXPECT_EQ(RoutingNode::GetDefaultBend(NodeOf(run, 0)), templateBend);
    // Feedback mode lasts from here to the end of the test, so the checks above it see the
    // ordinary behaviour.
    const MEPUtils::FeedbackModeScope feedback;
    EXPECT_EQ(RoutingNode::GetBendGenerator(NodeOf(run, 0)), templateBend);
    EXPECT_EQ(RoutingNode::GetTransitionGenerator(NodeOf(run, 1)), templateTransition);
    EXPECT_EQ(RoutingNode::GetBendGenerator(templateNode), templateBend);
}

TEST(RoutingNodeTest, TakesThePlacementFromNodeSettingsOnlyUnderTheMask) {
    MEPElem::DuctRoutingNodeDefault settings;
    settings.SetPreferredTransitionPlacement(Placement::Wider);
    XQUtil::FieldMaskT<MEPElem::RoutingNodeDefault> withPlacement;
    withPlacement.SetField(MEPElem::RoutingNodeDefault::PreferredTransitionPlacementField);
    const struct {
        const char* name;
        XQUtil::FieldMask mask;
        Placement expected;
    } cases[] = {
        {"in the mask", withPlacement, Placement::Wider},
        {"not in the mask", XQUtil::FieldMaskT<MEPElem::RoutingNodeDefault>(), Placement::Narrower},
    };
    for (const auto& [name, mask, expected] : cases) {
        SCOPED_TRACE(name);
        const auto run = MakeRun({{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}}, {});
        EXPECT_EQ(NodeOf(run, 0)->FillWithDefaults(settings, mask), 0);
        EXPECT_EQ(NodeOf(run, 0)->GetPreferredTransitionPlacement(), expected);
    }
}

TEST(RoutingNodeTest, SettingsOfAnotherClassAreReportedAndLeaveTheNodeAlone) {
    const auto run = MakeRun({{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}}, {});
    const MEPElem::DuctRoutingSegmentDefault segmentSettings;
    const Testing::ExpectedReports refused(QZ::Report::Kind::Precondition,
                                           "RoutingNodeDefault::GetClassInfoStatic");
    // The full mask rules out that the settings are ignored merely because no field was asked for;
    // it is their class that is refused.
    const Int32 result = NodeOf(run, 0)->FillWithDefaults(
        segmentSettings, XQUtil::FieldMask::Full(segmentSettings.GetClassInfo()));
    // The refusal is not visible in the result, which is 0 as after an ordinary fill; it shows in
    // the expected report.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(NodeOf(run, 0)->GetPreferredTransitionPlacement(), Placement::Narrower);
}

TEST(RoutingNodeTest, FillsItsBendsFromTheBendSettingsOutsideFeedbackMode) {
    MEPElem::DuctRoutingNodeDefault settings;
    // 1.5 differs from the factor 1.0 of a new bend, which is what the feedback case expects to
    // find unchanged.
    settings.GetBendDefault().SetRadiusFactor(1.5);
    XQUtil::FieldMaskT<MEPElem::RoutingNodeDefault> mask;
    MEPElem::RoutingNodeDefault::SetBendDefaultField(mask, MEPElem::BendDefault::RadiusFactor);
    const struct {
        const char* name;
        bool feedback;
        double radiusFactor;
    } cases[] = {{"editing the model", false, 1.5}, {"showing feedback", true, 1.0}};
    for (const auto& [name, feedback, radiusFactor] : cases) {
        SCOPED_TRACE(name);
        const auto run = MakeRun({{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {1.0, 1.0, 0.0}}, {});
        const ODB::Ref<RoutingNode> node = NodeOf(run, 1);
        const ODB::Ref<MEPElem::DuctBend> generator = ODB::New<MEPElem::DuctBend>();
        const ODB::Ref<MEPElem::DuctBend> placed = ODB::New<MEPElem::DuctBend>();
        MEPElem::GeneratorBendSubElemRole().Connect(node, generator);
        MEPElem::BendSubElemRole().Connect(node, placed);
        // The scope takes a flag, so the same body runs in and out of feedback mode. It is opened
        // after the bends are connected and covers the fill and the checks.
        const MEPUtils::FeedbackModeScope mode(feedback);
        EXPECT_EQ(node->FillWithDefaults(settings, mask), 0);
        EXPECT_EQ(generator->GetRadiusFactor(), radiusFactor);
        EXPECT_EQ(placed->GetRadiusFactor(), radiusFactor);
    }
}

namespace {

class DrawnRoutingNodeTest : public Testing::RunFixture {};

}  // namespace

// Two runs built from the same input have to agree exactly, both as drawn and after their parts
// have been generated, since the nodes are compared without a tolerance.
TEST_F(DrawnRoutingNodeTest, NodesOfRunsDrawnAlikeAreEqualForTheRouteUpdater) {
    const struct {
        const char* name;
        QZ::Array<Point> points;
        QZ::Array<Testing::Leg> legs;
    } cases[] = {
        {"corner in plan", {{0.0, 0.0, 0.0}, {3.0, 0.0, 0.0}, {3.0, 3.0, 0.0}}, {}},
        {"riser", {{0.0, 0.0, 0.0}, {3.0, 0.0, 0.0}, {3.0, 0.0, 3.0}}, {}},
        {"size change", {{0.0, 0.0, 0.0}, {3.0, 0.0, 0.0}, {6.0, 0.0, 0.0}}, {{}, {0.2, 0.1}}},
    };
    for (const auto& [name, points, legs] : cases) {
        for (const bool generated : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (generated ? ", parts generated" : ", as drawn"));
            const ODB::Ref<RoutingElement> run = Draw(points, legs);
            const ODB::Ref<RoutingElement> alike = Draw(points, legs);
            if (generated) {
                MEPElem::RouteGeneration::UpdateRoutingElement(run);
                MEPElem::RouteGeneration::UpdateRoutingElement(alike);
            }
            EXPECT_TRUE(RoutingElement::GetDefaultRoutingNode(run)->IsEqualForRouteUpdater(
                RoutingElement::GetDefaultRoutingNode(alike)));
            for (UInt32 i = 0; i < points.size(); ++i) {
                EXPECT_TRUE(RoutingElement::GetNode(run, i)->IsEqualForRouteUpdater(
                    RoutingElement::GetNode(alike, i)))
                    << "node " << i;
            }
            EXPECT_TRUE(run->IsEqualForRouteUpdater(alike));
        }
    }
}

TEST_F(DrawnRoutingNodeTest, AGeneratorThatIsReplacedIsDeletedAndNotLeftInTheProject) {
    const ODB::Ref<RoutingElement> run = Draw({{0.0, 0.0, 0.0}, {3.0, 0.0, 0.0}, {3.0, 3.0, 0.0}}, {});
    // Generation has to come first: the cases need existing generators to replace and a placed
    // rigid segment to convert.
    MEPElem::RouteGeneration::UpdateRoutingElement(run);
    const ODB::Ref<RoutingNode> node = RoutingElement::GetNode(run, 1);
    const ODB::Ref<RoutingSegment> segment = RoutingElement::GetSegment(run, 0);
    ASSERT_FALSE(RoutingSegment::GetRigidSegments(segment).empty());

    const struct {
        const char* name;
        // A function, because it is called before and after the replacement and must give the
        // generator linked at that moment.
        std::function<ODB::Ref<EDB::GeneralElem>()> current;
        std::function<ODB::Ref<EDB::GeneralElem>()> replace;
    } cases[] = {
        {"bend", [&] { return RoutingNode::GetBendGenerator(node); },
         [&] { return node->CreateBendGenerator(); }},
        {"transition", [&] { return RoutingNode::GetTransitionGenerator(node); },
         [&] { return node->CreateTransitionGenerator(); }},
        {"rigid segment from the leg's list",
         [&] { return RoutingSegment::GetRigidSegmentGenerator(segment); },
         [&] {
             // This generator is not newly created but taken from the segment's list, so the old
             // one has to be removed by the conversion itself.
             const ODB::Ref<MEPElem::RigidSegment> listed = RoutingSegment::GetRigidSegments(segment).front();
             MEPElem::RigidSegmentSubElemRole::ConvertToGeneratorElem(segment, listed);
             return listed;
         }},
    };
    for (const auto& [name, current, replace] : cases) {
        SCOPED_TRACE(name);
        // The old generator must be held before the replacement; afterwards this reference is the
        // means to see that the object was deleted rather than just unlinked.
        const ODB::Ref<EDB::GeneralElem> old = current();
        ASSERT_FALSE(old.IsNull());
        ASSERT_NE(old->GetIdSpace(), nullptr);
        const ODB::Ref<EDB::GeneralElem> fresh = replace();
        ASSERT_FALSE(fresh.IsNull());
        EXPECT_EQ(current(), fresh);
        EXPECT_TRUE(old.IsNull());  // a reference to a deleted object tests as null
    }
}
