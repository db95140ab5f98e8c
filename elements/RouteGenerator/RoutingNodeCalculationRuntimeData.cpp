/*
 * Works out where the bend at a node lies, how far it reaches into the straight parts on both
 * sides and what section its ends have. CalculateNodeData takes the corner from the element data;
 * where the run turns, CalculateBendData sizes the bend from its generator, checks the room and
 * gets the centre from CalculateBendCenterPoint. The result goes two ways: into bendCalculation,
 * and back into the element data as new segment ends. CalculateTransitionData relies on both, so
 * the bend has to be computed before the transition of the same node.
 */
#include "RouteGenerator/RoutingNodeCalculationRuntimeData.hpp"

#include <stdexcept>

#include "Bend/AssociativeBendCrossSectionData.hpp"
#include "Bend/Bend.hpp"
#include "Bend/BendGeometryCalculator.hpp"
#include "Foundation/Report.hpp"
#include "MEPElement/MEPElement.hpp"
#include "Port/MEPPort.hpp"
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

/// The depth by which a connector of the generator bend reaches into the straight part of that type; 0
/// where the bend lacks the port.
double ConnectorDepth(const ODB::ConstRef<Bend>& bend, UInt32 portIndex,
                      const ODB::ConstRef<RoutingSegment>& leg) {
    // Port indexes count from 0, so a bend with one port answers for index 0 and gives 0 for index
    // 1, which leaves the cutback on that side unchanged.
    if (bend->GetPortCount() <= portIndex) {
        return 0.0;
    }
    return MEPElement::GetPort(ODB::ConstRef<MEPElement>(bend), portIndex)
        ->GetDepth(leg->GetConnectionType());
}

}  // namespace

RoutingNodeCalculationRuntimeData::RoutingNodeCalculationRuntimeData(const ODB::ConstRef<RoutingNode>& node)
    : node(node), refLine(node), alignedNodeCoord(node->GetPosition()) {}

RoutingNodeCalculationRuntimeData::RoutingNodeCalculationRuntimeData(
    const RoutingNodeCalculationRuntimeData& other) = default;
RoutingNodeCalculationRuntimeData& RoutingNodeCalculationRuntimeData::operator=(
    const RoutingNodeCalculationRuntimeData& other) = default;
RoutingNodeCalculationRuntimeData::~RoutingNodeCalculationRuntimeData() = default;

const BendCalculationRuntimeData& RoutingNodeCalculationRuntimeData::GetBendCalculation() const {
    // The throw does not depend on what Precondition does with the failure, so the dereference
    // below is reached just when a value is held.
    if (!bendCalculation) {
        QZ::Precondition(false, "HasBend ()");
        throw std::logic_error("The node has no bend data.");
    }
    return *bendCalculation;
}

const TransitionCalculationRuntimeData& RoutingNodeCalculationRuntimeData::GetTransitionCalculation() const {
    if (!transitionCalculation) {
        QZ::Precondition(false, "HasTransition ()");
        throw std::logic_error("The node has no transition data.");
    }
    return *transitionCalculation;
}

void RoutingNodeCalculationRuntimeData::CalculateNodeData(RoutingElementCalculationRuntimeData& elementData) {
    const unsigned index = RoutingNode::GetIndex(node);
    // This is the fallback value: CalculateBendData replaces it with the bend's centre once the
    // bend fits, and its early returns leave it standing.
    alignedNodeCoord = elementData.GetAlignedNodeCoord(index);
    if (refLine.IsBendNeeded(index)) {
        CalculateBendData(elementData);
    }
}

