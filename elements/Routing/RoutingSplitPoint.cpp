/*
 * Converts a split point's stored distance and rotation to and from a place on its segment's leg.
 * The stored values are relative to the owner segment's reference node and distance, while callers
 * work with the distance from the begin node. Position, comparison and checksum all go through the
 * converting getters, so they see the resolved place and not the raw fields. The link to the
 * segment must exist before a geometric method is called; the link to the element placed at the
 * split point is kept separately by Connect.
 */
#include "Routing/RoutingSplitPoint.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "FieldTypes.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/Report.hpp"
#include "Geometry/Sector3D.hpp"
#include "Geometry/SignedAngle.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ModelElements/Markers.hpp"
#include "ObjectDatabase/AssociationProperties.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "RouteGenerator/RoutingSegmentCalculationRuntimeData.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem {

namespace {

/// Distances and rotations of split points that a route update may keep agree within this (metres, radians).
constexpr double RouteUpdaterTolerance = 1e-5;
/// The nearest point on the leg is found with this distance tolerance (metres).
constexpr Geometry::DistanceTolerance ProjectionTolerance{1e-12};
constexpr double FullTurn = 2.0 * std::numbers::pi;

// Decides whether distance and rotation are mirrored. Any reference node other than EndNode counts
// as measuring from the begin.
bool MeasuresFromEndNode(const RoutingSegment& segment) {
    return segment.GetSplitPointReferenceNode() == SplitPointReferenceNode::EndNode;
}

// Starts from the base class's history and adds the two stored fields in the order in which the
// header declares them.
ODB::ClassHistory BuildHistory() {
    ODB::ClassHistory history = RegisterEmptyClassHistory() + *JZ::Object::GetDynamicClassStatic();
    AddFieldToClassHistory(history, RoutingSplitPoint::mSplitPointDistance);
    AddFieldToClassHistory(history, RoutingSplitPoint::mRotationAroundMainAxis);
    return history;
}

}  // namespace

// Defined ahead of dynamicClass on purpose: BuildHistory reads both fields while dynamicClass is
// initialised, and objects in one source file are initialised in the order of their definitions.
const ODB::InternalField<double, 0> RoutingSplitPoint::mSplitPointDistance("mSplitPointDistance", 0.5);
const ODB::InternalField<double, 0> RoutingSplitPoint::mRotationAroundMainAxis("mRotationAroundMainAxis",
                                                                               0.0);

ODB::DynamicClass RoutingSplitPoint::dynamicClass = BuildAbstractDynamicClass(
    "MEP::RoutingSplitPoint", QZ::Guid("{70BBD8EE-246F-4D7A-8059-7882D513CD54}"), JZ::Object::dynamicClass,
    XQUtil::ClassSinceVQ28, {JZ::JZClass}, BuildHistory());

namespace {

// Stands below dynamicClass for the same reason of initialisation order, as it is built from it.
const ODB::Association11<MEPElement, RoutingSplitPoint> elementAssociation(
    QZ::Guid("{C74D5AC9-7C69-4B17-8B6C-81EE5053702B}"), MEPElement::dynamicClass,
    RoutingSplitPoint::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Dependency::LeftIsTold, ODB::Persistency::Persistent,
     ODB::PersistentNavigation(2), ODB::OwnerUserPropagation(2), ODB::MinRightMultiplicity::One,
     XQUtil::RawModelOfLeftDependsOnRight, XQUtil::SinceVQ28});

}  // namespace

const ODB::Association11<MEPElement, RoutingSplitPoint>& RoutingSplitPoint::GetElementAssociation() {
    return elementAssociation;
}

RoutingSplitPoint::RoutingSplitPoint(const ODB::DynamicClass* dynamicClass) : JZ::Object(dynamicClass) {}

RoutingSplitPoint::RoutingSplitPoint(const RoutingSplitPoint& other) = default;

