#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Geometry/Vector3.hpp"
#include "RouteGenerator/RouteSolver.hpp"

namespace MEPElem::RouteGeneration {
class RouteConnection;
}

namespace MEPElem::Solver {

/// A rectangular segment cannot turn about its own axis. Where a segment's width vector would meet a
/// directional connection or a bend at an oblique angle, proposes the same route with that segment made
/// circular (sizes and DN key kept), provided the route may be circular at all; otherwise the route
/// unchanged. One solution, except for a route of fewer than two coordinates or fewer sections than
/// segments: none.
class MEP_API RouteTwistOutSolver : public RouteSolverMethod {
public:
    RouteTwistOutSolver() = default;
    RouteTwistOutSolver(const RouteTwistOutSolver&) = default;
    RouteTwistOutSolver& operator=(const RouteTwistOutSolver&) = default;
    ~RouteTwistOutSolver() override;

    QZ::Array<RouteSolverSolution> Solve(const RouteSolverSolution& initial,
                                         const SolverContext& context) const override;
};

/// Neither parallel (cross product within 1e-5 per component and 1e-10 squared) nor square (dot product
/// within 1e-5).
MEP_API bool IsOblique(const Geometry::Vector3<double>& a, const Geometry::Vector3<double>& b);

/// A directional connection with a vector constraint whose width vector is oblique to the given one.
MEP_API bool ConnectionNeedsTwist(const RouteGeneration::RouteConnection& connection,
                                  const Geometry::Vector3<double>& widthVector);

}  // namespace MEPElem::Solver
