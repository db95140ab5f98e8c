#pragma once

#include "RouteGenerator/RouteSolver.hpp"

namespace MEPElem::Solver {

/// Chains its methods: each one is applied to every result of the one before it, starting from the initial
/// route; the results are those of the last method. Empty without methods.
class MEP_API CombinedRouteSolverMethod : public RouteSolverMethod {
public:
    CombinedRouteSolverMethod() = default;
    CombinedRouteSolverMethod(const CombinedRouteSolverMethod&) = delete;
    CombinedRouteSolverMethod& operator=(const CombinedRouteSolverMethod&) = delete;
    ~CombinedRouteSolverMethod() override;

    /// Appends a method to the chain; null is refused with a report.
    void AddMethod(QZ::Owner<RouteSolverMethod> method);
    UInt32 GetMethodCount() const;

    QZ::Array<RouteSolverSolution> Solve(const RouteSolverSolution& initial,
                                         const SolverContext& context) const override;

    QZ::Array<QZ::Owner<RouteSolverMethod>> methods;
};

}  // namespace MEPElem::Solver
