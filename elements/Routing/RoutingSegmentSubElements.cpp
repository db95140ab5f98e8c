/*
 * Links a routing segment to its rigid segments, split points and holes through three associations
 * and answers lookups along them in both directions. The public accessors hand over to file-local
 * templates or straight to an association, so the mutable and the const variant of a lookup follow
 * the same rule. The sub-element roles come in with generic elements, which ConnectToSegment casts
 * and checks before it links them. A segment holds its generator apart from its ordered list of
 * rigid segments, so the owner of a rigid segment has to be looked for in both links. While
 * feedback mode is active, a segment that is not the default one answers with the default
 * segment's generator instead of its own.
 */
#include "ElementDatabase/ClassProperties.hpp"
#include "Foundation/Report.hpp"
#include "Kernel/FeedbackMode.hpp"
#include "ModelElements/Markers.hpp"
#include "ObjectDatabase/AssociationProperties.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Routing/RoutingSegmentSubElemRoles.hpp"
#include "Routing/RoutingSplitPoint.hpp"
#include "SharedProjects/ClassProperties.hpp"

// The parts generated along a segment and the split points and holes placed on it.
namespace MEPElem {

namespace {

const ODB::Association11<RoutingSegment, RigidSegment> generatorRigidSegmentAssociation(
    QZ::Guid("{B5BD2E63-376A-4358-BF5A-1AFE166A58CA}"), RoutingSegment::dynamicClass,
    RigidSegment::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Persistency::Persistent, ODB::PersistentNavigation(2),
     XQUtil::SinceVQ27});

// Ordered by connection, so the index used by GetRigidSegmentAtIndex and GetRigidSegmentIndex
// follows the order in which the rigid segments were linked.
const ODB::OrderedAssociation1N<RoutingSegment, RigidSegment> rigidSegmentsAssociation(
    QZ::Guid("{AFCA4B88-F396-4290-A7CD-CAE728AD3507}"), RoutingSegment::dynamicClass,
    RigidSegment::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Persistency::Persistent, ODB::PersistentNavigation(2),
     ODB::Ordering::ByConnection, ODB::DerivedAssociation, JZ::ClientOnlyAssociation,
     XQUtil::LeftToRightSEOTargetPropagation, XQUtil::LeftToRightSEOOperatorPropagation,
     XQUtil::ProxyNotProxyLinkCreatedInHost, XQUtil::SinceVQ27});

// No ownership is set here, unlike in the two associations above: a split point belongs to the
// element placed at it, and the segment only holds its place. The segment is still mandatory for a
// split point, so code that releases this link has to make a new one, as TransferSplitPoint does.
const ODB::Association1N<RoutingSegment, RoutingSplitPoint> splitPointsAssociation(
    QZ::Guid("{B2D1E07B-2D59-45FD-86CB-0B32B419C83E}"), RoutingSegment::dynamicClass,
    RoutingSplitPoint::dynamicClass,
    {ODB::MinLeftMultiplicity::One, ODB::Persistency::Persistent, ODB::Dependency::RightIsTold,
     ODB::PersistentNavigation(2), ODB::OwnerUserPropagation(2), XQUtil::RawModelOfRightDependsOnLeft,
     XQUtil::AutoFeedbackLeftRightCopyPropagation, EDB::CopyLeftBoundaryAsExternalInDragACopy,
     EDB::CopyOpenLink, XQUtil::SinceVQ28});

// Goes from the segment to its routing element, on to that element's default routing segment, and
// returns the generator linked there. A null at one of these steps ends the walk with a null
// result. The return type is spelled out because the early returns give NullRef, which has another
// type than the association's result; it also makes a const segment yield a const generator.
template <class SegmentRef>
auto TemplateGeneratorOf(const SegmentRef& segment)
    -> decltype(generatorRigidSegmentAssociation.GetRight(segment)) {
    if (segment == ODB::NullRef) {
        return ODB::NullRef;
    }
    const auto element = RoutingElement::GetOwnerRoutingElement(segment);
    if (element == ODB::NullRef) {
        return ODB::NullRef;
    }
    const auto templateSegment = RoutingElement::GetDefaultRoutingSegment(element);
    if (templateSegment == ODB::NullRef) {
        return ODB::NullRef;
    }
    return generatorRigidSegmentAssociation.GetRight(templateSegment);
}

template <class SegmentRef>
auto GeneratorOf(const SegmentRef& segment) -> decltype(generatorRigidSegmentAssociation.GetRight(segment)) {
    if (segment == ODB::NullRef) {
        return ODB::NullRef;
    }
    // The default segment is left out of the detour because it is itself the template: its own
    // link, read below, already holds the generator wanted. The other segments borrow that
    // generator only while feedback mode is active.
    if (MEPUtils::IsFeedbackModeActive() && !segment->IsDefaultSubElement()) {
        return TemplateGeneratorOf(segment);
    }
    return generatorRigidSegmentAssociation.GetRight(segment);
}

