/*
 * Decides whether the end node of a run may be linked to one port, and links it. TryConnectToNode
 * relies on IsConnectableToNode, which picks a position test by the kind of element that owns the
 * port, then checks the direction in which the run leaves, and last its domain and system. The
 * tests share the port reference and the target location derived from it, and they change nothing;
 * only the final link does.
 */
#include "RouteGenerator/PortConnection.hpp"

#include "FlexibleSegment/FlexibleSegment.hpp"
#include "Foundation/Report.hpp"
#include "MEPElement/MEPElement.hpp"
#include "Port/MEPPort.hpp"
#include "RouteGenerator/RouteConnectionPlan.hpp"
#include "RouteGenerator/RouteTolerances.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "TakeOff/TakeOff.hpp"
#include "Tee/Tee.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem::RouteGeneration {

using Vector = Geometry::Vector3<double>;

namespace {

/// Two unit vectors closer than this (squared distance) point the same way.
constexpr double SameDirectionSqrTolerance = 1.0000000000000002e-10;
/// A run needs a neighbour of its end node to come from somewhere.
constexpr UInt32 MinimumNodeCount = 2;
/// A direction vector shorter than this has no direction; metres.
constexpr Geometry::DistanceTolerance DirectionTolerance{1e-12};

}  // namespace

PortConnection::PortConnection(const ODB::Ref<MEPPort>& port) : portToConnect(port) {}
PortConnection::PortConnection(const PortConnection& other) = default;
PortConnection& PortConnection::operator=(const PortConnection& other) = default;
PortConnection::~PortConnection() = default;

// All checks run before the link is made, so a refused node leaves the run and the port as they
// were. Success carries an empty id, failure an error code.
ConnectResult PortConnection::TryConnectToNode(const ODB::Ref<RoutingNode>& node) {
    if (!IsConnectableToNode(node)) {
        return QZ::ErrorCode::BadParameter;
    }
    RoutingElement::ConnectEndNodeToPort(node, portToConnect);
    return QZ::Optional<ODB::Id>{};
}

bool PortConnection::IsConnectableToNode(const ODB::ConstRef<RoutingNode>& node) const {
    if (!QZ::Precondition(!portToConnect.IsNull(), "portToConnect != nullptr") ||
        !QZ::Precondition(!node.IsNull(), "routingNode != nullptr")) {
        return false;
    }
    const ODB::ConstRef<RoutingElement> element = RoutingElement::GetOwnerRoutingElement(node);
    // The node count is tested before any neighbour is looked up, because a run of one node has no
    // direction to compare with the port.
    if (!node->IsEndNode() || !element || element->GetNodeCount() < MinimumNodeCount) {
        return false;
    }
    // The neighbour is the next node inwards: node 1 for node 0, otherwise the one before. In a
    // run of four nodes, end node 3 looks at node 2.
    const UInt32 index = RoutingNode::GetIndex(node);
    const UInt32 neighbourIndex = index == 0 ? 1 : index - 1;
    const VerifyMethod method = GetVerifyMethod();
    switch (method) {
        case VerifyMethod::Position:
            if (!HasValidPosition(node)) {
                return false;
            }
            break;
        case VerifyMethod::Direction:
            if (!HasValidDirection(node)) {
                return false;
            }
            break;
        case VerifyMethod::AlignedPosition:
            if (!HasValidAlignedPosition(node)) {
                return false;
            }
            break;
    }
    Vector neighbour = RoutingElement::GetNode(element, neighbourIndex)->GetPosition();
    // The node was matched with its alignment offset added, so the neighbour gets the same offset.
    // Otherwise the line between them would be skewed against the port's direction.
    if (method == VerifyMethod::AlignedPosition) {
        neighbour = neighbour + GetAlignmentVectorOfEndNode(node);
    }
    if (!IsConnectableFromPoint(neighbour)) {
        return false;
    }
    return CheckDomainAndSystem(element, ODB::ConstRef<MEPPort>(portToConnect));
}

// A null port is an ordinary "no" here, and the short circuit keeps it out of the lookup.
bool PortConnection::IsConnectable() const {
    return portToConnect &&
           !RoutingElement::GetConnectedRoutingElementAtPort(ODB::ConstRef<MEPPort>(portToConnect));
}

bool PortConnection::IsConnectableFromPoint(const Vector& point) const {
    const ConnectionConstraint constraint = GetConnectionConstraint();
    if (!QZ::Precondition(
            constraint.has_value() && std::holds_alternative<VectorConstraint>(*constraint),
            "GetConnectionConstraint ().HasValue () && connectionConstraint->Is<VectorConstraint> ()")) {
        return false;
    }
    // The ray starts at the target location, which for a tee is not the port's own position.
    const Vector offset = point - GetNodeTargetLocation();
    // A point on the target gives no usable direction, so a neighbour that coincides with it is
    // refused.
    if (offset.GetLength() <= LengthTolerance) {
        return false;
    }
    const Vector& direction = std::get<VectorConstraint>(*constraint).GetDirectionVector();
    // Compares directions, not lines: a point behind the port gives opposite unit vectors with a
    // squared distance of 4 and fails. At 10 m out, the point may lie just under 0.1 mm to the
    // side. The port's direction is not normalized here, so it has to have unit length already.
    return (NormalizeOrXAxis(offset) - direction).GetLengthSqr() < SameDirectionSqrTolerance;
}

