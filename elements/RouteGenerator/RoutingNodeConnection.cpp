/*
 * Lets a node of one run act as the target for joining another run, and answers the questions
 * asked before the join. TryConnectToNode looks at which of the two nodes are run ends and then
 * either merges the runs or hands over to the tee branch. The query methods read the held node
 * without changing it and treat a null node as offering nothing to connect to.
 */
#include "RouteGenerator/RoutingNodeConnection.hpp"

#include "Port/MEPPort.hpp"
#include "RouteGenerator/RouteConnectionPlan.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"

namespace MEPElem::RouteGeneration {

using Vector = Geometry::Vector3<double>;

RoutingNodeConnection::RoutingNodeConnection(const ODB::Ref<RoutingNode>& node) : routingNode(node) {}
RoutingNodeConnection::RoutingNodeConnection(const RoutingNodeConnection& other) = default;
RoutingNodeConnection& RoutingNodeConnection::operator=(const RoutingNodeConnection& other) = default;
RoutingNodeConnection::~RoutingNodeConnection() = default;

ConnectResult RoutingNodeConnection::TryConnectToNode(const ODB::Ref<RoutingNode>& node) {
    // This check has to come first, because both nodes are dereferenced right after it; a null
    // node on either side is expected to be rejected here.
    if (!IsConnectableToNode(node)) {
        return QZ::ErrorCode::BadParameter;
    }
    const bool givenIsEnd = node->IsEndNode();
    const bool ownIsEnd = routingNode->IsEndNode();
    if (givenIsEnd && ownIsEnd) {
        const ODB::Ref<RoutingElement> element = RoutingElement::GetOwnerRoutingElement(node);
        // The run of the given node takes in the run of the held node, and any result other than 0
        // counts as failure.
        if (element->MergeWith(RoutingElement::GetOwnerRoutingElement(routingNode)) != 0) {
            return QZ::ErrorCode::BadParameter;
        }
        // Success with an empty id means that no run was split off; the tee branch is the one that
        // can return an id.
        return QZ::Optional<ODB::Id>{};
    }
    if (givenIsEnd != ownIsEnd) {
        return ConnectRoutingElementEndNodeWithInBetweenNode(node);
    }
    // Reached when both nodes are inner nodes, for which there is neither a merge nor a tee.
    return QZ::ErrorCode::BadParameter;
}

bool RoutingNodeConnection::IsConnectableToNode(const ODB::ConstRef<RoutingNode>& node) const {
    return AreNodesConnectable(node, routingNode);
}

bool RoutingNodeConnection::IsConnectable() const {
    if (!routingNode) {
        return false;
    }
    const ODB::Ref<RoutingElement> element = RoutingElement::GetOwnerRoutingElement(routingNode);
    // A node without a run has no ends that could be occupied, so it is free.
    if (!element) {
        return true;
    }
    const ODB::Ref<MEPPort> beginPort = RoutingElement::GetConnectedPortAtRoutingElementBegin(element);
    const ODB::Ref<MEPPort> endPort = RoutingElement::GetConnectedPortAtRoutingElementEnd(element);
    const bool attachedAtBegin =
        beginPort && RoutingElement::GetConnectedNodeAtPort(beginPort) == routingNode;
    const bool attachedAtEnd = endPort && RoutingElement::GetConnectedNodeAtPort(endPort) == routingNode;
    // The ports are compared with this very node, so a run attached at its begin still offers its
    // end node.
    return !attachedAtBegin && !attachedAtEnd;
}

bool RoutingNodeConnection::IsConnectableFromPoint(const Vector& /*point*/) const {
    return true;
}

bool RoutingNodeConnection::IsConnectableRoute(const ODB::ConstRef<RoutingElement>& element) const {
    // A run cannot be joined to itself, so the run that owns the held node is turned down.
    return routingNode &&
           element != RoutingElement::GetOwnerRoutingElement(ODB::ConstRef<RoutingNode>(routingNode));
}

bool RoutingNodeConnection::IsConnectableDomainAndSystem(const ODB::ConstRef<RoutingElement>& element) const {
    return routingNode && CheckDomainAndSystem(element, RoutingElement::GetOwnerRoutingElement(
                                                            ODB::ConstRef<RoutingNode>(routingNode)));
}

ConnectionProjection RoutingNodeConnection::ProjectToConnection(
    const Geometry::Point2<double>& planPoint) const {
    // The given point has no height, so a hit returns the node's full 3D position and a miss an
    // empty intersection.
    if (routingNode && IsOnPointInPlan(routingNode->GetPosition(), planPoint)) {
        return routingNode->GetPosition();
    }
    return Geometry::EmptyIntersection3D{};
}

bool RoutingNodeConnection::IsDirectionalConnection() const {
    return false;
}

ConnectionConstraint RoutingNodeConnection::GetConnectionConstraint() const {
    return std::nullopt;
}

QZ::Optional<RoutingSegmentCrossSectionData> RoutingNodeConnection::GetPreferredCrossSection() const {
    return std::nullopt;
}

QZ::Array<Vector> RoutingNodeConnection::GetPosition() const {
    if (!routingNode) {
        return {};
    }
    return {routingNode->GetPosition()};
}

}  // namespace MEPElem::RouteGeneration
