/*
 * Turns the node positions of one segment into the two ends of its straight part and the geometry
 * of that part. The constructor takes the raw node positions, CalculateEdgeData shifts them onto
 * the centre line and trims them, and GetEdgeGeometry hands out the result, so it has to come
 * after CalculateEdgeData. Neighbours are read from the model and the run's reference line, not
 * from their own runtime data, so crossing a neighbour does not depend on whether that neighbour
 * was calculated first.
 */
#include "RouteGenerator/RoutingSegmentCalculationRuntimeData.hpp"

#include <stdexcept>

#include "Foundation/Report.hpp"
#include "Geometry/Intersection.hpp"
#include "RigidSegment/AssociativeRigidSegmentCrossSectionData.hpp"
#include "RouteGenerator/RouteCalculation.hpp"
#include "RouteGenerator/RouteTolerances.hpp"
#include "RouteGenerator/RoutingElementCalculationRuntimeData.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem::RouteGeneration {

using Vector = Geometry::Vector3<double>;

namespace {

Geometry::Line3D LineAlong(const Vector& point, const Vector& direction) {
    return Geometry::Line3D(point, Geometry::UnitVector3D(NormalizeOrXAxis(direction), LineTolerance));
}

/// The crossing of the segment's centre line with a neighbour's; nothing for parallel or skew lines.
QZ::Optional<Vector> CrossCentreLines(const Vector& point, const Vector& direction,
                                      const ODB::ConstRef<RoutingSegment>& neighbour,
                                      const RouteCalculation::RefLineAdapter& refLine) {
    // The adapter answers for the whole run, so the neighbour's direction is fetched from it by
    // the neighbour's own index.
    const Vector neighbourDirection = refLine.GetDirectionVector(RoutingSegment::GetIndex(neighbour));
    // Node positions lie on the reference line. Adding the neighbour's own alignment vector gives
    // a point on its centre line; without it the wrong lines would be crossed whenever that vector
    // is not zero.
    const Vector neighbourPoint =
        RoutingElement::GetBeginNodeOfSegment(neighbour)->GetPosition() +
        RoutingSegmentCalculationRuntimeData::CalculateSegmentAlignmentVector(neighbour);
    const Geometry::LineIntersection3D crossing = Geometry::Intersect(
        LineAlong(neighbourPoint, neighbourDirection), LineAlong(point, direction), Geometry::Tolerance());
    // The result can also be something other than a single point. That ends in nullopt, and the
    // caller then keeps the aligned node position.
    if (const Vector* single = std::get_if<Geometry::Point3D>(&crossing)) {
        return *single;
    }
    return std::nullopt;
}

}  // namespace

RoutingSegmentCalculationRuntimeData::RoutingSegmentCalculationRuntimeData(
    const ODB::ConstRef<RoutingSegment>& segment)
    : segment(segment),
      refLine(segment),
      beginCoord(RoutingElement::GetBeginNodeOfSegment(segment)->GetPosition()),
      endCoord(RoutingElement::GetEndNodeOfSegment(segment)->GetPosition()) {}

RoutingSegmentCalculationRuntimeData::RoutingSegmentCalculationRuntimeData(
    const RoutingSegmentCalculationRuntimeData& other) = default;
RoutingSegmentCalculationRuntimeData& RoutingSegmentCalculationRuntimeData::operator=(
    const RoutingSegmentCalculationRuntimeData& other) = default;
RoutingSegmentCalculationRuntimeData::~RoutingSegmentCalculationRuntimeData() = default;

Vector RoutingSegmentCalculationRuntimeData::CalculateSegmentAlignmentVector(
    const ODB::ConstRef<RoutingSegment>& segment) {
    const RouteCalculation::RoutingElementRefLineAdapter adapter(segment);
    const unsigned index = RoutingSegment::GetIndex(segment);
    const ODB::ConstRef<MEPCrossSectionData> crossSection = RoutingSegment::GetCrossSectionData(segment);
    // A segment without cross section data counts as having zero width and height; its reference
    // offset is still passed on.
    const double width = crossSection.IsNull() ? 0.0 : crossSection->GetWidth();
    const double height = crossSection.IsNull() ? 0.0 : crossSection->GetHeight();
    return CalculateAnchorOffsetVector(segment->GetAnchor(), segment->GetReferenceOffset(),
                                       adapter.GetWidthVector(index), adapter.GetHeightVector(index), width,
                                       height);
}

void RoutingSegmentCalculationRuntimeData::CalculateEdgeData(
    const RoutingElementCalculationRuntimeData& elementData) {
    const unsigned index = RoutingSegment::GetIndex(segment);
    const Vector direction = refLine.GetDirectionVector(index);
    const Vector widthVector = refLine.GetWidthVector(index);
    const Vector alignment = CalculateSegmentAlignmentVector(segment);
    // Both ends move by the same vector, so length and direction stay. This has to precede the
    // trimming, because CrossCentreLines expects beginCoord to lie on the centre line.
    beginCoord += alignment;
    endCoord += alignment;

    // A begin node without a predecessor is a run end: there is no previous segment to cross, and
    // the run's forward cut applies instead.
    if (RoutingNode::GetPreviousNode(RoutingElement::GetBeginNodeOfSegment(segment)).IsNull()) {
        beginCoord += elementData.GetCutForward();
    } else if (const QZ::Optional<Vector> crossing = CrossCentreLines(
                   beginCoord, direction, RoutingSegment::GetPreviousSegment(segment), refLine)) {
        beginCoord = *crossing;
    }
    // For example, a segment along X ends at node (5, 0, 0) with alignment (0, 0.1, 0), and the
    // next runs along Y with alignment (-0.1, 0, 0). The centre lines y = 0.1 and x = 4.9 cross at
    // (4.9, 0.1, 0), which replaces the aligned end (5, 0.1, 0). beginCoord only supplies a point
    // on the line here, so an earlier trim along that line does not matter.
    if (RoutingNode::GetNextNode(RoutingElement::GetEndNodeOfSegment(segment)).IsNull()) {
        endCoord += elementData.GetCutBack();
    } else if (const QZ::Optional<Vector> crossing = CrossCentreLines(
                   beginCoord, direction, RoutingSegment::GetNextSegment(segment), refLine)) {
        endCoord = *crossing;
    }

    const AssociativeRigidSegmentCrossSectionData crossSection(ODB::ConstCast(segment));
    const double width = crossSection.GetWidth();
    const double height = crossSection.GetHeight();
    edgeGeometry.emplace(direction, widthVector, RoutingSegmentCrossSectionData(crossSection),
                         CalculateCenterY(width), CalculateCenterZ(height));
}

const RoutingElementPartGeometryDescriptor& RoutingSegmentCalculationRuntimeData::GetEdgeGeometry() const {
    // The throw keeps the empty optional from being dereferenced after the precondition has been
    // reported.
    if (!edgeGeometry) {
        QZ::Precondition(false, "HasEdgeGeometry ()");
        throw std::logic_error("The segment's edge data has not been calculated.");
    }
    return *edgeGeometry;
}

double RoutingSegmentCalculationRuntimeData::CalculateCenterY(double width) const {
    return CalculateAnchorCenterY(segment->GetAnchor(), segment->GetReferenceOffsetX(), width);
}

double RoutingSegmentCalculationRuntimeData::CalculateCenterZ(double height) const {
    return CalculateAnchorCenterZ(segment->GetAnchor(), segment->GetReferenceOffsetY(), height);
}

}  // namespace MEPElem::RouteGeneration
