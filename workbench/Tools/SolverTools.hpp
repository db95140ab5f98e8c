#pragma once

#include "Foundation/Containers.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "RouteGenerator/RouteConnection.hpp"
#include "RouteGenerator/RouteSolver.hpp"

namespace MEPElem {
class MEPPort;
class RoutingElement;
}  // namespace MEPElem

/// What the routing tool does when a run is drawn between two connections: it proposes ways to join the run
/// to them, and applies the one the user picks.
namespace Workbench {

/// Fills the solver with the stock methods in the order in which the tool offers their proposals: the end
/// sections alone, then the sections with the ends bent onto their connections, then the same with the
/// reference-line offsets of anchored routes, then the sections with obliquely twisted legs made round.
void AddStockSolverMethods(MEPElem::Solver::RouteSolver& solver);

/// The run's surroundings as the solver sees them: its supported shapes, its default leg's size table, the
/// anchor of each leg (the default leg's past the last), and the two connections, which stay the caller's.
MEPElem::Solver::SolverContextData SolverContextOf(const ODB::ConstRef<MEPElem::RoutingElement>& run,
                                                   MEPElem::RouteGeneration::RouteConnection* begConnection,
                                                   MEPElem::RouteGeneration::RouteConnection* endConnection);

/// Proposes ways of joining the run to the connections (either may be null for a free end) with the stock
/// methods: the run's own route first, then one group per method from the shortest route. Changes nothing
/// in the model. Empty for a null run.
QZ::Array<MEPElem::Solver::RouteSolverSolution> SolveRun(
    const ODB::ConstRef<MEPElem::RoutingElement>& run,
    MEPElem::RouteGeneration::RouteConnection* begConnection,
    MEPElem::RouteGeneration::RouteConnection* endConnection);

/// The same between two ports.
QZ::Array<MEPElem::Solver::RouteSolverSolution> SolveRunBetweenPorts(
    const ODB::ConstRef<MEPElem::RoutingElement>& run, const ODB::Ref<MEPElem::MEPPort>& begPort,
    const ODB::Ref<MEPElem::MEPPort>& endPort);

/// Writes the solution into the run, joins its first node to the begin port and its last node to the end
/// port (ConnectRunToPort) and generates the run again. The first refusal of a join is returned; the run
/// keeps the solution's route and is generated all the same. BadParameter, changing nothing, for a null run
/// or a solution of fewer than two nodes or without a section for each leg.
MEPElem::RouteGeneration::ConnectResult ApplySolutionBetweenPorts(
    const MEPElem::Solver::RouteSolverSolution& solution, const ODB::Ref<MEPElem::RoutingElement>& run,
    const ODB::Ref<MEPElem::MEPPort>& begPort, const ODB::Ref<MEPElem::MEPPort>& endPort);

}  // namespace Workbench
