#pragma once

#include "RouteGenerator/RouteSolver.hpp"

namespace MEPElem::Solver {

/// Gives the segments at each connected end of a route the section that the connection prefers, snapped to
/// the size table where it is circular. Always proposes exactly one route.
class MEP_API CrossSectionSolver : public RouteSolverMethod {
public:
    CrossSectionSolver() = default;
    CrossSectionSolver(const CrossSectionSolver&) = default;
    CrossSectionSolver& operator=(const CrossSectionSolver&) = default;
    ~CrossSectionSolver() override;

    /// Each end is decided from the initial route; with connections at both ends and more than one segment,
    /// the begin pass leaves the last segment to the end and the end pass the first to the begin, while a
    /// lone segment takes the end's section. Below two coordinates, or without a section for each segment,
    /// the initial route comes back unchanged.
    QZ::Array<RouteSolverSolution> Solve(const RouteSolverSolution& initial,
                                         const SolverContext& context) const override;
};

/// A circular section without a DN key takes the key of the table row closest by diameter, when circular
/// routes are supported and the context has a table with a valid row; anything else comes back unchanged.
MEP_API QZ::Optional<RoutingSegmentCrossSectionData> SnapToSegmentPreference(
    const SolverContext& context, const QZ::Optional<RoutingSegmentCrossSectionData>& section);

/// The section is there, differs from the first (last) segment's, and is not circular without a DN key.
MEP_API bool NeedsBegCrossSection(const RouteSolverSolution& solution,
                                  const QZ::Optional<RoutingSegmentCrossSectionData>& section);
MEP_API bool NeedsEndCrossSection(const RouteSolverSolution& solution,
                                  const QZ::Optional<RoutingSegmentCrossSectionData>& section);

/// Fewer than two sections, or all equal to the first.
MEP_API bool AllCrossSectionsEqual(const RouteSolverSolution& solution);

/// Whether the first (last) segment has exactly the width, height and shape that the begin (end) connection
/// prefers; true when it prefers none. Ask only with sections and the connection present.
MEP_API bool BegCrossSectionCompatilbeWithBegConnection(const RouteSolverSolution& solution,
                                                        const SolverContext& context);
MEP_API bool EndCrossSectionCompatilbeWithEndConnection(const RouteSolverSolution& solution,
                                                        const SolverContext& context);

}  // namespace MEPElem::Solver
