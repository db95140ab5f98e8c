/*
 * Finds where a tee fitting stands, how it is turned and at what angle its branch leaves, using
 * the three runs connected to its ports. Most geometry getters first ask
 * AllPortsAreConnectedToRoutingElements: if it holds they compute from the routing nodes and
 * segments, otherwise they answer from stored base values or fixed defaults. CalculatePosition is
 * the core, and GetPosition, GetPosition2D and GetRelativeLevel all go through it. It crosses the
 * centre lines of the dominant main run and the branch, then takes off the relative zoom origin
 * found from the ports. No result is cached, so each query follows the runs as they are at that
 * moment.
 */
#include "Tee/Tee.hpp"

#include <cmath>
#include <numbers>
#include <source_location>

#include "ElementDatabase/Floor.hpp"
#include "Foundation/Report.hpp"
#include "Geometry/Angles.hpp"
#include "Geometry/Intersection.hpp"
#include "Geometry/Plane3D.hpp"
#include "Geometry/Sector3D.hpp"
#include "ModelElements/Markers.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "RouteGenerator/RefLineAdapter.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "RouteGenerator/RoutingElementsAroundTee.hpp"
#include "RouteGenerator/RoutingSegmentCalculationRuntimeData.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "Tee/TeeDefault.hpp"
#include "Tee/TeePorts.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem {

namespace {

constexpr double HalfPi = std::numbers::pi / 2.0;
/// Angles closer than this to a fold point count as on it (radians).
constexpr double AngleFoldTolerance = 1e-7;
/// A segment whose squared length is below this (square metres) has no length.
constexpr double ZeroLengthSegmentSqr = 1e-24;
// The same limit as ZeroLengthSegmentSqr, which is its square: 1e-12 times 1e-12 is 1e-24. Change
// both together, or a segment may count as having length in one test and give no line in the
// other.
constexpr Geometry::DistanceTolerance LineTolerance{1e-12};

// Direction and width stay at right angles to each other, so an unconnected tee still has a usable
// frame.
const Geometry::Vector3<double> UnconnectedDirection{1.0, 0.0, 0.0};
const Geometry::Vector3<double> UnconnectedWidth{0.0, 1.0, 0.0};

// The steps are kept in order: the deletion of mBranchAngle must follow the step that adds it.
// That is why the field object still exists although the angle is now computed.
ODB::ClassHistory TeeHistory() {
    ODB::ClassHistory history = RegisterEmptyClassHistory();
    AddFieldToClassHistory(history, Tee::mBranchAngle);
    AddFieldToClassHistory(history, Tee::mSizingMethod);
    DeleteFieldFromClassHistory(history, Tee::mBranchAngle);
    return history;
}

/// The level of the tee's home story; a tee on no story is reported, on behalf of the asking operation, and
/// measured from level 0.
double HomeStoryLevel(const Tee& tee, const std::source_location& asking = std::source_location::current()) {
    const ODB::ConstRef<EDB::Floor> floor = tee.GetHomeFloor();
    // The default argument is evaluated where HomeStoryLevel is called, so the report names the
    // calling method, not this helper.
    if (!QZ::Precondition(!floor.IsNull(), "floor != nullptr", {}, asking)) {
        return 0.0;
    }
    return floor->GetLevel();
}

/// The main and branch segments that place the tee: the dominant main run's and the branch run's end
/// segments at the tee.
struct PlacingSegments {
    ODB::ConstRef<RoutingSegment> main;
    ODB::ConstRef<RoutingSegment> branch;
};

/// A segment's centre line: its end nodes moved off the run's reference line by the segment's alignment, and
/// the reference line's direction there.
struct CentreLine {
    Geometry::Vector3<double> begin;
    Geometry::Vector3<double> end;
    Geometry::Vector3<double> direction;
};

// Both end nodes are dereferenced without a test, so the segment must be set and have both of
// them. The same alignment is added to each end, which shifts the line sideways without turning it
// or changing its length.
CentreLine CentreLineOf(const ODB::ConstRef<RoutingSegment>& segment) {
    const Geometry::Vector3<double> alignment =
        RouteGeneration::RoutingSegmentCalculationRuntimeData::CalculateSegmentAlignmentVector(segment);
    const RouteCalculation::RoutingElementRefLineAdapter adapter(segment);
    return {RoutingElement::GetBeginNodeOfSegment(segment)->GetPosition() + alignment,
            RoutingElement::GetEndNodeOfSegment(segment)->GetPosition() + alignment,
            adapter.GetDirectionVector(RoutingSegment::GetIndex(segment))};
}

}  // namespace

