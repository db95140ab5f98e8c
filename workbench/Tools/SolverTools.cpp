/*
 * Computes possible routes for a run and puts a chosen one into effect. SolveRunBetweenPorts wraps
 * the ports as connections for SolveRun, which loads a fresh solver with the stock methods,
 * describes the run in a context and returns the solutions found. Solving takes the run as a const
 * reference; ApplySolutionBetweenPorts is the step that writes to it, then joins its ends and
 * generates its parts.
 */
#include "Tools/SolverTools.hpp"

#include "Port/MEPPort.hpp"
#include "RouteGenerator/CombinedRouteSolverMethod.hpp"
#include "RouteGenerator/CrossSectionSolver.hpp"
#include "RouteGenerator/PortConnection.hpp"
#include "RouteGenerator/ReflineOffsetSolver.hpp"
#include "RouteGenerator/RouteTwistOutSolver.hpp"
#include "RouteGenerator/RoutingElementEndConnectionSolver.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Tools/EditTools.hpp"
#include "Tools/RunTools.hpp"

namespace Workbench {

using MEPElem::RoutingElement;
using MEPElem::RoutingSegment;
using MEPElem::RouteGeneration::ConnectResult;
using MEPElem::RouteGeneration::RouteConnection;
using namespace MEPElem::Solver;

namespace {

/// The sections first, so that every later method works on a route whose end legs have their sizes, then
/// the ends bent onto their connections, then the given method, if any.
QZ::Owner<RouteSolverMethod> AfterSectionsAndEnds(QZ::Owner<RouteSolverMethod> method) {
    auto combined = std::make_unique<CombinedRouteSolverMethod>();
    combined->AddMethod(std::make_unique<CrossSectionSolver>());
    combined->AddMethod(std::make_unique<RoutingElementEndConnectionSolver>());
    if (method != nullptr) {
        combined->AddMethod(std::move(method));
    }
    return combined;
}

}  // namespace

void AddStockSolverMethods(RouteSolver& solver) {
    // The first method sizes sections alone. Each of the three chains after it gets section and
    // end solvers of its own, because ownership moves into the chain and nothing is shared between
    // them.
    solver.AddMethod(std::make_unique<CrossSectionSolver>());
    solver.AddMethod(AfterSectionsAndEnds(nullptr));
    solver.AddMethod(AfterSectionsAndEnds(std::make_unique<ReflineOffsetSolver>()));
    solver.AddMethod(AfterSectionsAndEnds(std::make_unique<RouteTwistOutSolver>()));
}

SolverContextData SolverContextOf(const ODB::ConstRef<RoutingElement>& run, RouteConnection* begConnection,
                                  RouteConnection* endConnection) {
    SolverContextData data;
    data.begConnection = begConnection;
    data.endConnection = endConnection;
    // Even without a run the context carries the connections; the fields read from a run keep
    // their initial values.
    if (run.IsNull()) {
        return data;
    }
    data.supportedShapes = run->GetSupportedShapes();
    const ODB::ConstRef<RoutingSegment> defaults = RoutingElement::GetDefaultRoutingSegment(run);
    if (!defaults.IsNull()) {
        data.segmentPreferenceTable = RoutingSegment::GetPreferenceTable(defaults);
        data.defaultSegmentAlignment = defaults->GetAnchor();
    }
    // One alignment is added per segment, in order, so index i in the list belongs to segment i.
    for (UInt32 i = 0; i < run->GetSegmentCount(); ++i) {
        data.segmentAlignments.push_back(RoutingElement::GetSegment(run, i)->GetAnchor());
    }
    return data;
}

QZ::Array<RouteSolverSolution> SolveRun(const ODB::ConstRef<RoutingElement>& run,
                                        RouteConnection* begConnection, RouteConnection* endConnection) {
    if (run.IsNull()) {
        return {};
    }
    RouteSolver solver;
    AddStockSolverMethods(solver);
    solver.Solve(RouteSolverSolution(run), SolverContext(SolverContextOf(run, begConnection, endConnection)));
    // The solutions are a member of a local object, which a return would copy without the explicit
    // move.
    return std::move(solver.solutions);
}

QZ::Array<RouteSolverSolution> SolveRunBetweenPorts(const ODB::ConstRef<RoutingElement>& run,
                                                    const ODB::Ref<MEPElem::MEPPort>& begPort,
                                                    const ODB::Ref<MEPElem::MEPPort>& endPort) {
    // The solver gets the addresses of these two objects, so they must live until SolveRun has
    // returned. A null port is passed on as a null connection, which leaves that end without one.
    MEPElem::RouteGeneration::PortConnection beg(begPort);
    MEPElem::RouteGeneration::PortConnection end(endPort);
    return SolveRun(run, begPort.IsNull() ? nullptr : &beg, endPort.IsNull() ? nullptr : &end);
}

ConnectResult ApplySolutionBetweenPorts(const RouteSolverSolution& solution,
                                        const ODB::Ref<RoutingElement>& run,
                                        const ODB::Ref<MEPElem::MEPPort>& begPort,
                                        const ODB::Ref<MEPElem::MEPPort>& endPort) {
    // A route of 3 points needs at least 2 sections: with 1 section, 1 + 1 < 3 refuses it. Surplus
    // sections are accepted.
    if (run.IsNull() || solution.coords.size() < 2 ||
        solution.crossSections.size() + 1 < solution.coords.size()) {
        return QZ::ErrorCode::BadParameter;
    }
    solution.ApplyToRoutingElement(run);
    QZ::Optional<ConnectResult> refused;
    // The end nodes are fetched after the solution has been applied, so they are those of the run
    // as it stands then.
    const std::pair<ODB::Ref<MEPElem::RoutingNode>, ODB::Ref<MEPElem::MEPPort>> joins[] = {
        {RoutingElement::GetFirstNode(run), begPort}, {RoutingElement::GetLastNode(run), endPort}};
    for (const auto& [node, port] : joins) {
        if (port.IsNull()) {
            continue;
        }
        const ConnectResult joined = ConnectRunToPort(node, port);
        // The first refusal is kept and the other end is still tried. If both ends refuse, the one
        // from the beginning is returned.
        if (joined.IsErr() && !refused.has_value()) {
            refused = joined;
        }
    }
    // A refused join generates nothing and a null port is skipped, so the applied route needs this
    // call to get its parts in those cases too.
    RefreshRun(run);
    return refused.has_value() ? *refused : ConnectResult(QZ::Optional<ODB::Id>{});
}

}  // namespace Workbench