// Returns the item by value, so a caller may pass a temporary list. A refused index is reported
// with the caller's condition text and location and yields a null reference.
template <class List>
auto CheckedAt(const List& list, UInt32 index, std::string_view condition, const std::source_location& where)
    -> typename List::value_type {
    // The test for an empty list has to come first: the size is unsigned, so for an empty list
    // size() - 1 would wrap to a huge number and let the index through. With three items, index 2
    // passes (2 <= 2) and index 3 is refused.
    if (!QZ::Precondition(!list.empty() && index <= list.size() - 1, condition, {}, where)) {
        return typename List::value_type();
    }
    return list[index];
}

// Keeps the split points that are holes, in the order the association returns them. The call to
// front() stands inside decltype and is never run, so a segment without split points simply gives
// an empty list.
template <class SegmentRef>
auto HolesOf(const SegmentRef& segment) {
    using HoleRef =
        decltype(ODB::DynamicCast<RoutingHole>(splitPointsAssociation.GetRights(segment).front()));
    ODB::CommonRefList<HoleRef> holes;
    for (const auto& splitPoint : splitPointsAssociation.GetRights(segment)) {
        if (const HoleRef hole = ODB::DynamicCast<RoutingHole>(splitPoint); hole != ODB::NullRef) {
            holes.push_back(hole);
        }
    }
    return holes;
}

template <class RigidRef>
auto OwnerSegmentOf(const RigidRef& rigidSegment)
    -> decltype(generatorRigidSegmentAssociation.GetLeft(rigidSegment)) {
    if (rigidSegment == ODB::NullRef) {
        return ODB::NullRef;
    }
    // The generator link is tried first and the list second. Both are needed, since a rigid
    // segment made a generator by ConvertToGeneratorElem is no longer in the list. The result is
    // null when neither link exists.
    if (auto owner = generatorRigidSegmentAssociation.GetLeft(rigidSegment); owner != ODB::NullRef) {
        return owner;
    }
    return rigidSegmentsAssociation.GetLeft(rigidSegment);
}

// Picks the association ConnectToSegment writes to: List adds to what the segment has, Generator
// replaces it.
enum class Link { List, Generator };

/// Casts owner and sub-element, passes on the owner user and links them; an owner that is no routing segment
/// or a sub-element that is no rigid segment is reported and left unlinked.
void ConnectToSegment(const ODB::Ref<EDB::GeneralElem>& owner, const ODB::Ref<EDB::GeneralElem>& subElement,
                      Link link) {
    const ODB::Ref<RoutingSegment> segment = ODB::DynamicCast<RoutingSegment>(owner);
    const ODB::Ref<RigidSegment> rigidSegment = ODB::DynamicCast<RigidSegment>(subElement);
    if (!QZ::Precondition(segment != ODB::NullRef && rigidSegment != ODB::NullRef,
                          "owner routing segment and rigid sub-element")) {
        return;
    }
    // Set before the link is made, for both kinds of link, so the rigid segment already carries
    // the segment's owner user when it is connected.
    rigidSegment->SetOwnerUser(segment->GetOwnerUser());
    if (link == Link::List) {
        rigidSegmentsAssociation.Connect(segment, rigidSegment);
        return;
    }
    // Has to be read before Reconnect; afterwards the association would return the new generator
    // and the old one could no longer be found for deletion.
    const ODB::Ref<RigidSegment> replaced = generatorRigidSegmentAssociation.GetRight(segment);
    if (replaced == ODB::NullRef) {
        generatorRigidSegmentAssociation.Connect(segment, rigidSegment);
        return;
    }
    generatorRigidSegmentAssociation.Reconnect(segment, rigidSegment);
    // A segment owns one generator: the one it gives up would stay in the project with no owner.
    if (replaced != rigidSegment) {
        replaced->Delete();
    }
}

}  // namespace

const ODB::Association11<RoutingSegment, RigidSegment>&
RoutingSegment::GetGeneratorRigidSegmentAssociation() {
    return generatorRigidSegmentAssociation;
}

const ODB::OrderedAssociation1N<RoutingSegment, RigidSegment>& RoutingSegment::GetRigidSegmentsAssociation() {
    return rigidSegmentsAssociation;
}

const ODB::Association1N<RoutingSegment, RoutingSplitPoint>& RoutingSegment::GetSplitPointsAssociation() {
    return splitPointsAssociation;
}

