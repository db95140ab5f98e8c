#include "Bend/Bend.hpp"
#include "ElementDatabase/Floor.hpp"
#include "ElementSets/ElemSet.hpp"
#include "Geometry/Sector3D.hpp"
#include "ObjectDatabase/ObjectCopy.hpp"
#include "Port/MEPPort.hpp"
#include "PreferenceTable.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Routing/RoutingSegmentDefault.hpp"
#include "Routing/RoutingSplitPoint.hpp"

namespace MEPElem {

namespace {

/// The nearest point of a leg is found to a picometre, so that a coordinate on the leg stays where it is.
constexpr Geometry::DistanceTolerance NearestPointTolerance{1e-12};

/// A copy of the object with what it owns, but for the excluded associations; null when it cannot be made.
template <class T>
ODB::Ref<T> CopyOwning(const ODB::ConstRef<T>& original, const QZ::Array<const ODB::Association*>& excluded) {
    ODB::CopyOptions options;
    options.excluded = excluded;
    const auto copied = ODB::CopyWithOwned(original, options);
    return copied.IsErr() ? nullptr : ODB::DynamicCast<T>(copied.Unwrap().GetRoot());
}

}  // namespace

ODB::Ref<RoutingNode> RoutingElement::InsertNodeIntoSegment(const ODB::Ref<RoutingSegment>& segment,
                                                            const Geometry::Vector3<double>& coord) {
    const ODB::Ref<RoutingElement> self = ThisRoutingElement();
    if (segment.IsNull() || !GetSegmentsAssociation().IsConnected(self, segment)) {
        return nullptr;
    }
    const ODB::Ref<RoutingNode> end = GetEndNodeOfSegment(segment);
    const Geometry::Vector3<double> begin = GetBeginNodeOfSegment(segment)->GetPosition();
    const Geometry::Vector3<double> endPosition = end->GetPosition();
    const double length = (endPosition - begin).GetLength();
    const Geometry::Vector3<double> split =
        Geometry::Sector3D(begin, endPosition).GetNearestPointTo(coord, NearestPointTolerance);
    const double distance = (split - begin).GetLength();

    // A split point exactly at the split stays on the first part.
    QZ::Array<ODB::Ref<RoutingSplitPoint>> moving;
    for (const ODB::Ref<RoutingSplitPoint>& splitPoint : RoutingSegment::GetSplitPoints(segment)) {
        if (splitPoint->GetDistanceFromBegin() - distance > 0.0) {
            moving.push_back(splitPoint);
        }
    }

    // The new leg takes the settings of the leg it is split from.
    const QZ::Owner<RoutingSegmentDefault> settings = segment->CreateDefault();
    if (settings == nullptr) {
        return nullptr;
    }
    settings->PickupDefaults(segment, *settings->GetFullFieldMask());
    ODB::Ref<RoutingNode> node = CreateRoutingNode();
    if (node.IsNull()) {
        return nullptr;
    }
    node->SetPosition(split);
    SetEndNodeOfSegment(segment, node);
    const ODB::Ref<RoutingSegment> second = CreateRoutingSegment(*settings, node, end);
    if (second.IsNull()) {
        SetEndNodeOfSegment(segment, end);
        node->Delete();
        return nullptr;
    }

    // Both parts measure from the node they share with the original leg, so nothing moves.
    const double reference = segment->GetSplitPointReferenceDistance();
    if (segment->GetSplitPointReferenceNode() == SplitPointReferenceNode::EndNode) {
        second->SetSplitPointReferenceNode(SplitPointReferenceNode::EndNode);
        second->SetSplitPointReferenceDistance(reference);
        segment->SetSplitPointReferenceDistance(reference - (length - distance));
    } else {
        second->SetSplitPointReferenceNode(SplitPointReferenceNode::BeginNode);
        second->SetSplitPointReferenceDistance(reference - distance);
    }
    for (const ODB::Ref<RoutingSplitPoint>& splitPoint : moving) {
        RoutingSegment::TransferSplitPoint(splitPoint, second);
    }
    // Now linked, the node corrects both parts' reference distances as it moves off the leg.
    node->SetPosition(coord);
    return node;
}

ODB::Ref<RoutingElement> RoutingElement::SplitRoutingElementAtCoord(const ODB::Ref<RoutingElement>& element,
                                                                    const Geometry::Vector3<double>& coord) {
    if (element.IsNull() || element->GetHomeFloor().IsNull()) {
        return nullptr;
    }
    const Geometry::DistanceTolerance tolerance;
    const auto isAt = [&](const ODB::Ref<RoutingNode>& node) {
        return !node.IsNull() && (node->GetPosition() - coord).GetLength() <= tolerance.Get();
    };
    // The run's ends are no place to split; an inner node is split as it is, without a leg of no length.
    if (isAt(GetFirstNode(element)) || isAt(GetLastNode(element))) {
        return nullptr;
    }
    for (ODB::Ref<RoutingSegment> segment = GetFirstSegment(element); !segment.IsNull();
         segment = RoutingSegment::GetNextSegment(segment)) {
        const ODB::Ref<RoutingNode> end = GetEndNodeOfSegment(segment);
        if (isAt(end)) {
            return SplitRoutingElementAtNode(element, end);
        }
        const Geometry::Sector3D leg(GetBeginNodeOfSegment(segment)->GetPosition(), end->GetPosition());
        if (leg.ContainsPoint(coord, tolerance)) {
            const ODB::Ref<RoutingNode> node = element->InsertNodeIntoSegment(segment, coord);
            return node.IsNull() ? nullptr : SplitRoutingElementAtNode(element, node);
        }
    }
    return nullptr;
}

ODB::Ref<RoutingElement> RoutingElement::SplitRoutingElementAtNode(const ODB::Ref<RoutingElement>& element,
                                                                   const ODB::Ref<RoutingNode>& node) {
    // Only an inner node of a run on a story splits it; anything else leaves the run as it is.
    if (element.IsNull() || node.IsNull() || !GetNodesAssociation().IsConnected(element, node) ||
        !HasNodeIncomingSegment(node) || !HasNodeOutgoingSegment(node)) {
        return nullptr;
    }
    const ODB::Ref<EDB::Floor> home = element->GetHomeFloor();
    if (home.IsNull()) {
        return nullptr;
    }
    // The new run brings its own templates and their parts; the members it takes over come from element.
    ODB::Ref<RoutingElement> split = CopyOwning(ODB::ConstRef<RoutingElement>(element),
                                                {&GetNodesAssociation(), &GetSegmentsAssociation()});
    const ODB::Ref<RoutingNode> copy = CopyOwning(ODB::ConstRef<RoutingNode>(node), {});
    if (split.IsNull() || copy.IsNull()) {
        if (!split.IsNull()) {
            split->Delete();
        }
        if (!copy.IsNull()) {
            copy->Delete();
        }
        return nullptr;
    }
    EDB::Floor::ConnectElementToHome(home, split);
    split->SetFloorNumber(home->GetNumber());
    GetNodesAssociation().Connect(split, copy);

    QZ::Array<ODB::Ref<RoutingSegment>> moving;
    // Bounded by the run's legs, should its links ever close a ring.
    for (ODB::Ref<RoutingSegment> segment = GetOutgoingSegmentOfNode(node);
         !segment.IsNull() && moving.size() < element->GetSegmentCount();
         segment = GetOutgoingSegmentOfNode(GetEndNodeOfSegment(segment))) {
        moving.push_back(segment);
    }
    SetBeginNodeOfSegment(moving.front(), copy);
    for (const ODB::Ref<RoutingSegment>& segment : moving) {
        GetSegmentsAssociation().Reconnect(split, segment);
        GetNodesAssociation().Reconnect(split, GetEndNodeOfSegment(segment));
    }
    ForgetRunOrder(element);
    ForgetRunOrder(split);

    // The copy of the node is the new run's, and enters the project with it.
    if (const ODB::Ref<XQES::ElemSet> set = XQES::ElemSet::GetConnectedElemSet(element); !set.IsNull()) {
        static_cast<void>(set->Add(split, true, false));
    }
    if (const ODB::Ref<MEPPort> port = GetConnectedPortAtRoutingElementEnd(element); !port.IsNull()) {
        GetEndToPortAssociation().DisconnectLeft(element);
        ConnectRoutingElementEndToPort(split, port);
    }
    if (const ODB::Ref<MEPPreferences::PreferenceTable> table =
            RoutingSegment::GetPreferenceTable(GetDefaultRoutingSegment(element));
        !table.IsNull()) {
        RoutingSegment::Connect(table, GetDefaultRoutingSegment(split));
    }
    if (const ODB::Ref<MEPPreferences::PreferenceTable> table =
            Bend::GetPreferenceTable(RoutingNode::GetBendGenerator(GetDefaultRoutingNode(element)));
        !table.IsNull()) {
        for (const ODB::Ref<Bend>& bend : {RoutingNode::GetBendGenerator(copy),
                                           RoutingNode::GetBendGenerator(GetDefaultRoutingNode(split))}) {
            if (!bend.IsNull()) {
                Bend::Connect(table, bend);
            }
        }
    }
    return split;
}

}  // namespace MEPElem
