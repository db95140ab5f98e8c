#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Geometry/Vector3.hpp"
#include "RouteGenerator/RouteSolver.hpp"

namespace MEPElem::Solver {

/// Where a route starts (or else ends) at a directional connection and its end segment is anchored off the
/// centre, moves the route's next node onto the connection's axis and gives the segments reference-line
/// offsets of half the connection's width and height, signed by each segment's anchor, as far along the
/// route as its turns let the offsets carry over. Only one end is treated, the begin first. Always one
/// solution, except for a route of fewer than two coordinates or fewer sections than segments: none.
class MEP_API ReflineOffsetSolver : public RouteSolverMethod {
public:
    ReflineOffsetSolver() = default;
    ReflineOffsetSolver(const ReflineOffsetSolver&) = default;
    ReflineOffsetSolver& operator=(const ReflineOffsetSolver&) = default;
    ~ReflineOffsetSolver() override;

    QZ::Array<RouteSolverSolution> Solve(const RouteSolverSolution& initial,
                                         const SolverContext& context) const override;
};

/// Whether segment i keeps the width offset of the treated end: the end segment itself does, and any other
/// while its far end lies in the plane of its neighbour's direction and height vectors (the neighbour
/// towards the treated end). The index must be below the segment count.
MEP_API bool NeedsXOffset(const QZ::Array<Geometry::Vector3<double>>& coords, unsigned segmentIndex,
                          bool fromEnd);
/// Whether segment i keeps the height offset: the end segment does, and any other that leaves its
/// neighbour's plane of direction and height, or runs on along the neighbour's line.
MEP_API bool NeedsYOffset(const QZ::Array<Geometry::Vector3<double>>& coords, unsigned segmentIndex,
                          bool fromEnd);

/// Offsets from the first segment on while they carry over, by half the begin connection's preferred width
/// and height; nothing when it prefers no section.
MEP_API void OffsetSegmentsFromBegin(RouteSolverSolution& solution, const SolverContext& context);
/// The same from the last segment backwards, with the end connection.
MEP_API void OffsetSegmentsFromEnd(RouteSolverSolution& solution, const SolverContext& context);

/// Sets the offset across the width of segment i to the value, or to its negative, by the segment's anchor
/// (left: +, right: -, centred across the width: unchanged). The entry is made as (0, 0) when absent.
MEP_API void SetXOffset(RouteSolverSolution& solution, unsigned segmentIndex, double value,
                        const SolverContext& context);
/// The same along the height (bottom: +, top: -, centred along the height: unchanged).
MEP_API void SetYOffset(RouteSolverSolution& solution, unsigned segmentIndex, double value,
                        const SolverContext& context);

/// Moves the second coordinate onto the line through the first along the begin connection's direction
/// vector; nothing for a single-segment route that has an end connection, or a connection without one.
MEP_API void AlignSecondCoordWithBegConnection(RouteSolverSolution& solution, const SolverContext& context);
/// Moves the coordinate before the last onto the line through the last along the end connection's direction.
MEP_API void AlignSecondLastCoordWithEndConnection(RouteSolverSolution& solution,
                                                   const SolverContext& context);

}  // namespace MEPElem::Solver
