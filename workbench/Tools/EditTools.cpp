/*
 * Joins runs to ports, nodes or segments, deletes runs, and brings everything around such an edit
 * up to date. Each join function wraps its target and passes it to ConnectAndRefresh; that
 * function, RefreshAfterEdit and DeleteRun all end in RefreshRuns. The affected runs are collected
 * both before and after links change, because either state alone can miss a neighbour. RefreshRuns
 * then works in a fixed order: tees, take-offs, and last the runs themselves. SetUpTeeTools stands
 * apart and fills the tee tools' defaults from the stock library.
 */
#include "Tools/EditTools.hpp"

#include <algorithm>

#include "CableCarrierTee/CableCarrierTee.hpp"
#include "DuctTee/DuctTee.hpp"
#include "ElementDatabase/IElemDatabase.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PipeTee/PipeTee.hpp"
#include "Port/MEPPort.hpp"
#include "RouteGenerator/ConnectionUpdate.hpp"
#include "RouteGenerator/PortConnection.hpp"
#include "RouteGenerator/RouteTolerances.hpp"
#include "RouteGenerator/Routing.hpp"
#include "RouteGenerator/RoutingNodeConnection.hpp"
#include "RouteGenerator/RoutingSegmentConnection.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "TakeOff/TakeOff.hpp"
#include "Tee/Tee.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/RunTools.hpp"

