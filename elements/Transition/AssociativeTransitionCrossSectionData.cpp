/*
 * Picks, for each end of a transition, the section that end follows, and decides whether that
 * section lies a quarter turn against the transition's frame. Construction and Update store the
 * node and connect the source that the static Get functions find; DimensionsAreSwapped later asks
 * the static swap functions about the stored node. Both sets of functions read the run through
 * NodeSurroundings and split the cases alike: is a bend needed, and does the node take the next
 * segment's section. The two splits must stay in step, or an end would follow one source and be
 * turned by another.
 */
#include "Transition/AssociativeTransitionCrossSectionData.hpp"

#include <new>

#include "Bend/Bend.hpp"
#include "ModelElements/Markers.hpp"
#include "ObjectDatabase/ChangeStamp.hpp"
#include "Port/MEPPort.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "RouteGenerator/RefLineAdapter.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

// A transition behind the bend touches the bend's end port, one before it the begin port, so each
// side of the transition reads the opposite port of the bend.
constexpr UInt32 BendBeginPort = 0;
constexpr UInt32 BendEndPort = 1;

/// What the source and swap rules ask of a node and its run.
struct NodeSurroundings {
    // The adapter and the index are taken from the node without a test, so the static functions
    // reject a null node or one without a run before they build this.
    explicit NodeSurroundings(const ODB::ConstRef<RoutingNode>& node)
        : node(node), adapter(node), index(RoutingNode::GetIndex(node)) {}

    bool IsBendNeeded() const { return adapter.IsBendNeeded(index); }
    bool HasIncoming() const { return RoutingElement::HasNodeIncomingSegment(node); }
    bool HasOutgoing() const { return RoutingElement::HasNodeOutgoingSegment(node); }
    /// Segment i leaves node i; segment i - 1 reaches it.
    unsigned IncomingIndex() const { return index - 1; }
    // At node 2 the incoming segment is 1 and the outgoing one is 2. At node 0 the unsigned
    // incoming index would wrap to the largest value, so it is asked for only after HasIncoming.
    unsigned OutgoingIndex() const { return index; }
    bool HasBend() const { return !RoutingNode::GetBends(node).empty(); }
    // Needs HasBend to be true, since the first bend is taken without a test; further bends of the
    // node are not looked at. A bend without the wanted port gives a null section, which Update
    // treats as no source.
    ODB::ConstRef<MEPCrossSectionData> BendPortSection(UInt32 portIndex) const {
        const ODB::ConstRef<Bend> bend = RoutingNode::GetBends(node).front();
        if (bend->GetPortCount() <= portIndex) {
            return {};
        }
        return MEPPort::GetCrossSetionData(bend->GetPort(portIndex));
    }
    ODB::ConstRef<MEPCrossSectionData> ConnectedPortSection() const {
        const ODB::ConstRef<MEPPort> port = RoutingElement::GetConnectedPortAtNode(node);
        return port.IsNull() ? ODB::ConstRef<MEPCrossSectionData>() : MEPPort::GetCrossSetionData(port);
    }
    /// Whether the segment's width vector stands square to the bend's: the width vector from one neighbour
    /// (the previous one when `fromPrevious`) towards the other, in the plane square to the segment's
    /// direction.
    bool IsBendWidthOrthogonal(bool fromPrevious, unsigned segmentIndex) const {
        const ODB::ConstRef<RoutingNode> previous = RoutingNode::GetPreviousNode(node);
        const ODB::ConstRef<RoutingNode> next = RoutingNode::GetNextNode(node);
        // At the first or last node of a run there is no second neighbour, so no bend plane to
        // measure in, and the section counts as not turned.
        if (previous.IsNull() || next.IsNull()) {
            return false;
        }
        // The vector starts on the neighbour at the far end of the asked segment: the previous
        // node for the incoming segment, the next node for the outgoing one.
        const Geometry::Vector3<double> origin = (fromPrevious ? previous : next)->GetPosition();
        const Geometry::Vector3<double> target = (fromPrevious ? next : previous)->GetPosition();
        const Geometry::Vector3<double> width = RouteCalculation::CalculateBendWidthVector(
            origin, adapter.GetDirectionVector(segmentIndex), target);
        return adapter.IsOrthogonalWidthVector(segmentIndex, width);
    }
    /// At a node without a bend element the node's own exchange counts too.
    bool WithNodeSwap(bool orthogonal) const {
        // Two quarter turns cancel: with the width vector square to the segment's and the node's
        // dimensions swapped, true != true gives false, so the section is read unexchanged. If
        // just one of them holds, width and height change places.
        return HasBend() ? orthogonal : orthogonal != node->DimensionsAreSwapped();
    }

    ODB::ConstRef<RoutingNode> node;
    RouteCalculation::RoutingElementRefLineAdapter adapter;
    unsigned index;
};

}  // namespace

const ODB::InternalField<ODB::ConstRef<RoutingNode>, 0>
    AssociativeTransitionCrossSectionData::mTransitionOwnerNode("mTransitionOwnerNode",
                                                                ODB::ConstRef<RoutingNode>());
