/*
 * Joins the two ends of a route to the connections in the solver context and returns the changed
 * routes as further candidates. The begin is handled first and the end step then runs on each
 * begin result, so it sees a node that the begin step has added. Both ends go through one
 * dispatcher, which picks a direction-less, vectored or planar step from what the connection
 * demands. Each step edits its own copy of the route and hands back that copy or an error, so a
 * refused attempt leaves the incoming route untouched for the next one.
 */
#include "RouteGenerator/RoutingElementEndConnectionSolver.hpp"

#include <variant>

#include "Geometry/Line3D.hpp"
#include "Geometry/Point2.hpp"
#include "Geometry/Sector3D.hpp"
#include "RouteGenerator/CoordRefLineAdapter.hpp"
#include "RouteGenerator/RouteConnection.hpp"

namespace MEPElem::Solver {

namespace {

using Vector = Geometry::Vector3<double>;
using RouteGeneration::ConnectionConstraint;
using RouteGeneration::PlaneConstraint;
using RouteGeneration::RouteConnection;
using RouteGeneration::VectorConstraint;
using Projection = RoutingElementEndConnectionSolver::ConnectionProjection;
using SolvingError = RoutingElementEndConnectionSolver::ConnectionSolvingError;

/// A bend sharper than this (7π/8 radians, 157.5 degrees) cannot be made.
constexpr double MaxTurningAngle = 2.748893571891069;
/// The direction line of a connection through its point.
constexpr Geometry::DistanceTolerance DirectionLineTolerance{1e-12};
/// How far from the connection a short placement puts the inserted node; metres along a unit direction.
constexpr double ShortPlacementDistance = 0.8;

// The order here is the order in which the variants of one line or plane appear in the result, the
// full placement first.
constexpr Projection Placements[] = {Projection::Full, Projection::Half, Projection::Short};

/// The fraction of the way from the connection to the neighbour's foot at which the inserted node goes.
double PlacementFactor(Projection projection) {
    switch (projection) {
        case Projection::Full: return 1.0;
        case Projection::Half: return 0.5;
        case Projection::Short: return ShortPlacementDistance;
    }
    return 1.0;
}

// Drops the height, so the z of a point projected onto a connection comes from the connection and
// not from the route.
Geometry::Point2<double> InPlan(const Vector& point) {
    return {point.x, point.y};
}

/// Where a route ends on the connection seen from above: nothing, a point, or a piece of line.
RouteGeneration::ConnectionProjection ProjectInPlan(const RouteConnection& connection, const Vector& point) {
    return connection.ProjectToConnection(InPlan(point));
}

// Empty for a piece of line as well as for nothing. The direction-less and vectored steps
// therefore report NoSolution over a piece of line; the planar steps look for the piece
// themselves.
QZ::Optional<Vector> AsPoint(const RouteGeneration::ConnectionProjection& projection) {
    if (const Vector* point = std::get_if<Vector>(&projection)) {
        return *point;
    }
    return std::nullopt;
}

Vector Midpoint(const Geometry::Sector3D& sector) {
    return (sector.GetBegin() + sector.GetEnd()) * 0.5;
}

/// A route that can be bent at all: two coordinates at least and a section for every segment.
bool IsSolvable(const RouteSolverSolution& solution) {
    // Four coordinates need at least three sections; surplus sections are accepted. The steps
    // below rely on this check: they read coords[1], coords[last - 1] and the first or last
    // section without testing for them.
    return solution.coords.size() >= 2 && solution.crossSections.size() + 1 >= solution.coords.size();
}

}  // namespace

RoutingElementEndConnectionSolver::~RoutingElementEndConnectionSolver() = default;

QZ::Array<RouteSolverSolution> RoutingElementEndConnectionSolver::Solve(const RouteSolverSolution& initial,
                                                                        const SolverContext& context) const {
    if (!context.HasBegConnection() && !context.HasEndConnection()) {
        return {};
    }
    // Below two coordinates there is no end segment to bend, and without a section per segment there is
    // none to give the inserted segment.
    if (!IsSolvable(initial)) {
        return {};
    }
    // The begin goes first because the end step takes its indices from the route it is given. With
    // coordinates a, b and a node i inserted at the begin, the end step receives a, i, b, treats i
    // as the neighbour and inserts after it, so coords[1] is still i and the begin stays joined.
    const SolutionsResult begin = SolveBeginConnection(initial, context);
    if (begin.IsErr()) {
        if (begin.UnwrapErr() == ConnectionSolvingError::NoSolution) {
            return {};
        }
        // The initial route is the solver's first solution already: an end that needs nothing adds nothing.
        const SolutionsResult end = SolveEndConnection(initial, context);
        return end.IsOk() ? end.Unwrap() : QZ::Array<RouteSolverSolution>{};
    }
    QZ::Array<RouteSolverSolution> solutions;
    // Three begin variants with three end variants each give up to nine solutions. A begin variant
    // whose end has no solution is dropped, as it would leave that end unconnected.
    for (const RouteSolverSolution& solution : begin.Unwrap()) {
        const SolutionsResult end = SolveEndConnection(solution, context);
        if (end.IsOk()) {
            const QZ::Array<RouteSolverSolution>& variants = end.Unwrap();
            solutions.insert(solutions.end(), variants.begin(), variants.end());
        } else if (end.UnwrapErr() == ConnectionSolvingError::NothingToSolve) {
            // The end needs no change for this begin variant, so the variant is a complete
            // solution as it stands.
            solutions.push_back(solution);
        }
    }
    return solutions;
}

RoutingElementEndConnectionSolver::SolutionsResult RoutingElementEndConnectionSolver::SolveBeginConnection(
    const RouteSolverSolution& solution, const SolverContext& context) const {
    return SolveConnectionAt(RunEnd::Begin, solution, context);
}

RoutingElementEndConnectionSolver::SolutionsResult RoutingElementEndConnectionSolver::SolveEndConnection(
    const RouteSolverSolution& solution, const SolverContext& context) const {
    return SolveConnectionAt(RunEnd::End, solution, context);
}

// Tells apart an end that needs no work from one that cannot be joined, because Solve keeps the
// route in the first case and discards it in the second.
RoutingElementEndConnectionSolver::SolutionsResult RoutingElementEndConnectionSolver::SolveConnectionAt(
    RunEnd end, const RouteSolverSolution& solution, const SolverContext& context) const {
    const bool atBegin = end == RunEnd::Begin;
    if (!(atBegin ? context.HasBegConnection() : context.HasEndConnection())) {
        return ConnectionSolvingError::NothingToSolve;
    }
    const RouteConnection& connection = atBegin ? *context.GetBegConnection() : *context.GetEndConnection();
    // This test comes before the check for an end that is already met, so a direction-less
    // connection gives a single variant or NoSolution, never NothingToSolve.
    if (!connection.IsDirectionalConnection()) {
        SolutionResult variant = atBegin ? SolveBegConnectionDirectionLess(solution, context)
                                         : SolveEndConnectionDirectionLess(solution, context);
        if (variant.IsErr()) {
            return variant.UnwrapErr();
        }
        return QZ::Array<RouteSolverSolution>{std::move(variant).Unwrap()};
    }
    if (atBegin ? HasValidBegConnection(solution, connection) : HasValidEndConnection(solution, connection)) {
        return ConnectionSolvingError::NothingToSolve;
    }
    QZ::Array<RouteSolverSolution> variants;
    // Failed placements are skipped one by one; the end counts as unsolvable only when none is
    // left.
    const auto keep = [&variants](SolutionResult variant) {
        if (variant.IsOk()) {
            variants.push_back(std::move(variant).Unwrap());
        }
    };
    const ConnectionConstraint constraint = connection.GetConnectionConstraint();
    if (constraint && std::holds_alternative<VectorConstraint>(*constraint)) {
        for (const Projection placement : Placements) {
            keep(atBegin ? SolveBegConnectionVectored(solution, context, placement)
                         : SolveEndConnectionVectored(solution, context, placement));
        }
    } else if (constraint && std::holds_alternative<PlaneConstraint>(*constraint)) {
        // Every plane is tried at every placement: two planes give up to six variants, grouped by
        // plane.
        for (const Geometry::Plane3D& plane : std::get<PlaneConstraint>(*constraint)) {
            for (const Projection placement : Placements) {
                keep(atBegin ? SolveBegConnectionPlanar(solution, context, plane, placement)
                             : SolveEndConnectionPlanar(solution, context, plane, placement));
            }
        }
    }
    // Also reached when a directional connection yields neither a vector nor a plane constraint,
    // since nothing has been tried then.
    if (variants.empty()) {
        return ConnectionSolvingError::NoSolution;
    }
    return variants;
}

RoutingElementEndConnectionSolver::SolutionResult
RoutingElementEndConnectionSolver::SolveBegConnectionDirectionLess(const RouteSolverSolution& solution,
                                                                   const SolverContext& context) const {
    const RouteConnection& connection = *context.GetBegConnection();
    RouteSolverSolution s = solution;
    const QZ::Optional<Vector> onConnection = AsPoint(ProjectInPlan(connection, s.coords.front()));
    if (!onConnection) {
        return ConnectionSolvingError::NoSolution;
    }
    s.coords.front() = *onConnection;
    // The connection is asked about coords[1], which the move leaves alone, while the move can
    // sharpen the turn at that node. The turn check walks the whole route, so a bend that was too
    // sharp before also rejects it.
    if (!HasValidBegConnection(s, connection) || !CanBeVaildRefLine(s)) {
        return ConnectionSolvingError::NoSolution;
    }
    return s;
}

RoutingElementEndConnectionSolver::SolutionResult
RoutingElementEndConnectionSolver::SolveEndConnectionDirectionLess(const RouteSolverSolution& solution,
                                                                   const SolverContext& context) const {
    const RouteConnection& connection = *context.GetEndConnection();
    RouteSolverSolution s = solution;
    const QZ::Optional<Vector> onConnection = AsPoint(ProjectInPlan(connection, s.coords.back()));
    if (!onConnection) {
        return ConnectionSolvingError::NoSolution;
    }
    s.coords.back() = *onConnection;
    // The mirror of the begin: the neighbour before the last coordinate is tested against the
    // connection, then all the turns.
    if (!HasValidEndConnection(s, connection) || !CanBeVaildRefLine(s)) {
        return ConnectionSolvingError::NoSolution;
    }
    return s;
}

RoutingElementEndConnectionSolver::SolutionResult
RoutingElementEndConnectionSolver::SolveBegConnectionVectored(const RouteSolverSolution& solution,
                                                              const SolverContext& context,
                                                              ConnectionProjection projection) const {
    const RouteConnection& connection = *context.GetBegConnection();
    RouteSolverSolution s = solution;
    // The first coordinate stays where it is: only the node after it is placed on the connection's line.
    const QZ::Optional<Vector> inserted =
        ProjectFollowingCoordToConnection(s.coords[0], s.coords[1], connection, projection);
    if (!inserted) {
        return ConnectionSolvingError::NoSolution;
    }
    // The section is taken from the input route and not from the copy, so the reference does not
    // point into an array that is being extended.
    s.InsertSegmentAfterNode(0, *inserted, solution.crossSections.front());
    if (!HasValidBegConnection(s, connection) || !CanBeVaildRefLine(s)) {
        return ConnectionSolvingError::NoSolution;
    }
    return s;
}

RoutingElementEndConnectionSolver::SolutionResult
RoutingElementEndConnectionSolver::SolveEndConnectionVectored(const RouteSolverSolution& solution,
                                                              const SolverContext& context,
                                                              ConnectionProjection projection) const {
    const RouteConnection& connection = *context.GetEndConnection();
    RouteSolverSolution s = solution;
    // Index of the end before any insertion. With three coordinates it is 2; after the first
    // insertion node 2 is the new node and the end is node 3.
    const auto last = static_cast<unsigned>(solution.coords.size() - 1);
    const Vector formerLast = solution.coords[last];
    const Vector formerNeighbour = solution.coords[last - 1];
    const RoutingSegmentCrossSectionData& lastSection = solution.crossSections.back();

    const QZ::Optional<Vector> onConnection = AsPoint(ProjectInPlan(connection, formerLast));
    if (!onConnection) {
        return ConnectionSolvingError::NoSolution;
    }
    s.coords[last] = *onConnection;
    // Passes the former end, not the moved one. The helper projects it onto the connection again
    // and so measures from the same point that has just become the new end.
    const QZ::Optional<Vector> inserted =
        ProjectFollowingCoordToConnection(formerLast, formerNeighbour, connection, projection);
    if (!inserted) {
        return ConnectionSolvingError::NoSolution;
    }
    s.InsertSegmentAfterNode(last - 1, *inserted, lastSection);
    if (connection.IsConnectableFromPoint(*inserted)) {
        return s;
    }
    // The node on the connection's line is refused: try one more beside it at the neighbour's height.
    const Vector level(inserted->x, inserted->y, formerNeighbour.z);
    // Node `last` now holds the inserted point, so the level node lands between it and the end and
    // becomes the one the end segment comes from. With the inserted point at (2, 0, 3) and a
    // neighbour at height 1 it is (2, 0, 1).
    s.InsertSegmentAfterNode(last, level, lastSection);
    if (!connection.IsConnectableFromPoint(level) || !CanBeVaildRefLine(s)) {
        return ConnectionSolvingError::NoSolution;
    }
    return s;
}

RoutingElementEndConnectionSolver::SolutionResult RoutingElementEndConnectionSolver::SolveBegConnectionPlanar(
    const RouteSolverSolution& solution, const SolverContext& context, const Geometry::Plane3D& plane,
    ConnectionProjection projection) const {
    const RouteConnection& connection = *context.GetBegConnection();
    RouteSolverSolution s = solution;
    const Vector first = s.coords.front();
    const RouteGeneration::ConnectionProjection onConnection = ProjectInPlan(connection, first);
    Vector start;
    if (const QZ::Optional<Vector> point = AsPoint(onConnection)) {
        start = *point;
    } else if (const auto* piece = std::get_if<Geometry::Sector3D>(&onConnection)) {
        // On a vertical leg from height 0 to 3, a route starting on it at height 1 keeps its
        // start, while one starting above it at height 5 is moved to 1.5.
        start = piece->ContainsPoint(first) ? first : Midpoint(*piece);
    } else {
        return ConnectionSolvingError::NoSolution;
    }
    s.coords.front() = start;
    // When the start lies in the plane, so does the whole way from it to the foot, and the
    // inserted node stays in the plane at whatever fraction is chosen.
    const Vector foot = plane.ProjectToPlane(s.coords[1]);
    s.InsertSegmentAfterNode(0, start + PlacementFactor(projection) * (foot - start),
                             solution.crossSections.front());
    if (!HasValidBegConnection(s, connection) || !CanBeVaildRefLine(s)) {
        return ConnectionSolvingError::NoSolution;
    }
    return s;
}

RoutingElementEndConnectionSolver::SolutionResult RoutingElementEndConnectionSolver::SolveEndConnectionPlanar(
    const RouteSolverSolution& solution, const SolverContext& context, const Geometry::Plane3D& plane,
    ConnectionProjection projection) const {
    const RouteConnection& connection = *context.GetEndConnection();
    RouteSolverSolution s = solution;
    const auto last = static_cast<unsigned>(solution.coords.size() - 1);
    const RouteGeneration::ConnectionProjection onConnection = ProjectInPlan(connection, s.coords[last]);
    Vector end;
    if (const QZ::Optional<Vector> point = AsPoint(onConnection)) {
        end = *point;
    } else if (const auto* piece = std::get_if<Geometry::Sector3D>(&onConnection)) {
        // Unlike the begin, the end of a route over a vertical leg always goes to the leg's middle.
        end = Midpoint(*piece);
    } else {
        return ConnectionSolvingError::NoSolution;
    }
    s.coords[last] = end;
    // Taken from the neighbour, which moving the end has not touched.
    const Vector foot = plane.ProjectToPlane(s.coords[last - 1]);
    // The fraction counts from the connection towards the foot: with the end at (0, 0, 0) and the
    // foot at (4, 0, 0), Full inserts (4, 0, 0) and Half (2, 0, 0).
    s.InsertSegmentAfterNode(last - 1, end + PlacementFactor(projection) * (foot - end),
                             solution.crossSections.back());
    // The second-to-last coordinate is now the inserted node, so this asks whether the connection
    // accepts the new end segment.
    if (!HasValidEndConnection(s, connection) || !CanBeVaildRefLine(s)) {
        return ConnectionSolvingError::NoSolution;
    }
    return s;
}

QZ::Optional<Geometry::Vector3<double>> RoutingElementEndConnectionSolver::ProjectFollowingCoordToConnection(
    const Geometry::Vector3<double>& coordinate, const Geometry::Vector3<double>& followingCoordinate,
    const RouteConnection& connection, ConnectionProjection projection) const {
    const QZ::Optional<Vector> onConnection = AsPoint(ProjectInPlan(connection, coordinate));
    if (!onConnection) {
        return std::nullopt;
    }
    // Held in a local for the rest of the method, because `direction` below is a reference into
    // it.
    const ConnectionConstraint constraint = connection.GetConnectionConstraint();
    if (!constraint || !std::holds_alternative<VectorConstraint>(*constraint)) {
        return std::nullopt;
    }
    const Vector& direction = std::get<VectorConstraint>(*constraint).GetDirectionVector();
    const QZ::Optional<Geometry::Line3D> line =
        Geometry::Line3D::CreateFromPoints(*onConnection, *onConnection + direction, DirectionLineTolerance);
    // A zero direction vector would make both points coincide and leave no line to project onto.
    if (!line) {
        return std::nullopt;
    }
    // With the connection at the origin, direction (1, 0, 0) and the neighbour at (4, 3, 0), Full
    // gives (4, 0, 0), Half (2, 0, 0) and Short (0.8, 0, 0). Short ignores the neighbour: for one
    // at (-4, 3, 0) the first two fall on the negative side and Short still follows the direction.
    // The callers then ask the connection whether it accepts the point.
    switch (projection) {
        case ConnectionProjection::Full: return line->ProjectPoint(followingCoordinate);
        case ConnectionProjection::Half:
            return *onConnection + 0.5 * (line->ProjectPoint(followingCoordinate) - *onConnection);
        case ConnectionProjection::Short:
            return *onConnection + ShortPlacementDistance * line->GetDirection();
    }
    return std::nullopt;
}

bool RoutingElementEndConnectionSolver::CanBeVaildRefLine(const RouteSolverSolution& solution) const {
    // Two coordinates have no inner node to turn at. Returning here also keeps the subtraction
    // below from wrapping around for an empty route.
    if (solution.coords.size() < 3) {
        return true;
    }
    const RouteCalculation::CoordRefLineAdapter refLine(solution.coords);
    const auto lastNode = static_cast<unsigned>(solution.coords.size() - 1);
    for (unsigned node = 1; node < lastNode; ++node) {
        // Every node between two segments of length counts, a full reversal too: it lies on one line with
        // its neighbours and so needs no bend, yet no fitting can make it.
        if (refLine.IsZeroLengthSegment(node - 1) || refLine.IsZeroLengthSegment(node)) {
            continue;
        }
        // A right angle (about 1.571) passes and a full reversal (about 3.142) fails; a turn of
        // exactly the limit is still allowed.
        if (refLine.CalculateTurningAngle(node) > MaxTurningAngle) {
            return false;
        }
    }
    return true;
}

bool RoutingElementEndConnectionSolver::HasValidBegConnection(const RouteSolverSolution& solution,
                                                              const RouteConnection& connection) const {
    // Tests the neighbour of the end and not the end itself, so it says nothing about whether
    // coords[0] lies on the connection. A route too short to have a neighbour is not valid.
    return solution.coords.size() >= 2 && connection.IsConnectableFromPoint(solution.coords[1]);
}

bool RoutingElementEndConnectionSolver::HasValidEndConnection(const RouteSolverSolution& solution,
                                                              const RouteConnection& connection) const {
    // The size test comes first, since the index below would wrap around for a route of fewer than
    // two coordinates.
    return solution.coords.size() >= 2 &&
           connection.IsConnectableFromPoint(solution.coords[solution.coords.size() - 2]);
}

}  // namespace MEPElem::Solver