RoutingSplitPoint& RoutingSplitPoint::operator=(const RoutingSplitPoint& other) = default;

RoutingSplitPoint::~RoutingSplitPoint() = default;

void RoutingSplitPoint::Connect(const ODB::Ref<RoutingSplitPoint>& splitPoint,
                                const ODB::Ref<MEPElement>& element) {
    QZ::Precondition(!element->IsSubElem(), "!mepElement->IsSubElem ()");
    const auto& association = GetElementAssociation();
    // Read before the link changes, since the association returns the new split point afterwards.
    // Connecting the same pair again deletes nothing.
    const ODB::Ref<RoutingSplitPoint> replaced = association.GetRight(element);
    if (replaced == ODB::NullRef) {
        association.Connect(element, splitPoint);
        return;
    }
    association.Reconnect(element, splitPoint);
    // The element owns one split point: the one it gives up would stay on its leg with nothing placed at it.
    if (replaced != splitPoint) {
        replaced->Delete();
    }
}

ODB::Ref<MEPElement> RoutingSplitPoint::GetConnectedMEPElement(
    const ODB::Ref<RoutingSplitPoint>& splitPoint) {
    return GetElementAssociation().GetLeft(splitPoint);
}

ODB::ConstRef<MEPElement> RoutingSplitPoint::GetConnectedMEPElementConst(
    const ODB::ConstRef<RoutingSplitPoint>& splitPoint) {
    return GetElementAssociation().GetLeft(splitPoint);
}

ODB::Ref<RoutingSplitPoint> RoutingSplitPoint::GetOwnerSplitPoint(const ODB::Ref<MEPElement>& element) {
    return GetElementAssociation().GetRight(element);
}

ODB::ConstRef<RoutingSplitPoint> RoutingSplitPoint::GetOwnerSplitPointConst(
    const ODB::ConstRef<MEPElement>& element) {
    return GetElementAssociation().GetRight(element);
}

const RoutingSegment& RoutingSplitPoint::GetOwnerSegment() const {
    const ODB::ConstRef<RoutingSegment> segment =
        RoutingSegment::GetSplitPointOwnerSegment(ODB::ConstRef<RoutingSplitPoint>(this));
    return *segment;
}

// Returns the node positions in the segment's own direction, whichever node the distances are
// measured from. The alignment vector is not included; GetPosition adds it.
void RoutingSplitPoint::GetLeg(Geometry::Vector3<double>& begin, Geometry::Vector3<double>& end) const {
    const ODB::ConstRef<RoutingSegment> segment(&GetOwnerSegment());
    begin = RoutingElement::GetBeginNodeOfSegment(segment)->GetPosition();
    end = RoutingElement::GetEndNodeOfSegment(segment)->GetPosition();
}

// Adds the segment's reference distance to the stored one and, when measuring from the end node,
// takes the sum from the leg's length. On a leg of 10 with reference distance 1 and 2 stored, this
// gives 3 from the begin node, or 10 - 3 = 7 with the end node as reference.
double RoutingSplitPoint::GetDistanceFromBegin() const {
    const RoutingSegment& segment = GetOwnerSegment();
    Geometry::Vector3<double> begin;
    Geometry::Vector3<double> end;
    GetLeg(begin, end);
    const double length = (end - begin).GetLength();
    double distance = segment.GetSplitPointReferenceDistance() + GetField(mSplitPointDistance);
    if (MeasuresFromEndNode(segment)) {
        distance = length - distance;
    }
    // A leg can become shorter than the stored distance, so the result is held on the leg while
    // the field keeps its value. In the example above, 12 stored gives 13, clamped to 10, or with
    // the end node -3, clamped to 0.
    return distance < 0.0 ? 0.0 : std::min(length, distance);
}