// Both fields must stay defined above dynamicClass. Statics of one source file are initialised in
// the order of their definitions, and TeeHistory uses both fields while dynamicClass is being
// built.
const ODB::InternalField<RouteGeneration::TeeSizingMethod, 0> Tee::mSizingMethod(
    "mSizingMethod", RouteGeneration::TeeSizingMethod::LargerMainSegment);
const ODB::InternalField<double, 0> Tee::mBranchAngle("mBranchAngle", HalfPi);

ODB::DynamicClass Tee::dynamicClass =
    ODB::DynamicClass("MEPElem::Tee", QZ::PropertyList{QZ::Guid("{5F6EF6A1-1E1C-45A1-B8AC-2938042C88CE}"),
                                                       XQUtil::ClassSinceVQ27, &Junction::dynamicClass,
                                                       JZ::JZClass, TeeHistory()});

Tee::Tee(const ODB::DynamicClass* dynamicClass) : Junction(dynamicClass) {}
Tee::Tee(const Tee& other) = default;
Tee::Tee(Tee&& other) noexcept : Junction(other) {}
Tee& Tee::operator=(const Tee& other) = default;
Tee& Tee::operator=(Tee&& other) noexcept {
    Junction::operator=(other);
    return *this;
}
Tee::~Tee() = default;

// Topology

bool Tee::AllPortsAreConnectedToRoutingElements() const {
    // The count is tested first because GetPort is then asked for the two main ports and the
    // branch port; a tee whose ports are not made yet simply counts as unconnected.
    if (GetPortCount() < TeePorts::Count) {
        return false;
    }
    for (const UInt32 index : {TeePorts::FirstMain, TeePorts::SecondMain, TeePorts::Branch}) {
        if (RoutingElement::GetConnectedSegmentAtPort(GetPort(index)).IsNull()) {
            return false;
        }
    }
    return true;
}

ODB::ConstRef<RoutingNode> Tee::GetBranchingRoutingNode(const ODB::ConstRef<Tee>& tee) {
    return TeePorts::NodeAt(tee, TeePorts::Branch);
}

ODB::Ref<RoutingNode> Tee::GetBranchingRoutingNode(const ODB::Ref<Tee>& tee) {
    // The lookup lives in the const overload alone, so both overloads give the same node.
    return ODB::ConstCast(GetBranchingRoutingNode(ODB::ConstRef<Tee>(tee)));
}

ODB::ConstRef<RoutingSegment> Tee::GetBranchingRoutingSegment() const {
    return TeePorts::SegmentAt(ODB::ConstRef<Tee>(this), TeePorts::Branch);
}

bool Tee::IsBranchingRoutingNode(const ODB::ConstRef<Tee>& tee, const ODB::ConstRef<RoutingNode>& node) {
    const ODB::ConstRef<RoutingNode> branching = GetBranchingRoutingNode(tee);
    // The null test matters: without it a tee that has no branch node would accept a null node as
    // its branch.
    return !branching.IsNull() && branching == node;
}

ODB::ConstRef<RoutingNode> Tee::GetOtherRoutingNodeOfMainAxis(const ODB::ConstRef<Tee>& tee,
                                                              const ODB::ConstRef<RoutingNode>& node) {
    // The result is not used, so a branch node is reported here and then runs on to the assertion
    // below, ending with the node at the first main port.
    QZ::Precondition(!IsBranchingRoutingNode(tee, node), "!Tee::IsBranchingRoutingNode (tee, node)");
    ODB::ConstRef<RoutingNode> mainNode1 = TeePorts::NodeAt(tee, TeePorts::FirstMain);
    ODB::ConstRef<RoutingNode> mainNode2 = TeePorts::NodeAt(tee, TeePorts::SecondMain);
    if (node == mainNode1) {
        return mainNode2;
    }
    QZ::Assert(node == mainNode2, "node == mainNode2");
    return mainNode1;
}

ODB::Ref<RoutingNode> Tee::GetOtherRoutingNodeOfMainAxis(const ODB::Ref<Tee>& tee,
                                                         const ODB::ConstRef<RoutingNode>& node) {
    return ODB::ConstCast(GetOtherRoutingNodeOfMainAxis(ODB::ConstRef<Tee>(tee), node));
}

