#include <string>

#include <gtest/gtest.h>

#include "MEPElement/MEPElement.hpp"
#include "Port/MEPPort.hpp"
#include "PreferenceTable.hpp"
#include "RouteGenerator/PortConnection.hpp"
#include "RouteGenerator/RouteConnection.hpp"
#include "RouteGenerator/RouteSolver.hpp"
#include "RouteGenerator/RoutingElementEndConnectionSolver.hpp"
#include "RouteGenerator/RoutingNodeConnection.hpp"
#include "RouteGenerator/RoutingSegmentConnection.hpp"
#include "Routing/RoutingElement.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "elements/RouteGenerator/TeeFormingFixture.hpp"

namespace {

using Vector = Geometry::Vector3<double>;
using Route = QZ::Array<Vector>;
using MEPElem::ConnectorShape;
using MEPElem::RoutingElement;
using MEPElem::RouteGeneration::PortConnection;
using MEPElem::RouteGeneration::RouteConnection;
using MEPElem::RouteGeneration::RoutingNodeConnection;
using MEPElem::RouteGeneration::RoutingSegmentConnection;
using MEPElem::Solver::RouteSolverSolution;
using Section = MEPElem::RouteGeneration::RoutingSegmentCrossSectionData;
using Testing::Rect;
using XQAttr::MEPDomain;

const Section Wide(0.4, 0.2, ConnectorShape::Rectangular, std::nullopt);
const Section Tube(0.3, 0.3, ConnectorShape::Circular, std::nullopt);

RouteSolverSolution MakeRoute(const Route& coords, const QZ::Array<Section>& sections) {
    RouteSolverSolution route;
    route.coords = coords;
    route.crossSections = sections;
    return route;
}

QZ::Array<RouteSolverSolution> SolveBetween(RouteConnection* begin, RouteConnection* end,
                                            const RouteSolverSolution& route) {
    MEPElem::Solver::SolverContextData data;
    data.begConnection = begin;
    data.endConnection = end;
    return MEPElem::Solver::RoutingElementEndConnectionSolver().Solve(route,
                                                                      MEPElem::Solver::SolverContext(data));
}

QZ::Array<Route> CoordsOf(const QZ::Array<RouteSolverSolution>& solutions) {
    QZ::Array<Route> routes;
    for (const RouteSolverSolution& solution : solutions) {
        routes.push_back(solution.coords);
    }
    return routes;
}

std::string Describe(const QZ::Array<Route>& routes) {
    std::string text;
    for (const Route& route : routes) {
        text += "\n ";
        for (const Vector& point : route) {
            text += " " + Testing::Describe(point);
        }
    }
    return text;
}

/// The same routes in the same order, every coordinate within 1e-9.
testing::AssertionResult RoutesAre(const QZ::Array<RouteSolverSolution>& solutions,
                                   const QZ::Array<Route>& expected) {
    const QZ::Array<Route> actual = CoordsOf(solutions);
    bool same = actual.size() == expected.size();
    for (std::size_t i = 0; same && i < actual.size(); ++i) {
        same = actual[i].size() == expected[i].size();
        for (std::size_t j = 0; same && j < actual[i].size(); ++j) {
            same = Testing::VectorsNear(actual[i][j], expected[i][j], 1e-9);
        }
    }
    if (same) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "routes:" << Describe(actual) << "\nexpected:" << Describe(expected);
}

/// A port at the origin that leads along +x, which a route reaches only from points one metre up on the
/// x axis: where a real port's ray refuses the node on it, the node beside it at the neighbour's height is
/// what is left.
class RaisedPort final : public RouteConnection {
public:
    MEPElem::RouteGeneration::ConnectResult TryConnectToNode(
        const ODB::Ref<MEPElem::RoutingNode>& /*node*/) override {
        return QZ::ErrorCode::BadParameter;
    }
    bool IsConnectableToNode(const ODB::ConstRef<MEPElem::RoutingNode>& /*node*/) const override {
        return false;
    }
    bool IsConnectable() const override { return true; }
    bool IsConnectableFromPoint(const Vector& point) const override {
        return point.x > 0 && Geometry::IsNearZero(point.y) && Geometry::IsNearZero(point.z - 1);
    }
    bool IsConnectableRoute(const ODB::ConstRef<RoutingElement>& /*element*/) const override { return true; }
    bool IsConnectableDomainAndSystem(const ODB::ConstRef<RoutingElement>& /*element*/) const override {
        return true;
    }
    MEPElem::RouteGeneration::ConnectionProjection ProjectToConnection(
        const Geometry::Point2<double>& planPoint) const override {
        if (Geometry::IsNearZero(planPoint.x) && Geometry::IsNearZero(planPoint.y)) {
            return Vector(0, 0, 0);
        }
        return Geometry::EmptyIntersection3D{};
    }
    bool IsDirectionalConnection() const override { return true; }
    MEPElem::RouteGeneration::ConnectionConstraint GetConnectionConstraint() const override {
        return MEPElem::RouteGeneration::VectorConstraint({1, 0, 0}, {0, 1, 0});
    }
    QZ::Optional<Section> GetPreferredCrossSection() const override { return std::nullopt; }
    QZ::Array<Vector> GetPosition() const override { return {Vector(0, 0, 0)}; }
};

/// A damper at the origin whose outlet, at (0.3, 0, 0), leads along +x, and one at (6, 3, 0) whose inlet
/// there leads along -x.
class EndConnectionSolverTest : public Testing::TeeFormingFixture {
protected:
    void SetUp() override {
        TeeFormingFixture::SetUp();
        const auto first = PlaceDamper({0, 0, 0});
        const auto second = PlaceDamper({6, 3, 0});
        ASSERT_FALSE(first.IsNull());
        ASSERT_FALSE(second.IsNull());
        outlet = MEPElem::MEPElement::GetPort(first, 1);
        inlet = MEPElem::MEPElement::GetPort(second, 0);
        ASSERT_TRUE(Testing::VectorsNear(outlet->GetPosition(), {0.3, 0, 0}));
        ASSERT_TRUE(Testing::VectorsNear(outlet->GetDirectionVector(), {1, 0, 0}));
        ASSERT_TRUE(Testing::VectorsNear(inlet->GetPosition(), {6, 3, 0}));
        ASSERT_TRUE(Testing::VectorsNear(inlet->GetDirectionVector(), {-1, 0, 0}));
    }

