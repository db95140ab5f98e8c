#include <gtest/gtest.h>

#include "MEPElement/MEPElement.hpp"
#include "Port/MEPPort.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "RoutingElementEditingFixture.hpp"
#include "Support/Elements/RunCheckers.hpp"
#include "Tools/RunTools.hpp"

namespace {

using MEPElem::RoutingElement;
using MEPElem::RoutingNode;
using MEPElem::RoutingSegment;
using MEPElem::SplitPointReferenceNode;
using Testing::Points;
using RunRef = ODB::Ref<RoutingElement>;

using RoutingElementEditingReverseTest = Testing::RunEditingFixture;

TEST_F(RoutingElementEditingReverseTest, AReversedRunRunsBackOverTheSameNodesAndHoles) {
    const RunRef run = Draw({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {6, 3, 0}});
    ASSERT_FALSE(run.IsNull());
    const ODB::Ref<MEPElem::MEPPort> begin = SparePort();
    const ODB::Ref<MEPElem::MEPPort> end = SparePort();
    RoutingElement::ConnectRoutingElementBeginToPort(run, begin);
    RoutingElement::ConnectRoutingElementEndToPort(run, end);
    AddHole(run, 0, 1.0, 0.5);
    AddHole(run, 2, 2.0, 0.25);
    // The middle leg, aligned on its left, keeps that anchor: the run does not mirror its cross sections.
    RoutingElement::GetSegment(run, 1)->SetAnchor(XQElem::Anchor::LeftCenter);
    const Testing::RunState state = StateOf(run);
    const auto holes = Holes(run);
    const Points nodes = NodePositions(run);

    run->ReverseDirection();
    EXPECT_TRUE(Testing::SamePoints({nodes.rbegin(), nodes.rend()}, NodePositions(run)));
    EXPECT_EQ(RoutingElement::GetConnectedPortAtRoutingElementBegin(run), end);
    EXPECT_EQ(RoutingElement::GetConnectedPortAtRoutingElementEnd(run), begin);
    EXPECT_EQ(RoutingElement::GetSegment(run, 0)->GetSplitPointReferenceNode(),
              SplitPointReferenceNode::EndNode);
    EXPECT_EQ(RoutingElement::GetSegment(run, 1)->GetAnchor(), XQElem::Anchor::LeftCenter);
    QZ::Array<Testing::HolePlace> places;
    for (const Testing::HolePlace& hole : Holes(run)) {
        places.push_back({hole.position, 0.0});
    }
    QZ::Array<Testing::HolePlace> expected;
    for (const Testing::HolePlace& hole : holes) {
        expected.push_back({hole.position, 0.0});
    }
    EXPECT_TRUE(Testing::SameHoles(expected, places));

    run->ReverseDirection();
    EXPECT_EQ(StateOf(run), state);
    EXPECT_TRUE(Testing::SameHoles(holes, Holes(run)));
}

TEST_F(RoutingElementEditingReverseTest, AReversedRunIsGeneratedBackwards) {
    const RunRef run = Draw({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {6, 3, 0}});
    ASSERT_FALSE(run.IsNull());
    AddHole(run, 0, 1.0);
    run->ReverseDirection();
    Refreshed(run);
    EXPECT_TRUE(Testing::RunJoinsUp(run, "straight bend straight bend straight"));
    const auto parts = Workbench::PartsAlong(run);
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(MEPElem::MEPElement::GetPort(parts.front(), 0)->GetPosition(),
              Geometry::Vector3<double>(6, 3, 0));
    EXPECT_EQ(MEPElem::MEPElement::GetPort(parts.back(), 1)->GetPosition(),
              Geometry::Vector3<double>(0, 0, 0));
}

TEST_F(RoutingElementEditingReverseTest, ResettingRefillsOnlyTheMembersWithSettingsOfTheirOwn) {
    using MEPElem::RouteGeneration::PreferredTransitionPlacement;
    const RunRef run = Draw({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    ASSERT_FALSE(run.IsNull());
    const ODB::Ref<RoutingNode> templateNode = RoutingElement::GetDefaultRoutingNode(run);
    const ODB::Ref<RoutingSegment> templateSegment = RoutingElement::GetDefaultRoutingSegment(run);
    const ODB::Ref<RoutingNode> corner = RoutingElement::GetNode(run, 1);
    const ODB::Ref<RoutingSegment> leg = RoutingElement::GetSegment(run, 1);
    ASSERT_EQ(templateNode->GetPreferredTransitionPlacement(), PreferredTransitionPlacement::Narrower);
    corner->SetPreferredTransitionPlacement(PreferredTransitionPlacement::Wider);
    leg->SetFlangeWidth(templateSegment->GetFlangeWidth() + 0.05);
    ASSERT_TRUE(corner->IsCustomSubElement());
    ASSERT_TRUE(leg->IsCustomSubElement());
    const Points nodes = NodePositions(run);

    run->ResetCustomNodes();
    EXPECT_FALSE(corner->IsCustomSubElement());
    EXPECT_EQ(corner->GetPreferredTransitionPlacement(), PreferredTransitionPlacement::Narrower);
    EXPECT_TRUE(leg->IsCustomSubElement()) << "segments wait for their own reset";

    run->ResetCustomSegments();
    EXPECT_FALSE(leg->IsCustomSubElement());
    EXPECT_DOUBLE_EQ(leg->GetFlangeWidth(), templateSegment->GetFlangeWidth());
    EXPECT_TRUE(Testing::SamePoints(nodes, NodePositions(run)));
}

}  // namespace