// Rigid segments.

ODB::Ref<RigidSegment> RoutingSegment::GetRigidSegmentGenerator(const ODB::Ref<RoutingSegment>& segment) {
    return GeneratorOf(segment);
}

ODB::ConstRef<RigidSegment> RoutingSegment::GetRigidSegmentGenerator(
    const ODB::ConstRef<RoutingSegment>& segment) {
    return GeneratorOf(segment);
}

// Unlike GetRigidSegmentGenerator, this goes to the default segment's generator whether or not
// feedback mode is active.
ODB::Ref<RigidSegment> RoutingSegment::GetDefaultRigidSegment(const ODB::Ref<RoutingSegment>& segment) {
    return TemplateGeneratorOf(segment);
}

ODB::ConstRef<RigidSegment> RoutingSegment::GetDefaultRigidSegment(
    const ODB::ConstRef<RoutingSegment>& segment) {
    return TemplateGeneratorOf(segment);
}

// Reads the list link only; the generator is not looked up here, and GetRigidSegmentCount does not
// look it up either.
ODB::RefList<RigidSegment> RoutingSegment::GetRigidSegments(const ODB::Ref<RoutingSegment>& segment) {
    return rigidSegmentsAssociation.GetRights(segment);
}

ODB::ConstRefList<RigidSegment> RoutingSegment::GetRigidSegments(
    const ODB::ConstRef<RoutingSegment>& segment) {
    return rigidSegmentsAssociation.GetRights(segment);
}

UInt32 RoutingSegment::GetRigidSegmentCount(const ODB::ConstRef<RoutingSegment>& segment) {
    return rigidSegmentsAssociation.GetRightCount(segment);
}

// Fetches the whole list on each call and then picks one item. The source location is taken here
// and not in CheckedAt, so a report about a bad index points to this accessor.
ODB::Ref<RigidSegment> RoutingSegment::GetRigidSegmentAtIndex(const ODB::Ref<RoutingSegment>& segment,
                                                              UInt32 index) {
    return CheckedAt(GetRigidSegments(segment), index,
                     "!rigidSegments.IsEmpty () && index <= rigidSegments.GetLastIndex ()",
                     std::source_location::current());
}

ODB::ConstRef<RigidSegment> RoutingSegment::GetRigidSegmentAtIndexConst(
    const ODB::ConstRef<RoutingSegment>& segment, UInt32 index) {
    return CheckedAt(GetRigidSegments(segment), index,
                     "!rigidSegments.IsEmpty () && index <= rigidSegments.GetLastIndex ()",
                     std::source_location::current());
}

UInt32 RoutingSegment::GetRigidSegmentIndex(const ODB::ConstRef<RigidSegment>& rigidSegment) {
    return rigidSegmentsAssociation.GetIndexOfRight(rigidSegment);
}

// True only for a rigid segment that some routing segment holds as its generator; one that is
// merely in a list gives false, and so does null.
bool RoutingSegment::IsGeneratorElem(const ODB::ConstRef<RigidSegment>& rigidSegment) {
    return rigidSegment != ODB::NullRef &&
           generatorRigidSegmentAssociation.GetLeft(rigidSegment) != ODB::NullRef;
}

ODB::Ref<RoutingSegment> RoutingSegment::GetOwnerSegment(const ODB::Ref<RigidSegment>& rigidSegment) {
    return OwnerSegmentOf(rigidSegment);
}

ODB::ConstRef<RoutingSegment> RoutingSegment::GetOwnerSegmentConst(
    const ODB::ConstRef<RigidSegment>& rigidSegment) {
    return OwnerSegmentOf(rigidSegment);
}

// Split points and holes.

ODB::Ref<RoutingHole> RoutingSegment::AddHole(const ODB::Ref<RoutingSegment>& segment) {
    ODB::Ref<RoutingHole> hole = ODB::New<RoutingHole>();
    ConnectHole(segment, hole);
    return hole;
}

void RoutingSegment::ConnectHole(const ODB::Ref<RoutingSegment>& segment, const ODB::Ref<RoutingHole>& hole) {
    splitPointsAssociation.Connect(segment, hole);
}

ODB::RefList<RoutingSplitPoint> RoutingSegment::GetSplitPoints(const ODB::Ref<RoutingSegment>& segment) {
    return splitPointsAssociation.GetRights(segment);
}

// Includes holes along with other split points; GetHoles narrows the same list down.
ODB::ConstRefList<RoutingSplitPoint> RoutingSegment::GetSplitPoints(
    const ODB::ConstRef<RoutingSegment>& segment) {
    return splitPointsAssociation.GetRights(segment);
}

