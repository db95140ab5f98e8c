/*
 * Runs solver methods in the order they were added, widening or narrowing a set of routes at each
 * step. Solve keeps the current set and replaces it with the joined results of the next method.
 */
#include "RouteGenerator/CombinedRouteSolverMethod.hpp"

#include "Foundation/Report.hpp"

namespace MEPElem::Solver {

CombinedRouteSolverMethod::~CombinedRouteSolverMethod() = default;

void CombinedRouteSolverMethod::AddMethod(QZ::Owner<RouteSolverMethod> method) {
    if (QZ::Precondition(method != nullptr, "method != nullptr")) {
        methods.push_back(std::move(method));
    }
}

UInt32 CombinedRouteSolverMethod::GetMethodCount() const {
    return static_cast<UInt32>(methods.size());
}

QZ::Array<RouteSolverSolution> CombinedRouteSolverMethod::Solve(const RouteSolverSolution& initial,
                                                                const SolverContext& context) const {
    // Without this the unchanged initial route would come back as a solution.
    if (methods.empty()) {
        return {};
    }
    QZ::Array<RouteSolverSolution> current{initial};
    for (const QZ::Owner<RouteSolverMethod>& method : methods) {
        // An empty place in the caller's list is passed over.
        if (!QZ::Precondition(method != nullptr, "method != nullptr")) {
            continue;
        }
        QZ::Array<RouteSolverSolution> next;
        for (const RouteSolverSolution& solution : current) {
            // Results multiply: if the first method finds 3 routes and the second 2 for each, 6
            // remain. A method that finds none leaves nothing for those after it.
            QZ::Array<RouteSolverSolution> found = method->Solve(solution, context);
            next.insert(next.end(), std::make_move_iterator(found.begin()),
                        std::make_move_iterator(found.end()));
        }
        current = std::move(next);
    }
    return current;
}

}  // namespace MEPElem::Solver