ODB::ConstRef<RoutingSegment> Tee::GetDominantSegment(const ODB::ConstRef<RoutingSegment>& first,
                                                      const ODB::ConstRef<RoutingSegment>& second,
                                                      RouteGeneration::TeeSizingMethod method) {
    if (first.IsNull() || second.IsNull()) {
        return {};
    }
    const ODB::ConstRef<MEPCrossSectionData> firstSection = RoutingSegment::GetCrossSectionData(first);
    const ODB::ConstRef<MEPCrossSectionData> secondSection = RoutingSegment::GetCrossSectionData(second);
    // A segment without a cross section cannot be compared, so the other one wins whatever the
    // method. When both lack one, the second is returned.
    if (firstSection.IsNull() || secondSection.IsNull()) {
        return firstSection.IsNull() ? second : first;
    }
    // IsNarrower holds for equal sections, so equal runs give the first by size and the second otherwise.
    const bool secondIsNarrower = secondSection->IsNarrower(firstSection);
    if (method == RouteGeneration::TeeSizingMethod::SmallerMainSegment) {
        return secondIsNarrower ? second : first;
    }
    return secondIsNarrower ? first : second;
}

ODB::ConstRef<RoutingSegment> Tee::GetDominantRoutingSegmentOfMainAxis() const {
    const ODB::ConstRef<Tee> self(this);
    return GetDominantSegment(TeePorts::SegmentAt(self, TeePorts::FirstMain),
                              TeePorts::SegmentAt(self, TeePorts::SecondMain), GetSizingMethod());
}

RouteGeneration::TeeSizingMethod Tee::GetSizingMethod() const {
    // Damaged data may hold any number; only the smaller-run method is kept as such.
    const RouteGeneration::TeeSizingMethod stored = GetField(mSizingMethod);
    return stored == RouteGeneration::TeeSizingMethod::SmallerMainSegment
               ? stored
               : RouteGeneration::TeeSizingMethod::LargerMainSegment;
}

void Tee::SetSizingMethod(RouteGeneration::TeeSizingMethod method) {
    // The value is stored unchecked; GetSizingMethod does the filtering whenever it is read.
    SetField(mSizingMethod, method);
}

// Geometry

Geometry::Vector3<double> Tee::CalculatePosition() const {
    const ODB::ConstRef<Tee> self(this);
    const ODB::ConstRef<RoutingNode> firstMainNode = TeePorts::NodeAt(self, TeePorts::FirstMain);
    // The base class is named explicitly because Tee::GetPosition calls this method while the tee
    // is connected, and an unqualified call could then recurse without end.
    const Geometry::Vector3<double> fallback =
        firstMainNode.IsNull() ? MEPElement::GetPosition() : firstMainNode->GetPosition();
    const RouteGeneration::RoutingElementsAroundTee around(ThisMEPElement(), fallback);
    if (!around.IsValid()) {
        return fallback;
    }
    // The segments come from the routing around the tee, not from its ports, but the dominant one
    // is picked by the same rule that GetDominantRoutingSegmentOfMainAxis uses.
    const PlacingSegments segments{
        GetDominantSegment(around.GetFirstMainSegment(), around.GetSecondMainSegment(), GetSizingMethod()),
        around.GetBranchSegment()};
    if (segments.main.IsNull() || segments.branch.IsNull()) {
        return fallback;
    }
    const CentreLine main = CentreLineOf(segments.main);
    const CentreLine branch = CentreLineOf(segments.branch);
    const QZ::Optional<Geometry::Line3D> mainLine =
        Geometry::Line3D::CreateFromPoints(main.begin, main.end, LineTolerance);
    // The plane that holds the branch line and the common normal of both directions.
    const QZ::Optional<Geometry::Plane3D> plane = Geometry::Plane3D::CreateFromPoints(
        branch.begin, branch.end, branch.begin + Geometry::Cross(main.direction, branch.direction));
    if (!mainLine.has_value() || !plane.has_value()) {
        // A leg without length, as dragging the branch's far end onto the main run leaves, gives no plane;
        // the runs then place the tee at their meeting node.
        return fallback;
    }
    const Geometry::LineIntersection3D crossing = Geometry::Intersect(*plane, *mainLine);
    // The intersection may also hold something other than a single point, for which get_if gives
    // null; that case is reported and the fallback used.
    const auto* point = std::get_if<Geometry::Point3D>(&crossing);
    if (!QZ::Assert(point != nullptr, "intersection.Is<Point3D> ()")) {
        return fallback;
    }
    // The crossing is where the zoom origin must lie, not the tee's own position. With a crossing
    // at (2, 0, 0) and a relative zoom origin of (0.1, 0, 0) the position is (1.9, 0, 0), and
    // GetZoomOrigin adds the 0.1 back.
    return *point - GetRelativeZoomOrigin();
}

