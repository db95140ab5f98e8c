/*
 * Decides whether a node needs a transition between differing sections, and places it.
 * CalculateTransitionData picks the place from the node's position in the run and from its bend:
 * after a port or bend, before one, or across the node. Each of the three placing methods then
 * follows the same path: compare the sections, compute offsets and length, check the room, store
 * the result and shorten the segment. The segment ends are shared with the bend calculation, which
 * must already have cut them back. Whenever a step declines, the segments and the stored data stay
 * untouched.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "Foundation/Report.hpp"
#include "Port/MEPPort.hpp"
#include "RouteGenerator/RouteTolerances.hpp"
#include "RouteGenerator/RoutingElementCalculationRuntimeData.hpp"
#include "RouteGenerator/RoutingNodeCalculationRuntimeData.hpp"
#include "Routing/RoutingNode.hpp"
#include "Transition/AssociativeTransitionCrossSectionData.hpp"
#include "Transition/Transition.hpp"

namespace MEPElem::RouteGeneration {

using Vector = Geometry::Vector3<double>;
using Placement = TransitionCalculationRuntimeData::NodeRelativePosition;
using Result = RoutingNodeCalculationRuntimeData::CrossSectionValidationResult;

namespace {

/// Every transition may use all of the straight part it sits on.
constexpr double NoMinimumRemainingLength = 0.0;

/// How far a straight part runs along its own direction; 0 where a cut has taken its end behind its begin.
double LengthAlong(const RoutingSegmentCalculationRuntimeData& segment) {
    // A plain distance would not do here: a part that begins at x = 0, points along +X and now
    // ends at x = -20 would report 20 of room, while the projection gives -20 and so 0.
    const double along = Geometry::Dot(segment.GetEndCoord() - segment.GetBeginCoord(),
                                       segment.GetEdgeGeometry().GetDirVector());
    return std::max(along, 0.0);
}

/// A fitting fits unless it needs more than the tolerance over the room there is.
bool Fits(double needed, double room) {
    return needed <= room + LengthTolerance;
}

}  // namespace

void RoutingNodeCalculationRuntimeData::CalculateTransitionData(
    RoutingElementCalculationRuntimeData& elementData) {
    const unsigned index = RoutingNode::GetIndex(node);
    const unsigned nodeCount = elementData.GetNodesCount();
    // A run of fewer than two nodes has no segment to carry a transition, and the check also keeps
    // nodeCount - 1 below from wrapping around.
    if (nodeCount < 2 || index >= nodeCount) {
        return;
    }
    if (index == 0) {
        // The first node has no segment before it, so the connected port stands in for that side,
        // and the transition starts at the port's position.
        if (elementData.HasConnectingPortGeometryAtRoutingElementBegin()) {
            CalculateTransitionDataAfterNode(
                elementData, elementData.GetConnectedPortAtRoutingElementBegin()->GetPosition(),
                elementData.GetConnectingPortGeometryAtRoutingElementBegin(), NoMinimumRemainingLength);
        }
        return;
    }
    if (index == nodeCount - 1) {
        // Mirror of the first node: the port is the side after the node, and the transition ends
        // at the port on the last segment.
        if (elementData.HasConnectingPortGeometryAtRoutingElementEnd()) {
            CalculateTransitionDataBeforeNode(
                elementData, elementData.GetConnectedPortAtRoutingElementEnd()->GetPosition(),
                elementData.GetConnectingPortGeometryAtRoutingElementEnd(), NoMinimumRemainingLength);
        }
        return;
    }
    if (!HasBend()) {
        // A corner whose bend found no room gets no straight transition either: it would meet nothing.
        if (!refLine.IsBendNeeded(index)) {
            CalculateTransitionDataOnNode(elementData, NoMinimumRemainingLength);
        }
        return;
    }
    const BendCalculationRuntimeData bend = GetBendCalculation();
    // The transition goes on the leg whose cross section the node does not use. If the node takes
    // the next section, the change happens before the bend, so it ends at the bend's begin;
    // otherwise it starts at the bend's end.
    if (node->ShouldUseNextCrossSectionDataForNode()) {
        CalculateTransitionDataBeforeNode(elementData, bend.GetBegCoord(), bend.GetBegGeometry(),
                                          NoMinimumRemainingLength);
    } else {
        CalculateTransitionDataAfterNode(elementData, bend.GetEndCoord(), bend.GetEndGeometry(),
                                         NoMinimumRemainingLength);
    }
}

void RoutingNodeCalculationRuntimeData::CalculateTransitionDataAfterNode(
    RoutingElementCalculationRuntimeData& elementData, const Vector& start,
    const RoutingElementPartGeometryDescriptor& before, double minimumRemainingLength) {
    const unsigned index = RoutingNode::GetIndex(node);
    const RoutingSegmentCalculationRuntimeData& segment = elementData.GetSegmentData(index);
    if (!segment.HasEdgeGeometry()) {
        return;
    }
    const RoutingElementPartGeometryDescriptor after = segment.GetEdgeGeometry();
    // Identical and NotAligned both stop here: the first needs no transition, and for the second
    // none is generated.
    if (ValidateConnection(before, after) != Result::NeedsTransition) {
        return;
    }
    const double offsetY = CalculateOffsetY(before, after);
    const double offsetZ = CalculateOffsetZ(before, after);
    const double length = CalculateTransitionLength(before, after, offsetY, offsetZ, Placement::After);
    if (!Fits(length + minimumRemainingLength, LengthAlong(segment))) {
        return;
    }
    // The length is measured from the segment's current begin, which a bend at this node has
    // already moved to its own end. A segment from x = 0 to x = 1000 with a length of 200 gives an
    // end at x = 200 and keeps 800 of straight part.
    const Vector end = segment.GetBeginCoord() + after.GetDirVector() * length;
    StoreTransitionCalculationRuntimeData(start, end, before, after, offsetY, offsetZ, Placement::After);
    elementData.SetSegmentBeginCoordAtNode(index, end);
}

void RoutingNodeCalculationRuntimeData::CalculateTransitionDataBeforeNode(
    RoutingElementCalculationRuntimeData& elementData, const Vector& end,
    const RoutingElementPartGeometryDescriptor& after, double minimumRemainingLength) {
    const unsigned index = RoutingNode::GetIndex(node);
    // The segment before the node is the one that gives up length, so index must be at least 1;
    // the caller sends node 0 elsewhere.
    const RoutingSegmentCalculationRuntimeData& segment = elementData.GetSegmentData(index - 1);
    if (!segment.HasEdgeGeometry()) {
        return;
    }
    const RoutingElementPartGeometryDescriptor before = segment.GetEdgeGeometry();
    if (ValidateConnection(before, after) != Result::NeedsTransition) {
        return;
    }
    const double offsetY = CalculateOffsetY(before, after);
    const double offsetZ = CalculateOffsetZ(before, after);
    const double length = CalculateTransitionLength(before, after, offsetY, offsetZ, Placement::Before);
    if (!Fits(length + minimumRemainingLength, LengthAlong(segment))) {
        return;
    }
    // Measured backwards from the segment's current end: an end at x = 1000 and a length of 200
    // put the begin at x = 800, which then becomes the segment's new end.
    const Vector begin = segment.GetEndCoord() - before.GetDirVector() * length;
    StoreTransitionCalculationRuntimeData(begin, end, before, after, offsetY, offsetZ, Placement::Before);
    elementData.SetSegmentEndCoordAtNode(index, begin);
}

void RoutingNodeCalculationRuntimeData::CalculateTransitionDataOnNode(
    RoutingElementCalculationRuntimeData& elementData, double minimumRemainingLength) {
    const unsigned index = RoutingNode::GetIndex(node);
    const RoutingSegmentCalculationRuntimeData& incoming = elementData.GetSegmentData(index - 1);
    const RoutingSegmentCalculationRuntimeData& outgoing = elementData.GetSegmentData(index);
    if (!incoming.HasEdgeGeometry() || !outgoing.HasEdgeGeometry()) {
        return;
    }
    const RoutingElementPartGeometryDescriptor before = incoming.GetEdgeGeometry();
    const RoutingElementPartGeometryDescriptor after = outgoing.GetEdgeGeometry();
    if (ValidateConnection(before, after) != Result::NeedsTransition) {
        return;
    }
    const double offsetY = CalculateOffsetY(before, after);
    const double offsetZ = CalculateOffsetZ(before, after);
    const double length = CalculateTransitionLength(before, after, offsetY, offsetZ, Placement::On);
    // The node lies in the middle, so each side gives up half and must have room for it by itself.
    // A length of 300 takes 150 from both parts; spare length on one side does not make up for a
    // short one on the other.
    const double half = length / 2.0;
    if (!Fits(half + minimumRemainingLength, LengthAlong(incoming)) ||
        !Fits(half + minimumRemainingLength, LengthAlong(outgoing))) {
        return;
    }
    const Vector begin = incoming.GetEndCoord() - before.GetDirVector() * half;
    const Vector end = outgoing.GetBeginCoord() + after.GetDirVector() * half;
    StoreTransitionCalculationRuntimeData(begin, end, before, after, offsetY, offsetZ, Placement::On);
    // Both neighbours are shortened, unlike in the other two placements, so that the straight
    // parts meet the transition at its two ends.
    elementData.SetSegmentEndCoordAtNode(index, begin);
    elementData.SetSegmentBeginCoordAtNode(index, end);
}

Result RoutingNodeCalculationRuntimeData::ValidateConnection(
    const RoutingElementPartGeometryDescriptor& a, const RoutingElementPartGeometryDescriptor& b) const {
    return ValidateCrossSectionConnection(a, b);
}

double RoutingNodeCalculationRuntimeData::CalculateTransitionLength(
    const RoutingElementPartGeometryDescriptor& a, const RoutingElementPartGeometryDescriptor& b,
    double offsetY, double offsetZ, Placement position) const {
    const ODB::ConstRef<Transition> generator = RoutingNode::GetTransitionGenerator(node);
    if (!QZ::Assert(!generator.IsNull(), "transitionGenerator != nullptr")) {
        return 0.0;
    }
    double widthA = a.GetCrossSectionData().GetWidth();
    double heightA = a.GetCrossSectionData().GetHeight();
    double widthB = b.GetCrossSectionData().GetWidth();
    double heightB = b.GetCrossSectionData().GetHeight();
    // Ends turned by a right angle compare the sizes that run along the same direction: the end that is not
    // the straight part the transition sits on is the one turned.
    if (std::abs(Geometry::Dot(a.GetWidthVector(), b.GetWidthVector())) <= LengthTolerance) {
        // For a placement after the node, b is the straight part and a is turned: 400 x 200
        // against 300 x 500 becomes 200 x 400, so 200 is compared with 300 and 400 with 500. For
        // the other placements a is the reference and b is turned, which matches the reference
        // chosen when the transition is stored.
        if (position == Placement::After) {
            std::swap(widthA, heightA);
        } else {
            std::swap(widthB, heightB);
        }
    }
    return Transition::CalculateLength(widthA, heightA, widthB, heightB, offsetY, offsetZ,
                                       generator->GetAngle());
}

double RoutingNodeCalculationRuntimeData::CalculateOffsetY(
    const RoutingElementPartGeometryDescriptor& a, const RoutingElementPartGeometryDescriptor& b) const {
    // The sign carries the direction: the callers pass the side before the node as a, so centres
    // at 30 before and 10 after give 20, and the reverse gives -20.
    return a.GetCenterY() - b.GetCenterY();
}

double RoutingNodeCalculationRuntimeData::CalculateOffsetZ(
    const RoutingElementPartGeometryDescriptor& a, const RoutingElementPartGeometryDescriptor& b) const {
    return a.GetCenterZ() - b.GetCenterZ();
}

void RoutingNodeCalculationRuntimeData::StoreTransitionCalculationRuntimeData(
    const Vector& begin, const Vector& end, const RoutingElementPartGeometryDescriptor& begGeometry,
    const RoutingElementPartGeometryDescriptor& endGeometry, double offsetY, double offsetZ,
    Placement position) {
    // Both ends take the direction, width vector and centre offsets of the straight part the transition sits
    // on (for one across the node, the part before it), and the sizes of its own ends.
    const RoutingElementPartGeometryDescriptor* reference = nullptr;
    switch (position) {
        case Placement::After: reference = &endGeometry; break;
        case Placement::Before:
        case Placement::On: reference = &begGeometry; break;
    }
    // The switch has no default, so a position outside the three named values leaves the pointer
    // null, and nothing is stored.
    if (reference == nullptr) {
        return;
    }
    // The sizes are read from the node, once for each end, and not from the two descriptors passed
    // in; of those, just the reference's direction, width vector and centre offsets are used.
    const AssociativeTransitionCrossSectionData beginSection(node, true);
    const AssociativeTransitionCrossSectionData endSection(node, false);
    const auto describe = [&](const AssociativeTransitionCrossSectionData& section) {
        return RoutingElementPartGeometryDescriptor(reference->GetDirVector(), reference->GetWidthVector(),
                                                    RoutingSegmentCrossSectionData(section),
                                                    reference->GetCenterY(), reference->GetCenterZ());
    };
    // Both descriptions carry the same centre offsets, so the shift between the two ends is kept
    // in offsetY and offsetZ alone.
    transitionCalculation.emplace(begin, end, describe(beginSection), describe(endSection), offsetY, offsetZ);
}

}  // namespace MEPElem::RouteGeneration
