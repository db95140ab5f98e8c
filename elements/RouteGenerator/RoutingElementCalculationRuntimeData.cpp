/*
 * Holds the working data for one run: a record per node and per segment, in the order of the run,
 * plus its reference line. Construction fills the records, and a calculation over a node range
 * then computes edges, nodes and transitions in that order. The node and segment records are given
 * this object and can use its accessors to reach the legs on either side of a node. The remaining
 * methods describe ports connected at the run's ends and how far they lie from the end nodes along
 * the line.
 */
#include "RouteGenerator/RoutingElementCalculationRuntimeData.hpp"

#include <algorithm>

#include "Foundation/Report.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "RouteGenerator/RouteCalculation.hpp"
#include "RouteGenerator/RouteTolerances.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem::RouteGeneration {

using Vector = Geometry::Vector3<double>;

namespace {

/// A run needs two nodes for a segment, and so for anything to calculate.
constexpr unsigned MinimumNodeCount = 2;

/// The foot of `point` on the line through `origin` along `direction`.
Vector ProjectOntoLine(const Vector& origin, const Vector& direction, const Vector& point) {
    // The direction is normalised first because the line needs a unit vector. With origin (0, 0,
    // 0) and direction (2, 0, 0), the point (3, 1, 0) lands on (3, 0, 0).
    return Geometry::Line3D(origin, Geometry::UnitVector3D(NormalizeOrXAxis(direction), LineTolerance))
        .ProjectPoint(point);
}

}  // namespace

RoutingElementCalculationRuntimeData::RoutingElementCalculationRuntimeData(
    const ODB::ConstRef<RoutingElement>& element)
    : element(element), refLine(element) {
    InitializeGenerationData();
}

RoutingElementCalculationRuntimeData::RoutingElementCalculationRuntimeData(
    const RoutingElementCalculationRuntimeData& other) = default;
RoutingElementCalculationRuntimeData& RoutingElementCalculationRuntimeData::operator=(
    const RoutingElementCalculationRuntimeData& other) = default;
RoutingElementCalculationRuntimeData::~RoutingElementCalculationRuntimeData() = default;

// Clears first, so every early return leaves both lists empty. Otherwise there is one segment
// fewer than nodes: four nodes give a last index of 3, four node records and three segment
// records.
void RoutingElementCalculationRuntimeData::InitializeGenerationData() {
    nodes.clear();
    segments.clear();
    // Below two nodes there is no segment and so nothing to generate; the last node's index would not even
    // exist.
    if (element.IsNull() || element->GetNodeCount() < MinimumNodeCount) {
        return;
    }
    const unsigned last = GetLastNodeIndex();
    nodes.reserve(last + 1);
    segments.reserve(last);
    for (unsigned index = 0; index < last; ++index) {
        const ODB::ConstRef<RoutingNode> node = RoutingElement::GetNode(element, index);
        const ODB::ConstRef<RoutingSegment> segment = RoutingElement::GetSegment(element, index);
        if (!QZ::Assert(!node.IsNull() && !segment.IsNull(), "node != nullptr && segment != nullptr",
                        "A run's nodes and segments form one chain")) {
            // Drops what has been collected so far, so that callers see a count of zero and stop
            // instead of working on half a run.
            nodes.clear();
            segments.clear();
            return;
        }
        nodes.emplace_back(node);
        segments.emplace_back(segment);
    }
    // The last node has no segment after it and is therefore added outside the loop.
    nodes.emplace_back(RoutingElement::GetLastNode(element));
}

unsigned RoutingElementCalculationRuntimeData::GetLastNodeIndex() const {
    return RoutingNode::GetIndex(RoutingElement::GetLastNode(element));
}

void RoutingElementCalculationRuntimeData::CalculateGenerationData() {
    if (GetNodesCount() >= MinimumNodeCount) {
        CalculatePartialGenerationData(0, GetNodesCount() - 1);
    }
}