    ODB::Ref<MEPElem::MEPPort> outlet;
    ODB::Ref<MEPElem::MEPPort> inlet;
};

// Leaving a port, the first coordinate stays at the port and a node goes onto the port's ray: at the foot of
// the next coordinate, halfway there, or 0.8 m out. The new segment takes the first segment's section.
TEST_F(EndConnectionSolverTest, ARouteLeavesAPortAtThreePlacesAlongItsRay) {
    PortConnection port(outlet);
    const auto solutions =
        SolveBetween(&port, nullptr, MakeRoute({{0.3, 0, 0}, {2.3, 4, 0}, {5, 4, 0}}, {Wide, Tube}));
    EXPECT_TRUE(RoutesAre(solutions, {
                                         {{0.3, 0, 0}, {2.3, 0, 0}, {2.3, 4, 0}, {5, 4, 0}},
                                         {{0.3, 0, 0}, {1.3, 0, 0}, {2.3, 4, 0}, {5, 4, 0}},
                                         {{0.3, 0, 0}, {1.1, 0, 0}, {2.3, 4, 0}, {5, 4, 0}},
                                     }));
    for (const RouteSolverSolution& solution : solutions) {
        EXPECT_EQ(solution.crossSections, QZ::Array<Section>({Wide, Wide, Tube}));
    }
    // A first coordinate above the port in plan is not moved down: the ray is taken at the port's level.
    const Vector above(0.3, 0, 0.5);
    EXPECT_TRUE(RoutesAre(SolveBetween(&port, nullptr, MakeRoute({above, {2.3, 4, 0}}, {Wide})),
                          {
                              {above, {2.3, 0, 0}, {2.3, 4, 0}},
                              {above, {1.3, 0, 0}, {2.3, 4, 0}},
                              {above, {1.1, 0, 0}, {2.3, 4, 0}},
                          }));
}

// Each begin variant is combined with the end variants it allows, in order. At the end the last coordinate
// is moved onto the port first (here down from 0.5 m). After the begin's full placement the end's foot and
// half-way nodes fall on the inlet itself, which its ray refuses, so only its short placement is left.
TEST_F(EndConnectionSolverTest, BeginVariantsAreCombinedWithEndVariantsInOrder) {
    PortConnection begin(outlet);
    PortConnection end(inlet);
    const auto solutions = SolveBetween(&begin, &end, MakeRoute({{0.3, 0, 0}, {6, 3, 0.5}}, {Wide}));
    const Vector o(0.3, 0, 0);
    const Vector p(6, 3, 0);
    EXPECT_TRUE(RoutesAre(solutions, {
                                         {o, {6, 0, 0}, {5.2, 3, 0}, p},
                                         {o, {3.15, 0, 0}, {3.15, 3, 0}, p},
                                         {o, {3.15, 0, 0}, {4.575, 3, 0}, p},
                                         {o, {3.15, 0, 0}, {5.2, 3, 0}, p},
                                         {o, {1.1, 0, 0}, {1.1, 3, 0}, p},
                                         {o, {1.1, 0, 0}, {3.55, 3, 0}, p},
                                         {o, {1.1, 0, 0}, {5.2, 3, 0}, p},
                                     }));
    // Where the end is met already, each begin variant is kept as it is.
    const Vector met(3, 3, 0);
    EXPECT_TRUE(RoutesAre(SolveBetween(&begin, &end, MakeRoute({o, met, p}, {Wide, Wide})),
                          {
                              {o, {3, 0, 0}, met, p},
                              {o, {1.65, 0, 0}, met, p},
                              {o, {1.1, 0, 0}, met, p},
                          }));
}

// A variant is dropped when a node of it turns by more than 157.5 degrees. Here the short placement, 1.1 m
// out, would turn back by 170.5 degrees to reach (0.5, 0.1, 0).
TEST_F(EndConnectionSolverTest, AVariantThatNearlyReversesIsDropped) {
    PortConnection port(outlet);
    const auto solutions = SolveBetween(&port, nullptr, MakeRoute({{0.3, 0, 0}, {0.5, 0.1, 0}}, {Wide}));
    EXPECT_TRUE(RoutesAre(solutions, {
                                         {{0.3, 0, 0}, {0.5, 0, 0}, {0.5, 0.1, 0}},
                                         {{0.3, 0, 0}, {0.4, 0, 0}, {0.5, 0.1, 0}},
                                     }));
}

// Behind a port only the short placement is on its ray, and it makes the route turn back by 176.8 degrees:
// at the begin the bend test drops it, at the end a node the port accepts is kept without that test.
TEST_F(EndConnectionSolverTest, OnlyTheEndKeepsAShortNodeThatFoldsBack) {
    PortConnection begin(outlet);
    PortConnection end(inlet);
    EXPECT_TRUE(
        RoutesAre(SolveBetween(&begin, nullptr, MakeRoute({{0.3, 0, 0}, {-0.7, 0.1, 0}}, {Wide})), {}));
    EXPECT_TRUE(RoutesAre(SolveBetween(nullptr, &end, MakeRoute({{7, 3.1, 0}, {6, 3, 0}}, {Wide})),
                          {{{7, 3.1, 0}, {5.2, 3, 0}, {6, 3, 0}}}));
}

// The solver adds nothing to the initial route when nothing needs solving or the route cannot be bent.
TEST_F(EndConnectionSolverTest, NothingIsProposedWhenNothingNeedsSolving) {
    PortConnection begin(outlet);
    PortConnection end(inlet);
    const struct {
        std::string name;
        RouteConnection* begin;
        RouteConnection* end;
        RouteSolverSolution route;
    } cases[] = {
        {"no connections", nullptr, nullptr, MakeRoute({{0.3, 0, 0}, {2, 3, 0}}, {Wide})},
        {"leaves along the port's ray", &begin, nullptr, MakeRoute({{0.3, 0, 0}, {3, 0, 0}}, {Wide})},
        {"only an end that is met already", nullptr, &end, MakeRoute({{0, 3, 0}, {6, 3, 0}}, {Wide})},
        {"both ends met already", &begin, &end,
         MakeRoute({{0.3, 0, 0}, {3, 0, 0}, {3, 3, 0}, {6, 3, 0}}, {Wide, Wide, Wide})},
        {"the begin misses the port in plan", &begin, &end, MakeRoute({{1, 1, 0}, {6, 3, 0}}, {Wide})},
        {"one coordinate", &begin, &end, MakeRoute({{0.3, 0, 0}}, {})},
        {"no coordinates", &begin, &end, MakeRoute({}, {})},
        {"no section", &begin, &end, MakeRoute({{0.3, 0, 0}, {6, 3, 0}}, {})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(RoutesAre(SolveBetween(c.begin, c.end, c.route), {}));
    }
    // The end alone of the route whose begin missed can be met.
    EXPECT_FALSE(SolveBetween(nullptr, &end, MakeRoute({{1, 1, 0}, {6, 3, 0}}, {Wide})).empty());
}

// A rectangular leg along x at y = 5 takes a route in its horizontal or its vertical plane: for each plane
// the new node goes to the foot of the next coordinate, halfway there, or 0.8 of the way.
TEST_F(EndConnectionSolverTest, ARouteLeavesARectangularLegInEitherOfItsPlanes) {
    const auto leg = Draw(MEPDomain::Duct, {{0, 5, 0}, {6, 5, 0}}, {Rect(0.4, 0.2)});
    RoutingSegmentConnection segment(RoutingElement::GetFirstSegment(leg));
    const auto solutions = SolveBetween(&segment, nullptr, MakeRoute({{3, 5, 0}, {4, 8, 2}}, {Tube}));
    const Vector q(3, 5, 0);
    const Vector n(4, 8, 2);
    EXPECT_TRUE(RoutesAre(solutions, {
                                         {q, {4, 8, 0}, n},
                                         {q, {3.5, 6.5, 0}, n},
                                         {q, {3.8, 7.4, 0}, n},
                                         {q, {4, 5, 2}, n},
                                         {q, {3.5, 5, 1}, n},
                                         {q, {3.8, 5, 1.6}, n},
                                     }));
}

// Over a vertical leg the begin stays where it lies on the leg and goes to the leg's middle only from off
// it; the end always goes to the middle.
TEST_F(EndConnectionSolverTest, OverARiserOnlyTheEndAlwaysGoesToTheMiddle) {
    const auto riser = Draw(MEPDomain::Duct, {{1, 1, 0}, {1, 1, 3}}, {Rect(0.4, 0.2)});
    RoutingSegmentConnection segment(RoutingElement::GetFirstSegment(riser));
    const struct {
        std::string name;
        bool atBegin;
        Vector from;
        Vector expected;
    } cases[] = {
        {"begin on the riser", true, {1, 1, 1}, {1, 1, 1}},
        {"begin above the riser", true, {1, 1, 5}, {1, 1, 1.5}},
        {"end on the riser", false, {1, 1, 1}, {1, 1, 1.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector away(4, 4, 1);
        const auto solutions = c.atBegin ? SolveBetween(&segment, nullptr, MakeRoute({c.from, away}, {Wide}))
                                         : SolveBetween(nullptr, &segment, MakeRoute({away, c.from}, {Wide}));
        // Three placements in each of the riser's two planes.
        ASSERT_EQ(solutions.size(), 6U);
        for (const RouteSolverSolution& solution : solutions) {
            EXPECT_TRUE(Testing::VectorsNear(c.atBegin ? solution.coords.front() : solution.coords.back(),
                                             c.expected));
        }
    }
}

// A node of another run takes the route's end in plan, level included, from any direction; a route that
// folds back on itself is refused, an exact fold too.
TEST_F(EndConnectionSolverTest, ARouteMeetsANodeAtItsLevelUnlessItFolds) {
    const auto other = Draw(MEPDomain::Duct, {{0, 5, 2}, {-3, 5, 2}}, {Rect(0.4, 0.2)});
    RoutingNodeConnection node(RoutingElement::GetFirstNode(other));
    const struct {
        std::string name;
        Route route;
        bool solved;
    } cases[] = {
        {"turns", {{0, 5, 0}, {3, 5, 2}, {3, 8, 2}}, true},
        // The connection takes no direction, so a route that meets it already comes back as it is.
        {"meets it already", {{0, 5, 2}, {3, 5, 2}, {3, 8, 2}}, true},
        {"nearly folds back", {{0, 5, 0}, {3, 5, 2}, {1, 5.1, 2}}, false},
        {"folds back exactly", {{0, 5, 0}, {3, 5, 2}, {1, 5, 2}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto atBegin = SolveBetween(&node, nullptr, MakeRoute(c.route, {Wide, Wide}));
        Route reversed(c.route.rbegin(), c.route.rend());
        const auto atEnd = SolveBetween(nullptr, &node, MakeRoute(reversed, {Wide, Wide}));
        if (!c.solved) {
            EXPECT_TRUE(atBegin.empty());
            EXPECT_TRUE(atEnd.empty());
            continue;
        }
        Route expected = c.route;
        expected.front() = {0, 5, 2};
        EXPECT_TRUE(RoutesAre(atBegin, {expected}));
        EXPECT_TRUE(RoutesAre(atEnd, {Route(expected.rbegin(), expected.rend())}));
    }
}

// At the end, a node on the connection's line that the connection refuses is followed by one at the former
// neighbour's height; both new segments take the last section. The last coordinate comes down onto the
// port first.
TEST_F(EndConnectionSolverTest, AnEndRefusedOnTheLineTriesTheNeighboursHeight) {
    RaisedPort port;
    const auto solutions =
        SolveBetween(nullptr, &port, MakeRoute({{8, 3, 1}, {5, 3, 1}, {0, 0, 0.7}}, {Wide, Tube}));
    const Vector a(8, 3, 1);
    const Vector b(5, 3, 1);
    const Vector p(0, 0, 0);
    EXPECT_TRUE(RoutesAre(solutions, {
                                         {a, b, {5, 0, 0}, {5, 0, 1}, p},
                                         {a, b, {2.5, 0, 0}, {2.5, 0, 1}, p},
                                         {a, b, {0.8, 0, 0}, {0.8, 0, 1}, p},
                                     }));
    for (const RouteSolverSolution& solution : solutions) {
        EXPECT_EQ(solution.crossSections, QZ::Array<Section>({Wide, Tube, Tube, Tube}));
    }
}

}  // namespace
