/*
 * Checks which legs of a rectangular route RouteTwistOutSolver makes circular, and when it returns
 * no solution at all. Route builds the input, a SolverContext carries the supported shapes and
 * optional port connections, and ShapesOf reduces the answer to one shape per leg for comparison.
 * The plain tests work from coordinates alone, so only bends can cause a change there. The fixture
 * tests draw real duct runs and hand their end ports to the solver, so that the angle between a
 * leg and its port decides instead. A table for IsOblique pins down the tolerance between aligned
 * and slanted vectors.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Port/MEPPort.hpp"
#include "PreferenceTable.hpp"
#include "RouteGenerator/PortConnection.hpp"
#include "RouteGenerator/RouteSolver.hpp"
#include "RouteGenerator/RouteTwistOutSolver.hpp"
#include "Routing/RoutingElement.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "elements/RouteGenerator/TeeFormingFixture.hpp"

namespace {

using Vector = Geometry::Vector3<double>;
using MEPElem::ConnectorShape;
using MEPElem::RoutingElement;
using MEPElem::RouteGeneration::PortConnection;
using MEPElem::Solver::RouteSolverSolution;
using MEPElem::Solver::RouteTwistOutSolver;
using MEPElem::Solver::SolverContext;
using MEPElem::Solver::SolverContextData;
using Section = MEPElem::RouteGeneration::RoutingSegmentCrossSectionData;
using XQAttr::MEPDomain;

constexpr ConnectorShape Rect = ConnectorShape::Rectangular;
constexpr ConnectorShape Round = ConnectorShape::Circular;

// Each component of a unit vector at 45 degrees: 0.5 + 0.5 = 1 under the root. It is const rather
// than constexpr because std::sqrt is not portably a constant expression.
const double Diagonal = std::sqrt(0.5);

// The last four cases bracket the 1e-5 tolerance on both sides: a deviation of 9e-6 still counts
// as parallel or square, 2e-5 already as oblique. Opposite vectors count as parallel, so the sign
// of a width vector does not matter.
TEST(RouteTwistOutSolverTest, VectorsAreObliqueWhenNeitherParallelNorSquare) {
    const struct {
        const char* name;
        Vector a;
        Vector b;
        bool oblique;
    } cases[] = {
        {"square", {1, 0, 0}, {0, 1, 0}, false},
        {"the same", {1, 0, 0}, {1, 0, 0}, false},
        {"opposite", {0, 1, 0}, {0, -1, 0}, false},
        {"at 45 degrees", {1, 0, 0}, {Diagonal, Diagonal, 0}, true},
        {"at 45 degrees out of plan", {0, 1, 0}, {0, Diagonal, Diagonal}, true},
        {"within 1e-5 of parallel", {1, 0, 0}, {1, 0, 9e-6}, false},
        {"just past 1e-5 of parallel", {1, 0, 0}, {1, 0, 2e-5}, true},
        {"within 1e-5 of square", {1, 0, 0}, {9e-6, 1, 0}, false},
        {"just past 1e-5 of square", {1, 0, 0}, {2e-5, 1, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MEPElem::Solver::IsOblique(c.a, c.b), c.oblique);
        // The answer must not depend on the order of the arguments.
        EXPECT_EQ(MEPElem::Solver::IsOblique(c.b, c.a), c.oblique);
    }
}

QZ::Array<ConnectorShape> ShapesOf(const RouteSolverSolution& solution) {
    QZ::Array<ConnectorShape> shapes;
    for (const Section& section : solution.crossSections) {
        shapes.push_back(section.GetShape());
    }
    return shapes;
}

// Gives each leg the same rectangular section, one fewer than there are nodes: four nodes get
// three sections. The coordinates must not be empty, since size() - 1 would wrap round to a huge
// count; the test for an empty route therefore uses a default RouteSolverSolution.
RouteSolverSolution Route(const QZ::Array<Vector>& coords) {
    RouteSolverSolution route;
    route.coords = coords;
    route.crossSections.assign(coords.size() - 1, Section(0.4, 0.2, Rect, 7u));
    route.defaultCrossSection = Section(0.4, 0.2, Rect, std::nullopt);
    return route;
}

// Returned by value, so that a test can still add port connections before it builds its context.
SolverContextData RoundAllowed() {
    SolverContextData data;
    data.supportedShapes = {Rect, Round};
    return data;
}

// Bends: a segment becomes circular where its width vector meets the bend's plane at a slant.
TEST(RouteTwistOutSolverTest, ASegmentTiltedAgainstItsBendBecomesCircular) {
    // In the last case the legs run along (1, 0, 0) and (1, 1, 1), so the bend's normal is (0, -1,
    // 1). Neither the first width (0, 1, 0) nor the second (-1, 1, 0) is parallel or square to it,
    // hence two circular legs. In the first case the normal is vertical and the level widths are
    // square to it, so nothing changes.
    const struct {
        const char* name;
        QZ::Array<Vector> coords;
        QZ::Array<ConnectorShape> shapes;
    } cases[] = {
        {"turns in plan", {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {6, 5, 0}}, {Rect, Rect, Rect}},
        {"rises square to its width", {{0, 0, 0}, {3, 0, 0}, {6, 0, 3}}, {Rect, Rect}},
        // The bend's plane holds x and (0, 1, 1): the first leg's width (0, 1, 0) is tilted against it, the
        // second leg's width (-1, 0, 0) is square to it; the third leg runs straight on.
        {"rises sideways", {{0, 0, 0}, {3, 0, 0}, {3, 3, 3}, {3, 6, 6}}, {Round, Rect, Rect}},
        // The second leg runs along (1, 1, 1): its level width (-1, 1, 0) is tilted against the bend too.
        {"rises sideways and onwards", {{0, 0, 0}, {3, 0, 0}, {6, 3, 3}}, {Round, Round}},
    };
    const SolverContext context(RoundAllowed());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto solutions = RouteTwistOutSolver().Solve(Route(c.coords), context);
        // Fatal, because the lines below index the first solution.
        ASSERT_EQ(solutions.size(), 1u);
        EXPECT_EQ(ShapesOf(solutions[0]), c.shapes);
        // Only shapes may change; the nodes stay where they were.
        EXPECT_EQ(solutions[0].coords, c.coords);
    }
}

// The first leg here becomes circular, yet its width 0.4 and key 7 from Route must come through
// unchanged.
TEST(RouteTwistOutSolverTest, AMadeCircularSectionKeepsItsSizeAndKey) {
    const auto solutions =
        RouteTwistOutSolver().Solve(Route({{0, 0, 0}, {3, 0, 0}, {3, 3, 3}}), SolverContext(RoundAllowed()));
    ASSERT_EQ(solutions.size(), 1u);
    const Section& section = solutions[0].crossSections[0];
    EXPECT_EQ(section.GetShape(), Round);
    EXPECT_EQ(section.GetWidth(), 0.4);
    EXPECT_EQ(section.GetDNTableEntryKey(), QZ::Optional<UInt32>(7u));
}

TEST(RouteTwistOutSolverTest, WithoutCircularSectionsTheRouteStaysAsItIs) {
    // With circular sections allowed, both legs of this same route become circular. Without them
    // the solver still returns one solution, not an empty list.
    const RouteSolverSolution route = Route({{0, 0, 0}, {3, 0, 0}, {6, 3, 3}});
    SolverContextData data;
    data.supportedShapes = {Rect};
    const auto solutions = RouteTwistOutSolver().Solve(route, SolverContext(data));
    ASSERT_EQ(solutions.size(), 1u);
    EXPECT_EQ(ShapesOf(solutions[0]), (QZ::Array<ConnectorShape>{Rect, Rect}));
}

TEST(RouteTwistOutSolverTest, ATooShortRouteGivesNothing) {
    const SolverContext context(RoundAllowed());
    RouteSolverSolution oneNode;
    oneNode.coords = {{0, 0, 0}};
    RouteSolverSolution missingSection = Route({{0, 0, 0}, {3, 0, 0}, {3, 3, 3}});
    // Three nodes need two sections; this leaves one, so the counts no longer match.
    missingSection.crossSections.pop_back();
    for (const RouteSolverSolution& route : {RouteSolverSolution(), oneNode, missingSection}) {
        EXPECT_TRUE(RouteTwistOutSolver().Solve(route, context).empty());
    }
}

// Ignores sign and needs no unit vectors, but the limit applies to the raw cross product and so
// scales with both lengths. A zero vector would pass as parallel to anything.
bool Parallel(const Vector& a, const Vector& b) {
    return Geometry::Cross(a, b).GetLength() < 1e-9;
}

/// Ports facing up at (0, 0, 3), where risers end, and facing down at (0, 0, 6), where drops from above end.
/// The risers and drops come up from level legs along x or along the plan diagonal, so the ports' width
/// vectors are (0, 1, 0), square to the default width of a vertical route, or (-1, 1, 0), oblique to it.
class RouteTwistOutSolverPortTest : public Testing::TeeFormingFixture {
protected:
    // The base fixture is set up first because LastPortOf draws through it. A fatal failure here
    // keeps the test body from running, so the tests can rely on the ports existing and having the
    // widths their names promise.
    void SetUp() override {
        TeeFormingFixture::SetUp();
        squareBelow = LastPortOf({{-3, 0, 0}, {0, 0, 0}, {0, 0, 3}});
        obliqueBelow = LastPortOf({{-3, -3, 0}, {0, 0, 0}, {0, 0, 3}});
        squareAbove = LastPortOf({{-3, 0, 9}, {0, 0, 9}, {0, 0, 6}});
        obliqueAbove = LastPortOf({{-3, -3, 9}, {0, 0, 9}, {0, 0, 6}});
        for (const auto& port : {squareBelow, obliqueBelow, squareAbove, obliqueAbove}) {
            ASSERT_FALSE(port.IsNull());
        }
        ASSERT_TRUE(Parallel(squareBelow->GetWidthVector(), {0, 1, 0}));
        ASSERT_TRUE(Parallel(squareAbove->GetWidthVector(), {0, 1, 0}));
        ASSERT_TRUE(Parallel(obliqueBelow->GetWidthVector(), {-1, 1, 0}));
        ASSERT_TRUE(Parallel(obliqueAbove->GetWidthVector(), {-1, 1, 0}));
    }

    // Takes exactly three points, as two leg sections are passed. The constness is cast away
    // because the fields and PortConnection work with non-const references.
    ODB::Ref<MEPElem::MEPPort> LastPortOf(const QZ::Array<Vector>& points) {
        const auto run = Draw(MEPDomain::Duct, points, {Testing::Rect(0.4, 0.2), Testing::Rect(0.4, 0.2)});
        return ODB::ConstCast(Testing::EndPortOfRunAt(RoutingElement::GetLastNode(run)));
    }

    ODB::Ref<MEPElem::MEPPort> squareBelow;
    ODB::Ref<MEPElem::MEPPort> obliqueBelow;
    ODB::Ref<MEPElem::MEPPort> squareAbove;
    ODB::Ref<MEPElem::MEPPort> obliqueAbove;
};

// A port affects only the leg that touches it. In the turning cases the bend lies in the xz plane
// and causes no change by itself, as the last case shows, so the circular leg there is due to the
// port alone.
TEST_F(RouteTwistOutSolverPortTest, ALegMeetingAPortObliquelyBecomesCircular) {
    struct Case {
        const char* name;
        ODB::Ref<MEPElem::MEPPort> begin;
        ODB::Ref<MEPElem::MEPPort> end;
        QZ::Array<Vector> coords;
        QZ::Array<ConnectorShape> shapes;
    };
    // These match the port positions made in SetUp, so the vertical leg runs from port to port.
    const Vector below{0, 0, 3};
    const Vector above{0, 0, 6};
    const QZ::Array<Case> cases = {
        {"square at both ends", squareBelow, squareAbove, {below, above}, {Rect}},
        {"oblique at the begin", obliqueBelow, squareAbove, {below, above}, {Round}},
        {"oblique at the end", squareBelow, obliqueAbove, {below, above}, {Round}},
        {"oblique at both ends", obliqueBelow, obliqueAbove, {below, above}, {Round}},
        {"oblique at the begin, then turning",
         obliqueBelow,
         nullptr,
         {below, above, {3, 0, 6}},
         {Round, Rect}},
        {"oblique at the end, after turning",
         nullptr,
         obliqueAbove,
         {{3, 0, 3}, below, above},
         {Rect, Round}},
        {"square at the end, after turning", nullptr, squareAbove, {{3, 0, 3}, below, above}, {Rect, Rect}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that no connection carries over from the one before.
        SolverContextData data = RoundAllowed();
        PortConnection begin(c.begin);
        PortConnection end(c.end);
        // The data holds plain pointers to these locals, which must outlive the Solve call. A
        // missing port is passed as a null pointer, not as a connection around a null reference.
        data.begConnection = c.begin.IsNull() ? nullptr : &begin;
        data.endConnection = c.end.IsNull() ? nullptr : &end;
        const auto solutions = RouteTwistOutSolver().Solve(Route(c.coords), SolverContext(data));
        ASSERT_EQ(solutions.size(), 1u);
        EXPECT_EQ(ShapesOf(solutions[0]), c.shapes);
    }
}

}  // namespace