// Each early return leaves bendCalculation, alignedNodeCoord and the segment ends as they were, so
// HasBend tells later steps whether a bend was placed. The index is unsigned and index - 1 names
// the incoming segment, so the node must have a segment on both sides.
void RoutingNodeCalculationRuntimeData::CalculateBendData(RoutingElementCalculationRuntimeData& elementData) {
    const unsigned index = RoutingNode::GetIndex(node);
    const ODB::ConstRef<Bend> generator = RoutingNode::GetBendGenerator(node);
    if (!QZ::Assert(!generator.IsNull(), "bendGenerator != nullptr")) {
        return;
    }
    const RoutingSegmentCalculationRuntimeData& incoming = elementData.GetSegmentData(index - 1);
    const RoutingSegmentCalculationRuntimeData& outgoing = elementData.GetSegmentData(index);
    if (!incoming.HasEdgeGeometry() || !outgoing.HasEdgeGeometry()) {
        return;
    }
    const Vector position = node->GetPosition();
    const Vector previous = RoutingNode::GetPreviousNode(node)->GetPosition();
    const Vector next = RoutingNode::GetNextNode(node)->GetPosition();
    const Vector incomingDirection = NormalizeOrXAxis(position - previous);
    const Vector outgoingDirection = NormalizeOrXAxis(next - position);
    const Vector beginWidthVector =
        RouteCalculation::CalculateBendWidthVector(previous, incomingDirection, next);
    const Vector endWidthVector =
        RouteCalculation::CalculateBendWidthVector(next, outgoingDirection, previous);

    const AssociativeBendCrossSectionData crossSection(node);
    const BendGeometryCalculator size(generator, crossSection);
    const RoutingSegmentCrossSectionData sizeData(size.GetWidth(), size.GetHeight(), crossSection.GetShape(),
                                                  size.GetDN());
    const double angle = refLine.CalculateTurningAngle(index);
    const double cutback =
        Bend::CalculateCutbackLength(angle, size.GetWidth(), size.GetRadius(), generator->GetStyle());
    // Both sides start from the same cutback and may then differ: with a cutback of 300 and
    // connector depths of 50 and 40, the bend takes 350 from the incoming part and 340 from the
    // outgoing one.
    double beginCutback = cutback;
    double endCutback = cutback;
    if (generator->IsConnectorDepthExcludedFromCutback()) {
        beginCutback += ConnectorDepth(generator, 0, incoming.GetSegment());
        endCutback += ConnectorDepth(generator, 1, outgoing.GetSegment());
    }
    // Room is what the straight parts have left; a bend that needs more than that, less the tolerance, is
    // left out.
    const double roomBefore = Geometry::Dist3D(incoming.GetBeginCoord(), incoming.GetEndCoord());
    // Both distances use the current segment ends, so length already cut off at the other end of a
    // part no longer counts as room.
    const double roomAfter = Geometry::Dist3D(outgoing.GetBeginCoord(), outgoing.GetEndCoord());
    if (beginCutback > roomBefore + LengthTolerance || endCutback > roomAfter + LengthTolerance) {
        return;
    }

    // The exchange affects the anchor offsets that place the centre; sizeData, which describes the
    // ends of the bend, keeps width and height as the calculator gave them.
    const bool swapped = node->DimensionsAreSwapped();
    const Vector centre = CalculateBendCenterPoint(elementData, swapped ? size.GetHeight() : size.GetWidth(),
                                                   swapped ? size.GetWidth() : size.GetHeight());
    alignedNodeCoord = centre;
    // The bend runs from before the centre to after it. With the centre at (1000, 0, 0), an
    // incoming direction of +X, an outgoing one of +Y and cutbacks of 350 and 340, it begins at
    // (650, 0, 0) and ends at (1000, 340, 0).
    const Vector begin = centre - incoming.GetEdgeGeometry().GetDirVector() * beginCutback;
    const Vector end = centre + outgoing.GetEdgeGeometry().GetDirVector() * endCutback;
    const Geometry::Point2<double> beginOffset = CalculateOffsetOnSegmentPlane(incoming.GetSegment(), begin);
    const Geometry::Point2<double> endOffset = CalculateOffsetOnSegmentPlane(outgoing.GetSegment(), end);
    StoreBendCalculationRuntimeData(
        begin, end, angle,
        RoutingElementPartGeometryDescriptor(incomingDirection, NormalizeOrXAxis(beginWidthVector), sizeData,
                                             beginOffset.x, beginOffset.y),
        RoutingElementPartGeometryDescriptor(outgoingDirection, NormalizeOrXAxis(endWidthVector), sizeData,
                                             endOffset.x, endOffset.y));
    // The incoming and outgoing references point at the data changed here, so moving the ends
    // before the room check would measure parts that are already shortened.
    elementData.SetSegmentEndCoordAtNode(index, begin);
    elementData.SetSegmentBeginCoordAtNode(index, end);
}

Vector RoutingNodeCalculationRuntimeData::CalculateBendCenterPoint(
    const RoutingElementCalculationRuntimeData& elementData, double width, double height) const {
    const unsigned index = RoutingNode::GetIndex(node);
    const Vector position = node->GetPosition();
    const Vector previous = RoutingNode::GetPreviousNode(node)->GetPosition();
    const Vector next = RoutingNode::GetNextNode(node)->GetPosition();
    // The centre lines of both legs as a section of the bend's size would hang on them.
    const auto legOffset = [&](unsigned segmentIndex) {
        const ODB::ConstRef<RoutingSegment>& leg = elementData.GetSegmentData(segmentIndex).GetSegment();
        return CalculateAnchorOffsetVector(leg->GetAnchor(), leg->GetReferenceOffset(),
                                           refLine.GetWidthVector(segmentIndex),
                                           refLine.GetHeightVector(segmentIndex), width, height);
    };
    // Each leg is shifted sideways by its own offset, and the centre is where the shifted lines
    // meet. For a corner at (1000, 0, 0) from +X to +Y, offsets of (0, 50, 0) and (-50, 0, 0) give
    // the lines y = 50 and x = 950, which cross at (950, 50, 0).
    const Vector incomingOffset = legOffset(index - 1);
    const Vector outgoingOffset = legOffset(index);
    const Vector normal =
        Geometry::Cross(refLine.GetDirectionVector(index - 1), refLine.GetDirectionVector(index));
    // The leg whose cross section the node uses is passed first, as the dominant one; this order
    // matters when the two shifted lines have no valid intersection.
    if (node->ShouldUseNextCrossSectionDataForNode()) {
        return GetValidIntersectionOrDominantEndCoord(position + outgoingOffset, next + outgoingOffset,
                                                      position + incomingOffset, previous + incomingOffset,
                                                      normal);
    }
    return GetValidIntersectionOrDominantEndCoord(position + incomingOffset, previous + incomingOffset,
                                                  position + outgoingOffset, next + outgoingOffset, normal);
}

void RoutingNodeCalculationRuntimeData::StoreBendCalculationRuntimeData(
    const Vector& begCoord, const Vector& endCoord, double angle,
    const RoutingElementPartGeometryDescriptor& begGeometry,
    const RoutingElementPartGeometryDescriptor& endGeometry) {
    bendCalculation.emplace(begCoord, endCoord, angle, begGeometry, endGeometry);
}

}  // namespace MEPElem::RouteGeneration