UInt32 RoutingSegment::GetSplitPointCount(const ODB::ConstRef<RoutingSegment>& segment) {
    return splitPointsAssociation.GetRightCount(segment);
}

ODB::Ref<RoutingSplitPoint> RoutingSegment::GetRoutingSplitPointAtIndex(
    const ODB::Ref<RoutingSegment>& segment, UInt32 index) {
    return CheckedAt(GetSplitPoints(segment), index,
                     "!splitPoints.IsEmpty () && index <= splitPoints.GetLastIndex ()",
                     std::source_location::current());
}

ODB::ConstRef<RoutingSplitPoint> RoutingSegment::GetRoutingSplitPointAtIndexConst(
    const ODB::ConstRef<RoutingSegment>& segment, UInt32 index) {
    return CheckedAt(GetSplitPoints(segment), index,
                     "!splitPoints.IsEmpty () && index <= splitPoints.GetLastIndex ()",
                     std::source_location::current());
}

ODB::RefList<RoutingHole> RoutingSegment::GetHoles(const ODB::Ref<RoutingSegment>& segment) {
    return HolesOf(segment);
}

ODB::ConstRefList<RoutingHole> RoutingSegment::GetHoles(const ODB::ConstRef<RoutingSegment>& segment) {
    return HolesOf(segment);
}

// Counts after the cast, as the association's own count covers all split points. With five split
// points, two of them holes, this gives 2 while GetSplitPointCount gives 5.
UInt32 RoutingSegment::GetHoleCount(const ODB::ConstRef<RoutingSegment>& segment) {
    return static_cast<UInt32>(HolesOf(segment).size());
}

ODB::Ref<RoutingSegment> RoutingSegment::GetSplitPointOwnerSegment(
    const ODB::Ref<RoutingSplitPoint>& splitPoint) {
    return splitPointsAssociation.GetLeft(splitPoint);
}

ODB::ConstRef<RoutingSegment> RoutingSegment::GetSplitPointOwnerSegment(
    const ODB::ConstRef<RoutingSplitPoint>& splitPoint) {
    return splitPointsAssociation.GetLeft(splitPoint);
}

// Moves a split point to another segment without changing its stored distance and rotation, which
// from then on are read against the target's reference node and distance. A stored 2.0 on a target
// that measures from its begin node with reference distance 0.5 lies 2.5 from the begin, if the
// leg is that long.
void RoutingSegment::TransferSplitPoint(const ODB::Ref<RoutingSplitPoint>& splitPoint,
                                        const ODB::Ref<RoutingSegment>& target) {
    if (splitPointsAssociation.GetLeft(splitPoint) != ODB::NullRef) {
        splitPointsAssociation.ReleaseAsRight(splitPoint);
    }
    // Runs between the release and the new link, when the split point has no owner segment. An
    // override must therefore not call the geometric operations, which throw without one.
    splitPoint->ClearAssociatedData();
    splitPointsAssociation.Connect(target, splitPoint);
}

// Sub-element roles.

RigidSegmentSubElemRole::~RigidSegmentSubElemRole() = default;

void RigidSegmentSubElemRole::Connect(ODB::Ref<EDB::GeneralElem> owner,
                                      ODB::Ref<EDB::GeneralElem> subElement) const {
    ConnectToSegment(owner, subElement, Link::List);
}

void RigidSegmentSubElemRole::ConvertToGeneratorElem(const ODB::Ref<EDB::GeneralElem>& owner,
                                                     const ODB::Ref<EDB::GeneralElem>& subElement) {
    // Released only once it can be linked again: a rigid segment refused here stays where it was.
    if (const ODB::Ref<RigidSegment> rigidSegment = ODB::DynamicCast<RigidSegment>(subElement);
        ODB::DynamicCast<RoutingSegment>(owner) != ODB::NullRef && rigidSegment != ODB::NullRef &&
        rigidSegmentsAssociation.GetLeft(rigidSegment) != ODB::NullRef) {
        rigidSegmentsAssociation.ReleaseAsRight(rigidSegment);
    }
    // Runs even when nothing was released, so wrong element types are reported there. A generator
    // the segment had before is deleted in this call.
    ConnectToSegment(owner, subElement, Link::Generator);
}

GeneratorRigidSegmentSubElemRole::~GeneratorRigidSegmentSubElemRole() = default;

// Does not take the rigid segment out of a list first; for one that is already listed,
// ConvertToGeneratorElem is the way.
void GeneratorRigidSegmentSubElemRole::Connect(ODB::Ref<EDB::GeneralElem> owner,
                                               ODB::Ref<EDB::GeneralElem> subElement) const {
    ConnectToSegment(owner, subElement, Link::Generator);
}

}  // namespace MEPElem
