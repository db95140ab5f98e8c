/*
 * Checks how a run attaches to an element's port, to a node of another run and to a leg. A test
 * draws its runs through the fixture, wraps the target in a connection object and asks whether a
 * node may join it, whether a point may lead to it or which 3D point lies under a plan position.
 * Tests on the damper take their coordinates from the outlet as read in SetUp; the others draw at
 * fixed coordinates.
 */
#include <gtest/gtest.h>

#include "MEPElement/MEPElement.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "Port/MEPPort.hpp"
#include "RouteGenerator/PortConnection.hpp"
#include "RouteGenerator/RouteConnection.hpp"
#include "RouteGenerator/RoutingNodeConnection.hpp"
#include "RouteGenerator/RoutingSegmentConnection.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Elements/TestElement.hpp"
#include "Tools/EditTools.hpp"
#include "Tools/ElementTools.hpp"
#include "elements/RouteGenerator/TeeFormingFixture.hpp"

namespace {

using Vector = Geometry::Vector3<double>;
using MEPElem::RoutingElement;
using MEPElem::RoutingNode;
using MEPElem::RouteGeneration::AreNodesConnectable;
using MEPElem::RouteGeneration::PortConnection;
using MEPElem::RouteGeneration::RoutingNodeConnection;
using MEPElem::RouteGeneration::RoutingSegmentConnection;
using Testing::Rect;
using Testing::Round;
using XQAttr::MEPDomain;

/// A damper whose outlet (port 1) runs are drawn to.
class RouteConnectionTest : public Testing::TeeFormingFixture {
protected:
    // The null check is fatal because the lines after it read the damper's port. When it fails in
    // here, the test body does not run either.
    void SetUp() override {
        TeeFormingFixture::SetUp();
        damper = PlaceDamper({0, 0, 0});
        ASSERT_FALSE(damper.IsNull());
        outlet = MEPElem::MEPElement::GetPort(damper, 1);
        at = outlet->GetPosition();
        along = outlet->GetDirectionVector();
        across = outlet->GetWidthVector();
    }