// Example with six nodes, five segments and the range 2 to 3: edges are calculated for segments 1
// to 4, then node data and finally transitions for nodes 2 and 3. Nodes and segments outside that
// keep the data they had.
void RoutingElementCalculationRuntimeData::CalculatePartialGenerationData(unsigned first, unsigned last) {
    const unsigned nodeCount = GetNodesCount();
    const unsigned segmentCount = GetSegmentsCount();
    if (nodeCount < MinimumNodeCount) {
        return;
    }
    // A range reaching past the run's end stops at its last node, as the update of the parts does: refusing
    // it would leave those parts without data, and so delete them.
    last = std::min(last, nodeCount - 1);
    if (first > last) {
        return;
    }
    // The first node of the range also touches the segment before it, whose edge data must exist
    // before the node is calculated.
    if (first > 0) {
        segments[first - 1].CalculateEdgeData(*this);
    }
    // Includes the segment that starts at the last node; the second condition ends the loop when
    // that node is the run's end and no such segment exists.
    for (unsigned index = first; index <= last && index < segmentCount; ++index) {
        segments[index].CalculateEdgeData(*this);
    }
    if (last + 1 < segmentCount) {
        segments[last + 1].CalculateEdgeData(*this);
    }
    for (unsigned index = first; index <= last; ++index) {
        // The run's end nodes touch only one segment, so the calculation between two legs does not
        // apply to them.
        if (index > 0 && index + 1 < nodeCount) {
            nodes[index].CalculateNodeData(*this);
        }
    }
    // A pass of its own, so that the node data of the whole range is complete before the first
    // transition is calculated. Unlike the pass above, it includes the run's end nodes.
    for (unsigned index = first; index <= last; ++index) {
        nodes[index].CalculateTransitionData(*this);
    }
}

unsigned RoutingElementCalculationRuntimeData::GetNodesCount() const {
    return static_cast<unsigned>(nodes.size());
}

unsigned RoutingElementCalculationRuntimeData::GetSegmentsCount() const {
    return static_cast<unsigned>(segments.size());
}

// Reads the segment coordinates and not the node itself: node 0 takes the begin of segment 0, node
// 3 the end of segment 2. Needs at least one segment.
Vector RoutingElementCalculationRuntimeData::GetAlignedNodeCoord(unsigned nodeIndex) const {
    return nodeIndex == 0 ? segments[0].beginCoord : segments[nodeIndex - 1].endCoord;
}

// Not for the run's last node, which has no segment starting at it. The index is not checked.
const Vector& RoutingElementCalculationRuntimeData::GetSegmentBeginCoordAtNode(unsigned nodeIndex) const {
    return segments[nodeIndex].beginCoord;
}

// Not for node 0, where nodeIndex - 1 would wrap round.
const Vector& RoutingElementCalculationRuntimeData::GetSegmentEndCoordAtNode(unsigned nodeIndex) const {
    return segments[nodeIndex - 1].endCoord;
}

const RoutingElementPartGeometryDescriptor&
RoutingElementCalculationRuntimeData::GetSegmentBeginGeometryAtNode(unsigned nodeIndex) const {
    return segments[nodeIndex].GetEdgeGeometry();
}

const RoutingElementPartGeometryDescriptor& RoutingElementCalculationRuntimeData::GetSegmentEndGeometryAtNode(
    unsigned nodeIndex) const {
    return segments[nodeIndex - 1].GetEdgeGeometry();
}

// The point is projected onto the leg's own line, so the begin can slide along the leg but never
// leave it sideways.
void RoutingElementCalculationRuntimeData::SetSegmentBeginCoordAtNode(unsigned nodeIndex,
                                                                      const Vector& point) {
    RoutingSegmentCalculationRuntimeData& segment = segments[nodeIndex];
    segment.beginCoord = ProjectOntoLine(segment.beginCoord, refLine.GetDirectionVector(nodeIndex), point);
}

void RoutingElementCalculationRuntimeData::SetSegmentEndCoordAtNode(unsigned nodeIndex, const Vector& point) {
    RoutingSegmentCalculationRuntimeData& segment = segments[nodeIndex - 1];
    // The line runs through the segment's begin, not its old end, so both ends lie on one line in
    // the leg's direction. With the begin at (0, 0, 0) and the leg along x, the point (5, 0.2, 0)
    // gives an end of (5, 0, 0).
    segment.endCoord = ProjectOntoLine(segment.beginCoord, refLine.GetDirectionVector(nodeIndex - 1), point);
}