// Works from port data relative to the tee and must not ask for GetPosition: CalculatePosition
// calls this method, so that would loop for a connected tee.
Geometry::Vector3<double> Tee::GetRelativeZoomOrigin() const {
    constexpr Geometry::Vector3<double> Origin{0.0, 0.0, 0.0};
    if (GetPortCount() < TeePorts::Count) {
        return Origin;
    }
    const Geometry::Vector3<double> r0 = GetPort(TeePorts::FirstMain)->GetRelativePosition();
    const Geometry::Vector3<double> r1 = GetPort(TeePorts::SecondMain)->GetRelativePosition();
    const ODB::ConstRef<MEPPort> branch = GetPort(TeePorts::Branch);
    const QZ::Optional<Geometry::Vector3<double>> direction =
        TryNormalize(branch->GetDirectionVector(), LineTolerance);
    // A branch direction too short to normalise gives no line to cross with the main axis, so the
    // tee's own position serves as the origin.
    if (!direction.has_value()) {
        return Origin;
    }
    const Geometry::Sector3D mainAxis(r0, r1);
    const Geometry::Line3D branchLine(branch->GetRelativePosition(), Geometry::UnitVector3D(*direction));
    const Geometry::SectorIntersection3D crossing = Geometry::Intersect(mainAxis, branchLine);
    // The branch line has no ends, so it can also meet the main axis beyond a port. With main
    // ports at x = 0 and x = 0.4, a square branch at x = 0.3 gives (0.3, 0, 0), while one at x =
    // 0.5 falls outside and the first main port is used.
    if (const auto* point = std::get_if<Geometry::Point3D>(&crossing);
        point != nullptr && mainAxis.ContainsPoint(*point)) {
        return *point;
    }
    return r0;
}

Geometry::Vector3<double> Tee::GetZoomOrigin() const {
    return GetRelativeZoomOrigin() + GetPosition();
}

double Tee::GetBranchAngle() const {
    if (!AllPortsAreConnectedToRoutingElements()) {
        return HalfPi;
    }
    const ODB::ConstRef<Tee> self(this);
    const ODB::ConstRef<RoutingSegment> main = TeePorts::SegmentAt(self, TeePorts::FirstMain);
    const ODB::ConstRef<RoutingSegment> branch = TeePorts::SegmentAt(self, TeePorts::Branch);
    // A leg without length, which editing can leave, makes no angle: the tee stays square.
    if (IsZeroLengthSegment(main) || IsZeroLengthSegment(branch)) {
        return HalfPi;
    }
    const double angle = GetAngleOfSegments(main, branch);
    // Folds an obtuse angle to its acute partner: 150 degrees becomes 30, and 45 stays 45. The
    // result therefore does not depend on which end of a segment is its begin node. An angle above
    // a right angle by no more than the tolerance is returned unfolded, so rounding noise does not
    // flip a square tee.
    return angle - HalfPi > AngleFoldTolerance ? std::numbers::pi - angle : angle;
}

double Tee::GetWidth() const {
    return GetPortCount() > TeePorts::FirstMain ? GetPort(TeePorts::FirstMain)->GetWidth() : 0.0;
}

double Tee::GetBranchWidth() const {
    return GetPortCount() > TeePorts::Branch ? GetPort(TeePorts::Branch)->GetWidth() : 0.0;
}

double Tee::GetBranchHeight() const {
    return GetPortCount() > TeePorts::Branch ? GetPort(TeePorts::Branch)->GetHeight() : 0.0;
}

void Tee::SetWidth(double width) {
    // Both main ends get the same width, since GetWidth reads only the first of them. Ports that
    // do not exist yet are passed over.
    for (const UInt32 index : {TeePorts::FirstMain, TeePorts::SecondMain}) {
        if (GetPortCount() > index) {
            GetPort(index)->SetWidth(width);
        }
    }
}

void Tee::SetBranchWidth(double width) {
    if (GetPortCount() > TeePorts::Branch) {
        GetPort(TeePorts::Branch)->SetWidth(width);
    }
}

void Tee::SetBranchHeight(double height) {
    if (GetPortCount() > TeePorts::Branch) {
        GetPort(TeePorts::Branch)->SetHeight(height);
    }
}

// Placement slots

double Tee::GetBaseRotation() const {
    return 0.0;
}