    ODB::Ref<MEPElem::MEPElement> damper;
    ODB::Ref<MEPElem::MEPPort> outlet;
    // The outlet's position, direction and width vector. Test points are built from these, so the
    // expected answers do not depend on where the outlet sits on the damper.
    Vector at;
    Vector along;
    Vector across;
};

// A run end meets a port at its position, with the next node on the ray that leaves the port.
TEST_F(RouteConnectionTest, APortTakesARunEndWhoseNeighbourLiesOnItsRay) {
    struct Case {
        std::string name;
        QZ::Array<Vector> points;
        bool lastNodeAtPort;
        bool connectable;
    };
    // Only the leg at the port counts: the run that turns after 2.0 is accepted although its last
    // node is off the ray. In the last case the neighbour lies on the ray and the end alone is
    // off, by 1e-6, so the position has to agree more closely than that.
    const QZ::Array<Case> cases = {
        {"begins at the port", {at, at + along * 3.0}, false, true},
        {"ends at the port", {at + along * 3.0, at}, true, true},
        {"turns after leaving the port",
         {at, at + along * 2.0, at + along * 2.0 + across * 2.0},
         false,
         true},
        {"leaves against the port's direction", {at, at - along * 3.0}, false, false},
        {"leaves sideways", {at, at + across * 3.0}, false, false},
        {"misses the port by a micrometre", {at + across * 1e-6, at + along * 3.0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = Draw(MEPDomain::Duct, c.points,
                              QZ::Array<Workbench::RunLeg>(c.points.size() - 1, Rect(0.4, 0.2)));
        const auto node =
            c.lastNodeAtPort ? RoutingElement::GetLastNode(run) : RoutingElement::GetFirstNode(run);
        PortConnection connection(outlet);
        // Asked while the port is still free. The attempt to connect has to give the same answer,
        // and a refused attempt must leave the node without a port.
        EXPECT_EQ(connection.IsConnectableToNode(node), c.connectable);
        const auto result = connection.TryConnectToNode(node);
        EXPECT_EQ(result.IsOk(), c.connectable);
        EXPECT_EQ(RoutingElement::GetConnectedPortAtNode(node), c.connectable ? outlet : nullptr);
        // A port holds one run at a time: it stops being connectable once the attempt succeeds and
        // stays free after a refusal.
        EXPECT_EQ(connection.IsConnectable(), !c.connectable);
        // A run end that holds a port takes no other connection.
        EXPECT_EQ(RoutingNodeConnection(node).IsConnectable(), !c.connectable);
        // The cases share one outlet, so it is freed before the next run is drawn; a port left
        // occupied would spoil the next case.
        RoutingElement::DisconnectConnectedPort(outlet);
        run.Delete();
    }
}

TEST_F(RouteConnectionTest, ARunOfOneNodeOrAnotherDomainIsNeverConnectableToAPort) {
    // The node lies exactly at the port, but a run of one node has no neighbour to show the
    // direction in which it leaves.
    const auto single = Draw(MEPDomain::Duct, {at}, {});
    EXPECT_FALSE(PortConnection(outlet).IsConnectableToNode(RoutingElement::GetFirstNode(single)));
    // The same points as the first accepted duct run, so the geometry cannot be what rules the
    // pipe out.
    const auto pipeRun = Draw(MEPDomain::Pipe, {at, at + along * 3.0}, {Round(0.1)});
    EXPECT_FALSE(PortConnection(outlet).IsConnectableToNode(RoutingElement::GetFirstNode(pipeRun)));
}

TEST_F(RouteConnectionTest, APortIsReachedFromPointsOnItsRayOnly) {
    const PortConnection connection(outlet);
    EXPECT_TRUE(connection.IsConnectableFromPoint(at + along));
    // This point is on the ray, but 5e-6 from the port is too close to count as lying ahead of it.
    EXPECT_FALSE(connection.IsConnectableFromPoint(at + along * 5e-6));
    EXPECT_FALSE(connection.IsConnectableFromPoint(at - along));
    EXPECT_FALSE(connection.IsConnectableFromPoint(at + along + across * 1e-3));
    EXPECT_EQ(std::get<Vector>(connection.ProjectToConnection({at.x, at.y})), at);
    EXPECT_TRUE(std::holds_alternative<Geometry::EmptyIntersection3D>(
        connection.ProjectToConnection({at.x + 1e-4, at.y})));

    // A route to the port takes the port's size.
    const auto preferred = connection.GetPreferredCrossSection();
    ASSERT_TRUE(preferred.has_value());
    EXPECT_EQ(preferred->GetWidth(), outlet->GetWidth());
    EXPECT_EQ(preferred->GetHeight(), outlet->GetHeight());
    EXPECT_EQ(preferred->GetShape(), outlet->GetShape());
}

// Seen from above, a node is hit within 1e-5 along x and y and a plan distance of 1e-5; the answer is the
// node's own point, level included.
TEST_F(RouteConnectionTest, ANodeIsHitFromAbove) {
    const auto run = Draw(MEPDomain::Duct, {{0, 0, 2}, {0, 3, 2}}, {Rect(0.4, 0.2)});
    const RoutingNodeConnection connection(RoutingElement::GetFirstNode(run));
    // The last case needs the distance test: each coordinate is within 1e-5, but the distance is
    // 8e-6 times the square root of 2, about 1.13e-5, so the node is missed.
    const struct {
        Geometry::Point2<double> planPoint;
        bool hit;
    } cases[] = {
        {{0, 0}, true}, {{1e-5, 0}, true}, {{0, -1e-5}, true}, {{1.1e-5, 0}, false}, {{8e-6, 8e-6}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.planPoint.x << ", " << c.planPoint.y);
        const auto projection = connection.ProjectToConnection(c.planPoint);
        ASSERT_EQ(std::holds_alternative<Vector>(projection), c.hit);
        if (c.hit) {
            EXPECT_EQ(std::get<Vector>(projection), Vector(0, 0, 2));
        }
    }
}

// A run ends on a tee's port at the tee's zoom origin, the meeting point of the runs, not at the port.
TEST_F(RouteConnectionTest, ATeePortIsMetAtTheTeesZoomOrigin) {
    const auto main = Draw(MEPDomain::Duct, {{0, 5, 0}, {6, 5, 0}}, {Rect(0.4, 0.2)});
    const auto branch = Draw(MEPDomain::Duct, {{3, 8, 0}, {3, 5, 0}}, {Rect(0.4, 0.2)});
    ASSERT_TRUE(Workbench::ConnectRunToSegment(RoutingElement::GetLastNode(branch),
                                               RoutingElement::GetFirstSegment(main))
                    .IsOk());
    const auto port = RoutingElement::GetConnectedPortAtNode(RoutingElement::GetLastNode(branch));
    ASSERT_FALSE(port.IsNull());
    const PortConnection connection(port);
    EXPECT_TRUE(Testing::VectorsNear(connection.GetPosition().front(), port->GetPosition()));
    // The port lies away from the point where the axes meet, so a node cannot be matched against
    // the port's own position here. The port already holds the node asked about below, and that
    // does not change the answer.
    EXPECT_FALSE(Testing::VectorsNear(port->GetPosition(), {3, 5, 0}, 1e-3));
    EXPECT_TRUE(connection.IsConnectableToNode(RoutingElement::GetLastNode(branch)));
}

// A rectangular leg wants a point in the plane of its width or of its height; a round leg takes any point.
TEST_F(RouteConnectionTest, ALegIsReachedFromItsPlanes) {
    const auto rectangular = Draw(MEPDomain::Duct, {{0, 5, 0}, {6, 5, 0}}, {Rect(0.4, 0.2)});
    const RoutingSegmentConnection square(RoutingElement::GetFirstSegment(rectangular));
    EXPECT_TRUE(square.IsDirectionalConnection());
    // The leg runs along x at y = 5 and z = 0. The first point is level with it, the second
    // straight above it, and the third is 3 off both ways and so in neither plane.
    EXPECT_TRUE(square.IsConnectableFromPoint({3, 8, 0}));
    EXPECT_TRUE(square.IsConnectableFromPoint({3, 5, 3}));
    EXPECT_FALSE(square.IsConnectableFromPoint({3, 8, 3}));
    const auto round = Draw(MEPDomain::Duct, {{0, 9, 0}, {6, 9, 0}}, {Round(0.3)});
    const RoutingSegmentConnection any(RoutingElement::GetFirstSegment(round));
    EXPECT_FALSE(any.IsDirectionalConnection());
    EXPECT_TRUE(any.IsConnectableFromPoint({3, 12, 3}));

    EXPECT_EQ(std::get<Vector>(square.ProjectToConnection({2, 5})), Vector(2, 5, 0));
    EXPECT_TRUE(std::holds_alternative<Geometry::EmptyIntersection3D>(square.ProjectToConnection({2, 6})));
    // Seen from above the riser shrinks to the point (1, 1), which all its heights share, so the
    // answer is a Sector3D instead of a single Vector.
    const auto riser = Draw(MEPDomain::Duct, {{1, 1, 0}, {1, 1, 3}}, {Rect(0.4, 0.2)});
    EXPECT_TRUE(std::holds_alternative<Geometry::Sector3D>(
        RoutingSegmentConnection(RoutingElement::GetFirstSegment(riser)).ProjectToConnection({1, 1})));
}

TEST_F(RouteConnectionTest, NodesAreConnectableWhenOneEndMeetsAnotherRun) {
    // Node 1 at (3, 5, 0) is inside the run, and arriving ends there. Both onward and the pipe
    // begin at main's end, (6, 5, 0).
    const auto main =
        Draw(MEPDomain::Duct, {{0, 5, 0}, {3, 5, 0}, {6, 5, 0}}, {Rect(0.4, 0.2), Rect(0.4, 0.2)});
    const auto onward = Draw(MEPDomain::Duct, {{6, 5, 0}, {9, 5, 0}}, {Rect(0.4, 0.2)});
    const auto arriving = Draw(MEPDomain::Duct, {{3, 8, 0}, {3, 5, 0}}, {Rect(0.4, 0.2)});
    const auto pipeRun = Draw(MEPDomain::Pipe, {{6, 5, 0}, {6, 8, 0}}, {Round(0.1)});
    const auto mainEnd = RoutingElement::GetLastNode(main);
    EXPECT_TRUE(AreNodesConnectable(RoutingElement::GetFirstNode(onward), mainEnd));
    // An end may also meet an inner node of another run. Refused below are two nodes of one run,
    // ends that lie 3 apart, and ends of different domains at the same place.
    EXPECT_TRUE(AreNodesConnectable(RoutingElement::GetLastNode(arriving), RoutingElement::GetNode(main, 1)));
    EXPECT_FALSE(AreNodesConnectable(RoutingElement::GetFirstNode(main), RoutingElement::GetNode(main, 1)));
    EXPECT_FALSE(AreNodesConnectable(RoutingElement::GetLastNode(onward), mainEnd));
    EXPECT_FALSE(AreNodesConnectable(RoutingElement::GetFirstNode(pipeRun), mainEnd));

    // Two ends that meet merge into one run; the node connection reports no new run.
    const auto result = RoutingNodeConnection(mainEnd).TryConnectToNode(RoutingElement::GetFirstNode(onward));
    ASSERT_TRUE(result.IsOk());
    EXPECT_FALSE(result.Unwrap().has_value());
    EXPECT_EQ(Runs().size(), 3u);
}

// Two runs whose far ends hang on one tee: joining their near ends would close a loop through the tee.
TEST_F(RouteConnectionTest, EndsOfTwoRunsOnTheSameTeeAreNotConnectable) {
    const auto main = Draw(MEPDomain::Duct, {{0, 5, 0}, {6, 5, 0}}, {Rect(0.4, 0.2)});
    // Begins at main's start, climbs to z = 3 and comes down on main at (3, 5, 0), where the tee
    // is formed.
    const auto loop = Draw(MEPDomain::Duct, {{0, 5, 0}, {0, 5, 3}, {3, 5, 3}, {3, 5, 0}},
                           {Rect(0.4, 0.2), Rect(0.4, 0.2), Rect(0.4, 0.2)});
    const auto away = Draw(MEPDomain::Duct, {{0, 5, 0}, {-3, 5, 0}}, {Rect(0.4, 0.2)});
    ASSERT_TRUE(Workbench::ConnectRunToSegment(RoutingElement::GetLastNode(loop),
                                               RoutingElement::GetFirstSegment(main))
                    .IsOk());
    const auto mainStart = RoutingElement::GetFirstNode(main);
    // Loop, away and main share this start point and the duct domain, so it is the common tee that
    // separates the two answers.
    EXPECT_FALSE(AreNodesConnectable(RoutingElement::GetFirstNode(loop), mainStart));
    EXPECT_TRUE(AreNodesConnectable(RoutingElement::GetFirstNode(away), mainStart));
}

}  // namespace
