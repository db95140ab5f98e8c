/*
 * Turns a run around in place and refills its custom nodes and segments from the run's own
 * settings. Reversal takes every leg off its nodes, mirrors the leg's own data, relinks it with
 * begin and end exchanged, and then moves the ports to the opposite ends. The two resets share one
 * path: settings are picked up from the run as it stands, and their node or segment part is
 * written to the custom members.
 */
#include "Port/MEPPort.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementDefault.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Routing/RoutingSegmentDefault.hpp"

namespace MEPElem {

void RoutingElement::ReverseDirection() {
    struct Leg {
        ODB::Ref<RoutingSegment> segment;
        ODB::Ref<RoutingNode> begin;
        ODB::Ref<RoutingNode> end;
    };
    const ODB::Ref<RoutingElement> self = ThisRoutingElement();
    // All links go first: a node may have one incoming and one outgoing leg only.
    QZ::Array<Leg> legs;
    for (const ODB::Ref<RoutingSegment>& segment : GetSegments(self)) {
        // Both ends are noted before the unlinking below, which leaves the leg without nodes to
        // ask for.
        legs.push_back({segment, GetBeginNodeOfSegment(segment), GetEndNodeOfSegment(segment)});
        ConnectNodesToSegment(segment, nullptr, nullptr);
        segment->SwapSplitPointReferenceNode();
        // Every leg's width vector turns with its direction: the section keeps its side of the reference
        // line.
        segment->SetAnchor(MirrorAnchor(segment->GetAnchor()));
        segment->SetReferenceOffsetX(-segment->GetReferenceOffsetX());
    }
    for (const Leg& leg : legs) {
        // A leg from A to B now runs from B to A; the nodes keep their positions.
        ConnectNodesToSegment(leg.segment, leg.end, leg.begin);
    }
    // Both ports are read before either link is cut. A port P at the begin with none at the end
    // finishes as P at the end.
    const ODB::Ref<MEPPort> formerBegin = GetConnectedPortAtRoutingElementBegin(self);
    const ODB::Ref<MEPPort> formerEnd = GetConnectedPortAtRoutingElementEnd(self);
    GetBeginToPortAssociation().DisconnectLeft(self);
    GetEndToPortAssociation().DisconnectLeft(self);
    if (!formerBegin.IsNull()) {
        ConnectRoutingElementEndToPort(self, formerBegin);
    }
    if (!formerEnd.IsNull()) {
        ConnectRoutingElementBeginToPort(self, formerEnd);
    }
    ForgetRunOrder(self);
}

namespace {

/// Refills every custom member from the settings, with all of their fields.
template <class Member, class Settings>
void RefillCustomMembers(const QZ::Array<ODB::Ref<Member>>& members, const Settings& settings) {
    for (const ODB::Ref<Member>& member : members) {
        if (member->IsCustomSubElement()) {
            // The result is dropped, so a member that cannot be filled does not keep the later
            // ones from their turn.
            static_cast<void>(member->FillWithDefaults(settings, *settings.GetFullFieldMask()));
        }
    }
}

// Null when the run cannot create its settings; both resets then leave the members as they are.
QZ::Owner<RoutingElementDefault> CurrentSettings(const RoutingElement& element) {
    QZ::Owner<RoutingElementDefault> settings = element.CreateDefault();
    if (settings != nullptr) {
        settings->PickupDefaults(element.ThisRoutingElement(), *settings->GetFullFieldMask());
    }
    return settings;
}

}  // namespace

void RoutingElement::ResetCustomNodes() {
    if (const QZ::Owner<RoutingElementDefault> settings = CurrentSettings(*this); settings != nullptr) {
        RefillCustomMembers(GetNodes(ThisRoutingElement()), settings->GetRoutingNodeDefault());
    }
}

void RoutingElement::ResetCustomSegments() {
    if (const QZ::Owner<RoutingElementDefault> settings = CurrentSettings(*this); settings != nullptr) {
        RefillCustomMembers(GetSegments(ThisRoutingElement()), settings->GetRoutingSegmentDefault());
    }
}

}  // namespace MEPElem
