/*
 * Decides which segments of a proposed route need a circular section and returns the route with
 * those sections switched. Solve works on a copy and tests each end connection against the width
 * vector of the segment next to it, then each inner bend against the two segments that meet there.
 * IsOblique makes the geometric decision for both kinds of test, and ConnectionNeedsTwist first
 * filters out connections that impose no width vector. Coordinates are not changed along the way,
 * so the order of the tests does not affect the result.
 */
#include "RouteGenerator/RouteTwistOutSolver.hpp"

#include <cmath>
#include <variant>

#include "RouteGenerator/CoordRefLineAdapter.hpp"
#include "RouteGenerator/RouteConnection.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem::Solver {

namespace {

/// Bounds of the cross product of two unit vectors that count as parallel: per component, and squared.
constexpr double ParallelComponentTolerance = 1e-5;
// Narrows the per-component bound from a cube to a sphere: a cross product of (0.9e-5, 0.9e-5, 0)
// passes per component, but its squared length of 1.62e-10 is too large to count as parallel.
constexpr double ParallelLengthSqrTolerance = 1.0000000000000002e-10;
/// Bound of the dot product of two unit vectors that count as square.
constexpr double SquareDotTolerance = 1e-5;

void MakeCircular(RouteSolverSolution& solution, unsigned segmentIndex) {
    solution.crossSections[segmentIndex].SetShape(ConnectorShape::Circular);
}

}  // namespace

RouteTwistOutSolver::~RouteTwistOutSolver() = default;

// Expects unit vectors, so the cross product's length is the sine of the angle and the dot product
// its cosine. At 45 degrees both are about 0.707 and the result is true; at 0, 90 and 180 degrees
// one of them vanishes and it is false.
bool IsOblique(const Geometry::Vector3<double>& a, const Geometry::Vector3<double>& b) {
    const Geometry::Vector3<double> cross = Geometry::Cross(a, b);
    const bool parallel =
        std::abs(cross.x) <= ParallelComponentTolerance && std::abs(cross.y) <= ParallelComponentTolerance &&
        std::abs(cross.z) <= ParallelComponentTolerance && cross.GetLengthSqr() <= ParallelLengthSqrTolerance;
    const bool square = std::abs(Geometry::Dot(a, b)) <= SquareDotTolerance;
    return !parallel && !square;
}

bool ConnectionNeedsTwist(const RouteGeneration::RouteConnection& connection,
                          const Geometry::Vector3<double>& widthVector) {
    if (!connection.IsDirectionalConnection()) {
        return false;
    }
    const RouteGeneration::ConnectionConstraint constraint = connection.GetConnectionConstraint();
    if (!constraint.has_value()) {
        return false;
    }
    // get_if gives null when the constraint holds another alternative, and such a connection asks
    // for no twist. The pointer refers into the local constraint, so it must not outlive this
    // function.
    const auto* vector = std::get_if<RouteGeneration::VectorConstraint>(&*constraint);
    return vector != nullptr && IsOblique(widthVector, vector->GetWidthVector());
}

QZ::Array<RouteSolverSolution> RouteTwistOutSolver::Solve(const RouteSolverSolution& initial,
                                                          const SolverContext& context) const {
    const auto coordCount = static_cast<unsigned>(initial.coords.size());
    // The count is tested first because coordCount - 1 is unsigned and would wrap round for an
    // empty route.
    if (coordCount < 2 || initial.crossSections.size() < coordCount - 1) {
        return {};
    }
    if (!context.supportedShapes.Contains(ConnectorShape::Circular)) {
        return {initial};
    }

    RouteSolverSolution solution = initial;
    const RouteCalculation::CoordRefLineAdapter adapter(solution.coords);
    const bool twistAtBegin = context.HasBegConnection() &&
                              ConnectionNeedsTwist(*context.GetBegConnection(), adapter.GetWidthVector(0));

    // With two coordinates one segment meets both connections, so either of them is enough to
    // change it, and there is no inner node to look at.
    if (coordCount == 2) {
        if (twistAtBegin || (context.HasEndConnection() &&
                             ConnectionNeedsTwist(*context.GetEndConnection(), adapter.GetWidthVector(0)))) {
            MakeCircular(solution, 0);
        }
        return {solution};
    }

    if (twistAtBegin) {
        MakeCircular(solution, 0);
    }
    if (context.HasEndConnection() &&
        ConnectionNeedsTwist(*context.GetEndConnection(),
                             adapter.GetWidthVector(adapter.GetLastSegmentIndex()))) {
        solution.crossSections.back().SetShape(ConnectorShape::Circular);
    }
    // Node n joins segments n - 1 and n, so the end nodes are left out: four coordinates give
    // nodes 1 and 2, which cover segments 0 to 2.
    for (unsigned node = 1; node + 1 < coordCount; ++node) {
        if (!adapter.IsBendNeeded(node)) {
            continue;
        }
        const Geometry::Vector3<double>& previous = solution.coords[node - 1];
        const Geometry::Vector3<double>& next = solution.coords[node + 1];
        // The bend's width vector is worked out once from each side, since each leg has its own
        // direction. One leg may be oblique to the bend while the other is not, so each is tested
        // and changed on its own.
        const Geometry::Vector3<double> incomingBendWidth = RouteCalculation::CalculateBendWidthVector(
            previous, NormalizeOrXAxis(adapter.GetDirectionVector(node - 1)), next);
        const Geometry::Vector3<double> outgoingBendWidth = RouteCalculation::CalculateBendWidthVector(
            next, NormalizeOrXAxis(adapter.GetDirectionVector(node)), previous);
        if (IsOblique(adapter.GetWidthVector(node - 1), incomingBendWidth)) {
            MakeCircular(solution, node - 1);
        }
        if (IsOblique(adapter.GetWidthVector(node), outgoingBendWidth)) {
            MakeCircular(solution, node);
        }
    }
    return {solution};
}

}  // namespace MEPElem::Solver