void Tee::SetBaseRotation(double /*angle*/) {}

Geometry::Vector3<double> Tee::GetPosition() const {
    if (AllPortsAreConnectedToRoutingElements()) {
        return CalculatePosition();
    }
    const Geometry::Point2<double> plan = MEPElement::GetPosition2D();
    // The stored level is relative to the home story, so the story's level is added: a story at
    // 3.0 and a relative level of 2.5 give z = 5.5. GetRelativeLevel takes the story level off
    // again for a connected tee.
    return {plan.x, plan.y, HomeStoryLevel(*this) + MEPElement::GetRelativeLevel()};
}

Geometry::Point2<double> Tee::GetPosition2D() const {
    if (AllPortsAreConnectedToRoutingElements()) {
        const Geometry::Vector3<double> position = CalculatePosition();
        return {position.x, position.y};
    }
    return MEPElement::GetPosition2D();
}

void Tee::SetPosition2D(Geometry::Point2<double> position) {
    // The stored position is written even while the tee is connected, though the getters read it
    // only when it is not.
    MEPElement::SetPosition2D(position);
}

double Tee::GetRelativeLevel() const {
    if (AllPortsAreConnectedToRoutingElements()) {
        return CalculatePosition().z - HomeStoryLevel(*this);
    }
    return MEPElement::GetRelativeLevel();
}

void Tee::SetRelativeLevel(double level) {
    MEPElement::SetRelativeLevel(level);
}

Geometry::Vector3<double> Tee::GetDirVector() const {
    if (!AllPortsAreConnectedToRoutingElements()) {
        return UnconnectedDirection;
    }
    const ODB::ConstRef<Tee> self(this);
    const ODB::ConstRef<RoutingNode> node = TeePorts::NodeAt(self, TeePorts::FirstMain);
    const ODB::ConstRef<RoutingNode> far =
        RoutingElement::GetOppositeNodeOnSegment(node, TeePorts::SegmentAt(self, TeePorts::FirstMain));
    if (node.IsNull() || far.IsNull()) {
        return UnconnectedDirection;
    }
    // Points from the far end of the first main run to the tee: a far node at (0, 0, 0) and a near
    // node at (5, 0, 0) give (1, 0, 0).
    return NormalizeOrXAxis(node->GetPosition() - far->GetPosition());
}

Geometry::Vector3<double> Tee::GetWidthVector() const {
    if (!AllPortsAreConnectedToRoutingElements()) {
        return UnconnectedWidth;
    }
    const ODB::ConstRef<Tee> self(this);
    const ODB::ConstRef<RoutingNode> mainNode = TeePorts::NodeAt(self, TeePorts::FirstMain);
    // The far node of the branch is used because it shows to which side of the main axis the
    // branch leaves.
    const ODB::ConstRef<RoutingNode> branchFar = RoutingElement::GetOppositeNodeOnSegment(
        TeePorts::NodeAt(self, TeePorts::Branch), TeePorts::SegmentAt(self, TeePorts::Branch));
    if (mainNode.IsNull() || branchFar.IsNull()) {
        return UnconnectedWidth;
    }
    return NormalizeOrXAxis(RouteCalculation::CalculateBendWidthVector(
        mainNode->GetPosition(), GetDirVector(), branchFar->GetPosition()));
}

// Element slots

void Tee::AdjustPortToPort(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                           bool swapped) {
    if (GetPortCount() < TeePorts::Count || ownPort.IsNull() || otherPort.IsNull()) {
        return;
    }
    // The two main ports form one straight run, so they are changed together; only the branch port
    // can have a section of its own.
    if (ownPort->GetIndex() != TeePorts::Branch) {
        // Both main ends take the partner's cross section, whichever one is named.
        GetPort(TeePorts::FirstMain)->SetToConnectable(otherPort, swapped);
        GetPort(TeePorts::SecondMain)->SetToConnectable(otherPort, swapped);
        return;
    }
    GetPort(TeePorts::Branch)->SetToConnectable(otherPort, swapped);
    // The main axis grows where the branch would not fit; it never shrinks here.
    const double width = otherPort->GetWidth();
    const double height = otherPort->GetHeight();
    const bool circular = otherPort->GetShape() == ConnectorShape::Circular;
    // For a partner 0.3 wide and 0.2 high, swapped, the branch needs 0.2 along the main axis and
    // 0.3 across it. A tee of length 0.25 and height 0.25 keeps its length and grows to a height
    // of 0.3. A circular partner needs its width both ways, so swapping has no effect on it.
    const double alongMain = circular ? width : (swapped ? height : width);
    const double acrossMain = circular ? width : (swapped ? width : height);
    if (alongMain - GetLength() > TeePorts::SizeTolerance) {
        SetLength(alongMain);
    }
    if (acrossMain - GetHeight() > TeePorts::SizeTolerance) {
        SetHeight(acrossMain);
    }
}