bool PortConnection::IsConnectableRoute(const ODB::ConstRef<RoutingElement>& /*element*/) const {
    return true;
}

bool PortConnection::IsConnectableDomainAndSystem(const ODB::ConstRef<RoutingElement>& element) const {
    return CheckDomainAndSystem(element, ODB::ConstRef<MEPPort>(portToConnect));
}

// The plan point only selects the connection; the result is the full 3D target, so the height
// comes from the port or tee. A null port gives the empty result.
ConnectionProjection PortConnection::ProjectToConnection(const Geometry::Point2<double>& planPoint) const {
    if (!portToConnect) {
        return Geometry::EmptyIntersection3D{};
    }
    const Vector target = GetNodeTargetLocation();
    if (IsOnPointInPlan(target, planPoint)) {
        return target;
    }
    return Geometry::EmptyIntersection3D{};
}

bool PortConnection::IsDirectionalConnection() const {
    return true;
}

// Whenever a value is returned it is a VectorConstraint, which IsConnectableFromPoint and
// HasValidDirection require before they unpack it.
ConnectionConstraint PortConnection::GetConnectionConstraint() const {
    if (!QZ::Precondition(!portToConnect.IsNull(), "portToConnect != nullptr")) {
        return std::nullopt;
    }
    return VectorConstraint(portToConnect->GetDirectionVector(), portToConnect->GetWidthVector());
}

QZ::Optional<RoutingSegmentCrossSectionData> PortConnection::GetPreferredCrossSection() const {
    if (!portToConnect) {
        return std::nullopt;
    }
    return RoutingSegmentCrossSectionData(ODB::ConstRef<MEPPort>(portToConnect));
}

// This is the port's own position even on a tee, unlike the target location that nodes are matched
// against.
QZ::Array<Vector> PortConnection::GetPosition() const {
    if (!portToConnect) {
        return {};
    }
    return {portToConnect->GetPosition()};
}

PortConnection::VerifyMethod PortConnection::GetVerifyMethod() const {
    if (!QZ::Precondition(!portToConnect.IsNull(), "portToConnect != nullptr")) {
        return VerifyMethod::Position;
    }
    const ODB::ConstRef<MEPElement> element = ODB::ConstRef<MEPPort>(portToConnect)->GetMEPElement();
    // A take-off's outlet accepts a node anywhere along its direction.
    if (ODB::IsType<TakeOff>(element)) {
        return VerifyMethod::Direction;
    }
    // A flexible segment's port lies on the run's centre line, which the alignment moves off the nodes.
    if (IsFlexibleSegment(element)) {
        return VerifyMethod::AlignedPosition;
    }
    return VerifyMethod::Position;
}

// Dereferences the port unchecked, so callers have to rule out a null port first. Every port of
// the same tee shares one target, the zoom origin.
Vector PortConnection::GetNodeTargetLocation() const {
    const ODB::ConstRef<MEPElement> element = ODB::ConstRef<MEPPort>(portToConnect)->GetMEPElement();
    if (IsTee(element)) {
        return ODB::StaticCast<const Tee>(element)->GetZoomOrigin();
    }
    return portToConnect->GetPosition();
}

bool PortConnection::HasValidPosition(const ODB::ConstRef<RoutingNode>& node) const {
    if (!QZ::Precondition(!node.IsNull(), "routingNode != nullptr")) {
        return false;
    }
    // Both sides are squared lengths, which saves the square root.
    return (node->GetPosition() - GetNodeTargetLocation()).GetLengthSqr() < ZeroLengthSqrTolerance;
}

bool PortConnection::HasValidDirection(const ODB::ConstRef<RoutingNode>& node) const {
    if (!QZ::Precondition(!node.IsNull(), "routingNode != nullptr") ||
        !QZ::Precondition(!portToConnect.IsNull(), "portToConnect != nullptr")) {
        return false;
    }
    const ConnectionConstraint constraint = GetConnectionConstraint();
    if (!QZ::Precondition(
            constraint.has_value() && std::holds_alternative<VectorConstraint>(*constraint),
            "GetConnectionConstraint ().HasValue () && connectionConstraint->Is<VectorConstraint> ()")) {
        return false;
    }
    const QZ::Optional<Vector> direction =
        TryNormalize(std::get<VectorConstraint>(*constraint).GetDirectionVector(), DirectionTolerance);
    // A direction too short to normalize defines no line, so no node can match it.
    if (!direction) {
        return false;
    }
    // The line runs both ways from the port, so the node itself may lie behind it; the side is
    // settled by the neighbour test in IsConnectableToNode. For a port at the origin facing +X, a
    // node at x = -2 passes here, and a neighbour at x = 3 is then accepted while one at x = -5 is
    // refused.
    const Geometry::Line3D line(portToConnect->GetPosition(),
                                Geometry::UnitVector3D(*direction, DirectionTolerance));
    return line.ContainsPoint(node->GetPosition());
}

bool PortConnection::HasValidAlignedPosition(const ODB::ConstRef<RoutingNode>& node) const {
    if (!QZ::Precondition(!node.IsNull(), "routingNode != nullptr")) {
        return false;
    }
    // The offset moves the node onto the run's centre line before the comparison; a node that sits
    // exactly on the port therefore fails when its alignment offset is not zero.
    return (node->GetPosition() + GetAlignmentVectorOfEndNode(node) - GetNodeTargetLocation())
               .GetLengthSqr() < ZeroLengthSqrTolerance;
}

}  // namespace MEPElem::RouteGeneration
