/*
 * Repairs the connection at a routing node: an ordinary element is disconnected when its port does
 * not fit the node, while a tee is reattached to its runs or removed and the loose nodes joined.
 * UpdateConnectionAtNode chooses the path, and the feature toggle selects either UpdateTeeAtNode
 * and CollectJoinableNodesAtTee or RemoveTeeAndJoin and JoinRoutesAtDissolvedTee. Both ways of
 * joining end in JoinThreeNodes, which tries pairs through JoinNodes. Nodes have to be gathered
 * before a tee is deleted, because they are found through its ports.
 */
#include "RouteGenerator/ConnectionUpdate.hpp"

#include "FeatureToggle/ReleaseToggle.hpp"
#include "Foundation/Report.hpp"
#include "Kernel/KernelInterface.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "Port/MEPPort.hpp"
#include "RouteGenerator/PortConnection.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "RouteGenerator/RoutingElementsAroundTee.hpp"
#include "RouteGenerator/RoutingNodeConnection.hpp"
#include "RouteGenerator/TeeForming.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Tee/Tee.hpp"

namespace MEPElem::RouteGeneration {

using Vector = Geometry::Vector3<double>;

namespace {

/// The nodes a tee leaves: first main, second main, branch.
constexpr UInt32 JoinableNodeCount = 3;

/// The object of the same id in the id space, when it is of the expected class; null when the id space
/// holds no such id. An object of another class there is reported.
template <class T>
ODB::Ref<T> ResolveInIdSpace(const ODB::ConstRef<ODB::Object>& object, const ODB::IdSpace& idSpace) {
    // A null object and one with a null id count as not found.
    if (!object || object->GetId().IsNull()) {
        return nullptr;
    }
    const ODB::Ref<ODB::Object> found = idSpace.Find(object->GetId());
    if (!found) {
        return nullptr;
    }
    ODB::Ref<T> typed = ODB::DynamicCast<T>(found);
    QZ::Assert(!typed.IsNull(), "IsCompatible (resolved object, expected class)");
    return typed;
}

/// The host's answer whether the run may be changed now.
bool MayChange(const ODB::ConstRef<RoutingElement>& element) {
    return DeprecatedDontUse::GetInterface()->IsModifiable(element);
}

/// The runs at the element's ports 0, 1 and 2, resolved in the id space, classified at the position.
RoutingElementsAroundTee ClassifyResolvedRuns(const ODB::Ref<MEPElement>& element, const Vector& position,
                                              const ODB::IdSpace& idSpace) {
    const auto runAt = [&](UInt32 index) -> ODB::ConstRef<RoutingElement> {
        // An element with fewer than three ports gives null runs for the missing ones, so
        // RoutingElementsAroundTee receives three arguments in any case.
        if (index >= element->GetPortCount()) {
            return nullptr;
        }
        return ResolveInIdSpace<RoutingElement>(
            RoutingElement::GetConnectedRoutingElementAtPort(MEPElement::GetPort(element, index)), idSpace);
    };
    return RoutingElementsAroundTee(runAt(0), runAt(1), runAt(2), position);
}

TeeNodeList NodesAtPorts(const ODB::Ref<MEPElement>& element) {
    TeeNodeList nodes;
    for (const ODB::Ref<MEPPort>& port : MEPElement::GetPorts(element)) {
        nodes.push_back(RoutingElement::GetConnectedNodeAtPort(port));
    }
    return nodes;
}

}  // namespace

bool IsUpdate1FeatureEnabled() {
    static const FeatureToggle::ReleaseToggle toggle("DRN_VQ28_Update1_FeatureToggle",
                                                     FeatureToggle::ToggleDefaultStatus::Enabled);
    return FeatureToggle::IsToggleEnabled(toggle);
}

void UpdateConnectionAtNode(const ODB::Ref<RoutingNode>& node, const ODB::IdSpace& idSpace) {
    const ODB::Ref<MEPPort> port = RoutingElement::GetConnectedPortAtNode(node);
    if (!port) {
        return;
    }
    const ODB::Ref<MEPElement> element = port->GetMEPElement();
    if (!IsTee(element)) {
        if (!PortConnection(port).IsConnectableToNode(node)) {
            RoutingElement::DisconnectConnectedPort(port);
        }
        return;
    }
    // Null when the tee is not in the id space. Then `element` still gives the ports from which
    // the loose nodes are found.
    const ODB::Ref<Tee> tee = ResolveInIdSpace<Tee>(element, idSpace);
    const Vector position = node->GetPosition();
    if (IsUpdate1FeatureEnabled()) {
        if (tee) {
            UpdateTeeAtNode(tee, position, idSpace);
        } else if (element) {
            const TeeNodeList nodes = CollectJoinableNodesAtTee(element, position, idSpace);
            if (!nodes.empty()) {
                JoinThreeNodes(nodes);
            }
        }
        return;
    }
    if (tee) {
        const RoutingElementsAroundTee record(tee, position);
        if (record.IsValid()) {
            AttachTeeToRoutingElements(record, tee);
        } else {
            RemoveTeeAndJoin(tee);
        }
    } else if (element) {
        JoinRoutesAtDissolvedTee(element, position, idSpace);
    }
}

bool JoinNodes(const ODB::Ref<RoutingNode>& a, const ODB::Ref<RoutingNode>& b) {
    if (!a || !b) {
        return false;
    }
    // Both owners are asked before anything is altered, so one locked run leaves both untouched.
    if (!MayChange(RoutingElement::GetOwnerRoutingElement(a)) ||
        !MayChange(RoutingElement::GetOwnerRoutingElement(b))) {
        return false;
    }
    RoutingNodeConnection connection(a);
    if (AreNodesConnectable(b, a)) {
        connection.TryConnectToNode(b);
    }
    // The outcome is read from the references: joining two nodes makes one of them null, so two
    // live ones mean that nothing was joined.
    if (a && b) {
        return false;
    }
    const ODB::Ref<RoutingNode>& survivor = a ? a : b;
    // The surviving node may now sit in the middle of a straight run between similar segments,
    // where it marks no change; it is then merged with the node after it.
    if (IsUpdate1FeatureEnabled() && survivor && IsRemovableInLineNode(survivor)) {
        const ODB::Ref<RoutingElement> element = RoutingElement::GetOwnerRoutingElement(survivor);
        element->MergeNodes(RoutingNode::GetNextNode(survivor), survivor);
    }
    return true;
}

void JoinThreeNodes(const TeeNodeList& nodes) {
    if (nodes.size() < JoinableNodeCount) {
        return;
    }
    // Stops at the first pair that joins. With node 1 missing, 0-1 and 1-2 both fail on null and
    // 2-0 is tried, so the two remaining nodes can still meet. At most one pair joins, and a third
    // node is left out.
    if (!JoinNodes(nodes[0], nodes[1]) && !JoinNodes(nodes[1], nodes[2])) {
        JoinNodes(nodes[2], nodes[0]);
    }
}

bool IsRemovableInLineNode(const ODB::ConstRef<RoutingNode>& node) {
    const ODB::ConstRef<RoutingSegment> incoming = RoutingElement::GetIncomingSegmentOfNode(node);
    const ODB::ConstRef<RoutingSegment> outgoing = RoutingElement::GetOutgoingSegmentOfNode(node);
    // An end node lacks one of the two segments and so is kept, as is a node where unlike segments
    // meet.
    if (!incoming || !outgoing || !RoutingSegment::AreSegmentsSimilar(incoming, outgoing)) {
        return false;
    }
    const RouteCalculation::RoutingElementRefLineAdapter refLine(node);
    return Geometry::Line3D::AreColinear(refLine.GetSegmentLine(RoutingSegment::GetIndex(incoming)),
                                         refLine.GetSegmentLine(RoutingSegment::GetIndex(outgoing)));
}

TeeNodeList CollectJoinableNodesAtTee(const ODB::Ref<MEPElement>& element, const Vector& position,
                                      const ODB::IdSpace& idSpace) {
    // Valid runs around the position need no joining, and an empty list tells the caller so.
    if (!element || ClassifyResolvedRuns(element, position, idSpace).IsValid()) {
        return {};
    }
    TeeNodeList nodes;
    for (const ODB::Ref<MEPPort>& port : MEPElement::GetPorts(element)) {
        const ODB::Ref<RoutingNode> node =
            ResolveInIdSpace<RoutingNode>(RoutingElement::GetConnectedNodeAtPort(port), idSpace);
        if (node && IsUpdate1FeatureEnabled() && !MayChange(RoutingElement::GetOwnerRoutingElement(node))) {
            // One run that may not be changed cancels the join for all, not just for its own node.
            return {};
        }
        // Nulls are added too, so that each index still matches its port and the size can still
        // reach JoinableNodeCount.
        nodes.push_back(node);
    }
    return nodes;
}

void UpdateTeeAtNode(const ODB::Ref<Tee>& tee, const Vector& position, const ODB::IdSpace& idSpace) {
    const RoutingElementsAroundTee record(tee, position);
    if (record.IsValid()) {
        AttachTeeToRoutingElements(record, tee);
        return;
    }
    const TeeNodeList nodes = CollectJoinableNodesAtTee(tee, position, idSpace);
    // The tee goes even when the list is empty, as when one of its runs may not be changed; then
    // nothing is joined.
    tee.Delete();
    if (!nodes.empty()) {
        JoinThreeNodes(nodes);
    }
}

void RemoveTeeAndJoin(const ODB::Ref<Tee>& tee) {
    if (!tee) {
        return;
    }
    const TeeNodeList nodes = NodesAtPorts(tee);
    tee.Delete();
    JoinThreeNodes(nodes);
}

void JoinRoutesAtDissolvedTee(const ODB::Ref<MEPElement>& element, const Vector& position,
                              const ODB::IdSpace& idSpace) {
    if (!element || ClassifyResolvedRuns(element, position, idSpace).IsValid()) {
        return;
    }
    TeeNodeList nodes;
    for (const ODB::Ref<RoutingNode>& node : NodesAtPorts(element)) {
        // A node that is not in the id space becomes null here, and JoinNodes then refuses the
        // pairs that hold it.
        nodes.push_back(ResolveInIdSpace<RoutingNode>(node, idSpace));
    }
    JoinThreeNodes(nodes);
}

}  // namespace MEPElem::RouteGeneration
