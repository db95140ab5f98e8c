/*
 * Runs ReflineOffsetSolver on hand-made routes and checks the offset of each leg as well as the
 * nodes it may move. The fixture draws two ducts of different size whose facing ports serve as
 * route ends. A test first sets the begin and end connections it needs, then builds a route with
 * one cross section per leg and solves it with one anchor per leg. The offsets are read back
 * through OffsetsOf, where half the size of one port or the other shows which end was treated.
 */
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "Port/MEPPort.hpp"
#include "PreferenceTable.hpp"
#include "RouteGenerator/PortConnection.hpp"
#include "RouteGenerator/ReflineOffsetSolver.hpp"
#include "RouteGenerator/RouteSolver.hpp"
#include "RouteGenerator/RoutingSegmentConnection.hpp"
#include "Routing/RoutingElement.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "elements/RouteGenerator/TeeFormingFixture.hpp"

namespace {

using Vector = Geometry::Vector3<double>;
using MEPElem::ConnectorShape;
using MEPElem::RoutingElement;
using MEPElem::RouteGeneration::PortConnection;
using MEPElem::RouteGeneration::RouteConnection;
using MEPElem::RouteGeneration::RoutingSegmentConnection;
using MEPElem::Solver::ReflineOffsetSolver;
using MEPElem::Solver::RouteSolverSolution;
using MEPElem::Solver::SolverContext;
using MEPElem::Solver::SolverContextData;
using Section = MEPElem::RouteGeneration::RoutingSegmentCrossSectionData;
using XQAttr::MEPDomain;
using XQElem::Anchor;
using Offsets = std::map<UInt32, std::pair<double, double>>;

// Copies the offsets into an ordered map that can be compared as a whole. A leg without an entry
// stays absent, which is not the same as an entry of {0, 0}: a centred leg on a treated route has
// the latter, an untreated route has no entries at all.
Offsets OffsetsOf(const RouteSolverSolution& solution) {
    Offsets offsets;
    for (const auto& [segment, offset] : solution.reflineOffsets) {
        offsets[segment] = {offset.x, offset.y};
    }
    return offsets;
}

// Half of this size is 0.2 and 0.1, half of EndSize is 0.3 and 0.15, so an expected offset tells
// which port it came from. OtherSize shares the height of BeginSize but not its width, and so
// matches neither port.
const Section BeginSize(0.4, 0.2, ConnectorShape::Rectangular, std::nullopt);
const Section EndSize(0.6, 0.3, ConnectorShape::Rectangular, std::nullopt);
const Section OtherSize(0.5, 0.2, ConnectorShape::Rectangular, std::nullopt);

/// A 0.4 x 0.2 duct ends at (3, 0, 0) in a port facing +x, and a 0.6 x 0.3 duct begins at (10, 0, 0) in a
/// port facing -x; routes run between them along the x axis. Both ports' width vectors are (0, 1, 0).
class ReflineOffsetSolverTest : public Testing::TeeFormingFixture {
protected:
    void SetUp() override {
        TeeFormingFixture::SetUp();
        // This duct is kept in a field because one test starts a route from its side; the other is
        // needed only for its port.
        source = Draw(MEPDomain::Duct, {{0, 0, 0}, {3, 0, 0}}, {Testing::Rect(0.4, 0.2)});
        const auto target = Draw(MEPDomain::Duct, {{10, 0, 0}, {13, 0, 0}}, {Testing::Rect(0.6, 0.3)});
        beginPort = ODB::ConstCast(Testing::EndPortOfRunAt(RoutingElement::GetLastNode(source)));
        endPort = ODB::ConstCast(Testing::EndPortOfRunAt(RoutingElement::GetFirstNode(target)));
        // The null checks must come before the ports are dereferenced. A fatal failure here also
        // keeps the test body from running on ports that are missing or misplaced.
        ASSERT_FALSE(beginPort.IsNull());
        ASSERT_FALSE(endPort.IsNull());
        ASSERT_TRUE(Testing::VectorsNear(beginPort->GetPosition(), {3, 0, 0}));
        ASSERT_TRUE(Testing::VectorsNear(beginPort->GetDirectionVector(), {1, 0, 0}));
        ASSERT_TRUE(Testing::VectorsNear(endPort->GetPosition(), {10, 0, 0}));
        ASSERT_TRUE(Testing::VectorsNear(endPort->GetDirectionVector(), {-1, 0, 0}));
    }

