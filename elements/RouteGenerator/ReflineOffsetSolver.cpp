/*
 * Gives the segments of a route sideways and vertical offsets, starting at one connected end and
 * walking inwards until a turn stops them. Solve picks the end, moves the node next to it onto the
 * connection's axis and then runs one walk for x and one for y. The move has to come first,
 * because the walks test the solution's current coordinates. Offsets are stored by segment index
 * in reflineOffsets, and no coordinate but the aligned one changes.
 */
#include "RouteGenerator/ReflineOffsetSolver.hpp"

#include <variant>

#include "Foundation/Report.hpp"
#include "Geometry/Angles.hpp"
#include "Geometry/Line3D.hpp"
#include "Geometry/Plane3D.hpp"
#include "Geometry/UnitVector3D.hpp"
#include "RouteGenerator/CoordRefLineAdapter.hpp"
#include "RouteGenerator/CrossSectionSolver.hpp"
#include "RouteGenerator/RouteConnection.hpp"

namespace MEPElem::Solver {

namespace {

/// A direction shorter than this gives no line to align with.
constexpr Geometry::DistanceTolerance LineDirectionTolerance{1e-12};

QZ::Optional<RouteGeneration::VectorConstraint> GetVectorConstraint(
    const RouteGeneration::RouteConnection& connection) {
    const RouteGeneration::ConnectionConstraint constraint = connection.GetConnectionConstraint();
    if (!constraint.has_value()) {
        return {};
    }
    // Another alternative in the variant counts as no direction, like no constraint at all. The
    // result is a copy because constraint is local.
    if (const auto* vector = std::get_if<RouteGeneration::VectorConstraint>(&*constraint)) {
        return *vector;
    }
    return {};
}

bool HasVectorConstraint(const RouteGeneration::RouteConnection& connection) {
    return GetVectorConstraint(connection).has_value();
}

/// Moves coords[moved] onto the line through coords[through] along the connection's direction.
void AlignWithConnection(RouteSolverSolution& solution, const RouteGeneration::RouteConnection& connection,
                         std::size_t through, std::size_t moved) {
    const auto constraint = GetVectorConstraint(connection);
    if (!constraint.has_value()) {
        return;
    }
    const auto direction =
        Geometry::UnitVector3D::Create(constraint->GetDirectionVector(), LineDirectionTolerance);
    if (!direction.has_value()) {
        return;
    }
    const Geometry::Line3D axis(solution.coords[through], *direction);
    // A node already on the axis keeps its exact coordinates. Otherwise, with an axis through (0,
    // 0, 0) along (1, 0, 0), a node at (5, 1, 0) moves to (5, 0, 0).
    if (!axis.ContainsPoint(solution.coords[moved])) {
        solution.coords[moved] = axis.ProjectPoint(solution.coords[moved]);
    }
}

bool IsEndSegment(std::size_t segmentCount, unsigned segmentIndex, bool fromEnd) {
    return fromEnd ? segmentIndex + 1 == segmentCount : segmentIndex == 0;
}

/// The plane of the direction and height vectors of segment i's neighbour towards the treated end, and the
/// far end of segment i seen from that end.
struct NeighbourPlane {
    // Empty when the three points span no plane; NeedsXOffset then answers false and NeedsYOffset
    // true.
    QZ::Optional<Geometry::Plane3D> plane;
    Geometry::Vector3<double> farEnd;
    unsigned neighbour = 0;
};

NeighbourPlane GetNeighbourPlane(const RouteCalculation::CoordRefLineAdapter& adapter,
                                 const QZ::Array<Geometry::Vector3<double>>& coords, unsigned segmentIndex,
                                 bool fromEnd) {
    NeighbourPlane result;
    // The caller must rule out the end segment first, since it has no such neighbour and the index
    // would wrap or run past the last segment.
    result.neighbour = fromEnd ? segmentIndex + 1 : segmentIndex - 1;
    const Geometry::Vector3<double>& origin = coords[result.neighbour];
    result.plane =
        Geometry::Plane3D::CreateFromPoints(origin, origin + adapter.GetHeightVector(result.neighbour),
                                            origin + adapter.GetDirectionVector(result.neighbour));
    // The node shared with the neighbour lies in the plane already, so this other end decides for
    // the whole segment. From the begin, segment 1 has neighbour 0 and far end coords[2].
    result.farEnd = fromEnd ? coords[segmentIndex] : coords[segmentIndex + 1];
    return result;
}

void OffsetSegments(RouteSolverSolution& solution, const SolverContext& context,
                    const RouteGeneration::RouteConnection& connection, bool fromEnd) {
    const auto section = connection.GetPreferredCrossSection();
    if (!section.has_value()) {
        return;
    }
    const double halfWidth = section->GetWidth() / 2.0;
    const double halfHeight = section->GetHeight() / 2.0;
    const auto segmentCount = static_cast<unsigned>(solution.coords.size() - 1);
    // From the begin i runs 0, 1, ...; from the end it runs down from the last segment.
    const auto segmentAt = [&](unsigned step) { return fromEnd ? segmentCount - 1 - step : step; };
    // The bound must be tested before segmentAt(step), which from the end would wrap once step
    // reaches segmentCount. The walk stops at the first segment that fails, even if a later one
    // would pass.
    for (unsigned step = 0; step < segmentCount && NeedsXOffset(solution.coords, segmentAt(step), fromEnd);
         ++step) {
        SetXOffset(solution, segmentAt(step), halfWidth, context);
    }
    // A walk of its own, because the two offsets stop at different turns: when a level run turns
    // sideways x ends and y goes on, and when it turns straight up it is the other way round.
    for (unsigned step = 0; step < segmentCount && NeedsYOffset(solution.coords, segmentAt(step), fromEnd);
         ++step) {
        SetYOffset(solution, segmentAt(step), halfHeight, context);
    }
}

Geometry::Vector2<double>& GetOffsetEntry(RouteSolverSolution& solution, unsigned segmentIndex) {
    // Put runs only for an absent key, so the x set by the first walk survives when the second one
    // asks for the same segment to set y.
    if (!solution.reflineOffsets.ContainsKey(segmentIndex)) {
        solution.reflineOffsets.Put(segmentIndex, {});
    }
    return *solution.reflineOffsets.Find(segmentIndex);
}

}  // namespace

ReflineOffsetSolver::~ReflineOffsetSolver() = default;

QZ::Array<RouteSolverSolution> ReflineOffsetSolver::Solve(const RouteSolverSolution& initial,
                                                          const SolverContext& context) const {
    const std::size_t coordCount = initial.coords.size();
    if (coordCount < 2 || initial.crossSections.size() < coordCount - 1) {
        return {};
    }
    RouteSolverSolution solution = initial;
    const auto lastSegment = static_cast<unsigned>(coordCount - 2);
    // Only the anchor of the end segment decides whether this end is treated; the other anchors
    // are read later, segment by segment.
    if (context.HasBegConnection() && context.GetSegmentAlignment(0) != XQElem::Anchor::Center &&
        HasVectorConstraint(*context.GetBegConnection()) &&
        BegCrossSectionCompatilbeWithBegConnection(initial, context)) {
        AlignSecondCoordWithBegConnection(solution, context);
        OffsetSegmentsFromBegin(solution, context);
    } else if (context.HasEndConnection() &&
               context.GetSegmentAlignment(lastSegment) != XQElem::Anchor::Center &&
               HasVectorConstraint(*context.GetEndConnection()) &&
               EndCrossSectionCompatilbeWithEndConnection(initial, context)) {
        AlignSecondLastCoordWithEndConnection(solution, context);
        OffsetSegmentsFromEnd(solution, context);
    }
    // Holds an unchanged copy of initial when neither end qualifies.
    return {solution};
}

bool NeedsXOffset(const QZ::Array<Geometry::Vector3<double>>& coords, unsigned segmentIndex, bool fromEnd) {
    // An empty array counts as 0 segments instead of a wrapped number, so every index fails the
    // precondition.
    const std::size_t segmentCount = coords.empty() ? 0 : coords.size() - 1;
    if (!QZ::Precondition(segmentIndex < segmentCount, "segmentIndex < segmentCount")) {
        return false;
    }
    if (IsEndSegment(segmentCount, segmentIndex, fromEnd)) {
        return true;
    }
    const RouteCalculation::CoordRefLineAdapter adapter(coords);
    const NeighbourPlane neighbour = GetNeighbourPlane(adapter, coords, segmentIndex, fromEnd);
    // After a neighbour from (0, 0, 0) to (4, 0, 0), whose height is (0, 0, 1), the plane is y =
    // 0. A far end at (4, 0, 3) lies in it and keeps the offset; one at (4, 3, 0) does not.
    return neighbour.plane.has_value() && neighbour.plane->ContainsPoint(neighbour.farEnd);
}

bool NeedsYOffset(const QZ::Array<Geometry::Vector3<double>>& coords, unsigned segmentIndex, bool fromEnd) {
    const std::size_t segmentCount = coords.empty() ? 0 : coords.size() - 1;
    if (!QZ::Precondition(segmentIndex < segmentCount, "segmentIndex < segmentCount")) {
        return false;
    }
    if (IsEndSegment(segmentCount, segmentIndex, fromEnd)) {
        return true;
    }
    const RouteCalculation::CoordRefLineAdapter adapter(coords);
    const NeighbourPlane neighbour = GetNeighbourPlane(adapter, coords, segmentIndex, fromEnd);
    if (!neighbour.plane.has_value() || !neighbour.plane->ContainsPoint(neighbour.farEnd)) {
        return true;
    }
    const Geometry::Vector3<double>& origin = coords[neighbour.neighbour];
    const auto neighbourLine = Geometry::Line3D::CreateFromPoints(
        origin, origin + adapter.GetDirectionVector(neighbour.neighbour), LineDirectionTolerance);
    const auto segmentLine = Geometry::Line3D::CreateFromPoints(
        coords[segmentIndex], coords[segmentIndex] + adapter.GetDirectionVector(segmentIndex),
        LineDirectionTolerance);
    // Within the plane only a straight continuation keeps the height offset. Rising from (4, 0, 0)
    // to (4, 0, 3) after a run along x compares (0, 0, 1) with (1, 0, 0), so the answer is false.
    return neighbourLine.has_value() && segmentLine.has_value() &&
           Geometry::AreParallel(neighbourLine->GetDirection(), segmentLine->GetDirection());
}

void OffsetSegmentsFromBegin(RouteSolverSolution& solution, const SolverContext& context) {
    if (!QZ::Precondition(solution.coords.size() >= 2, "solution.coords.GetSize () >= 2") ||
        !context.HasBegConnection()) {
        return;
    }
    OffsetSegments(solution, context, *context.GetBegConnection(), false);
}

void OffsetSegmentsFromEnd(RouteSolverSolution& solution, const SolverContext& context) {
    if (!QZ::Precondition(solution.coords.size() >= 2, "solution.coords.GetSize () >= 2") ||
        !context.HasEndConnection()) {
        return;
    }
    OffsetSegments(solution, context, *context.GetEndConnection(), true);
}

void SetXOffset(RouteSolverSolution& solution, unsigned segmentIndex, double value,
                const SolverContext& context) {
    const XQElem::Anchor anchor = context.GetSegmentAlignment(segmentIndex);
    Geometry::Vector2<double>& offset = GetOffsetEntry(solution, segmentIndex);
    if (!XQElem::IsValidAnchor(anchor)) {
        return;
    }
    // The factor is -1 for an anchor on the left edge, +1 on the right.
    const Int32 factor = XQElem::GetAnchorFactors(anchor).x;
    if (factor != 0) {
        // Assigned, not added, so a repeated call gives the same offset. With value 150 a left
        // anchor gives 150 and a right one -150.
        offset.x = -factor * value;
    }
}

void SetYOffset(RouteSolverSolution& solution, unsigned segmentIndex, double value,
                const SolverContext& context) {
    const XQElem::Anchor anchor = context.GetSegmentAlignment(segmentIndex);
    Geometry::Vector2<double>& offset = GetOffsetEntry(solution, segmentIndex);
    if (!XQElem::IsValidAnchor(anchor)) {
        return;
    }
    // The factor is -1 for an anchor on the bottom edge, +1 on the top.
    const Int32 factor = XQElem::GetAnchorFactors(anchor).y;
    if (factor != 0) {
        // Only y is written: with value 50 an anchor on the top edge turns (150, 0) into (150,
        // -50).
        offset.y = -factor * value;
    }
}

void AlignSecondCoordWithBegConnection(RouteSolverSolution& solution, const SolverContext& context) {
    if (solution.coords.size() < 2 || !context.HasBegConnection()) {
        return;
    }
    // Here coordinate 1 is also the node at the end connection, and moving it could pull the route
    // off that connection.
    if (solution.coords.size() == 2 && context.HasEndConnection()) {
        return;
    }
    AlignWithConnection(solution, *context.GetBegConnection(), 0, 1);
}

void AlignSecondLastCoordWithEndConnection(RouteSolverSolution& solution, const SolverContext& context) {
    if (solution.coords.size() < 2 || !context.HasEndConnection()) {
        return;
    }
    const std::size_t last = solution.coords.size() - 1;
    // The axis runs through the last coordinate, which stays fixed while the one before it moves.
    AlignWithConnection(solution, *context.GetEndConnection(), last, last - 1);
}

}  // namespace MEPElem::Solver