ODB::ConstRef<MEPCrossSectionData> RoutingElementCalculationRuntimeData::GetCrossSectionOfSegment(
    unsigned segmentIndex) const {
    return RoutingSegment::GetCrossSectionData(RoutingElement::GetSegment(element, segmentIndex));
}

ODB::ConstRef<MEPPort> RoutingElementCalculationRuntimeData::GetConnectedPortAtRoutingElementBegin() const {
    return RoutingElement::GetConnectedPortAtNode(RoutingElement::GetFirstNode(element));
}

ODB::ConstRef<MEPPort> RoutingElementCalculationRuntimeData::GetConnectedPortAtRoutingElementEnd() const {
    return RoutingElement::GetConnectedPortAtNode(RoutingElement::GetLastNode(element));
}

bool RoutingElementCalculationRuntimeData::HasConnectingPortGeometryAtRoutingElementBegin() const {
    return !GetConnectedPortAtRoutingElementBegin().IsNull();
}

bool RoutingElementCalculationRuntimeData::HasConnectingPortGeometryAtRoutingElementEnd() const {
    return !GetConnectedPortAtRoutingElementEnd().IsNull();
}

namespace {

// The port must not be null, so callers ask the matching HasConnectingPortGeometry method first.
// The direction is the run's, while width vector and cross section are the port's; the port's
// offset in the segment plane becomes the centre offset.
RoutingElementPartGeometryDescriptor DescribeConnectingPort(const ODB::ConstRef<MEPPort>& port,
                                                            const ODB::ConstRef<RoutingSegment>& segment,
                                                            const Vector& direction) {
    const Geometry::Point2<double> offset = CalculateOffsetOnSegmentPlane(segment, port->GetPosition());
    return RoutingElementPartGeometryDescriptor(NormalizeOrXAxis(direction), port->GetWidthVector(false),
                                                RoutingSegmentCrossSectionData(port), offset.x, offset.y);
}

}  // namespace

RoutingElementPartGeometryDescriptor
RoutingElementCalculationRuntimeData::GetConnectingPortGeometryAtRoutingElementBegin() const {
    return DescribeConnectingPort(GetConnectedPortAtRoutingElementBegin(),
                                  RoutingElement::GetFirstSegment(element), refLine.GetDirectionVector(0));
}

RoutingElementPartGeometryDescriptor
RoutingElementCalculationRuntimeData::GetConnectingPortGeometryAtRoutingElementEnd() const {
    return DescribeConnectingPort(GetConnectedPortAtRoutingElementEnd(),
                                  RoutingElement::GetLastSegment(element),
                                  refLine.GetDirectionVector(refLine.GetLastSegmentIndex()));
}

// The vector from the first node to the foot of the connected port on the first leg's line. With
// the node at (0, 0, 0), the leg along x and the port at (0.3, 0.1, 0), it is (0.3, 0, 0): the
// sideways part is dropped.
Vector RoutingElementCalculationRuntimeData::GetCutForward() const {
    const ODB::ConstRef<MEPPort> port = GetConnectedPortAtRoutingElementBegin();
    if (port.IsNull()) {
        return {};
    }
    const Vector foot = refLine.GetSegmentLine(0).ProjectPoint(port->GetPosition());
    return foot - RoutingElement::GetFirstNode(element)->GetPosition();
}

// The counterpart at the run's end, measured from the last node on the last leg's line. It points
// along or against the run, depending on which side of the node the foot lies.
Vector RoutingElementCalculationRuntimeData::GetCutBack() const {
    const ODB::ConstRef<MEPPort> port = GetConnectedPortAtRoutingElementEnd();
    if (port.IsNull()) {
        return {};
    }
    const Vector foot =
        refLine.GetSegmentLine(refLine.GetLastSegmentIndex()).ProjectPoint(port->GetPosition());
    return foot - RoutingElement::GetLastNode(element)->GetPosition();
}

// Forwards to the shared function that the twist-out solver also calls, so both judge a bend by
// the same width vector.
Vector RoutingElementCalculationRuntimeData::CalculateBendWidthVector(const Vector& origin,
                                                                      const Vector& normal,
                                                                      const Vector& target) {
    return RouteCalculation::CalculateBendWidthVector(origin, normal, target);
}

}  // namespace MEPElem::RouteGeneration