    /// Solves with the begin port, the end port or both; a route end not at a port is free.
    QZ::Array<RouteSolverSolution> Solve(const RouteSolverSolution& route, const QZ::Array<Anchor>& anchors,
                                         bool atBegin, bool atEnd) {
        // Passes the addresses of the fixture's own connections, so a test must assign begin or
        // end before it asks for that end.
        return Solve(route, anchors, atBegin ? &begin : nullptr, atEnd ? &end : nullptr);
    }

    static QZ::Array<RouteSolverSolution> Solve(const RouteSolverSolution& route,
                                                const QZ::Array<Anchor>& anchors,
                                                RouteConnection* beginConnection,
                                                RouteConnection* endConnection) {
        // The context data holds plain pointers to the connections, which stay the caller's and
        // must outlive the call. A null pointer marks a free end.
        SolverContextData data;
        data.supportedShapes = {ConnectorShape::Rectangular, ConnectorShape::Circular};
        data.segmentAlignments = anchors;
        data.begConnection = beginConnection;
        data.endConnection = endConnection;
        return ReflineOffsetSolver().Solve(route, SolverContext(data));
    }

    ODB::Ref<RoutingElement> source;
    ODB::Ref<MEPElem::MEPPort> beginPort;
    ODB::Ref<MEPElem::MEPPort> endPort;
    // Both connections start without a port; each test puts in the ones it uses.
    PortConnection begin{nullptr};
    PortConnection end{nullptr};
};

RouteSolverSolution Route(const QZ::Array<Vector>& coords, QZ::Array<Section> sections = {}) {
    RouteSolverSolution route;
    route.coords = coords;
    route.crossSections = std::move(sections);
    route.crossSections.resize(coords.size() - 1, BeginSize);
    return route;
}

// Half the port's width carries on while the route stays in the plane of the previous leg's direction and
// height; half its height while the route runs straight on or leaves that plane. The sign follows the anchor.
TEST_F(ReflineOffsetSolverTest, AnAnchoredRouteFromAPortTakesHalfThePortsSize) {
    begin = PortConnection(beginPort);
    // LeftBottom gives plus half the width and plus half the height, RightTop gives minus both,
    // and a centred side gives 0. After the sideways turn leg 1 loses the width part and keeps {0,
    // 0.1}; leg 2 runs straight on and does not get it back. In the last case the turn up drops
    // the height part and the next turn drops the width part, so leg 2 has no entry.
    const struct {
        const char* name;
        QZ::Array<Vector> coords;
        QZ::Array<Anchor> anchors;
        Offsets offsets;
    } cases[] = {
        {"straight",
         {{3, 0, 0}, {5, 0, 0}, {7, 0, 0}},
         {Anchor::LeftBottom, Anchor::LeftBottom},
         {{0, {0.2, 0.1}}, {1, {0.2, 0.1}}}},
        {"straight, anchored at corners and edges",
         {{3, 0, 0}, {5, 0, 0}, {7, 0, 0}, {9, 0, 0}},
         {Anchor::RightTop, Anchor::CenterBottom, Anchor::LeftCenter},
         {{0, {-0.2, -0.1}}, {1, {0, 0.1}}, {2, {0.2, 0}}}},
        {"turning sideways, then running on",
         {{3, 0, 0}, {5, 0, 0}, {5, 2, 0}, {5, 4, 0}},
         {Anchor::LeftBottom, Anchor::LeftBottom, Anchor::LeftBottom},
         {{0, {0.2, 0.1}}, {1, {0, 0.1}}, {2, {0, 0.1}}}},
        {"turning up, then sideways",
         {{3, 0, 0}, {5, 0, 0}, {5, 0, 2}, {5, 2, 2}},
         {Anchor::LeftBottom, Anchor::LeftBottom, Anchor::LeftBottom},
         {{0, {0.2, 0.1}}, {1, {0.2, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto solutions = Solve(Route(c.coords), c.anchors, true, false);
        ASSERT_EQ(solutions.size(), 1u);
        EXPECT_EQ(OffsetsOf(solutions[0]), c.offsets);
        // These routes already run along the port's axis, so no node may move.
        EXPECT_EQ(solutions[0].coords, c.coords);
    }
}

// The begin is treated when it qualifies, else the end; never both.
TEST_F(ReflineOffsetSolverTest, OnlyOneEndOfARouteIsTreated) {
    begin = PortConnection(beginPort);
    end = PortConnection(endPort);
    const QZ::Array<Vector> straight = {{3, 0, 0}, {6, 0, 0}, {8, 0, 0}, {10, 0, 0}};
    const QZ::Array<Anchor> leftBottom(3, Anchor::LeftBottom);
    // An end qualifies when its leg has the port's size and is not anchored at the centre. With
    // both qualifying, even the last leg, which has the end port's size, carries the begin port's
    // 0.2 and 0.1. With the begin leg centred the values come from the end port, and the begin leg
    // itself gets {0, 0}. In the last case the offsets run backwards from the end: leg 0 stands
    // square to leg 1, so the width part is lost there and 0.15 of height remains.
    const struct {
        const char* name;
        QZ::Array<Vector> coords;
        QZ::Array<Anchor> anchors;
        QZ::Array<Section> sections;
        Offsets offsets;
    } cases[] = {
        {"both qualify",
         straight,
         leftBottom,
         {BeginSize, BeginSize, EndSize},
         {{0, {0.2, 0.1}}, {1, {0.2, 0.1}}, {2, {0.2, 0.1}}}},
        {"the begin leg is centred",
         straight,
         {Anchor::Center, Anchor::LeftBottom, Anchor::LeftBottom},
         {BeginSize, BeginSize, EndSize},
         {{0, {0, 0}}, {1, {0.3, 0.15}}, {2, {0.3, 0.15}}}},
        {"the begin leg is not the begin port's size",
         straight,
         leftBottom,
         {OtherSize, BeginSize, EndSize},
         {{0, {0.3, 0.15}}, {1, {0.3, 0.15}}, {2, {0.3, 0.15}}}},
        {"neither end leg is its port's size", straight, leftBottom, {OtherSize, BeginSize, OtherSize}, {}},
        {"the end leg is centred",
         straight,
         {Anchor::LeftBottom, Anchor::LeftBottom, Anchor::Center},
         {OtherSize, BeginSize, EndSize},
         {}},
        {"arriving at the end after a turn",
         {{6, 3, 0}, {6, 0, 0}, {8, 0, 0}, {10, 0, 0}},
         leftBottom,
         {OtherSize, BeginSize, EndSize},
         {{0, {0, 0.15}}, {1, {0.3, 0.15}}, {2, {0.3, 0.15}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto solutions = Solve(Route(c.coords, c.sections), c.anchors, true, true);
        ASSERT_EQ(solutions.size(), 1u);
        EXPECT_EQ(OffsetsOf(solutions[0]), c.offsets);
    }
}

// The node after the port moves onto the port's axis first, unless the route is one leg between two ports.
TEST_F(ReflineOffsetSolverTest, TheNextNodeMovesOntoThePortsAxis) {
    begin = PortConnection(beginPort);
    end = PortConnection(endPort);
    // Moving (6, 0.05, 0) to (6, 0, 0) also makes the next leg run exactly along y. A deviation of
    // 1e-6 is left alone. A single leg between two ports keeps its 0.05, because both of its nodes
    // belong to ports, but it still gets its offset. When the route is treated from the end, the
    // node that moves is the one before the last.
    const struct {
        const char* name;
        QZ::Array<Vector> coords;
        bool atBegin;
        bool atEnd;
        QZ::Array<Vector> aligned;
        Offsets offsets;
    } cases[] = {
        {"off the axis, then turning",
         {{3, 0, 0}, {6, 0.05, 0}, {6, 3, 0}},
         true,
         false,
         {{3, 0, 0}, {6, 0, 0}, {6, 3, 0}},
         {{0, {0.2, 0.1}}, {1, {0, 0.1}}}},
        {"within the tolerance of the axis",
         {{3, 0, 0}, {6, 1e-6, 0}},
         true,
         false,
         {{3, 0, 0}, {6, 1e-6, 0}},
         {{0, {0.2, 0.1}}}},
        {"one leg from a port",
         {{3, 0, 0}, {9, 0.05, 0}},
         true,
         false,
         {{3, 0, 0}, {9, 0, 0}},
         {{0, {0.2, 0.1}}}},
        {"one leg between ports",
         {{3, 0, 0}, {10, 0.05, 0}},
         true,
         true,
         {{3, 0, 0}, {10, 0.05, 0}},
         {{0, {0.2, 0.1}}}},
        {"one leg to a port",
         {{4, 0.05, 0}, {10, 0, 0}},
         false,
         true,
         {{4, 0, 0}, {10, 0, 0}},
         {{0, {0.3, 0.15}}}},
        {"arriving at the end port",
         {{6, 3, 0}, {8, 0.05, 0}, {10, 0, 0}},
         false,
         true,
         {{6, 3, 0}, {8, 0, 0}, {10, 0, 0}},
         {{0, {0, 0.15}}, {1, {0.3, 0.15}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The legs take the size of the port that should be treated, since a leg of any other size
        // would disqualify that end. With both ends connected that is the begin port.
        QZ::Array<Section> sections(c.coords.size() - 1, c.atBegin ? BeginSize : EndSize);
        const auto solutions =
            Solve(Route(c.coords, sections), QZ::Array<Anchor>(sections.size(), Anchor::LeftBottom),
                  c.atBegin, c.atEnd);
        ASSERT_EQ(solutions.size(), 1u);
        EXPECT_EQ(solutions[0].coords, c.aligned);
        EXPECT_EQ(OffsetsOf(solutions[0]), c.offsets);
    }
}

// A rectangular duct constrains a route only to planes, not to an axis: that end is not treated.
TEST_F(ReflineOffsetSolverTest, ARouteFromTheSideOfADuctIsTreatedAtItsOtherEnd) {
    // This connection refers to the duct's segment rather than to a port. It is a local object and
    // must live through both calls to Solve below.
    RoutingSegmentConnection side(RoutingElement::GetSegment(source, 0));
    end = PortConnection(endPort);
    const RouteSolverSolution route = Route({{1.5, 0.1, 0}, {1.5, 3, 0}, {8, 3, 0}, {8, 0.05, 0}, {10, 0, 0}},
                                            {BeginSize, BeginSize, BeginSize, EndSize});
    const QZ::Array<Anchor> anchors(4, Anchor::RightTop);

    const auto fromSide = Solve(route, anchors, &side, nullptr);
    ASSERT_EQ(fromSide.size(), 1u);
    // The side of the duct does not qualify and the other end is free, so the route comes back
    // unchanged, even its node at (8, 0.05, 0).
    EXPECT_EQ(fromSide[0], route);
    EXPECT_TRUE(fromSide[0].reflineOffsets.IsEmpty());

    const auto between = Solve(route, anchors, &side, &end);
    ASSERT_EQ(between.size(), 1u);
    // Now the end port is treated and the node before it moves onto the axis at y = 0. The first
    // node keeps its y of 0.1, as the side connection aligns nothing.
    EXPECT_EQ(between[0].coords,
              (QZ::Array<Vector>{{1.5, 0.1, 0}, {1.5, 3, 0}, {8, 3, 0}, {8, 0, 0}, {10, 0, 0}}));
    // Every turn in plan leaves the plane of the leg after it, so the height offset carries back to the
    // start.
    EXPECT_EQ(OffsetsOf(between[0]),
              (Offsets{{0, {0, -0.15}}, {1, {0, -0.15}}, {2, {0, -0.15}}, {3, {-0.3, -0.15}}}));
}

TEST_F(ReflineOffsetSolverTest, AFreeRouteStaysAsItIsAndATooShortOneGivesNothing) {
    // The second node lies 0.05 off the x axis, which would be corrected at a port. With both ends
    // free it has to stay.
    const RouteSolverSolution free = Route({{3, 0, 0}, {6, 0.05, 0}, {6, 3, 0}});
    const auto solutions = Solve(free, {Anchor::LeftBottom, Anchor::LeftBottom}, false, false);
    ASSERT_EQ(solutions.size(), 1u);
    EXPECT_EQ(solutions[0], free);
    EXPECT_TRUE(solutions[0].reflineOffsets.IsEmpty());

    // With a port at the begin, an empty result below can only come from the shape of the route.
    begin = PortConnection(beginPort);
    RouteSolverSolution oneNode;
    oneNode.coords = {{3, 0, 0}};
    // Three nodes need two sections, and taking one away leaves a leg without a size. Such a route
    // gives no solution at all, whereas a free route is returned as it is.
    RouteSolverSolution missingSection = Route({{3, 0, 0}, {6, 0, 0}, {9, 0, 0}});
    missingSection.crossSections.pop_back();
    for (const RouteSolverSolution& route : {RouteSolverSolution(), oneNode, missingSection}) {
        EXPECT_TRUE(Solve(route, {Anchor::LeftBottom}, true, false).empty());
    }
}

TEST(ReflineOffsetNeedsTest, ASegmentPastTheRouteIsReported) {
    // Two nodes make one segment, so 0 is the only valid index and 1 lies just past the end.
    const QZ::Array<Vector> coords = {{0, 0, 0}, {2, 0, 0}};
    // Has to be in place before the two calls, each of which breaks the precondition once and
    // still returns false.
    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, "segmentIndex < segmentCount", 2);
    EXPECT_FALSE(MEPElem::Solver::NeedsXOffset(coords, 1, false));
    EXPECT_FALSE(MEPElem::Solver::NeedsYOffset(coords, 1, true));
}

}  // namespace
