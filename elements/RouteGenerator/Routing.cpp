/*
 * Turns the calculated geometry of a run into its bends, transitions and rigid segments.
 * UpdateRoutingElementPart builds one calculation object for a node range, then hands it to the
 * node pass and the segment pass, so both work from the same figures. Each pass compares what the
 * data asks for with what already hangs on the node or segment, and creates, updates or deletes
 * accordingly. The Make functions translate calculation records into construction parameters, and
 * holes are matched to ports after their rigid segment has been brought up to date.
 */
#include "RouteGenerator/Routing.hpp"

#include <algorithm>

#include "Bend/Bend.hpp"
#include "Bend/BendConstructionParameters.hpp"
#include "Connector/ConnectorEnums.hpp"
#include "Foundation/Profiler.hpp"
#include "Foundation/Report.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "RigidSegment/RigidSegmentConstructionParameters.hpp"
#include "RouteGenerator/RoutingElementCalculationRuntimeData.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Transition/Transition.hpp"
#include "Transition/TransitionConstructionParameters.hpp"

namespace MEPElem::RouteGeneration {

namespace {

/// The rigid segment's two end ports come before its hole ports.
constexpr UInt32 EndPortCount = 2;
// Also protects the unsigned nodeCount - 1 below, which would wrap round for a run without nodes.
constexpr unsigned MinimumNodeCount = 2;

/// Deletes the first element of the list until none is left; stops should a deletion not shorten it.
template <class ListElements>
void DeleteAll(ListElements listElements) {
    for (auto list = listElements(); !list.empty();) {
        const std::size_t before = list.size();
        list.front().Delete();
        // The list is fetched again rather than shortened locally, so the size test sees what the
        // deletion really did. This is why callers pass a function and not a list.
        list = listElements();
        if (list.size() >= before) {
            return;
        }
    }
}

}  // namespace

void UpdateRoutingElement(const ODB::Ref<RoutingElement>& element) {
    if (element.IsNull()) {
        return;
    }
    const UInt32 nodeCount = element->GetNodeCount();
    if (nodeCount < MinimumNodeCount) {
        return;
    }
    // Started after the early returns, so runs that are left alone do not show up as a step.
    const QZ::ProfilerStep step("MEPUpdateRoutingElement");
    UpdateRoutingElementPart(element, 0, nodeCount - 1);
}

void UpdateRoutingElementPart(const ODB::Ref<RoutingElement>& element, unsigned first, unsigned last) {
    // Generating parts moves no node, so the run's directions and width vectors hold for the whole pass.
    const RouteCalculation::FixedRefLineScope fixedLine(element);
    RoutingElementCalculationRuntimeData data(element);
    // Has to come before both passes: they only read the data, and a node without calculated data
    // would be taken for one without a bend or transition and lose its parts.
    data.CalculatePartialGenerationData(first, last);
    // The data is also empty when the run's chain of nodes and segments is broken. Leaving here
    // keeps the existing parts and prevents the subtraction below from wrapping round.
    if (data.GetNodesCount() < MinimumNodeCount) {
        return;
    }
    // Cuts a range that reaches too far: for a run of five nodes, a last of 9 becomes 4.
    last = std::min(last, data.GetNodesCount() - 1);
    UpdateNodeSubElements(element, data, first, last);
    UpdateSegments(element, data, first, last);
}

// Treats bend and transition independently, so a node may end up with both, one or neither. Where
// the data shows none, existing ones are deleted; where it shows one, an existing part is updated
// in place instead of being replaced.
void UpdateNodeSubElements(const ODB::Ref<RoutingElement>& element,
                           const RoutingElementCalculationRuntimeData& data, unsigned first, unsigned last) {
    for (unsigned index = first; index <= last && index < data.GetNodesCount(); ++index) {
        const ODB::Ref<RoutingNode> node = RoutingElement::GetNode(element, index);
        if (node.IsNull()) {
            continue;
        }
        if (data.HasBendAtNode(index)) {
            const BendConstructionParameters parameters =
                MakeBendConstructionParameters(data.GetNodeData(index));
            const ODB::RefList<Bend> bends = RoutingNode::GetBends(node);
            if (bends.empty()) {
                node->CreateBend(parameters);
            } else {
                // Only the node's first bend follows the run; any further ones are left as they are.
                bends.front()->UpdateAssociativePorts();
                bends.front()->ApplyConstructionParameters(parameters);
            }
        } else {
            DeleteAll([&] { return RoutingNode::GetBends(node); });
        }

        if (data.HasTransitionAtNode(index)) {
            if (RoutingNode::GetTransitions(node).empty()) {
                node->CreateTransition(
                    MakeTransitionConstructionParameters(data.GetNodeData(index).GetTransitionCalculation()));
            } else {
                UpdateNodeTransitions(node, data, index);
            }
        } else {
            DeleteAll([&] { return RoutingNode::GetTransitions(node); });
        }
    }
}

// Surplus transitions are deleted from the front of the list: of three, two go and the one listed
// last is kept and updated.
void UpdateNodeTransitions(const ODB::Ref<RoutingNode>& node,
                           const RoutingElementCalculationRuntimeData& data, unsigned nodeIndex) {
    for (ODB::RefList<Transition> transitions = RoutingNode::GetTransitions(node); transitions.size() > 1;) {
        const std::size_t before = transitions.size();
        transitions.front().Delete();
        transitions = RoutingNode::GetTransitions(node);
        if (transitions.size() >= before) {
            // Leaves only the loop: if a deletion did not shorten the list, the first transition
            // still there is updated all the same.
            break;
        }
    }
    const ODB::RefList<Transition> transitions = RoutingNode::GetTransitions(node);
    if (transitions.empty()) {
        return;
    }
    const TransitionConstructionParameters parameters =
        MakeTransitionConstructionParameters(data.GetNodeData(nodeIndex).GetTransitionCalculation());
    // The same order as for bends and rigid segments: associative ports first, then the new
    // construction parameters.
    transitions.front()->UpdateAssociativePorts();
    transitions.front()->ApplyConstructionParameters(parameters);
}

// Segment i lies between nodes i and i + 1, so last is exclusive here: nodes 2 to 4 enclose
// segments 2 and 3. A segment without edge geometry is skipped and keeps its rigid segments,
// unlike a node, where missing data leads to deletion.
void UpdateSegments(const ODB::Ref<RoutingElement>& element, const RoutingElementCalculationRuntimeData& data,
                    unsigned first, unsigned last) {
    for (unsigned index = first; index < last && index < data.GetSegmentsCount(); ++index) {
        const ODB::Ref<RoutingSegment> segment = RoutingElement::GetSegment(element, index);
        const RoutingSegmentCalculationRuntimeData& segmentData = data.GetSegmentData(index);
        if (segment.IsNull() || !segmentData.HasEdgeGeometry()) {
            continue;
        }
        const RigidSegmentConstructionParameters parameters =
            MakeRigidSegmentConstructionParameters(segmentData);
        // A length exactly at the minimum still counts as long enough. The same flag decides both
        // whether a missing piece is created and whether an existing one may stay.
        const bool longEnough = parameters.GetLength() >= MinimumRigidSegmentLength;
        const ODB::RefList<RigidSegment> rigidSegments = RoutingSegment::GetRigidSegments(segment);
        if (rigidSegments.empty()) {
            if (longEnough) {
                UpdateRigidSegmentHoles(segment->CreateRigidSegment(parameters));
            }
            continue;
        }
        // Only the first rigid segment follows the run; any further ones are left as they are.
        const ODB::Ref<RigidSegment>& rigidSegment = rigidSegments.front();
        // The leg no longer has room for a straight piece, for example because its calculated end
        // has moved back to its begin.
        if (!longEnough) {
            rigidSegment.Delete();
            continue;
        }
        // A piece that lost its end ports (read from a damaged file) cannot follow the run: it is made anew.
        if (rigidSegment->GetKPSPortCount() < EndPortCount) {
            rigidSegment.Delete();
            UpdateRigidSegmentHoles(segment->CreateRigidSegment(parameters));
            continue;
        }
        rigidSegment->UpdateAssociativePorts();
        rigidSegment->ApplyConstructionParameters(parameters);
        // Runs after the new parameters have been applied, because it takes the piece's own
        // parameter set, edits it and writes it back.
        UpdateRigidSegmentHoles(rigidSegment);
    }
}

// Works in three steps: match the number of hole ports to the number of routing holes, tie each
// hole to the port of its index, then store the edited parameters. Ports are added and removed at
// the end only, which is why the second step has to check every hole.
void UpdateRigidSegmentHoles(const ODB::Ref<RigidSegment>& rigidSegment) {
    if (rigidSegment.IsNull()) {
        return;
    }
    const ODB::Ref<RoutingSegment> owner = RoutingSegment::GetOwnerSegment(rigidSegment);
    if (owner.IsNull()) {
        return;
    }
    const ODB::RefList<RoutingHole> holes = RoutingSegment::GetHoles(owner);
    const UInt32 desiredNumberOfHoles = static_cast<UInt32>(holes.size());
    const UInt32 kpsPortCount = rigidSegment->GetKPSPortCount();
    // Without its two end ports the piece has no place for holes: counting them would wrap round.
    if (!QZ::Assert(kpsPortCount >= EndPortCount, "kpsPortCount >= 2")) {
        return;
    }
    // This one object is passed through all the hole calls below and written back once at the end;
    // leaving between the two would lose the edits made to it.
    KPS::Parameters parameters = rigidSegment->GetAddPar();
    const UInt32 existing = kpsPortCount - EndPortCount;
    // At most one of the two loops does anything. With 4 ports there are 2 hole ports: 3 holes add
    // one, while 1 hole removes one.
    for (UInt32 added = existing; added < desiredNumberOfHoles; ++added) {
        rigidSegment->AddNewHole(parameters);
    }
    for (UInt32 removed = desiredNumberOfHoles; removed < existing; ++removed) {
        rigidSegment->DeleteLastHole(parameters);
    }

    // Hole k sits on port k + 2. Surplus ports go from the end, so once a hole other than the last has been
    // removed the holes after it carry the ports of their predecessors' places: each hole not on its own
    // port is tied to it again.
    UInt32 alreadyAssociatedHoleCount = 0;
    // Take holes A, B and C on ports 2, 3 and 4. When B is removed, port 4 is deleted and C moves
    // to index 1, where it belongs on port 3. Its port index no longer matches, so C is tied to
    // port 3, while A stays as it is.
    for (UInt32 holeIndex = 0; holeIndex < desiredNumberOfHoles; ++holeIndex) {
        const ODB::Ref<RoutingHole>& hole = holes[holeIndex];
        ODB::ConstRef<MEPPort> holePort = GetHolePort(hole);
        if (holePort.IsNull() || holePort->GetIndex() != holeIndex + EndPortCount) {
            rigidSegment->SetHoleCrossSection(holeIndex, hole->CreateAssociatedCrossSectionData());
            holePort = MEPElement::GetPort(ODB::ConstRef<MEPElement>(rigidSegment), holeIndex + EndPortCount);
            if (!QZ::Assert(!holePort.IsNull(), "holePort != nullptr")) {
                continue;
            }
        }
        // Counts holes tied just now as well as those found on their port, so the total falls
        // short only if a port was still missing after the attempt.
        ++alreadyAssociatedHoleCount;
        // Done for holes that kept their port too, since the hole or the run may have moved.
        rigidSegment->UpdateHolePosition(parameters, holeIndex, hole->GetPosition(), hole->GetDirVector(),
                                         hole->GetWidthVector());
    }
    QZ::Assert(alreadyAssociatedHoleCount == desiredNumberOfHoles,
               "alreadyAssociatedHoleCount == desiredNumberOfHoles",
               "All newly added rigid segment hole ports should be associated to a routing hole");

    // The existing count matters as well: when the last hole has gone, the parameters without it
    // still have to be stored. A piece that had no holes and gets none is not touched.
    if (existing > 0 || desiredNumberOfHoles > 0) {
        rigidSegment->UpdateAddPar(parameters);
        MEPElement::UpdateDerivedDataInSymb(rigidSegment);
    }
}

// Goes from the hole's cross section to the cross sections that follow it and returns the port of
// the first follower that has one. A missing hole or cross section gives null, which the hole
// update treats as not yet tied.
ODB::ConstRef<MEPPort> GetHolePort(const ODB::Ref<RoutingHole>& hole) {
    if (hole.IsNull()) {
        return nullptr;
    }
    const ODB::ConstRef<MEPCrossSectionData> crossSection = hole->GetCrossSectionData();
    if (crossSection.IsNull()) {
        return nullptr;
    }
    for (const ODB::ConstRef<AssociativeCrossSectionData>& follower :
         AssociativeCrossSectionData::GetAssociatedCrossSectionDataListConst(crossSection)) {
        if (ODB::ConstRef<MEPPort> port = MEPPort::GetPort(ODB::ConstRef<MEPCrossSectionData>(follower))) {
            return port;
        }
    }
    return nullptr;
}

// Needs a node whose bend has been calculated; the node pass calls it only after HasBendAtNode.
// The position is the aligned node coordinate, not the bend's begin coordinate.
BendConstructionParameters MakeBendConstructionParameters(const RoutingNodeCalculationRuntimeData& node) {
    const BendCalculationRuntimeData& bend = node.GetBendCalculation();
    return BendConstructionParameters(node.GetAlignedNodeCoord(), bend.GetBegGeometry().GetDirVector(),
                                      bend.GetBegGeometry().GetWidthVector(), bend.GetAngle());
}

RigidSegmentConstructionParameters MakeRigidSegmentConstructionParameters(
    const RoutingSegmentCalculationRuntimeData& segment) {
    const RoutingElementPartGeometryDescriptor& edge = segment.GetEdgeGeometry();
    // Measured along the part's direction: a cut that has taken the end behind the begin leaves no length,
    // rather than a piece turned round outside its leg.
    const double length =
        std::max(Geometry::Dot(segment.GetEndCoord() - segment.GetBeginCoord(), edge.GetDirVector()), 0.0);
    return RigidSegmentConstructionParameters(segment.GetBeginCoord(), edge.GetDirVector(),
                                              edge.GetWidthVector(), length);
}

// Position and axes come from the transition's begin side; the two offsets are handed on as
// calculated.
TransitionConstructionParameters MakeTransitionConstructionParameters(
    const TransitionCalculationRuntimeData& transition) {
    return TransitionConstructionParameters(
        transition.GetBegCoord(), transition.GetBegGeometry().GetDirVector(),
        transition.GetBegGeometry().GetWidthVector(), transition.GetOffsetY(), transition.GetOffsetZ());
}

}  // namespace MEPElem::RouteGeneration