namespace Workbench {

using MEPElem::RoutingElement;
using MEPElem::RoutingNode;
using MEPElem::RouteGeneration::ConnectResult;

namespace {

using RunList = QZ::Array<ODB::Ref<RoutingElement>>;

// Keeps the list free of nulls and duplicates, so callers can pass whatever a lookup returned and
// each run is generated once per refresh.
void AddRun(RunList& runs, const ODB::Ref<RoutingElement>& run) {
    if (run && std::find(runs.begin(), runs.end(), run) == runs.end()) {
        runs.push_back(run);
    }
}

/// The tee that owns the port; null for no port or a port of another element.
ODB::Ref<MEPElem::Tee> TeeAtPort(const ODB::Ref<MEPElem::MEPPort>& port) {
    return port ? MEPElem::AsTeeRef(ODB::Ref<EDB::GeneralElem>(port->GetMEPElement())) : nullptr;
}

/// The node's run and, when the node ends at a tee, the runs at the tee's ports.
void AddRunsAtNode(RunList& runs, const ODB::Ref<RoutingNode>& node) {
    if (!node) {
        return;
    }
    AddRun(runs, RoutingElement::GetOwnerRoutingElement(node));
    const ODB::Ref<MEPElem::Tee> tee = TeeAtPort(RoutingElement::GetConnectedPortAtNode(node));
    if (!tee) {
        return;
    }
    for (const ODB::Ref<MEPElem::MEPPort>& teePort :
         MEPElem::MEPElement::GetPorts(ODB::Ref<MEPElem::MEPElement>(tee))) {
        // The node's own run turns up again at its tee port; AddRun ignores the repeat.
        AddRun(runs, RoutingElement::GetConnectedRoutingElementAtPort(teePort));
    }
}

/// Lets go of the links of the element's ports to ports that they no longer meet after an edit moved the
/// element (placing at a run's end links the end part itself, and a take-off moves with its duct): what was
/// linked stays where it was placed.
void ReleaseLinksApart(const ODB::Ref<MEPElem::MEPElement>& element) {
    using MEPElem::RouteGeneration::LengthTolerance;
    for (const ODB::Ref<MEPElem::MEPPort>& port : MEPElem::MEPElement::GetPorts(element)) {
        const ODB::Ref<MEPElem::MEPPort> other = MEPElem::MEPPort::GetConnectedPort(port);
        // Ports meet when their positions coincide and their outward directions are opposite, so
        // that the directions add up to zero. Two ports at one point facing (1, 0, 0) and (0, 1,
        // 0) add up to a length of 1.41 and are parted.
        if (!other ||
            ((port->GetPosition() - other->GetPosition()).GetLength() <= LengthTolerance &&
             (port->GetDirectionVector() + other->GetDirectionVector()).GetLength() <= LengthTolerance)) {
            continue;
        }
        MEPElem::MEPPort::Disconnect(port);
        // Both sides lose the link, so both owners are updated. The other port was fetched before
        // the disconnect, since afterwards it could not be reached through this one.
        for (const ODB::Ref<MEPElem::MEPPort>& end : {port, other}) {
            if (const ODB::Ref<MEPElem::MEPElement> owner = end->GetMEPElement()) {
                MEPElem::MEPElement::UpdateDerivedDataInSymb(owner);
            }
        }
    }
}

/// Writes the duct's size and axes into every take-off in a hole of the run, and places its ports again.
void RefreshTakeOffs(const ODB::Ref<RoutingElement>& run) {
    for (const ODB::Ref<MEPElem::RoutingSegment>& segment : RoutingElement::GetSegments(run)) {
        for (const ODB::Ref<MEPElem::RoutingHole>& hole : MEPElem::RoutingSegment::GetHoles(segment)) {
            const ODB::Ref<MEPElem::MEPElement> element = MEPElem::RoutingSplitPoint::GetConnectedMEPElement(
                ODB::Ref<MEPElem::RoutingSplitPoint>(hole));
            if (ODB::IsType<MEPElem::TakeOff>(element)) {
                MEPElem::MEPElement::UpdateDerivedDataInSymb(element);
                // A new duct size shifts the take-off's ports: with the stock script, a duct
                // widened from 0.4 to 0.6 moves them 0.1 outward on its width side. Links are
                // therefore checked right after the update.
                ReleaseLinksApart(element);
            }
        }
    }
}

/// Brings the tees at the runs' ends and the take-offs on them up to date with the runs, then generates the
/// runs again.
void RefreshRuns(const RunList& runs) {
    QZ::Array<ODB::Ref<MEPElem::Tee>> tees;
    for (const ODB::Ref<RoutingElement>& run : runs) {
        if (!run) {
            continue;
        }
        for (const ODB::Ref<MEPElem::MEPPort>& port :
             {RoutingElement::GetConnectedPortAtRoutingElementBegin(run),
              RoutingElement::GetConnectedPortAtRoutingElementEnd(run)}) {
            const ODB::Ref<MEPElem::Tee> tee = TeeAtPort(port);
            // Several runs can end at one tee, and a run can have the same tee at both ends; it is
            // still updated once.
            if (tee && std::find(tees.begin(), tees.end(), tee) == tees.end()) {
                tees.push_back(tee);
            }
        }
    }
    for (const ODB::Ref<MEPElem::Tee>& tee : tees) {
        MEPElem::Tee::UpdateAssociativePorts(tee);
        MEPElem::MEPElement::UpdateDerivedDataInSymb(tee);
    }
    // A loop of its own, so that every take-off is placed before the first run is generated. A
    // take-off in one listed run may be where another one ends.
    for (const ODB::Ref<RoutingElement>& run : runs) {
        if (run) {
            RefreshTakeOffs(run);
        }
    }
    for (const ODB::Ref<RoutingElement>& run : runs) {
        if (run) {
            MEPElem::RouteGeneration::UpdateRoutingElement(run);
            // The parts are listed after the run is generated, because generating can move them
            // away from what they were linked to. PartsAlong hands out const references, while
            // releasing a link changes the part.
            for (const ODB::ConstRef<MEPElem::MEPElement>& part : PartsAlong(run)) {
                ReleaseLinksApart(ODB::ConstCast(part));
            }
        }
    }
}

/// Makes the join, then generates again the runs that were there before it and those that it left.
ConnectResult ConnectAndRefresh(const ODB::Ref<RoutingNode>& endNode,
                                MEPElem::RouteGeneration::RouteConnection& target, RunList runs) {
    // Noted before the join, because afterwards the node can belong to another run and its former
    // one could not be found through it.
    AddRun(runs, endNode ? RoutingElement::GetOwnerRoutingElement(endNode) : nullptr);
    const ConnectResult result = target.TryConnectToNode(endNode);
    // After a failed join nothing is refreshed, and the caller gets the error as it came.
    if (result.IsErr()) {
        return result;
    }
    // Asked again after the join, when the node's new owner and a tee it now ends at can be found.
    AddRunsAtNode(runs, endNode);
    const QZ::Optional<ODB::Id>& madeId = result.Unwrap();
    if (madeId && !madeId->IsNull() && endNode) {
        if (EDB::IElemDatabase* database = endNode->GetDatabase(); database != nullptr) {
            // The join may report an element that is not a run; the cast then gives null, which
            // AddRun drops.
            AddRun(runs, ODB::DynamicCast<RoutingElement>(database->GetIdSpace()->Find(*madeId)));
        }
    }
    RefreshRuns(runs);
    return result;
}

}  // namespace

QZ::ErrorCode SetUpTeeTools(const LM::LibrarySet& set) {
    const std::pair<EDB::Tool, StockPart> tools[] = {
        {MEPElem::GetDuctTeeTool(), StockPart::DuctTee},
        {MEPElem::GetPipeTeeTool(), StockPart::PipeTee},
        {MEPElem::GetCableCarrierTeeTool(), StockPart::CableCarrierTee}};
    for (const auto& [tool, part] : tools) {
        // A missing default and one of another type both come out as null here, and both end in
        // BadParameter.
        auto* settings =
            dynamic_cast<MEPElem::MEPElementDefault*>(EDB::ToolRegistry::GetCurrentDefault(tool));
        // Stops at the first failure; tools handled earlier in the list keep the settings they
        // were given.
        if (settings == nullptr || QZ::Failed(SetUpToolSettings(*settings, part, set))) {
            return QZ::ErrorCode::BadParameter;
        }
    }
    return QZ::ErrorCode::NoError;
}

ConnectResult ConnectRunToPort(const ODB::Ref<RoutingNode>& endNode, const ODB::Ref<MEPElem::MEPPort>& port) {
    MEPElem::RouteGeneration::PortConnection target(port);
    // A port has no run of its own to note beforehand, so the list starts empty; runs at the
    // port's tee are found after the join.
    return ConnectAndRefresh(endNode, target, {});
}

ConnectResult ConnectRunToNode(const ODB::Ref<RoutingNode>& endNode, const ODB::Ref<RoutingNode>& node) {
    MEPElem::RouteGeneration::RoutingNodeConnection target(node);
    RunList runs;
    // The target's run has to be noted before the join, as the node may have another owner
    // afterwards. A null node adds nothing.
    AddRun(runs, node ? RoutingElement::GetOwnerRoutingElement(node) : nullptr);
    return ConnectAndRefresh(endNode, target, runs);
}

ConnectResult ConnectRunToSegment(const ODB::Ref<RoutingNode>& endNode,
                                  const ODB::Ref<MEPElem::RoutingSegment>& segment) {
    MEPElem::RouteGeneration::RoutingSegmentConnection target(segment);
    RunList runs;
    // As with a node, the segment's run is looked up while the segment still belongs to it.
    AddRun(runs, segment ? RoutingElement::GetOwnerRoutingElement(segment) : nullptr);
    return ConnectAndRefresh(endNode, target, runs);
}

void RefreshAfterEdit(const EditedRuns& edited, const ODB::IdSpace& idSpace) {
    RunList runs;
    for (const ODB::Ref<RoutingElement>& run : edited.runs) {
        AddRun(runs, run);
    }
    // This loop finishes before any connection is updated, because updating one node can change
    // the links at another.
    for (const ODB::Ref<RoutingNode>& node : edited.endNodes) {
        AddRunsAtNode(runs, node);
    }
    for (const ODB::Ref<RoutingNode>& node : edited.endNodes) {
        if (node) {
            MEPElem::RouteGeneration::UpdateConnectionAtNode(node, idSpace);
        }
    }
    // The second pass picks up runs that became neighbours through the updates; those already
    // listed are not added again.
    for (const ODB::Ref<RoutingNode>& node : edited.endNodes) {
        AddRunsAtNode(runs, node);
    }
    RefreshRuns(runs);
}

void DeleteRun(const ODB::Ref<RoutingElement>& run, const ODB::IdSpace& idSpace) {
    if (!run) {
        return;
    }
    EditedRuns edited;
    // Both end ports are fetched before the loop body runs, so disconnecting the first does not
    // affect which port is found at the other end.
    for (const ODB::Ref<MEPElem::MEPPort>& port :
         {RoutingElement::GetConnectedPortAtRoutingElementBegin(run),
          RoutingElement::GetConnectedPortAtRoutingElementEnd(run)}) {
        const ODB::Ref<MEPElem::Tee> tee = TeeAtPort(port);
        if (!tee) {
            continue;
        }
        // Disconnecting comes first: the nodes below are found through the tee ports' links, so
        // the deleted run's node at this port is no longer among them.
        RoutingElement::DisconnectConnectedPort(port);
        MEPElem::Tee::UpdateAssociativePorts(tee);
        for (const ODB::Ref<MEPElem::MEPPort>& teePort :
             MEPElem::MEPElement::GetPorts(ODB::Ref<MEPElem::MEPElement>(tee))) {
            if (const ODB::Ref<RoutingNode> node = RoutingElement::GetConnectedNodeAtPort(teePort)) {
                edited.endNodes.push_back(node);
            }
        }
    }
    run.Delete();
    // Runs after the deletion, so the neighbours are generated without the run. With no tee at
    // either end, the list is empty and nothing is refreshed.
    RefreshAfterEdit(edited, idSpace);
}

}  // namespace Workbench
