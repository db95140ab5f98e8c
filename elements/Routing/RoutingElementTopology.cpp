/*
 * Answers in which order the nodes and segments of a routing element follow one another, and edits
 * the links that this order comes from. Associations hold which nodes and segments belong to an
 * element and which node each segment begins and ends at. A RunOrder is built by walking those
 * links from a node without an incoming segment and is then kept on the element. The first, last
 * and index lookups go through GetRunOrder, which builds a new order when the link change counts
 * have moved on. The setters of a segment's ends also drop the kept order of the elements they
 * touch, and the route updater comparison reads two elements position by position through the same
 * order.
 */
#include "Foundation/Report.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementRunOrder.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"

namespace MEPElem {

namespace Imp {

namespace {

/// Walks from the first member by `next` until the last member, a missing link, or as many steps as there
/// are members (a cycle).
template <class Member, class Next>
void WalkChain(const Member* first, const Member* last, UInt32 count, Next next,
               QZ::Array<const Member*>& members, QZ::HashTable<const Member*, UInt32>& positions,
               bool& endsAtLast) {
    ODB::ConstRef<Member> current = first;
    // The size test is what ends the walk on a ring of links: with 3 members it takes at most 3
    // steps. A null first member or a count of 0 leaves the list empty.
    while (!current.IsNull() && members.size() < count) {
        positions.Add(current.GetPointer(), static_cast<UInt32>(members.size()));
        members.push_back(current.GetPointer());
        // Tested after the member is stored, so the last member is part of the list. A null last
        // never matches, because current is not null here; the walk then ends at a missing link or
        // at the count. The flag is only ever set to true, so the caller has to pass it in as
        // false.
        if (current.GetPointer() == last) {
            endsAtLast = true;
            return;
        }
        current = next(current);
    }
}

// Looks up a position in a finished walk, where count is the number of members the element owns
// and may exceed the walk's length. Say the walk is A, B, C and ends at the last member, while the
// element owns 4 nodes: index 1 gives B, index 3 gives C again, and index 4 gives null.
template <class Member>
ODB::ConstRef<Member> MemberAt(const QZ::Array<const Member*>& members, bool endsAtLast, UInt32 index,
                               UInt32 count) {
    if (index >= count) {
        return nullptr;
    }
    if (index < members.size()) {
        return members[index];
    }
    // The walk reached the last member before the index: it answers that member.
    return endsAtLast ? members.back() : nullptr;
}

// The reverse of MemberAt, answered from the hash table instead of a search through the list. With
// the walk A, B, C ended at its last member, B gives 1 and a member D that the walk missed gives
// 2. The subtraction cannot wrap below zero, since endsAtLast is set only after a member was
// stored.
template <class Member>
UInt32 PositionOf(const QZ::Array<const Member*>& members,
                  const QZ::HashTable<const Member*, UInt32>& positions, bool endsAtLast,
                  const Member& member) {
    if (const UInt32* position = positions.Find(&member)) {
        return *position;
    }
    // A member off the walk answers the last position when the walk ended at the last member.
    return endsAtLast ? static_cast<UInt32>(members.size() - 1) : RoutingElement::NoIndex;
}

}  // namespace

// Adds up the change counts of everything the order is read from: the element's own links and the
// two segment-to-node associations. Those two counts are not taken per element, so a relink
// counted there for another element makes this order stale as well. That costs a rebuild but does
// not give a wrong order.
UInt64 RunOrder::CountLinkChanges(const RoutingElement& element) {
    return element.GetLinkChangeCount() +
           RoutingElement::GetSegmentToBeginNodeAssociation().GetLinkChangeCount() +
           RoutingElement::GetSegmentToEndNodeAssociation().GetLinkChangeCount();
}

// Takes the change count first, so that it describes the links before they are walked, then finds
// the two ends of the run and walks nodes and segments separately. For segments s1 from A to B and
// s2 from B to C, the nodes become A, B, C and the segments s1, s2.
RunOrder::RunOrder(const RoutingElement& element) : linkChanges(CountLinkChanges(element)) {
    const ODB::ConstRefList<RoutingNode> nodeList = RoutingElement::GetNodes(element.ThisRoutingElement());
    for (const ODB::ConstRef<RoutingNode>& node : nodeList) {
        // The first match in association order wins, so with several unlinked ends the order of
        // the node list decides. A closed ring has no such node: both ends stay null and both
        // walks stay empty. A lone node without segments is first and last at once.
        if (firstNode == nullptr && !RoutingElement::HasNodeIncomingSegment(node)) {
            firstNode = node.GetPointer();
        }
        if (lastNode == nullptr && !RoutingElement::HasNodeOutgoingSegment(node)) {
            lastNode = node.GetPointer();
        }
    }
    // With no first node the lookup gets a null reference and answers null, so no check is needed
    // here. The same holds for the last segment.
    firstSegment = RoutingElement::GetOutgoingSegmentOfNode(ODB::ConstRef<RoutingNode>(firstNode)).Get();
    lastSegment = RoutingElement::GetIncomingSegmentOfNode(ODB::ConstRef<RoutingNode>(lastNode)).Get();
    WalkChain<RoutingNode>(
        firstNode, lastNode, element.GetNodeCount(),
        [](const ODB::ConstRef<RoutingNode>& node) {
            // The outgoing segment begins at this node, so the opposite node is the one it ends
            // at. At the end of the run there is no outgoing segment, and the null passes through
            // to stop the walk.
            return RoutingElement::GetOppositeNodeOnSegment(node,
                                                            RoutingElement::GetOutgoingSegmentOfNode(node));
        },
        nodes.members, nodes.positions, nodes.endsAtLast);
    WalkChain<RoutingSegment>(
        firstSegment, lastSegment, element.GetSegmentCount(),
        [](const ODB::ConstRef<RoutingSegment>& segment) {
            // Steps from a segment to its end node and on to the segment that begins there. A
            // segment without an end node gives null, which ends the walk.
            return RoutingElement::GetOutgoingSegmentOfNode(RoutingElement::GetEndNodeOfSegment(segment));
        },
        segments.members, segments.positions, segments.endsAtLast);
}

ODB::ConstRef<RoutingNode> RunOrder::GetFirstNode() const {
    return firstNode;
}

ODB::ConstRef<RoutingNode> RunOrder::GetLastNode() const {
    return lastNode;
}

ODB::ConstRef<RoutingSegment> RunOrder::GetFirstSegment() const {
    return firstSegment;
}

ODB::ConstRef<RoutingSegment> RunOrder::GetLastSegment() const {
    return lastSegment;
}

// Compares for equality only, so any difference in the sum, not just growth, counts as stale.
bool RunOrder::IsCurrent(const RoutingElement& element) const {
    return linkChanges == CountLinkChanges(element);
}

// The caller passes the element's node count because the walk may be shorter than that. Positions
// between the two are answered by the rule in MemberAt instead of being treated as out of range.
ODB::ConstRef<RoutingNode> RunOrder::GetNode(UInt32 index, UInt32 nodeCount) const {
    return MemberAt(nodes.members, nodes.endsAtLast, index, nodeCount);
}

// Expects a node of the same element: a foreign node would be answered with the last position when
// the walk ended at the last node. RoutingElement::GetNodeIdx checks the membership before it
// calls this.
UInt32 RunOrder::GetNodeIdx(const RoutingNode& node) const {
    return PositionOf(nodes.members, nodes.positions, nodes.endsAtLast, node);
}

ODB::ConstRef<RoutingSegment> RunOrder::GetSegment(UInt32 index, UInt32 segmentCount) const {
    return MemberAt(segments.members, segments.endsAtLast, index, segmentCount);
}

UInt32 RunOrder::GetSegmentIdx(const RoutingSegment& segment) const {
    return PositionOf(segments.members, segments.positions, segments.endsAtLast, segment);
}

}  // namespace Imp

// Builds the order on first use and again after a link change. The reference points into the
// element's cache, so it must not be held across a link edit, a ForgetRunOrder or another call of
// this method, each of which can destroy the object behind it.
const Imp::RunOrder& RoutingElement::GetRunOrder() const {
    if (runOrder == nullptr || !runOrder->IsCurrent(*this)) {
        runOrder = std::make_unique<Imp::RunOrder>(*this);
    }
    return *runOrder;
}

// Works through a const reference because the order is derived data that the next GetRunOrder can
// build again. Null is accepted, so callers can pass the owner of a node or segment without
// checking that there is one.
void RoutingElement::ForgetRunOrder(const ODB::ConstRef<RoutingElement>& element) {
    if (!element.IsNull()) {
        element->runOrder.reset();
    }
}

// Gives the nodes in the association's order, which need not be the order along the run; GetNode
// by index gives the latter. The RunOrder constructor reads this list, so it must not depend on
// the run order itself.
ODB::ConstRefList<RoutingNode> RoutingElement::GetNodes(const ODB::ConstRef<RoutingElement>& element) {
    return element.IsNull() ? ODB::ConstRefList<RoutingNode>() : GetNodesAssociation().GetRights(element);
}

ODB::RefList<RoutingNode> RoutingElement::GetNodes(const ODB::Ref<RoutingElement>& element) {
    return element.IsNull() ? ODB::RefList<RoutingNode>() : GetNodesAssociation().GetRights(element);
}

ODB::ConstRefList<RoutingSegment> RoutingElement::GetSegments(const ODB::ConstRef<RoutingElement>& element) {
    return element.IsNull() ? ODB::ConstRefList<RoutingSegment>()
                            : GetSegmentsAssociation().GetRights(element);
}

ODB::RefList<RoutingSegment> RoutingElement::GetSegments(const ODB::Ref<RoutingElement>& element) {
    return element.IsNull() ? ODB::RefList<RoutingSegment>() : GetSegmentsAssociation().GetRights(element);
}

// Counts every connected node, including ones the walk along the run does not reach. The default
// node is held in an association of its own.
UInt32 RoutingElement::GetNodeCount() const {
    return GetNodesAssociation().GetRightCount(ThisRoutingElement());
}

UInt32 RoutingElement::GetSegmentCount() const {
    return GetSegmentsAssociation().GetRightCount(ThisRoutingElement());
}

ODB::ConstRef<RoutingNode> RoutingElement::GetFirstNode(const ODB::ConstRef<RoutingElement>& element) {
    return element.IsNull() ? nullptr : element->GetRunOrder().GetFirstNode();
}

ODB::Ref<RoutingNode> RoutingElement::GetFirstNode(const ODB::Ref<RoutingElement>& element) {
    // The explicit conversion to a const reference selects the const overload. Without it the call
    // would resolve to this same method and recurse without end. The other non-const lookups here
    // follow the same pattern.
    return ODB::ConstCast(GetFirstNode(ODB::ConstRef<RoutingElement>(element)));
}

ODB::ConstRef<RoutingNode> RoutingElement::GetLastNode(const ODB::ConstRef<RoutingElement>& element) {
    return element.IsNull() ? nullptr : element->GetRunOrder().GetLastNode();
}

ODB::Ref<RoutingNode> RoutingElement::GetLastNode(const ODB::Ref<RoutingElement>& element) {
    return ODB::ConstCast(GetLastNode(ODB::ConstRef<RoutingElement>(element)));
}

ODB::ConstRef<RoutingSegment> RoutingElement::GetFirstSegment(const ODB::ConstRef<RoutingElement>& element) {
    return element.IsNull() ? nullptr : element->GetRunOrder().GetFirstSegment();
}

ODB::Ref<RoutingSegment> RoutingElement::GetFirstSegment(const ODB::Ref<RoutingElement>& element) {
    return ODB::ConstCast(GetFirstSegment(ODB::ConstRef<RoutingElement>(element)));
}

ODB::ConstRef<RoutingSegment> RoutingElement::GetLastSegment(const ODB::ConstRef<RoutingElement>& element) {
    return element.IsNull() ? nullptr : element->GetRunOrder().GetLastSegment();
}

ODB::Ref<RoutingSegment> RoutingElement::GetLastSegment(const ODB::Ref<RoutingElement>& element) {
    return ODB::ConstCast(GetLastSegment(ODB::ConstRef<RoutingElement>(element)));
}

ODB::ConstRef<RoutingNode> RoutingElement::GetNode(const ODB::ConstRef<RoutingElement>& element,
                                                   UInt32 index) {
    // The node count is read anew from the association on each call and bounds the index; the
    // order itself comes from the cache.
    return element.IsNull() ? nullptr : element->GetRunOrder().GetNode(index, element->GetNodeCount());
}

ODB::Ref<RoutingNode> RoutingElement::GetNode(const ODB::Ref<RoutingElement>& element, UInt32 index) {
    return ODB::ConstCast(GetNode(ODB::ConstRef<RoutingElement>(element), index));
}

UInt32 RoutingElement::GetNodeIdx(const ODB::ConstRef<RoutingElement>& element,
                                  const ODB::ConstRef<RoutingNode>& node) {
    // The membership test has to come before the position lookup, because the lookup may answer
    // the last position for a node it does not know. A node of another element therefore gives
    // NoIndex here.
    if (element.IsNull() || node.IsNull() || !GetNodesAssociation().IsConnected(element, node)) {
        return NoIndex;
    }
    return element->GetRunOrder().GetNodeIdx(*node);
}

ODB::ConstRef<RoutingSegment> RoutingElement::GetSegment(const ODB::ConstRef<RoutingElement>& element,
                                                         UInt32 index) {
    return element.IsNull() ? nullptr : element->GetRunOrder().GetSegment(index, element->GetSegmentCount());
}

ODB::Ref<RoutingSegment> RoutingElement::GetSegment(const ODB::Ref<RoutingElement>& element, UInt32 index) {
    return ODB::ConstCast(GetSegment(ODB::ConstRef<RoutingElement>(element), index));
}

UInt32 RoutingElement::GetSegmentIdx(const ODB::ConstRef<RoutingElement>& element,
                                     const ODB::ConstRef<RoutingSegment>& segment) {
    // Guards the segment lookup as GetNodeIdx does for nodes: without the test, a segment of
    // another element could be given the last position.
    if (element.IsNull() || segment.IsNull() || !GetSegmentsAssociation().IsConnected(element, segment)) {
        return NoIndex;
    }
    return element->GetRunOrder().GetSegmentIdx(*segment);
}

ODB::ConstRef<RoutingNode> RoutingElement::GetBeginNodeOfSegment(
    const ODB::ConstRef<RoutingSegment>& segment) {
    return segment.IsNull() ? nullptr : GetSegmentToBeginNodeAssociation().GetRight(segment);
}

ODB::Ref<RoutingNode> RoutingElement::GetBeginNodeOfSegment(const ODB::Ref<RoutingSegment>& segment) {
    return ODB::ConstCast(GetBeginNodeOfSegment(ODB::ConstRef<RoutingSegment>(segment)));
}

ODB::ConstRef<RoutingNode> RoutingElement::GetEndNodeOfSegment(const ODB::ConstRef<RoutingSegment>& segment) {
    return segment.IsNull() ? nullptr : GetSegmentToEndNodeAssociation().GetRight(segment);
}

ODB::Ref<RoutingNode> RoutingElement::GetEndNodeOfSegment(const ODB::Ref<RoutingSegment>& segment) {
    return ODB::ConstCast(GetEndNodeOfSegment(ODB::ConstRef<RoutingSegment>(segment)));
}

// Reads the begin-node link backwards: the segment that begins at a node is the one that leaves
// it. The association is one to one, so there is at most one, which is what lets the run be walked
// as a single chain.
ODB::ConstRef<RoutingSegment> RoutingElement::GetOutgoingSegmentOfNode(
    const ODB::ConstRef<RoutingNode>& node) {
    return node.IsNull() ? nullptr : GetSegmentToBeginNodeAssociation().GetLeft(node);
}

ODB::Ref<RoutingSegment> RoutingElement::GetOutgoingSegmentOfNode(const ODB::Ref<RoutingNode>& node) {
    return ODB::ConstCast(GetOutgoingSegmentOfNode(ODB::ConstRef<RoutingNode>(node)));
}

// The mirror of the outgoing lookup, reading the end-node link backwards: the segment that ends at
// a node is the one that enters it.
ODB::ConstRef<RoutingSegment> RoutingElement::GetIncomingSegmentOfNode(
    const ODB::ConstRef<RoutingNode>& node) {
    return node.IsNull() ? nullptr : GetSegmentToEndNodeAssociation().GetLeft(node);
}

ODB::Ref<RoutingSegment> RoutingElement::GetIncomingSegmentOfNode(const ODB::Ref<RoutingNode>& node) {
    return ODB::ConstCast(GetIncomingSegmentOfNode(ODB::ConstRef<RoutingNode>(node)));
}

bool RoutingElement::HasNodeOutgoingSegment(const ODB::ConstRef<RoutingNode>& node) {
    return !GetOutgoingSegmentOfNode(node).IsNull();
}

bool RoutingElement::HasNodeIncomingSegment(const ODB::ConstRef<RoutingNode>& node) {
    return !GetIncomingSegmentOfNode(node).IsNull();
}

ODB::ConstRef<RoutingNode> RoutingElement::GetOppositeNodeOnSegment(
    const ODB::ConstRef<RoutingNode>& node, const ODB::ConstRef<RoutingSegment>& segment) {
    if (node.IsNull() || segment.IsNull()) {
        return nullptr;
    }
    ODB::ConstRef<RoutingNode> begin = GetBeginNodeOfSegment(segment);
    ODB::ConstRef<RoutingNode> end = GetEndNodeOfSegment(segment);
    // The begin node is tested first, so a segment that begins and ends at the same node answers
    // that node.
    if (begin == node) {
        return end;
    }
    // A node that lies at neither end of the segment gives null.
    return end == node ? begin : nullptr;
}

ODB::Ref<RoutingNode> RoutingElement::GetOppositeNodeOnSegment(const ODB::Ref<RoutingNode>& node,
                                                               const ODB::Ref<RoutingSegment>& segment) {
    return ODB::ConstCast(
        GetOppositeNodeOnSegment(ODB::ConstRef<RoutingNode>(node), ODB::ConstRef<RoutingSegment>(segment)));
}

ODB::ConstRef<RoutingNode> RoutingElement::GetDefaultRoutingNode(
    const ODB::ConstRef<RoutingElement>& element) {
    return element.IsNull() ? nullptr : GetDefaultNodeAssociation().GetRight(element);
}

ODB::Ref<RoutingNode> RoutingElement::GetDefaultRoutingNode(const ODB::Ref<RoutingElement>& element) {
    return ODB::ConstCast(GetDefaultRoutingNode(ODB::ConstRef<RoutingElement>(element)));
}

ODB::ConstRef<RoutingSegment> RoutingElement::GetDefaultRoutingSegment(
    const ODB::ConstRef<RoutingElement>& element) {
    return element.IsNull() ? nullptr : GetDefaultSegmentAssociation().GetRight(element);
}

ODB::Ref<RoutingSegment> RoutingElement::GetDefaultRoutingSegment(const ODB::Ref<RoutingElement>& element) {
    return ODB::ConstCast(GetDefaultRoutingSegment(ODB::ConstRef<RoutingElement>(element)));
}

ODB::ConstRef<RoutingElement> RoutingElement::GetOwnerRoutingElement(const ODB::ConstRef<RoutingNode>& node) {
    if (node.IsNull()) {
        return nullptr;
    }
    // A default node is found through its own association, which takes precedence over the
    // ordinary node list. The result is null when neither association knows the node.
    ODB::ConstRef<RoutingElement> templateOwner = GetDefaultNodeAssociation().GetLeft(node);
    return !templateOwner.IsNull() ? templateOwner : GetNodesAssociation().GetLeft(node);
}

ODB::Ref<RoutingElement> RoutingElement::GetOwnerRoutingElement(const ODB::Ref<RoutingNode>& node) {
    return ODB::ConstCast(GetOwnerRoutingElement(ODB::ConstRef<RoutingNode>(node)));
}

ODB::ConstRef<RoutingElement> RoutingElement::GetOwnerRoutingElement(
    const ODB::ConstRef<RoutingSegment>& segment) {
    if (segment.IsNull()) {
        return nullptr;
    }
    // Same precedence as for nodes: the element that holds this as its default segment comes
    // before the one that lists it.
    ODB::ConstRef<RoutingElement> templateOwner = GetDefaultSegmentAssociation().GetLeft(segment);
    return !templateOwner.IsNull() ? templateOwner : GetSegmentsAssociation().GetLeft(segment);
}

ODB::Ref<RoutingElement> RoutingElement::GetOwnerRoutingElement(const ODB::Ref<RoutingSegment>& segment) {
    return ODB::ConstCast(GetOwnerRoutingElement(ODB::ConstRef<RoutingSegment>(segment)));
}

bool RoutingElement::IsDefaultRoutingNode(const ODB::ConstRef<RoutingNode>& node) {
    return !node.IsNull() && !GetDefaultNodeAssociation().GetLeft(node).IsNull();
}

bool RoutingElement::IsDefaultRoutingSegment(const ODB::ConstRef<RoutingSegment>& segment) {
    return !segment.IsNull() && !GetDefaultSegmentAssociation().GetLeft(segment).IsNull();
}

// Segment-to-node links.

namespace {

// Treats a null node as a request to unlink, so the setters below can both move and clear an end
// of a segment.
void Relink(const ODB::Association11<RoutingSegment, RoutingNode>& association,
            const ODB::Ref<RoutingSegment>& segment, const ODB::Ref<RoutingNode>& node) {
    if (node.IsNull()) {
        association.DisconnectLeft(segment);
    } else {
        association.Reconnect(segment, node);
    }
}

}  // namespace

// Sets both ends one after the other. A null node clears that end, and the run orders are dropped
// by the two setters, so nothing more is needed here.
void RoutingElement::ConnectNodesToSegment(const ODB::Ref<RoutingSegment>& segment,
                                           const ODB::Ref<RoutingNode>& beginNode,
                                           const ODB::Ref<RoutingNode>& endNode) {
    SetBeginNodeOfSegment(segment, beginNode);
    SetEndNodeOfSegment(segment, endNode);
}

void RoutingElement::SetBeginNodeOfSegment(const ODB::Ref<RoutingSegment>& segment,
                                           const ODB::Ref<RoutingNode>& node) {
    if (!QZ::Precondition(!segment.IsNull(), "segment != nullptr")) {
        return;
    }
    // Both nodes' runs and the segment's may see another order.
    ForgetRunOrder(GetOwnerRoutingElement(GetBeginNodeOfSegment(ODB::ConstRef<RoutingSegment>(segment))));
    // The order of the previous node's owner is dropped above, before this line, because
    // afterwards the segment no longer leads to that node. The new node's owner and the segment's
    // owner can be found after the change.
    Relink(GetSegmentToBeginNodeAssociation(), segment, node);
    // With a null node there is no owner, and ForgetRunOrder does nothing.
    ForgetRunOrder(GetOwnerRoutingElement(ODB::ConstRef<RoutingNode>(node)));
    ForgetRunOrder(GetOwnerRoutingElement(ODB::ConstRef<RoutingSegment>(segment)));
}

void RoutingElement::SetEndNodeOfSegment(const ODB::Ref<RoutingSegment>& segment,
                                         const ODB::Ref<RoutingNode>& node) {
    if (!QZ::Precondition(!segment.IsNull(), "segment != nullptr")) {
        return;
    }
    // Must run before the relink, while the segment still leads to its old end node; that node may
    // belong to a different element than the new one.
    ForgetRunOrder(GetOwnerRoutingElement(GetEndNodeOfSegment(ODB::ConstRef<RoutingSegment>(segment))));
    Relink(GetSegmentToEndNodeAssociation(), segment, node);
    ForgetRunOrder(GetOwnerRoutingElement(ODB::ConstRef<RoutingNode>(node)));
    ForgetRunOrder(GetOwnerRoutingElement(ODB::ConstRef<RoutingSegment>(segment)));
}

bool RoutingElement::AreNodesValidForConnectToSegment(const ODB::ConstRef<RoutingElement>& element,
                                                      const ODB::ConstRef<RoutingNode>& a,
                                                      const ODB::ConstRef<RoutingNode>& b) {
    // Also rejects two null nodes, which compare equal.
    if (a == b) {
        return false;
    }
    // The element's null test matters: a null node has a null owner, which would otherwise match a
    // null element. A default node of the element passes too, since GetOwnerRoutingElement finds
    // its owner as well.
    return !element.IsNull() && GetOwnerRoutingElement(a) == element && GetOwnerRoutingElement(b) == element;
}

}  // namespace MEPElem