// Undoes the steps of GetDistanceFromBegin in reverse order: mirror first, then subtract the
// reference distance. On a leg of 10 measured from the end with reference distance 1, setting 7
// stores 10 - 7 - 1 = 2. Nothing is clamped here, so the field may become negative.
void RoutingSplitPoint::SetDistanceFromBegin(double distance) {
    const RoutingSegment& segment = GetOwnerSegment();
    if (MeasuresFromEndNode(segment)) {
        Geometry::Vector3<double> begin;
        Geometry::Vector3<double> end;
        GetLeg(begin, end);
        distance = (end - begin).GetLength() - distance;
    }
    SetField(mSplitPointDistance, distance - segment.GetSplitPointReferenceDistance());
}

void RoutingSplitPoint::SetProjectedPosition(const Geometry::Vector3<double>& point) {
    Geometry::Vector3<double> begin;
    Geometry::Vector3<double> end;
    GetLeg(begin, end);
    const Geometry::Vector3<double> nearest =
        Geometry::Sector3D(begin, end).GetNearestPointTo(point, ProjectionTolerance);
    SetDistanceFromBegin((nearest - begin).GetLength());
}

Geometry::Vector3<double> RoutingSplitPoint::GetPosition() const {
    Geometry::Vector3<double> begin;
    Geometry::Vector3<double> end;
    GetLeg(begin, end);
    const Geometry::Vector3<double> alignment =
        RouteGeneration::RoutingSegmentCalculationRuntimeData::CalculateSegmentAlignmentVector(
            ODB::ConstRef<RoutingSegment>(&GetOwnerSegment()));
    // On a leg of zero length the clamped distance is 0, so the direction drops out and the result
    // is the begin node plus the alignment.
    return begin + NormalizeOrXAxis(end - begin) * GetDistanceFromBegin() + alignment;
}

double RoutingSplitPoint::GetRotationAroundMainAxis() const {
    const double rotation = GetField(mRotationAroundMainAxis);
    // Mirroring twice gives the first value back, which is why the setter uses the same formula.
    // The result can be negative when measuring from the end: 3/2 pi stored reads as -1/2 pi.
    return MeasuresFromEndNode(GetOwnerSegment()) ? std::numbers::pi - rotation : rotation;
}

void RoutingSplitPoint::SetRotationAroundMainAxis(double rotation) {
    if (MeasuresFromEndNode(GetOwnerSegment())) {
        rotation = std::numbers::pi - rotation;
    }
    Geometry::SignedAngle angle(rotation, Geometry::AngleUnit::Radian);
    // The small tolerance keeps rounding noise just below zero from becoming almost a full turn. A
    // clearly negative angle gets one turn added: -1/2 pi becomes 3/2 pi.
    if (angle.Get(Geometry::AngleUnit::Radian) < -Geometry::SignedAngle::eps) {
        angle = angle + Geometry::SignedAngle(FullTurn);
    }
    SetField(mRotationAroundMainAxis, angle.Get(Geometry::AngleUnit::Radian));
}

// Compares resolved values, so split points measured from different nodes can be equal: on legs of
// 10 with no reference distance, 3 from the begin matches 7 from the end. Both split points need
// an owner segment. Neither the segments nor the placed elements are compared.
bool RoutingSplitPoint::IsEqualForRouteUpdater(const ODB::ConstRef<RoutingSplitPoint>& other) const {
    return std::abs(GetDistanceFromBegin() - other->GetDistanceFromBegin()) <= RouteUpdaterTolerance &&
           std::abs(GetRotationAroundMainAxis() - other->GetRotationAroundMainAxis()) <=
               RouteUpdaterTolerance;
}

// The order of the two writes is part of the checksum. Because the distance is the resolved one, a
// change in the leg's length also changes the checksum of a split point measured from the end
// node, unless clamping hides it.
void RoutingSplitPoint::WriteRoutingChecksum(QZ::OChannel& oc) const {
    static_cast<void>(oc.Write(GetDistanceFromBegin()));
    static_cast<void>(oc.Write(GetRotationAroundMainAxis()));
}

}  // namespace MEPElem
