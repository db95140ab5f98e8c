/*
 * Draws runs, has the generator build their bends, transitions and rigid segments, and checks
 * which parts appear, where they sit and what a later update does to them. DrawAndGenerate gives a
 * run whose parts are already made; Draw leaves that to the test, which can add surplus parts or
 * holes before its first UpdateRoutingElement. After a change to a node, a section or a hole, the
 * test updates the run again before it reads the parts. CountParts compares numbers per node and
 * leg, PartsOf the parts themselves.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Bend/Bend.hpp"
#include "Bend/BendConstructionParameters.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "RouteGenerator/Routing.hpp"
#include "RouteGenerator/RoutingElementCalculationRuntimeData.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "RunFixture.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Transition/Transition.hpp"
#include "Transition/TransitionConstructionParameters.hpp"

using namespace MEPElem::RouteGeneration;
using MEPElem::RigidSegment;
using MEPElem::RoutingElement;
using MEPElem::RoutingNode;
using MEPElem::RoutingSegment;
using Testing::Leg;
using Testing::VectorsNear;
using Vector = Geometry::Vector3<double>;

namespace {

/// How many bends and transitions each node holds, and how many rigid segments each leg.
struct PartCounts {
    // Bends and transitions are indexed by node and rigid segments by leg, so a run of three nodes
    // has three, three and two entries. End nodes are listed too, with a count of 0 where they
    // hold nothing.
    QZ::Array<UInt32> bends;
    QZ::Array<UInt32> transitions;
    QZ::Array<UInt32> rigidSegments;
    // Compares entry by entry, so a part at the wrong node fails even when the totals agree.
    friend bool operator==(const PartCounts&, const PartCounts&) = default;
};

PartCounts CountParts(const ODB::Ref<RoutingElement>& run) {
    PartCounts counts;
    for (UInt32 index = 0; index < run->GetNodeCount(); ++index) {
        const ODB::Ref<RoutingNode> node = RoutingElement::GetNode(run, index);
        counts.bends.push_back(RoutingNode::GetBendCount(node));
        counts.transitions.push_back(RoutingNode::GetTransitionCount(node));
    }
    for (UInt32 index = 0; index < run->GetSegmentCount(); ++index) {
        counts.rigidSegments.push_back(
            RoutingSegment::GetRigidSegmentCount(RoutingElement::GetSegment(run, index)));
    }
    return counts;
}

/// Every generated part of the run, node by node and leg by leg.
QZ::Array<ODB::Ref<ODB::Object>> PartsOf(const ODB::Ref<RoutingElement>& run) {
    // The walk has a fixed order: nodes before legs, and in a node bends before transitions.
    // Comparing two such arrays compares references, so a part that was deleted and built again
    // with the same geometry counts as a different one.
    QZ::Array<ODB::Ref<ODB::Object>> parts;
    for (UInt32 index = 0; index < run->GetNodeCount(); ++index) {
        const ODB::Ref<RoutingNode> node = RoutingElement::GetNode(run, index);
        for (const auto& bend : RoutingNode::GetBends(node)) {
            parts.emplace_back(bend);
        }
        for (const auto& transition : RoutingNode::GetTransitions(node)) {
            parts.emplace_back(transition);
        }
    }
    for (UInt32 index = 0; index < run->GetSegmentCount(); ++index) {
        for (const auto& rigidSegment :
             RoutingSegment::GetRigidSegments(RoutingElement::GetSegment(run, index))) {
            parts.emplace_back(rigidSegment);
        }
    }
    return parts;
}

// Gives the leg's first piece, or a null reference when the leg has none. The tests use the result
// without a check, so they ask only for legs that are long enough to have a piece.
ODB::Ref<RigidSegment> RigidSegmentOf(const ODB::Ref<RoutingElement>& run, UInt32 segmentIndex) {
    const ODB::RefList<RigidSegment> pieces =
        RoutingSegment::GetRigidSegments(RoutingElement::GetSegment(run, segmentIndex));
    return pieces.empty() ? ODB::Ref<RigidSegment>() : pieces.front();
}

class RouteGenerationTest : public Testing::RunFixture {};

}  // namespace

TEST_F(RouteGenerationTest, EachNodeAndLegGetsThePartsItNeeds) {
    struct Case {
        const char* name;
        QZ::Array<Vector> points;
        QZ::Array<Leg> legs;
        PartCounts counts;
    };
    const Leg wide{0.4, 0.2};
    const Leg narrow{0.3, 0.2};
    // In the corner without room, the 0.4 wide bend would cut 0.4 off a leg of 0.25, so the node
    // gets neither bend nor transition and both straight pieces stay. The repeated point gives a
    // middle leg of zero length, which gets no rigid segment. The fold back turns by 180 degrees,
    // where the cut back, radius times the tangent of half the angle, has no finite value; it gets
    // no bend.
    const Case cases[] = {
        {"straight", {{0, 0, 0}, {3, 0, 0}}, {wide}, {{0, 0}, {0, 0}, {1}}},
        {"corner", {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, {wide, wide}, {{0, 1, 0}, {0, 0, 0}, {1, 1}}},
        {"riser", {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}}, {wide, wide}, {{0, 1, 0}, {0, 0, 0}, {1, 1}}},
        {"size change", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {wide, narrow}, {{0, 0, 0}, {0, 1, 0}, {1, 1}}},
        {"corner and size change",
         {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}},
         {wide, narrow},
         {{0, 1, 0}, {0, 1, 0}, {1, 1}}},
        {"corner without room",
         {{0, 0, 0}, {0.25, 0, 0}, {0.25, 0.25, 0}},
         {wide, narrow},
         {{0, 0, 0}, {0, 0, 0}, {1, 1}}},
        {"repeated point",
         {{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {6, 0, 0}},
         {wide, wide, wide},
         {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 1}}},
        {"fold back", {{0, 0, 0}, {3, 0, 0}, {1, 0, 0}}, {wide, wide}, {{0, 0, 0}, {0, 0, 0}, {1, 1}}},
    };
    for (const auto& [name, points, legs, counts] : cases) {
        SCOPED_TRACE(name);
        const ODB::Ref<RoutingElement> run = DrawAndGenerate(points, legs);
        EXPECT_EQ(CountParts(run), counts);
    }
}

TEST_F(RouteGenerationTest, ABendFitsWhenItsCutBackTakesNoMoreThanTheLeg) {
    // A 0.3 wide duct turning at a right angle: radius 0.3, so a cut back of 0.3 on either leg. A bend that
    // needs up to 1e-5 more than a leg has still fits, and leaves that leg no straight.
    struct Case {
        double leg;
        PartCounts counts;
    };
    // A leg of 0.31 keeps 0.01 of straight. A leg that is 0.5e-5 short is within the tolerance and
    // is used up by the bend. One that is 2e-5 short is not: the bend is dropped and both legs
    // keep their straight piece.
    const Case cases[] = {
        {0.31, {{0, 1, 0}, {0, 0, 0}, {1, 1}}},
        {0.3, {{0, 1, 0}, {0, 0, 0}, {0, 0}}},
        {0.3 - 0.5e-5, {{0, 1, 0}, {0, 0, 0}, {0, 0}}},
        {0.3 - 2e-5, {{0, 0, 0}, {0, 0, 0}, {1, 1}}},
    };
    for (const auto& [leg, counts] : cases) {
        SCOPED_TRACE(leg);
        const Leg section{0.3, 0.2};
        const ODB::Ref<RoutingElement> run =
            DrawAndGenerate({{0, 0, 0}, {leg, 0, 0}, {leg, leg, 0}}, {section, section});
        EXPECT_EQ(CountParts(run), counts);
    }
}

TEST_F(RouteGenerationTest, PartsSitWhereTheStraightPartsEnd) {
    // A 0.4 wide duct turning left at (3, 0, 0): radius 0.4, so a cut back of 0.4 on either side.
    const ODB::Ref<RoutingElement> run = DrawAndGenerate({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    const ODB::Ref<RigidSegment> first = RigidSegmentOf(run, 0);
    const ODB::Ref<RigidSegment> second = RigidSegmentOf(run, 1);
    EXPECT_TRUE(VectorsNear(first->GetPosition(), {0, 0, 0}));
    // The leg's 3 less the cut back of 0.4 at the corner; the free end of the run takes nothing
    // off.
    EXPECT_NEAR(first->GetLength(), 2.6, 1e-9);
    EXPECT_TRUE(VectorsNear(second->GetPosition(), {3, 0.4, 0}));
    EXPECT_NEAR(second->GetLength(), 2.6, 1e-9);
}

TEST_F(RouteGenerationTest, ACornersPartsMeetPortToPort) {
    struct Case {
        const char* name;
        QZ::Array<Vector> points;
        Leg leg;
        // Where the first straight piece ends and the bend's port 0 sits. At 45 degrees the cut
        // back is 0.4 times tan(22.5 degrees), about 0.16569, so the bend begins at 3 - 0.16569 =
        // 2.83431. It ends the same distance along the second leg, which is 0.11716 in x and as
        // much in negative y.
        Vector bendBegin;
        Vector bendEnd;
    };
    // Radius factor 1: the radius is the section's width.
    const Case cases[] = {
        {"right angle", {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, Leg{0.4, 0.2}, {2.6, 0, 0}, {3, 0.4, 0}},
        {"forty-five degrees",
         {{0, 0, 0}, {3, 0, 0}, {6, -3, 0}},
         Leg{0.4, 0.2},
         {2.83431, 0, 0},
         {3.11716, -0.117157, 0}},
        {"riser: the bend is 0.2 wide in its plane",
         {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}},
         Leg{0.4, 0.2},
         {2.8, 0, 0},
         {3, 0, 0.2}},
    };
    // Converts its argument to a MEPElement reference, since it is called with rigid segments as
    // well as with bends.
    const auto portAt = [](const auto& element, UInt32 index) {
        return MEPElem::MEPElement::GetPort(ODB::Ref<MEPElem::MEPElement>(element), index)->GetPosition();
    };
    for (const auto& [name, points, leg, bendBegin, bendEnd] : cases) {
        SCOPED_TRACE(name);
        const ODB::Ref<RoutingElement> run = DrawAndGenerate(points, {leg, leg});
        const ODB::Ref<MEPElem::Bend> bend = RoutingNode::GetBends(RoutingElement::GetNode(run, 1)).front();
        EXPECT_TRUE(VectorsNear(portAt(RigidSegmentOf(run, 0), 0), points[0]));
        // The wider tolerance allows for the rounded figures in the table: 2.83431 stands for
        // about 2.834315.
        EXPECT_TRUE(VectorsNear(portAt(RigidSegmentOf(run, 0), 1), bendBegin, 1e-5));
        EXPECT_TRUE(VectorsNear(portAt(bend, 0), bendBegin, 1e-5));
        EXPECT_TRUE(VectorsNear(portAt(bend, 1), bendEnd, 1e-5));
        EXPECT_TRUE(VectorsNear(portAt(RigidSegmentOf(run, 1), 0), bendEnd, 1e-5));
        EXPECT_TRUE(VectorsNear(portAt(RigidSegmentOf(run, 1), 1), points[2]));
    }
}

TEST_F(RouteGenerationTest, ASizeChangesPartsMeetPortToPort) {
    struct Case {
        const char* name;
        XQElem::Anchor anchor;
        // Centred, each side wall moves in by (0.4 - 0.2) / 2 = 0.1, which at 60 degrees takes a
        // length of 0.1 times tan(60 degrees), about 0.1732. Half of that lies on either side of x
        // = 3, hence 2.9134 and 3.0866. The height changes by less and needs no more length.
        Vector transitionBegin;
        // Hung at a corner, one side wall takes the whole change of 0.2, so the length doubles to
        // about 0.3464. The ports sit at the middle of each section: half the width and height
        // away from the run's line, 0.2 and 0.1 before the change, 0.1 and 0.05 after it.
        Vector transitionEnd;
    };
    // From 0.4 x 0.2 to 0.2 x 0.1 at x = 3, with walls sloping at 60 degrees.
    const Case cases[] = {
        {"centred", XQElem::Anchor::Center, {2.9134, 0, 0}, {3.0866, 0, 0}},
        {"hung at the top right", XQElem::Anchor::RightTop, {2.82679, 0.2, 0.1}, {3.17321, 0.1, 0.05}},
    };
    const auto portAt = [](const auto& element, UInt32 index) {
        return MEPElem::MEPElement::GetPort(ODB::Ref<MEPElem::MEPElement>(element), index)->GetPosition();
    };
    for (const auto& [name, anchor, transitionBegin, transitionEnd] : cases) {
        SCOPED_TRACE(name);
        const ODB::Ref<RoutingElement> run = DrawAndGenerate({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}},
                                                             {Leg{0.4, 0.2, anchor}, Leg{0.2, 0.1, anchor}});
        const ODB::RefList<MEPElem::Transition> transitions =
            RoutingNode::GetTransitions(RoutingElement::GetNode(run, 1));
        ASSERT_EQ(transitions.size(), 1U);
        EXPECT_TRUE(VectorsNear(portAt(RigidSegmentOf(run, 0), 1), transitionBegin, 1e-5));
        EXPECT_TRUE(VectorsNear(portAt(transitions.front(), 0), transitionBegin, 1e-5));
        EXPECT_TRUE(VectorsNear(portAt(transitions.front(), 1), transitionEnd, 1e-5));
        EXPECT_TRUE(VectorsNear(portAt(RigidSegmentOf(run, 1), 0), transitionEnd, 1e-5));
    }
}

TEST_F(RouteGenerationTest, UpdatingAgainKeepsEveryPart) {
    // Three bends, a transition where the size changes at the second corner, and four straight pieces.
    const ODB::Ref<RoutingElement> run =
        DrawAndGenerate({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {6, 3, 0}, {6, 3, 3}},
                        {Leg{0.4, 0.2}, Leg{0.4, 0.2}, Leg{0.3, 0.2}, Leg{0.3, 0.2}});
    const QZ::Array<ODB::Ref<ODB::Object>> parts = PartsOf(run);
    ASSERT_EQ(parts.size(), 8U);
    UpdateRoutingElement(run);
    EXPECT_EQ(PartsOf(run), parts);
}

TEST_F(RouteGenerationTest, AnUpdateAfterAMoveEqualsAFreshRun) {
    const ODB::Ref<RoutingElement> moved = DrawAndGenerate({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    // Turns the corner from 90 degrees left to 45 degrees right, so the bend's angle, side and cut
    // back change along with the straight pieces.
    RoutingElement::GetNode(moved, 2)->SetPosition({6, -3, 0});
    UpdateRoutingElement(moved);
    const ODB::Ref<RoutingElement> fresh = DrawAndGenerate({{0, 0, 0}, {3, 0, 0}, {6, -3, 0}});
    // Fatal, because the loop reads a rigid segment on each leg of both runs.
    ASSERT_EQ(CountParts(moved), CountParts(fresh));
    for (UInt32 index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(VectorsNear(RigidSegmentOf(moved, index)->GetPosition(),
                                RigidSegmentOf(fresh, index)->GetPosition()));
        EXPECT_NEAR(RigidSegmentOf(moved, index)->GetLength(), RigidSegmentOf(fresh, index)->GetLength(),
                    1e-12);
    }
    // At 45 degrees the cut back of radius 0.4 is 0.4 tan(22.5 degrees).
    EXPECT_NEAR(RigidSegmentOf(moved, 0)->GetLength(), 3 - 0.4 * std::tan(std::numbers::pi / 8), 1e-9);
}

TEST_F(RouteGenerationTest, PartsNoLongerWantedAreDeleted) {
    const ODB::Ref<RoutingElement> run = DrawAndGenerate({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    ASSERT_EQ(CountParts(run), (PartCounts{{0, 1, 0}, {0, 0, 0}, {1, 1}}));
    // Puts the three nodes on one line, so there is nothing left to turn at the corner.
    RoutingElement::GetNode(run, 2)->SetPosition({6, 0, 0});
    UpdateRoutingElement(run);
    EXPECT_EQ(CountParts(run), (PartCounts{{0, 0, 0}, {0, 0, 0}, {1, 1}}));
}

TEST_F(RouteGenerationTest, StraightPartsShorterThanTheMinimumGetNoRigidSegment) {
    // The minimum of 1e-5 is itself long enough; 0.99e-5 is not.
    const std::pair<double, UInt32> cases[] = {{1.0e-5, 1}, {2.0e-5, 1}, {0.99e-5, 0}, {0.0, 0}};
    for (const auto& [length, count] : cases) {
        SCOPED_TRACE(length);
        // Drawn 1 long and shortened afterwards, so that a rigid segment exists first and a count
        // of 0 means that the update removed it.
        const ODB::Ref<RoutingElement> run = DrawAndGenerate({{0, 0, 0}, {1, 0, 0}});
        RoutingElement::GetNode(run, 1)->SetPosition({length, 0, 0});
        UpdateRoutingElement(run);
        EXPECT_EQ(RoutingSegment::GetRigidSegmentCount(RoutingElement::GetSegment(run, 0)), count);
    }
}

TEST_F(RouteGenerationTest, OnlyTheFirstBendFollowsTheRun) {
    const ODB::Ref<RoutingElement> run = Draw({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    const ODB::Ref<RoutingNode> corner = RoutingElement::GetNode(run, 1);
    // The last argument is the bend's angle in radians. It differs from the corner's pi / 2, so
    // the checks at the end can tell a bend that was adapted from one that was left alone.
    const MEPElem::BendConstructionParameters surplus({3, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1.0);
    for (int extra = 0; extra < 2; ++extra) {
        corner->CreateBend(surplus);
    }
    const ODB::RefList<MEPElem::Bend> bends = RoutingNode::GetBends(corner);
    ASSERT_EQ(bends.size(), 2U);
    UpdateRoutingElement(run);
    // Both bends stay, in the same order; surplus bends are not cleared away as surplus
    // transitions are.
    EXPECT_EQ(RoutingNode::GetBends(corner), bends);
    // The first bend now turns by the run's right angle; the surplus one keeps its own angle.
    EXPECT_NEAR(bends[0]->GetAngle(), std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(bends[1]->GetAngle(), 1.0, 1e-9);
}

TEST_F(RouteGenerationTest, ANodesTransitionsComeDownToOneAndGoWhenNoneIsWanted) {
    const ODB::Ref<RoutingElement> run =
        Draw({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {Leg{0.4, 0.2}, Leg{0.3, 0.2}});
    const ODB::Ref<RoutingNode> node = RoutingElement::GetNode(run, 1);
    const MEPElem::TransitionConstructionParameters surplus({2.9, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, 0);
    for (int extra = 0; extra < 3; ++extra) {
        node->CreateTransition(surplus);
    }
    const ODB::RefList<MEPElem::Transition> transitions = RoutingNode::GetTransitions(node);
    ASSERT_EQ(transitions.size(), 3U);
    UpdateRoutingElement(run);
    // The survivor is the last transition in the list, so references to the earlier ones do not
    // outlast the update.
    EXPECT_EQ(RoutingNode::GetTransitions(node), ODB::RefList<MEPElem::Transition>{transitions.back()});
    // Makes both legs 0.4 wide, so the size no longer changes at the node.
    RoutingElement::GetSegment(run, 1)->SetCrossSectionWidth(0.4);
    UpdateRoutingElement(run);
    EXPECT_TRUE(RoutingNode::GetTransitions(node).empty());
}

TEST_F(RouteGenerationTest, HoleKSitsOnPortKPlusTwo) {
    const ODB::Ref<RoutingElement> run = Draw({{0, 0, 0}, {4, 0, 0}});
    const ODB::Ref<RoutingSegment> segment = RoutingElement::GetSegment(run, 0);
    QZ::Array<ODB::Ref<MEPElem::RoutingHole>> holes;
    // The holes are added in order along the leg, so hole k of the array is expected at port k +
    // 2; ports 0 and 1 are the two ends of the piece.
    for (double distance : {1.0, 2.0, 3.0}) {
        holes.push_back(RoutingSegment::AddHole(segment));
        holes.back()->SetDistanceFromBegin(distance);
        holes.back()->SetAssociatedCrossSection(RoutingSegment::GetCrossSectionData(segment));
    }
    UpdateRoutingElement(run);
    // Looks the piece up anew at each call and checks its port count before the ports. A fatal
    // check in here leaves the lambda, not the test.
    const auto expectHolesInOrder = [&](const QZ::Array<ODB::Ref<MEPElem::RoutingHole>>& expected,
                                        const QZ::Array<double>& positions) {
        const ODB::Ref<RigidSegment> piece = RigidSegmentOf(run, 0);
        ASSERT_EQ(piece->GetKPSPortCount(), expected.size() + 2);
        for (UInt32 index = 0; index < expected.size(); ++index) {
            SCOPED_TRACE(index);
            const ODB::ConstRef<MEPElem::MEPPort> port = GetHolePort(expected[index]);
            ASSERT_FALSE(port.IsNull());
            EXPECT_EQ(port->GetIndex(), index + 2);
            EXPECT_EQ(MEPElem::MEPElement::GetMEPElement(port), piece);
            // An unturned hole opens along the run's width vector (0, 1, 0): its port sits on that wall, half
            // the 0.4 width out, level with the routing hole.
            EXPECT_TRUE(VectorsNear(port->GetPosition(), {positions[index], 0.2, 0}));
        }
    };
    expectHolesInOrder(holes, {1.0, 2.0, 3.0});
    // Removing a hole that is not the last moves the ones after it down a port.
    holes.front().Delete();
    // Keeps the array in step with the run, so that an index is again a hole's place. The hole at
    // 2.0 was on port 3 and is now expected on port 2.
    holes.erase(holes.begin());
    UpdateRoutingElement(run);
    expectHolesInOrder(holes, {2.0, 3.0});
    for (const auto& hole : holes) {
        hole.Delete();
    }
    UpdateRoutingElement(run);
    expectHolesInOrder({}, {});
}

TEST_F(RouteGenerationTest, APieceWithoutItsTwoEndPortsGetsNoHoles) {
    const ODB::Ref<RoutingElement> run = DrawAndGenerate({{0, 0, 0}, {4, 0, 0}});
    const ODB::Ref<RigidSegment> piece = RigidSegmentOf(run, 0);
    // A generated piece has its two end ports, so the state with a single one is made by writing
    // the piece's parameters directly.
    KPS::Parameters parameters = piece->GetAddPar();
    MEPElem::AddParWrapper::SetInt(parameters, "MEP_NumberConnections", 1);
    piece->UpdateAddPar(parameters);
    const ODB::Ref<RoutingSegment> segment = RoutingElement::GetSegment(run, 0);
    RoutingSegment::AddHole(segment)->SetAssociatedCrossSection(RoutingSegment::GetCrossSectionData(segment));
    {
        const Testing::ExpectedReports reported(QZ::Report::Kind::Assertion, "kpsPortCount >= 2");
        // Called on the piece itself, so only the handling of its holes runs and not a whole
        // update of the run.
        UpdateRigidSegmentHoles(piece);
    }
    // The segment does have a hole, but no port was added for it.
    EXPECT_EQ(piece->GetKPSPortCount(), 1U);
}