const ODB::InternalField<bool, 0> AssociativeTransitionCrossSectionData::mIsBeginCrossSection(
    "mIsBeginCrossSection", false);

namespace {

ODB::ClassHistory CrossSectionHistory() {
    ODB::ClassHistory history = RegisterEmptyClassHistory() + AssociativeCrossSectionData::dynamicClass;
    AddFieldToClassHistory(history, AssociativeTransitionCrossSectionData::mTransitionOwnerNode);
    AddFieldToClassHistory(history, AssociativeTransitionCrossSectionData::mIsBeginCrossSection);
    return history;
}

}  // namespace

ODB::DynamicClass AssociativeTransitionCrossSectionData::dynamicClass = BuildClientOnlyDynamicClass(
    "MEPElem::AssociativeTransitionCrossSectionData", QZ::Guid("{235D2C2A-A2FA-4C11-B6CE-6DEE7FDBB722}"),
    XQUtil::ClassSinceVQ27, AssociativeCrossSectionData::dynamicClass,
    &AssociativeTransitionCrossSectionData::ConstructorFunction, JZ::ClientOnlyClass, CrossSectionHistory());

QZ::Owner<QZ::Object> AssociativeTransitionCrossSectionData::ConstructorFunction() {
    return QZ::Construct<AssociativeTransitionCrossSectionData>();
}

AssociativeTransitionCrossSectionData::AssociativeTransitionCrossSectionData()
    : AssociativeCrossSectionData(&dynamicClass) {}

AssociativeTransitionCrossSectionData::AssociativeTransitionCrossSectionData(
    const ODB::ConstRef<RoutingNode>& node, bool begin)
    : AssociativeCrossSectionData(&dynamicClass) {
    // The side must be set before Update runs, because Update reads it to choose the source. In
    // the other order a begin section would connect to the end source, as the field defaults to
    // false.
    SetField(mIsBeginCrossSection, begin);
    Update(node);
}

AssociativeTransitionCrossSectionData::AssociativeTransitionCrossSectionData(
    const AssociativeTransitionCrossSectionData& other) = default;

AssociativeTransitionCrossSectionData& AssociativeTransitionCrossSectionData::operator=(
    const AssociativeTransitionCrossSectionData& other) = default;

AssociativeTransitionCrossSectionData::~AssociativeTransitionCrossSectionData() = default;

