/*
 * Joins the end of one run to the inside of another run's segment and answers the questions asked
 * before such a join. TryConnectToNode checks the node, splits the segment's run at the node's
 * position and leaves the tee, and the undoing of the split if the tee fails, to FormTeeAtSplit.
 * The other methods read the model without changing it. The planes from GetConnectionConstraint
 * are what IsConnectableFromPoint tests a point against when the segment is rectangular.
 */
#include "RouteGenerator/RoutingSegmentConnection.hpp"

#include "Connector/ConnectorEnums.hpp"
#include "RouteGenerator/RouteTolerances.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "RouteGenerator/RoutingElementsAroundTee.hpp"
#include "RouteGenerator/TeeForming.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"

namespace MEPElem::RouteGeneration {

using Vector = Geometry::Vector3<double>;

RoutingSegmentConnection::RoutingSegmentConnection(const ODB::Ref<RoutingSegment>& segment)
    : routingSegment(segment) {}
RoutingSegmentConnection::RoutingSegmentConnection(const RoutingSegmentConnection& other) = default;
RoutingSegmentConnection& RoutingSegmentConnection::operator=(const RoutingSegmentConnection& other) =
    default;
RoutingSegmentConnection::~RoutingSegmentConnection() = default;

ConnectResult RoutingSegmentConnection::TryConnectToNode(const ODB::Ref<RoutingNode>& node) {
    // The connectability check comes first because it also covers a null node, which the second
    // operand would dereference. Nothing has been changed in the model up to here.
    if (!IsConnectableToNode(node) || !node->IsEndNode()) {
        return QZ::ErrorCode::BadParameter;
    }
    const Vector position = node->GetPosition();
    const ODB::Ref<RoutingElement> main = RoutingElement::GetOwnerRoutingElement(routingSegment);
    // From here on the model is changed: main keeps one part of the run and splitOff holds the
    // other. A null splitOff is dealt with in FormTeeAtSplit.
    const ODB::Ref<RoutingElement> splitOff = RoutingElement::SplitRoutingElementAtCoord(main, position);
    // The split falls inside a leg, where the run had no node. The flag makes an undo remove the
    // node that the split put there, not just merge the two runs.
    constexpr bool splitNodeAdded = true;
    return FormTeeAtSplit(
        RoutingElementsAroundTee(main, splitOff, RoutingElement::GetOwnerRoutingElement(node), position),
        main, splitOff, splitNodeAdded);
}

bool RoutingSegmentConnection::IsConnectableToNode(const ODB::ConstRef<RoutingNode>& node) const {
    // The null tests stand first, since the operands after them dereference both references.
    if (!node || !routingSegment || node->IsDefaultSubElement() || routingSegment->IsDefaultSubElement() ||
        !node->IsEndNode() || !RoutingSegment::IsPointOnSegment(routingSegment, node->GetPosition())) {
        return false;
    }
    const ODB::ConstRef<RoutingElement> nodeElement = RoutingElement::GetOwnerRoutingElement(node);
    const ODB::ConstRef<RoutingElement> segmentElement =
        RoutingElement::GetOwnerRoutingElement(ODB::ConstRef<RoutingSegment>(routingSegment));
    // A run cannot branch off itself: the split needs a main run and the arriving node needs a
    // different one.
    if (nodeElement == segmentElement) {
        return false;
    }
    return CheckDomainAndSystem(nodeElement, segmentElement);
}

bool RoutingSegmentConnection::IsConnectable() const {
    return static_cast<bool>(routingSegment);
}

bool RoutingSegmentConnection::IsConnectableFromPoint(const Vector& point) const {
    if (!IsDirectionalConnection()) {
        return true;
    }
    const ConnectionConstraint constraint = GetConnectionConstraint();
    if (!constraint || !std::holds_alternative<PlaneConstraint>(*constraint)) {
        return false;
    }
    // One matching plane is enough. With begin (0, 0, 0), direction X and width Y the planes are z
    // = 0 and y = 0, so (2, 3, 0) is accepted and (2, 3, 1) is refused. An empty list of planes
    // refuses every point.
    for (const Geometry::Plane3D& plane : std::get<PlaneConstraint>(*constraint)) {
        if (plane.ContainsPoint(point)) {
            return true;
        }
    }
    return false;
}

bool RoutingSegmentConnection::IsConnectableRoute(const ODB::ConstRef<RoutingElement>& element) const {
    return routingSegment &&
           element != RoutingElement::GetOwnerRoutingElement(ODB::ConstRef<RoutingSegment>(routingSegment));
}

bool RoutingSegmentConnection::IsConnectableDomainAndSystem(
    const ODB::ConstRef<RoutingElement>& element) const {
    return routingSegment &&
           CheckDomainAndSystem(element, RoutingElement::GetOwnerRoutingElement(
                                             ODB::ConstRef<RoutingSegment>(routingSegment)));
}

ConnectionProjection RoutingSegmentConnection::ProjectToConnection(
    const Geometry::Point2<double>& planPoint) const {
    if (!routingSegment) {
        return Geometry::EmptyIntersection3D{};
    }
    // The segment is taken between its node positions, without the alignment offset. For a segment
    // from (0, 0, 3) to (4, 0, 3), plan point (1, 0) gives (1, 0, 3), while (1, 1) misses it.
    const Geometry::Sector3D sector(RoutingElement::GetBeginNodeOfSegment(routingSegment)->GetPosition(),
                                    RoutingElement::GetEndNodeOfSegment(routingSegment)->GetPosition());
    const Geometry::Line3D vertical({planPoint.x, planPoint.y, 0.0},
                                    Geometry::UnitVector3D({0.0, 0.0, 1.0}, LineTolerance));
    return Geometry::Intersect(sector, vertical);
}

bool RoutingSegmentConnection::IsDirectionalConnection() const {
    return routingSegment && routingSegment->GetCrossSectionShape() == ConnectorShape::Rectangular;
}

// Only a null segment gives nullopt. The cross section's shape is not looked at here; callers that
// care ask IsDirectionalConnection first, as IsConnectableFromPoint does.
ConnectionConstraint RoutingSegmentConnection::GetConnectionConstraint() const {
    if (!routingSegment) {
        return std::nullopt;
    }
    const ODB::ConstRef<RoutingSegment> segment = routingSegment;
    const RouteCalculation::RoutingElementRefLineAdapter refLine(
        RoutingElement::GetOwnerRoutingElement(segment));
    const UInt32 index = RoutingSegment::GetIndex(segment);
    const Vector direction = refLine.GetDirectionVector(index);
    const Vector width = refLine.GetWidthVector(index);
    const Vector begin = RoutingElement::GetBeginNodeOfSegment(segment)->GetPosition();
    PlaneConstraint planes;
    // The cross product of direction and width stands in for the height vector. Each plane is laid
    // through three points, which span none if they are collinear; that plane is then skipped.
    for (const Vector& across : {width, Geometry::Cross(direction, width)}) {
        if (const auto plane =
                Geometry::Plane3D::CreateFromPoints(begin, begin + direction, begin + across)) {
            planes.push_back(*plane);
        }
    }
    return planes;
}

// This kind of connection states no preference, whatever the segment's own cross section is.
QZ::Optional<RoutingSegmentCrossSectionData> RoutingSegmentConnection::GetPreferredCrossSection() const {
    return std::nullopt;
}

// Begin node first, then end node; empty for a null segment.
QZ::Array<Vector> RoutingSegmentConnection::GetPosition() const {
    if (!routingSegment) {
        return {};
    }
    return {RoutingElement::GetBeginNodeOfSegment(routingSegment)->GetPosition(),
            RoutingElement::GetEndNodeOfSegment(routingSegment)->GetPosition()};
}

}  // namespace MEPElem::RouteGeneration
