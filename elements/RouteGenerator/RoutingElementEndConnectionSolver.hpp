#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/Result.hpp"
#include "Foundation/Types.hpp"
#include "Geometry/Plane3D.hpp"
#include "Geometry/Vector3.hpp"
#include "RouteGenerator/RouteSolver.hpp"

namespace MEPElem::RouteGeneration {
class RouteConnection;
}

namespace MEPElem::Solver {

/// Bends the two ends of a route so that they meet their connections: the end coordinate is moved onto the
/// connection and, where the connection asks for a direction or a plane, a node is inserted so that the end
/// segment leaves the connection as required. Each such node is tried at three places; every variant that
/// the connection accepts and whose bends stay valid is returned, begin variants first, each combined with
/// the end variants it allows.
class MEP_API RoutingElementEndConnectionSolver : public RouteSolverMethod {
public:
    enum class ConnectionSolvingError : Int32 {
        /// No connection at that end, or the route meets it already.
        NothingToSolve = 0,
        NoSolution = 1,
    };

    /// Where the inserted node goes: at the foot of the neighbour on the connection's line or plane, halfway
    /// there, or a fixed short distance from the connection.
    enum class ConnectionProjection : Int32 {
        Full = 0,
        Half = 1,
        Short = 2,
    };

    using SolutionResult = QZ::Result<RouteSolverSolution, ConnectionSolvingError>;
    using SolutionsResult = QZ::Result<QZ::Array<RouteSolverSolution>, ConnectionSolvingError>;

    RoutingElementEndConnectionSolver() = default;
    RoutingElementEndConnectionSolver(const RoutingElementEndConnectionSolver&) = default;
    RoutingElementEndConnectionSolver& operator=(const RoutingElementEndConnectionSolver&) = default;
    ~RoutingElementEndConnectionSolver() override;

    /// Empty without connections, when the begin cannot be met, when neither end needs anything, and for a
    /// route of fewer than two coordinates or fewer sections than segments.
    QZ::Array<RouteSolverSolution> Solve(const RouteSolverSolution& initial,
                                         const SolverContext& context) const override;

private:
    SolutionsResult SolveBeginConnection(const RouteSolverSolution& solution,
                                         const SolverContext& context) const;
    SolutionsResult SolveEndConnection(const RouteSolverSolution& solution,
                                       const SolverContext& context) const;
    /// Either of the two: the variants that join the run's begin (end) to its connection.
    enum class RunEnd : UInt8 { Begin, End };
    SolutionsResult SolveConnectionAt(RunEnd end, const RouteSolverSolution& solution,
                                      const SolverContext& context) const;

    SolutionResult SolveBegConnectionDirectionLess(const RouteSolverSolution& solution,
                                                   const SolverContext& context) const;
    SolutionResult SolveEndConnectionDirectionLess(const RouteSolverSolution& solution,
                                                   const SolverContext& context) const;
    SolutionResult SolveBegConnectionVectored(const RouteSolverSolution& solution,
                                              const SolverContext& context,
                                              ConnectionProjection projection) const;
    SolutionResult SolveEndConnectionVectored(const RouteSolverSolution& solution,
                                              const SolverContext& context,
                                              ConnectionProjection projection) const;
    SolutionResult SolveBegConnectionPlanar(const RouteSolverSolution& solution, const SolverContext& context,
                                            const Geometry::Plane3D& plane,
                                            ConnectionProjection projection) const;
    SolutionResult SolveEndConnectionPlanar(const RouteSolverSolution& solution, const SolverContext& context,
                                            const Geometry::Plane3D& plane,
                                            ConnectionProjection projection) const;

    /// The point on the connection's direction line where the node after `coordinate` goes; nothing when
    /// `coordinate` does not lie on the connection in plan or the connection has no direction.
    QZ::Optional<Geometry::Vector3<double>> ProjectFollowingCoordToConnection(
        const Geometry::Vector3<double>& coordinate, const Geometry::Vector3<double>& followingCoordinate,
        const RouteGeneration::RouteConnection& connection, ConnectionProjection projection) const;

    /// No inner node turns by more than 157.5 degrees, a full reversal included.
    bool CanBeVaildRefLine(const RouteSolverSolution& solution) const;
    bool HasValidBegConnection(const RouteSolverSolution& solution,
                               const RouteGeneration::RouteConnection& connection) const;
    bool HasValidEndConnection(const RouteSolverSolution& solution,
                               const RouteGeneration::RouteConnection& connection) const;
};

}  // namespace MEPElem::Solver
