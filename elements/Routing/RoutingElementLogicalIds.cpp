/*
 * Turns a generated part of a run into an identifier built on its owner's logical id, so that the
 * part is named through its segment or node. The entry method tests the element's kind and hands
 * rigid segments to one helper, bends and transitions to another. An empty identifier results for
 * a null element, any other kind or a missing owner.
 */
#include <algorithm>

#include "Bend/Bend.hpp"
#include "MEPElement/MEPElement.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Transition/Transition.hpp"

namespace MEPElem {

namespace {

// Every bend of a node shares one index, and so does every transition: the owner and the kind tell them
// apart.
constexpr UInt32 BendIndex = 1;
constexpr UInt32 TransitionIndex = 0;

using SubElemType = RoutingSubElemLogicalId::SubElemType;

RoutingSubElemLogicalId RigidSegmentIdentifier(const ODB::ConstRef<RigidSegment>& rigidSegment) {
    if (rigidSegment.IsNull()) {
        return {};
    }
    const ODB::ConstRef<RoutingSegment> owner = RoutingSegment::GetOwnerSegmentConst(rigidSegment);
    if (owner.IsNull()) {
        return {};
    }
    const ODB::ConstRef<RoutingElement> run = RoutingElement::GetOwnerRoutingElement(owner);
    // Compared as objects: a run that is in no project yet has no ids, and every segment would match.
    if (!run.IsNull() && RoutingElement::GetLastSegment(run) == owner) {
        // The selector takes the place of a position here: in a run of segments A and B, a rigid
        // segment of B gets B's id with the selector, one of A gets A's id with an index.
        return {owner->GetLogicalRoutingElemId(),
                RoutingSubElemLogicalId::SpecialPlacementSelector::LastRoutingSegmentRigidSegment};
    }
    const ODB::ConstRefList<RigidSegment> list = RoutingSegment::GetRigidSegments(owner);
    const auto found = std::ranges::find(list, rigidSegment);
    if (found == list.end()) {
        return {};
    }
    // The index is the zero-based position among the owner's rigid segments: the third one gets 2,
    // and reordering the list changes it.
    return {owner->GetLogicalRoutingElemId(), static_cast<UInt32>(found - list.begin()),
            SubElemType::RigidSegment};
}

RoutingSubElemLogicalId NodeElementIdentifier(const ODB::ConstRef<RoutingNode>& owner, UInt32 index,
                                              SubElemType type) {
    return owner.IsNull() ? RoutingSubElemLogicalId()
                          : RoutingSubElemLogicalId(owner->GetLogicalRoutingElemId(), index, type);
}

}  // namespace

// The owner is looked up from the element itself; the state of this run is not read.
RoutingSubElemLogicalId RoutingElement::GetRoutingSubElemIdentifier(
    const ODB::ConstRef<MEPElement>& element) const {
    if (element.IsNull()) {
        return {};
    }
    if (IsSegment(element)) {
        return RigidSegmentIdentifier(AsRigidSegmentRef(element));
    }
    if (const ODB::ConstRef<Bend> bend = AsBendRef(ODB::ConstRef<EDB::GeneralElem>(element));
        !bend.IsNull()) {
        return NodeElementIdentifier(RoutingNode::GetOwnerNodeConst(bend), BendIndex, SubElemType::Bend);
    }
    if (const ODB::ConstRef<Transition> transition = AsTransitionRef(element); !transition.IsNull()) {
        return NodeElementIdentifier(RoutingNode::GetOwnerNodeConst(transition), TransitionIndex,
                                     SubElemType::Transition);
    }
    return {};
}

}  // namespace MEPElem
