#pragma once

#include "Foundation/Containers.hpp"
#include "Foundation/ErrorCode.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "RouteGenerator/RouteConnection.hpp"

namespace ODB {
class IdSpace;
}

namespace MEPElem {
class MEPPort;
class RoutingElement;
class RoutingNode;
class RoutingSegment;
}  // namespace MEPElem

/// What the host's tools do once a run or an element has been placed or edited.
namespace Workbench {

/// Gives the current settings of the duct, pipe and cable-carrier tee tools their stock parts, from which tee
/// forming makes tees (SetUpRunSettings does the same for its own domain). BadParameter when the set lacks a
/// part or a tool has no settings.
QZ::ErrorCode SetUpTeeTools(const LM::LibrarySet& set);

/// The routing tool's last step when a run is drawn to a port, or to a node or a segment of another run:
/// joins the run's end node to it and generates again every run that the join touched (the run, or what it
/// merged into, the other run and a run split off it). The refusal of the join is returned as it is, and
/// then nothing is generated again.
MEPElem::RouteGeneration::ConnectResult ConnectRunToPort(const ODB::Ref<MEPElem::RoutingNode>& endNode,
                                                         const ODB::Ref<MEPElem::MEPPort>& port);
MEPElem::RouteGeneration::ConnectResult ConnectRunToNode(const ODB::Ref<MEPElem::RoutingNode>& endNode,
                                                         const ODB::Ref<MEPElem::RoutingNode>& node);
MEPElem::RouteGeneration::ConnectResult ConnectRunToSegment(const ODB::Ref<MEPElem::RoutingNode>& endNode,
                                                            const ODB::Ref<MEPElem::RoutingSegment>& segment);

/// The nodes at which an edit may have changed connections, and the runs it changed.
struct EditedRuns {
    QZ::Array<ODB::Ref<MEPElem::RoutingNode>> endNodes;
    QZ::Array<ODB::Ref<MEPElem::RoutingElement>> runs;
};

/// After an edit: re-evaluates the connection at every end node given (dropping ports that no longer fit,
/// re-attaching or dissolving tees), then generates every run touched again: those given, those that end at
/// the given nodes afterwards and those that the dissolving merged or split off. Deleted ones are skipped.
void RefreshAfterEdit(const EditedRuns& edited, const ODB::IdSpace& idSpace);

/// The delete tool for a run: first lets go of the tees at the run's ends, whose ports then hold plain
/// sections, so that a tee loses the run instead of going with it; then deletes the run and refreshes the
/// connections at those tees (RefreshAfterEdit), which dissolves them and rejoins their mains.
void DeleteRun(const ODB::Ref<MEPElem::RoutingElement>& run, const ODB::IdSpace& idSpace);

}  // namespace Workbench