// Reports a failed allocation as null instead of letting the exception out, so the result has to
// be tested.
QZ::Owner<QZ::Object> AssociativeTransitionCrossSectionData::Clone() const {
    try {
        return std::make_unique<AssociativeTransitionCrossSectionData>(*this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void AssociativeTransitionCrossSectionData::Update(const ODB::ConstRef<RoutingNode>& node) {
    // The node is stored even when no source is found, so the swap answer already refers to the
    // new node while the connected section may still be the earlier one.
    SetField(mTransitionOwnerNode, node);
    const ODB::ConstRef<MEPCrossSectionData> source =
        IsBeginCrossSection() ? GetBeginCrossSectionData(node) : GetEndCrossSectionData(node);
    if (!source.IsNull()) {
        ConnectCrossSection(ODB::Ref<AssociativeCrossSectionData>(this), ODB::ConstCast(source));
    }
}

ODB::ConstRef<RoutingNode> AssociativeTransitionCrossSectionData::GetOwnerNode() const {
    return GetField(mTransitionOwnerNode);
}

bool AssociativeTransitionCrossSectionData::IsBeginCrossSection() const {
    return GetField(mIsBeginCrossSection);
}

bool AssociativeTransitionCrossSectionData::DimensionsAreSwapped() const {
    const UInt64 stamp = ODB::GetChangeStamp();
    const UInt64 epoch = RouteCalculation::FixedRefLineScope::GetEpoch();
    // The known flag covers the first call, when the zeros in a fresh answer could match real
    // numbers. An answer kept at stamp 41 and epoch 3 is worked out again at stamp 42, and also at
    // stamp 41 with epoch 4.
    if (swapAnswer.known && swapAnswer.changeStamp == stamp && swapAnswer.scopeEpoch == epoch) {
        return swapAnswer.swapped;
    }
    const ODB::ConstRef<RoutingNode> node = GetOwnerNode();
    const bool swapped = !node.IsNull() && (IsBeginCrossSection() ? BegDimensionsAreSwapped(node)
                                                                  : EndDimensionsAreSwapped(node));
    // Working the answer out may fill the scopes' node answers, which moves neither number.
    swapAnswer = {true, swapped, stamp, epoch};
    return swapped;
}

// When the node keeps the incoming section the order along the run is incoming segment, bend,
// transition, outgoing segment, so the begin side reads the bend's end port. In the other order
// the transition touches the incoming segment directly, and the bend is passed over here.
ODB::ConstRef<MEPCrossSectionData> AssociativeTransitionCrossSectionData::GetBeginCrossSectionData(
    const ODB::ConstRef<RoutingNode>& node) {
    if (node.IsNull() || RoutingElement::GetOwnerRoutingElement(node).IsNull()) {
        return {};
    }
    const NodeSurroundings around(node);
    // The bend keeps the incoming section, so the transition follows the bend.
    if (around.IsBendNeeded() && around.HasBend() && !node->ShouldUseNextCrossSectionDataForNode()) {
        return around.BendPortSection(BendEndPort);
    }
    // Also reached when a bend is needed but no bend element exists yet; the segment then stands
    // in for it. The connected port is the last resort, for a node that no segment reaches.
    if (around.HasIncoming()) {
        return RoutingSegment::GetCrossSectionData(RoutingElement::GetIncomingSegmentOfNode(node));
    }
    return around.ConnectedPortSection();
}

// Mirror of GetBeginCrossSectionData with the node's choice reversed, so at most one side of a
// transition follows the bend while the other follows a segment or a port.
ODB::ConstRef<MEPCrossSectionData> AssociativeTransitionCrossSectionData::GetEndCrossSectionData(
    const ODB::ConstRef<RoutingNode>& node) {
    if (node.IsNull() || RoutingElement::GetOwnerRoutingElement(node).IsNull()) {
        return {};
    }
    const NodeSurroundings around(node);
    // The bend takes the outgoing section, so the transition lies before the bend.
    if (around.IsBendNeeded() && around.HasBend() && node->ShouldUseNextCrossSectionDataForNode()) {
        return around.BendPortSection(BendBeginPort);
    }
    // At the run's last node nothing leaves, so the end side takes the section of the port
    // connected there.
    if (around.HasOutgoing()) {
        return RoutingSegment::GetCrossSectionData(RoutingElement::GetOutgoingSegmentOfNode(node));
    }
    return around.ConnectedPortSection();
}

// Answers false wherever the begin side is itself the frame, and compares width vectors only where
// the source can lie turned against it. A turned 0.5 by 0.3 section then reads as 0.3 by 0.5.
bool AssociativeTransitionCrossSectionData::BegDimensionsAreSwapped(const ODB::ConstRef<RoutingNode>& node) {
    if (node.IsNull() || RoutingElement::GetOwnerRoutingElement(node).IsNull()) {
        return false;
    }
    const NodeSurroundings around(node);
    if (!around.IsBendNeeded()) {
        // The begin side follows the incoming segment, the transition's own frame; at the run's start it
        // follows the port, which may lie turned against the outgoing segment.
        if (around.HasIncoming() || !around.HasOutgoing()) {
            return false;
        }
        const ODB::ConstRef<MEPPort> port = RoutingElement::GetConnectedPortAtNode(node);
        // Without a connected port there is nothing to be turned against, so the answer is false.
        return !port.IsNull() &&
               around.adapter.IsOrthogonalWidthVector(around.OutgoingIndex(), port->GetWidthVector());
    }
    // If the node uses the next section, the transition sits on the incoming segment and its begin
    // side lies in its own frame. Otherwise it sits on the outgoing segment, and without that
    // there is no frame to compare with.
    if (node->ShouldUseNextCrossSectionDataForNode() || !around.HasOutgoing()) {
        return false;
    }
    // The frame is the outgoing segment, so the bend's width vector is measured from the next node
    // back towards the previous one.
    return around.WithNodeSwap(around.IsBendWidthOrthogonal(false, around.OutgoingIndex()));
}

bool AssociativeTransitionCrossSectionData::EndDimensionsAreSwapped(const ODB::ConstRef<RoutingNode>& node) {
    if (node.IsNull() || RoutingElement::GetOwnerRoutingElement(node).IsNull()) {
        return false;
    }
    const NodeSurroundings around(node);
    if (!around.IsBendNeeded()) {
        // With no incoming segment the end side follows the outgoing segment, which is then the
        // frame itself; a turn at the run's start is reported by the begin side alone.
        if (!around.HasIncoming()) {
            return false;
        }
        Geometry::Vector3<double> width;
        if (!around.HasOutgoing()) {
            const ODB::ConstRef<MEPPort> port = RoutingElement::GetConnectedPortAtNode(node);
            // A port is compared only at the run's end node; at any other node without an outgoing
            // segment the end counts as not turned.
            if (port.IsNull() || !node->IsEndNode()) {
                return false;
            }
            width = port->GetWidthVector();
        } else {
            width = around.adapter.GetWidthVector(around.OutgoingIndex());
        }
        // Both sources, the port and the outgoing segment, are measured against the incoming
        // segment, because without a bend that is the transition's frame. The incoming index is
        // valid here, as a missing incoming segment has already returned.
        return around.adapter.IsOrthogonalWidthVector(around.IncomingIndex(), width);
    }
    // Opposite condition to the begin side: with a bend, at most one of the two ends can report a
    // turn, the one that touches the bend.
    if (!node->ShouldUseNextCrossSectionDataForNode() || !around.HasIncoming()) {
        return false;
    }
    return around.WithNodeSwap(around.IsBendWidthOrthogonal(true, around.IncomingIndex()));
}

}  // namespace MEPElem
