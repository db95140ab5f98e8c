#include "ElementDatabase/Floor.hpp"
#include "Geometry/Vector3.hpp"
#include "Kernel/SplitPointReferenceDistanceGuard.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Routing/RoutingSplitPoint.hpp"

namespace MEPElem {

namespace {

/// Two ends meet when their nodes lie closer than 1e-12 m; squared.
constexpr double MeetingDistanceSqr = 1e-24;

bool EndsMeet(const ODB::ConstRef<RoutingNode>& a, const ODB::ConstRef<RoutingNode>& b) {
    return !a.IsNull() && !b.IsNull() &&
           (a->GetPosition() - b->GetPosition()).GetLengthSqr() < MeetingDistanceSqr;
}

double HomeStoryLevel(const RoutingElement& element) {
    const ODB::ConstRef<EDB::Floor> home = element.GetHomeFloor();
    return home.IsNull() ? 0.0 : home->GetLevel();
}

/// A split point's place on its leg's reference line, and its rotation about the leg.
struct SplitPointPlace {
    ODB::Ref<RoutingSplitPoint> splitPoint;
    Geometry::Vector3<double> point;
    double rotation = 0.0;
};

void CollectPlaces(const ODB::Ref<RoutingSegment>& segment, QZ::Array<SplitPointPlace>& places) {
    if (segment.IsNull()) {
        return;
    }
    const Geometry::Vector3<double> begin = RoutingElement::GetBeginNodeOfSegment(segment)->GetPosition();
    const Geometry::Vector3<double> end = RoutingElement::GetEndNodeOfSegment(segment)->GetPosition();
    const double length = (end - begin).GetLength();
    for (const ODB::Ref<RoutingSplitPoint>& splitPoint : RoutingSegment::GetSplitPoints(segment)) {
        const double distance = splitPoint->GetDistanceFromBegin();
        const Geometry::Vector3<double> point =
            length > 0.0 ? begin + (end - begin) * (distance / length) : begin;
        places.push_back({splitPoint, point, splitPoint->GetRotationAroundMainAxis()});
    }
}

/// Gives the target leg the removed leg's split points, in the order of the run: before its own ones when the
/// removed leg lay before it. Then every split point goes to the point of the leg nearest to its former
/// place.
void TakeOverSplitPoints(const QZ::Array<SplitPointPlace>& own, const QZ::Array<SplitPointPlace>& removed,
                         const ODB::Ref<RoutingSegment>& target, bool removedFirst) {
    for (const SplitPointPlace& place : removed) {
        RoutingSegment::TransferSplitPoint(place.splitPoint, target);
    }
    if (removedFirst) {
        // Relinked as they are: what was derived from them stays.
        const auto& association = RoutingSegment::GetSplitPointsAssociation();
        for (const SplitPointPlace& place : own) {
            association.ReleaseAsRight(place.splitPoint);
            association.Connect(target, place.splitPoint);
        }
    }
    for (const QZ::Array<SplitPointPlace>* places : {&own, &removed}) {
        for (const SplitPointPlace& place : *places) {
            place.splitPoint->SetProjectedPosition(place.point);
            place.splitPoint->SetRotationAroundMainAxis(place.rotation);
        }
    }
}

void MoveFollowers(const ODB::Ref<RoutingSegment>& from, const ODB::Ref<RoutingSegment>& to) {
    const ODB::Ref<MEPCrossSectionData> source = RoutingSegment::GetCrossSectionData(from);
    const ODB::Ref<MEPCrossSectionData> target = RoutingSegment::GetCrossSectionData(to);
    if (source.IsNull() || target.IsNull()) {
        return;
    }
    for (const ODB::Ref<AssociativeCrossSectionData>& follower :
         AssociativeCrossSectionData::GetAssociatedCrossSectionDataList(source)) {
        AssociativeCrossSectionData::ConnectCrossSection(follower, target);
    }
}

/// Moves other's segments, and its nodes but skip with their absolute heights, to the element.
void TakeOverMembers(const ODB::Ref<RoutingElement>& element, const ODB::Ref<RoutingElement>& other,
                     const ODB::Ref<RoutingNode>& skip) {
    const double delta = HomeStoryLevel(*other) - HomeStoryLevel(*element);
    for (const ODB::Ref<RoutingSegment>& segment : RoutingElement::GetSegments(other)) {
        RoutingElement::GetSegmentsAssociation().Reconnect(element, segment);
    }
    // The nodes rise one by one while the legs between them tilt: no split point may slide meanwhile.
    const MEPUtils::SplitPointReferenceDistanceGuard guard;
    for (const ODB::Ref<RoutingNode>& node : RoutingElement::GetNodes(other)) {
        if (node == skip) {
            continue;
        }
        // Raised while other still owns it, so that its absolute height stays once the element owns it.
        node->SetLevel(node->GetLevel() + delta);
        RoutingElement::GetNodesAssociation().Reconnect(element, node);
    }
}

}  // namespace

Int32 RoutingElement::MergeWith(const ODB::Ref<RoutingElement>& other) {
    constexpr Int32 Refused = static_cast<Int32>(QZ::ErrorCode::BadParameter);
    const ODB::Ref<RoutingElement> self = ThisRoutingElement();
    // A run cannot take itself over, and a run without a leg has no free end to join.
    if (other.IsNull() || other == self || GetSegmentCount() == 0 || other->GetSegmentCount() == 0) {
        return Refused;
    }
    const ODB::ConstRef<RoutingElement> constOther = other;
    const ODB::ConstRef<RoutingNode> first = GetFirstNode(ODB::ConstRef<RoutingElement>(self));
    const ODB::ConstRef<RoutingNode> last = GetLastNode(ODB::ConstRef<RoutingElement>(self));
    const ODB::ConstRef<RoutingNode> otherFirst = GetFirstNode(constOther);
    const ODB::ConstRef<RoutingNode> otherLast = GetLastNode(constOther);
    const bool beginFree = GetConnectedPortAtRoutingElementBegin(self).IsNull();
    const bool endFree = GetConnectedPortAtRoutingElementEnd(self).IsNull();
    const bool otherBeginFree = GetConnectedPortAtRoutingElementBegin(other).IsNull();
    const bool otherEndFree = GetConnectedPortAtRoutingElementEnd(other).IsNull();

    if (EndsMeet(last, otherFirst)) {
        if (!endFree || !otherBeginFree) {
            return Refused;
        }
        MergeRoutingElementEndWithOtherBegin(other);
    } else if (EndsMeet(first, otherLast)) {
        if (!otherEndFree || !beginFree) {
            return Refused;
        }
        MergeRoutingElementBeginWithOtherEnd(other);
    } else if (EndsMeet(last, otherLast)) {
        if (!endFree || !otherEndFree) {
            return Refused;
        }
        MergeRoutingElementEndWithOtherEnd(other);
    } else if (EndsMeet(first, otherFirst)) {
        if (!otherBeginFree || !beginFree) {
            return Refused;
        }
        MergeRoutingElementBeginWithOtherBegin(other);
    } else {
        return Refused;
    }
    return static_cast<Int32>(QZ::ErrorCode::NoError);
}

namespace {

/// Joins other to the element's end (its begin) where other's begin (end) lies, and deletes other.
void Join(const ODB::Ref<RoutingElement>& element, const ODB::Ref<RoutingElement>& other, bool atEnd) {
    const ODB::Ref<RoutingNode> keep =
        atEnd ? RoutingElement::GetLastNode(element) : RoutingElement::GetFirstNode(element);
    const ODB::Ref<RoutingNode> skip =
        atEnd ? RoutingElement::GetFirstNode(other) : RoutingElement::GetLastNode(other);
    const ODB::Ref<RoutingSegment> joint =
        atEnd ? RoutingElement::GetFirstSegment(other) : RoutingElement::GetLastSegment(other);
    TakeOverMembers(element, other, skip);
    if (atEnd) {
        RoutingElement::SetBeginNodeOfSegment(joint, keep);
    } else {
        RoutingElement::SetEndNodeOfSegment(joint, keep);
    }
    const auto& ports =
        atEnd ? RoutingElement::GetEndToPortAssociation() : RoutingElement::GetBeginToPortAssociation();
    if (const ODB::Ref<MEPPort> port = ports.GetRight(other); !port.IsNull()) {
        ports.DisconnectLeft(other);
        ports.Reconnect(element, port);
    }
    // skip, still other's, goes with it.
    other->Delete();
}

}  // namespace

void RoutingElement::MergeRoutingElementEndWithOtherBegin(const ODB::Ref<RoutingElement>& other) {
    Join(ThisRoutingElement(), other, true);
}

void RoutingElement::MergeRoutingElementBeginWithOtherEnd(const ODB::Ref<RoutingElement>& other) {
    Join(ThisRoutingElement(), other, false);
}

void RoutingElement::MergeRoutingElementEndWithOtherEnd(const ODB::Ref<RoutingElement>& other) {
    other->ReverseDirection();
    MergeRoutingElementEndWithOtherBegin(other);
}

void RoutingElement::MergeRoutingElementBeginWithOtherBegin(const ODB::Ref<RoutingElement>& other) {
    other->ReverseDirection();
    MergeRoutingElementBeginWithOtherEnd(other);
}

void RoutingElement::MergeNodes(const ODB::Ref<RoutingNode>& keep, const ODB::Ref<RoutingNode>& remove) {
    const ODB::Ref<RoutingElement> self = ThisRoutingElement();
    const UInt32 keepIndex = GetNodeIdx(self, keep);
    const UInt32 removeIndex = GetNodeIdx(self, remove);
    if (keepIndex == NoIndex || removeIndex == NoIndex) {
        return;
    }
    ODB::Ref<RoutingSegment> between;
    ODB::Ref<RoutingSegment> far;
    ODB::Ref<RoutingSegment> keepOther;
    if (keepIndex == removeIndex + 1) {
        between = GetOutgoingSegmentOfNode(remove);
        far = GetIncomingSegmentOfNode(remove);
        keepOther = GetOutgoingSegmentOfNode(keep);
    } else if (removeIndex == keepIndex + 1) {
        between = GetIncomingSegmentOfNode(remove);
        far = GetOutgoingSegmentOfNode(remove);
        keepOther = GetIncomingSegmentOfNode(keep);
    } else {
        return;
    }
    // The removed leg's split points, holes and take-offs with them, go to the leg that stays at keep: the
    // far leg of remove, or at an end of the run keep's other leg. A run of one leg has none and stays.
    const ODB::Ref<RoutingSegment> survivor = !far.IsNull() ? far : keepOther;
    if (between.IsNull() || survivor.IsNull()) {
        return;
    }
    QZ::Array<SplitPointPlace> own;
    QZ::Array<SplitPointPlace> removed;
    CollectPlaces(survivor, own);
    CollectPlaces(between, removed);
    const bool removedFirst = GetEndNodeOfSegment(between) == GetBeginNodeOfSegment(survivor);

    ConnectNodesToSegment(between, nullptr, nullptr);
    if (!far.IsNull()) {
        if (keepIndex == removeIndex + 1) {
            SetEndNodeOfSegment(far, keep);
        } else {
            SetBeginNodeOfSegment(far, keep);
        }
    }
    MoveFollowers(between, survivor);
    TakeOverSplitPoints(own, removed, survivor, removedFirst);
    remove->Delete();
    between->Delete();
    ForgetRunOrder(self);
}

}  // namespace MEPElem
