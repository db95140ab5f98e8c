#pragma once

#include "Foundation/Containers.hpp"
#include "Foundation/ErrorCode.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "RouteGenerator/RouteConnection.hpp"

namespace ODB {
class IdSpace;
}

namespace MEPElem {
class MEPPort;
class RoutingElement;
class RoutingNode;
}  // namespace MEPElem

/// What the host's tools do once a run or an element has been placed or edited.
namespace Workbench {

/// Placing an element at a clicked port only snaps it there; this then links the two ports. BadParameter
/// for a null port, one port twice, or a port that is already linked to another.
QZ::ErrorCode ConnectPorts(const ODB::Ref<MEPElem::MEPPort>& placed,
                           const ODB::Ref<MEPElem::MEPPort>& clicked);

/// Joins a run's end node to the target (a port, or a node or segment of another run) and refreshes every
/// run that the join touched: the run itself (or what it merged into), the target's run and a run split
/// off it. The target's refusal is returned as it is.
MEPElem::RouteGeneration::ConnectResult ConnectRunEnd(const ODB::Ref<MEPElem::RoutingNode>& endNode,
                                                      MEPElem::RouteGeneration::RouteConnection& target);

/// The nodes at which an edit may have changed connections, and the runs it changed.
struct EditedRuns {
    QZ::Array<ODB::Ref<MEPElem::RoutingNode>> endNodes;
    QZ::Array<ODB::Ref<MEPElem::RoutingElement>> runs;
};

/// After an edit: re-evaluates the connection at every end node given (dropping ports that no longer fit,
/// re-attaching or dissolving tees), then generates every run touched again: those given, those that end at
/// the given nodes afterwards and those that the dissolving merged or split off. Deleted ones are skipped.
void RefreshAfterEdit(const EditedRuns& edited, const ODB::IdSpace& idSpace);

}  // namespace Workbench