bool Tee::IsAsymmetrical() const {
    return false;
}

void Tee::CreatePorts() {
    if (GetPortCount() > 0) {
        UpdateAssociativePorts();
        return;
    }
    Junction::CreatePorts();
}

Int32 Tee::FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) {
    const auto* teeDefaults = dynamic_cast<const TeeDefault*>(&defaults);
    QZ::Precondition(teeDefaults != nullptr,
                     "defElem.GetClassInfo ()->IsCompatibleWith (TeeDefault::GetClassInfoStatic ())");
    // The base class fills first, and an error from it leaves the sizing method untouched.
    if (const Int32 result = Junction::FillWithDefaults(defaults, mask); result != 0) {
        return result;
    }
    // The pointer is tested again because the precondition above only reports a mismatch and lets
    // the filling go on.
    if (teeDefaults != nullptr && mask.IsFieldSet(TeeDefault::SizingMethod)) {
        SetSizingMethod(teeDefaults->GetSizingMethod());
    }
    return 0;
}

// Free functions

bool IsTee(const ODB::ConstRef<ODB::Object>& object) {
    return ODB::IsType<Tee>(object);
}

ODB::ConstRef<Tee> AsTeeRef(const ODB::ConstRef<EDB::GeneralElem>& element) {
    return ODB::DynamicCast<Tee>(element);
}

ODB::Ref<Tee> AsTeeRef(const ODB::Ref<EDB::GeneralElem>& element) {
    return ODB::DynamicCast<Tee>(element);
}

bool IsZeroLengthSegment(const ODB::ConstRef<RoutingSegment>& segment) {
    const ODB::ConstRef<RoutingNode> begin = RoutingElement::GetBeginNodeOfSegment(segment);
    const ODB::ConstRef<RoutingNode> end = RoutingElement::GetEndNodeOfSegment(segment);
    if (begin.IsNull() || end.IsNull()) {
        return true;  // a segment without both ends has no length to measure
    }
    // Compares squares, which saves the root: nodes 1e-13 apart give 1e-26 and count as
    // coincident, while 1e-11 gives 1e-22 and does not. The raw node positions are used, without
    // the alignment that CentreLineOf adds.
    return (end->GetPosition() - begin->GetPosition()).GetLengthSqr() < ZeroLengthSegmentSqr;
}

Geometry::Line3D GetRoutingSegmentLine(const ODB::ConstRef<RoutingSegment>& segment) {
    // Both end nodes must exist, as they are dereferenced at once. The line runs from begin to
    // end, so its direction turns round when the segment's nodes are exchanged.
    const Geometry::Vector3<double> begin = RoutingElement::GetBeginNodeOfSegment(segment)->GetPosition();
    const Geometry::Vector3<double> end = RoutingElement::GetEndNodeOfSegment(segment)->GetPosition();
    if (QZ::Optional<Geometry::Line3D> line = Geometry::Line3D::CreateFromPoints(begin, end, LineTolerance)) {
        return *line;
    }
    // A segment without length has no direction of its own.
    return Geometry::Line3D(begin, XAxis);
}

double GetAngleOfSegments(const ODB::ConstRef<RoutingSegment>& first,
                          const ODB::ConstRef<RoutingSegment>& second) {
    if (!QZ::Precondition(!IsZeroLengthSegment(first) && !IsZeroLengthSegment(second),
                          "!IsZeroLengthSegment (segment1) && !IsZeroLengthSegment (segment2)")) {
        // A segment without length makes no angle; it counts as square to the other.
        return HalfPi;
    }
    // The lines are compared as directed from begin to end, and the supplement is returned: two
    // segments running on in the same direction give pi, and directions 30 degrees apart give 150
    // degrees, which GetBranchAngle folds back to 30.
    const double angle = Geometry::GetVectors3DAngle(GetRoutingSegmentLine(first).GetDirection(),
                                                     GetRoutingSegmentLine(second).GetDirection());
    const double turned = angle - std::numbers::pi;
    return turned > AngleFoldTolerance ? std::numbers::pi - turned : std::numbers::pi - angle;
}

}  // namespace MEPElem