namespace MEPElem {

// Compares from cheap to costly: the counts, then the default node and segment, then each node and
// segment by its position along the run. Two elements with equal parts linked in a different order
// therefore can differ.
bool RoutingElement::IsEqualForRouteUpdater(const ODB::ConstRef<RoutingElement>& other) const {
    if (other.IsNull() || GetNodeCount() != other->GetNodeCount() ||
        GetSegmentCount() != other->GetSegmentCount()) {
        return false;
    }
    const ODB::ConstRef<RoutingElement> self = ThisRoutingElement();
    const ODB::ConstRef<RoutingNode> templateNode = GetDefaultRoutingNode(self);
    const ODB::ConstRef<RoutingSegment> templateSegment = GetDefaultRoutingSegment(self);
    // An element without a default node or default segment is never equal here, not even when the
    // other one lacks it too.
    if (templateNode.IsNull() || !templateNode->IsEqualForRouteUpdater(GetDefaultRoutingNode(other)) ||
        templateSegment.IsNull() ||
        !templateSegment->IsEqualForRouteUpdater(GetDefaultRoutingSegment(other))) {
        return false;
    }
    // The counts were found equal above, so i is a valid position for both elements.
    for (UInt32 i = 0; i < GetNodeCount(); ++i) {
        const ODB::ConstRef<RoutingNode> node = GetNode(self, i);
        // The node is null when the walk broke off before this position, for instance on a ring
        // that has no first node; the elements then count as different.
        if (node.IsNull() || !node->IsEqualForRouteUpdater(GetNode(other, i))) {
            return false;
        }
    }
    // Segments are paired by their own walk. With no nodes and no segments both loops are skipped,
    // and the defaults alone decide.
    for (UInt32 i = 0; i < GetSegmentCount(); ++i) {
        const ODB::ConstRef<RoutingSegment> segment = GetSegment(self, i);
        if (segment.IsNull() || !segment->IsEqualForRouteUpdater(GetSegment(other, i))) {
            return false;
        }
    }
    return true;
}

}  // namespace MEPElem
