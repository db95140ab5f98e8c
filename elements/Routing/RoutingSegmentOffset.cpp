#include "Geometry/Intersection.hpp"
#include "Geometry/Line3D.hpp"
#include "Geometry/OrthogonalTransformation3D.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Routing/RoutingSplitPoint.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem {

namespace {

/// An offset or a perpendicular of this length or less counts as none; metres.
constexpr double OffsetTolerance = 1e-5;
/// Nodes closer than 1e-12 m are one place; squared.
constexpr double ZeroLengthSqr = 1e-24;

/// The reference line of a segment of its run: through its begin coordinate along its direction.
Geometry::Line3D LineOf(const ODB::ConstRef<RoutingSegment>& segment) {
    return RouteCalculation::RoutingElementRefLineAdapter(segment).GetSegmentLine(
        RoutingSegment::GetIndex(segment));
}

/// The point where the two lines meet; nothing when they do not meet in one point.
QZ::Optional<Geometry::Vector3<double>> MeetingPoint(const Geometry::Line3D& a, const Geometry::Line3D& b) {
    const Geometry::LineIntersection3D intersection = Geometry::Intersect(a, b);
    if (const Geometry::Vector3<double>* point = std::get_if<Geometry::Point3D>(&intersection)) {
        return *point;
    }
    return std::nullopt;
}

/// A split point and its place on its leg's reference line.
using SplitPointPlace = QZ::Pair<ODB::Ref<RoutingSplitPoint>, Geometry::Vector3<double>>;

QZ::Array<SplitPointPlace> SplitPointPlaces(const ODB::Ref<RoutingSegment>& segment) {
    const Geometry::Vector3<double> begin = RoutingElement::GetBeginNodeOfSegment(segment)->GetPosition();
    const Geometry::Vector3<double> end = RoutingElement::GetEndNodeOfSegment(segment)->GetPosition();
    const double length = (end - begin).GetLength();
    QZ::Array<SplitPointPlace> places;
    for (const ODB::Ref<RoutingSplitPoint>& splitPoint : RoutingSegment::GetSplitPoints(segment)) {
        const double distance = splitPoint->GetDistanceFromBegin();
        places.emplace_back(splitPoint, length > 0.0 ? begin + (end - begin) * (distance / length) : begin);
    }
    return places;
}

/// Removes the node of a leg that has shrunk to no length, keeping the node towards the leg's next leg.
void MergeZeroLengthSegmentNodes(const ODB::Ref<RoutingSegment>& segment) {
    if (segment.IsNull()) {
        return;
    }
    const ODB::Ref<RoutingNode> begin = RoutingElement::GetBeginNodeOfSegment(segment);
    const ODB::Ref<RoutingNode> end = RoutingElement::GetEndNodeOfSegment(segment);
    if (begin.IsNull() || end.IsNull() ||
        !((begin->GetPosition() - end->GetPosition()).GetLengthSqr() < ZeroLengthSqr)) {
        return;
    }
    const ODB::Ref<RoutingElement> element = RoutingElement::GetOwnerRoutingElement(segment);
    if (!RoutingSegment::GetNextSegment(segment).IsNull()) {
        element->MergeNodes(begin, end);
    } else if (!RoutingSegment::GetPreviousSegment(segment).IsNull()) {
        element->MergeNodes(end, begin);
    }
}

}  // namespace

Geometry::Vector3<double> RoutingSegment::LimitOffset(const Geometry::Vector3<double>& offset) {
    const ODB::Ref<RoutingSegment> self(this);
    const ODB::Ref<RoutingSegment> next = GetNextSegment(self);
    const ODB::Ref<RoutingSegment> previous = GetPreviousSegment(self);
    if (next.IsNull() || previous.IsNull()) {
        return offset;
    }
    const QZ::Optional<Geometry::Vector3<double>> meeting = MeetingPoint(LineOf(next), LineOf(previous));
    if (!meeting.has_value()) {
        return offset;
    }
    const Geometry::Vector3<double> perpendicular = *meeting - LineOf(self).ProjectPoint(*meeting);
    // Neighbours that meet on the leg's own line set no limit: a zero vector has every sense.
    if (perpendicular.GetLength() <= OffsetTolerance || !MEPUtils::AreSameSense(perpendicular, offset)) {
        return offset;
    }
    if (offset.GetLengthSqr() - perpendicular.GetLengthSqr() <= OffsetTolerance * OffsetTolerance) {
        return offset;
    }
    return perpendicular;
}

void RoutingSegment::CalculateOffsetedNeighbourNode(const Geometry::Vector3<double>& offset,
                                                    const Geometry::Line3D& movedLine,
                                                    const ODB::Ref<RoutingNode>& node,
                                                    const ODB::Ref<RoutingSegment>& neighbour) {
    const Geometry::Vector3<double> position = node->GetPosition();
    if (neighbour.IsNull()) {
        node->SetPosition(position + offset);
        return;
    }
    if (const QZ::Optional<Geometry::Vector3<double>> point = MeetingPoint(LineOf(neighbour), movedLine)) {
        node->SetPosition(*point);
        return;
    }
    // A neighbour in line with the leg cannot take the node along: the leg gets a step instead.
    const ODB::Ref<RoutingSegment> self(this);
    RoutingElement::GetOwnerRoutingElement(self)->InsertNodeIntoSegment(self, position + offset);
}

void RoutingSegment::Offset(const Geometry::Vector3<double>& offset) {
    if (offset.GetLength() <= OffsetTolerance) {
        return;
    }
    // Held to the end: the clean-up may delete this leg.
    const ODB::Ref<RoutingSegment> self(this);
    if (RoutingElement::GetOwnerRoutingElement(self).IsNull()) {
        return;
    }
    const Geometry::Vector3<double> limited = LimitOffset(offset);
    const ODB::Ref<RoutingNode> begin = RoutingElement::GetBeginNodeOfSegment(self);
    const ODB::Ref<RoutingNode> end = RoutingElement::GetEndNodeOfSegment(self);
    const ODB::Ref<RoutingSegment> next = GetNextSegment(self);
    const ODB::Ref<RoutingSegment> previous = GetPreviousSegment(self);
    const Geometry::Line3D movedLine =
        Geometry::OrthogonalTransformation3D(limited).TransformLine(LineOf(self));

    const QZ::Array<SplitPointPlace> places = SplitPointPlaces(self);

    CalculateOffsetedNeighbourNode(limited, movedLine, end, next);
    // The leg that lies on the moved line ends here, whether or not a node was inserted on either side.
    const ODB::Ref<RoutingNode> movedEnd = RoutingElement::GetEndNodeOfSegment(self);
    CalculateOffsetedNeighbourNode(limited, movedLine, begin, previous);

    // The leg's split points go along with it by the offset. Moving its end nodes one after the other would
    // measure them again from whichever node moved last, and slide them along the leg.
    const ODB::Ref<RoutingSegment> moved = RoutingElement::GetIncomingSegmentOfNode(movedEnd);
    for (const auto& [splitPoint, place] : places) {
        if (!moved.IsNull() && GetSplitPointOwnerSegment(splitPoint) == moved) {
            splitPoint->SetProjectedPosition(place + limited);
        }
    }

    if (!next.IsNull()) {
        MergeZeroLengthSegmentNodes(GetNextSegment(self));
    }
    if (!previous.IsNull()) {
        MergeZeroLengthSegmentNodes(GetPreviousSegment(self));
    }
    MergeZeroLengthSegmentNodes(self);
}

}  // namespace MEPElem
