/*
 * Keeps the centre line of a flexible segment in the element's own frame and holds its two end
 * ports in step with that line and with whatever they meet. Construction stores the line, sets the
 * sizes, makes the connections, turns the ports and runs the parameter script last. Filling from
 * settings saves the port directions first and puts them back afterwards, because the base filling
 * may change the ports. Runs are joined at whichever end lies at a given port's position. Elements
 * stored with plain control points get their line from a spline through those points.
 */
#include "FlexibleSegment/FlexibleSegment.hpp"

#include "FieldTypes.hpp"
#include "FlexibleSegment/FlexibleSegmentConstructionParameters.hpp"
#include "FlexibleSegment/FlexibleSegmentDefault.hpp"
#include "Foundation/Report.hpp"
#include "MEPElement/FamilySteps.hpp"
#include "MEPElement/MEPElementDefault.hpp"
#include "ModelElements/Markers.hpp"
#include "Port/MEPPort.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "RouteGenerator/RoutingSegmentCalculationRuntimeData.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem {

namespace {

using Vector = Geometry::Vector3<double>;
using Orientation = FlexibleSegmentGeometry::Orientation;

constexpr UInt32 StartPort = 0;
constexpr UInt32 EndPort = 1;
// Methods that use both ends test against this count before they fetch a port; the others test
// each index on its own.
constexpr UInt32 PortsNeeded = 2;

/// A port meets a run end when their squared distance is below this; square metres.
constexpr double EndMeetsSqrTolerance = 1e-24;
/// Old control points closer than this (squared) to the point before them repeat it; the spline's own
/// limit, 1e-5 m.
constexpr double DuplicatePointSqrTolerance = 1.0000000000000002e-10;
/// A port direction longer than this survives filling; metres.
constexpr double KeptDirectionTolerance = 1e-5;
/// Width vectors are made unit above this length; metres.
constexpr Geometry::DistanceTolerance UnitTolerance{1e-12};

/// The spline through stored control points, with points that repeat their predecessor left out; the
/// empty centre line when fewer than two remain.
FlexibleSegmentGeometry SplineFromOldControlPoints(const QZ::Array<Vector>& points) {
    QZ::Array<Vector> distinct;
    for (const Vector& point : points) {
        // The comparison is with the last point kept, not the last one read, so small steps cannot
        // add up unnoticed. For points at 0, 6e-6 and 1.2e-5 m on a line, the second is dropped
        // (3.6e-11 is below the limit) and the third is kept (1.44e-10 from the first).
        if (distinct.empty() || (point - distinct.back()).GetLengthSqr() >= DuplicatePointSqrTolerance) {
            distinct.push_back(point);
        }
    }
    QZ::Optional<FlexibleSegmentSplineGeometry> spline = FlexibleSegmentSplineGeometry::Create(distinct);
    return spline.has_value() ? FlexibleSegmentGeometry(*spline) : FlexibleSegmentGeometry();
}

/// A unit width vector for a port with that direction: the given one made unit, or, where it has no
/// length, a horizontal one across the direction (across x for a vertical direction).
Vector UnitWidthVector(const Vector& width, const Vector& direction) {
    if (const QZ::Optional<Vector> unit = TryNormalize(width, UnitTolerance)) {
        return *unit;
    }
    // This is the direction crossed with the z axis: (0, 1, 0) gives (1, 0, 0). It vanishes for a
    // vertical direction, which the last line handles by crossing with the x axis instead: (0, 0,
    // 1) gives (0, 1, 0).
    const Vector across(direction.y, -direction.x, 0.0);
    if (const QZ::Optional<Vector> unit = TryNormalize(across, UnitTolerance)) {
        return *unit;
    }
    return NormalizeOrXAxis(Vector(0.0, direction.z, -direction.y));
}

/// Which end of a run lies at a point: the begin when the first node, moved onto the centre line of the
/// first segment, meets it; else the end, the same way. Nothing for a run without segments.
enum class RunEnd : UInt8 { Begin, End };

QZ::Optional<RunEnd> FindRunEnd(const ODB::ConstRef<RoutingElement>& element, const Vector& point) {
    using RouteGeneration::RoutingSegmentCalculationRuntimeData;
    const ODB::ConstRef<RoutingSegment> firstSegment = RoutingElement::GetFirstSegment(element);
    const ODB::ConstRef<RoutingSegment> lastSegment = RoutingElement::GetLastSegment(element);
    const ODB::ConstRef<RoutingNode> firstNode = RoutingElement::GetFirstNode(element);
    const ODB::ConstRef<RoutingNode> lastNode = RoutingElement::GetLastNode(element);
    // The segments are needed as well as the nodes, because the offset from node to centre line is
    // calculated from the segment.
    if (firstSegment.IsNull() || lastSegment.IsNull() || firstNode.IsNull() || lastNode.IsNull()) {
        return std::nullopt;
    }
    const Vector begin = firstNode->GetPosition() +
                         RoutingSegmentCalculationRuntimeData::CalculateSegmentAlignmentVector(firstSegment);
    // The squared limit of 1e-24 means the point must lie within 1e-12 m of the run's end. The
    // begin is tested first, so a run whose two ends coincide is taken at its begin.
    if ((point - begin).GetLengthSqr() < EndMeetsSqrTolerance) {
        return RunEnd::Begin;
    }
    const Vector end = lastNode->GetPosition() +
                       RoutingSegmentCalculationRuntimeData::CalculateSegmentAlignmentVector(lastSegment);
    if ((point - end).GetLengthSqr() < EndMeetsSqrTolerance) {
        return RunEnd::End;
    }
    return std::nullopt;
}

/// The outward orientation at an end that faces the partner port: against its direction, along its width.
QZ::Optional<Orientation> FacingOrientation(const ODB::ConstRef<MEPPort>& partner) {
    // An end without a partner gives no orientation, which is passed on as an empty optional and
    // not as a zero vector.
    if (partner.IsNull()) {
        return std::nullopt;
    }
    // Two ports that meet look at each other: a partner pointing along (1, 0, 0) gives this end
    // (-1, 0, 0).
    return Orientation{-partner->GetDirectionVector(false), partner->GetWidthVector(false)};
}

// Unlike FacingOrientation this does not reverse the direction, since the segment's own ports
// already point outwards.
QZ::Optional<Orientation> PortOrientation(const ODB::ConstRef<MEPPort>& port) {
    if (port.IsNull()) {
        return std::nullopt;
    }
    return Orientation{port->GetDirectionVector(false), port->GetWidthVector(false)};
}

ODB::ClassHistory FlexibleSegmentHistory() {
    // The steps stand in the order in which the class changed, with the control points added first
    // and deleted later. A new change belongs at the end; reordering the steps would describe a
    // different history for stored elements.
    ODB::ClassHistory history = RegisterEmptyClassHistory() + Segment::dynamicClass;
    AddFieldToClassHistory(history, FlexibleSegment::mControlPoints);
    AddFieldToClassHistory(history, FlexibleSegment::mNeedsParamScriptUpdate);
    DeleteFieldFromClassHistory(history, FlexibleSegment::mControlPoints);
    AddFieldToClassHistory(history, FlexibleSegment::mLocalGeometry);
    return history;
}

}  // namespace

// Elements no longer hold this field, but the class history still names it in both its adding and
// its deleting step, so the definition has to stay.
const ODB::InternalField<QZ::Array<Vector>, 0> FlexibleSegment::mControlPoints("mControlPoints",
                                                                               QZ::Array<Vector>());
const ODB::InternalField<bool, 0> FlexibleSegment::mNeedsParamScriptUpdate("mNeedsParamScriptUpdate", false);
const ODB::InternalField<FlexibleSegmentGeometry, 0> FlexibleSegment::mLocalGeometry(
    "mLocalGeometry", FlexibleSegmentGeometry());

// The history names the base; the class information is given it as well, so that class tests reach the
// segment and element bases.
ODB::DynamicClass FlexibleSegment::dynamicClass("MEP::FlexibleSegment",
                                                QZ::PropertyList{
                                                    QZ::Guid("{D48F7369-261B-4ABF-A773-8F28EE454875}"),
                                                    XQUtil::ClassSinceVQ27, &Segment::dynamicClass,
                                                    FlexibleSegmentHistory()});

FlexibleSegment::FlexibleSegment(const ODB::DynamicClass* dynamicClass) : Segment(dynamicClass) {}
FlexibleSegment::FlexibleSegment(const FlexibleSegment& other) = default;
FlexibleSegment& FlexibleSegment::operator=(const FlexibleSegment& other) = default;
FlexibleSegment::~FlexibleSegment() = default;

// Centre line

FlexibleSegmentGeometry FlexibleSegment::GetGeometry() const {
    // A copy is transformed, so the stored line stays in the element's frame and each call uses
    // the element's present placement.
    FlexibleSegmentGeometry geometry = GetLocalGeometry();
    geometry.Transform([this](Vector& point) { TransformPointToGlobal(point); });
    return geometry;
}

const FlexibleSegmentGeometry& FlexibleSegment::GetLocalGeometry() const {
    return mLocalGeometry.Get(*this);
}

void FlexibleSegment::SetGeometry(FlexibleSegmentGeometry geometry) {
    // The points arrive in global coordinates and are converted with the placement the element has
    // at this moment. Because the local form is stored, the line later moves and turns with the
    // element without being rewritten.
    geometry.Transform([this](Vector& point) { TransformPointToLocal(point); });
    mLocalGeometry.Set(*this, geometry);
    OnGeometryUpdated();
}

// Does nothing at this level. SetGeometry calls it once the new line is stored, so GetGeometry
// already returns that line here.
void FlexibleSegment::OnGeometryUpdated() {}

double FlexibleSegment::GetLength() const {
    // The global form is needed because the port directions passed to the segmentation below are
    // global too.
    const FlexibleSegmentGeometry geometry = GetGeometry();
    const UInt32 portCount = GetPortCount();
    const QZ::Optional<Orientation> start =
        PortOrientation(portCount > StartPort ? GetPort(StartPort) : ODB::ConstRef<MEPPort>());
    const QZ::Optional<Orientation> end =
        PortOrientation(portCount > EndPort ? GetPort(EndPort) : ODB::ConstRef<MEPPort>());
    // The present directions of the element's own ports shape the ends of the line, so turning a
    // port can change the length even when the stored centre line stays the same.
    const QZ::Array<Vector> points =
        geometry.GetSegmentation(start, end, LengthResolution).interpolatedPoints;
    double length = 0.0;
    // Adds up the straight pieces between neighbouring points: (0, 0, 0), (3, 0, 0), (3, 4, 0)
    // give 3 + 4 = 7. With fewer than two points the loop does not run and the length is 0.
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += Geometry::Dist3D(points[i - 1], points[i]);
    }
    return length;
}

// Ports

void FlexibleSegment::SetShape(ConnectorShape shape) {
    ForEachEndPort([shape](MEPPort& port) { port.SetShape(shape); });
}

void FlexibleSegment::SetWidth(double width) {
    ForEachEndPort([width](MEPPort& port) { port.SetWidth(width); });
}

void FlexibleSegment::SetHeight(double height) {
    ForEachEndPort([height](MEPPort& port) { port.SetHeight(height); });
}

void FlexibleSegment::SetMEPSystem(const ADB::AttributeIndex& system) {
    ForEachEndPort([&system](MEPPort& port) { port.SetMEPSystem(system); });
}

void FlexibleSegment::ForEachEndPort(QZ::FunctionRef<void(MEPPort&)> change) {
    for (const UInt32 index : {StartPort, EndPort}) {
        // Each index is checked by itself, so an element with one port still has that port
        // changed, and one without ports is left alone without a report. Ports beyond the second
        // are not touched.
        if (GetPortCount() > index) {
            change(*GetPort(index));
        }
    }
}

void FlexibleSegment::UpdatePortDirections(const ODB::ConstRef<MEPPort>& startPort,
                                           const ODB::ConstRef<MEPPort>& endPort, double resolution) {
    // An empty centre line is an ordinary case and returns quietly; the port count is tested after
    // it, so too few ports are reported only when there is a line to follow.
    if (GetLocalGeometry().IsEmpty() ||
        !QZ::Precondition(GetPortCount() >= PortsNeeded, "GetPortCount () >= 2")) {
        return;
    }
    const ODB::Ref<MEPPort> ownStart = GetPort(StartPort);
    const ODB::Ref<MEPPort> ownEnd = GetPort(EndPort);
    // The flags follow the partners passed in, not the connections the ports hold. A null partner
    // clears the flag, so a caller has to pass the partner of both ends, even when only one of
    // them changed.
    ownStart->SetConnectedFlag(!startPort.IsNull());
    ownEnd->SetConnectedFlag(!endPort.IsNull());

    const FlexibleSegmentGeometry::StartEndOrientation ends = GetGeometry().GetStartEndOrientation(
        FacingOrientation(startPort), FacingOrientation(endPort), resolution);
    // A segmentation that gives no direction (an ill-formed centre line) leaves the port as it is.
    for (const auto& [port, orientation] : {std::pair{ownStart, ends.start}, std::pair{ownEnd, ends.end}}) {
        const QZ::Optional<Vector> direction = TryNormalize(orientation.direction, UnitTolerance);
        if (direction.has_value()) {
            port->SetDirection(*direction, UnitWidthVector(orientation.widthVector, *direction));
        }
    }
}

bool FlexibleSegment::NeedsParamScriptUpdate() const {
    return mNeedsParamScriptUpdate.Get(*this);
}

void FlexibleSegment::SetNeedsParamScriptUpdate(bool needsUpdate) {
    // Only stores the flag; setting it does not run the parameter script.
    mNeedsParamScriptUpdate.Set(*this, needsUpdate);
}

// Runs

bool FlexibleSegment::CanConnectToRoutingElement(const ODB::ConstRef<RoutingElement>& element,
                                                 UInt32 ownPortIndex,
                                                 // The exported form takes the port by value.
                                                 // NOLINTNEXTLINE(performance-unnecessary-value-param)
                                                 ODB::Ref<MEPPort> port) const {
    if (ownPortIndex > EndPort || element.IsNull() || port.IsNull() || GetPortCount() <= ownPortIndex) {
        return false;
    }
    // The port given has to sit at one of the run's ends; its position also decides which end is
    // meant.
    const QZ::Optional<RunEnd> end = FindRunEnd(element, port->GetPosition());
    if (!end.has_value()) {
        return false;
    }
    const ODB::ConstRef<RoutingNode> node =
        *end == RunEnd::Begin ? RoutingElement::GetFirstNode(element) : RoutingElement::GetLastNode(element);
    // An end that already has a port connected at its node is taken and cannot accept this
    // segment.
    if (!RoutingElement::GetConnectedPortAtNode(node).IsNull()) {
        return false;
    }
    const ODB::ConstRef<MEPPort> ownPort = GetPort(ownPortIndex);
    // Domain and system must both match already. ConnectToRoutingElement compares neither; it
    // writes the run's system to the segment instead.
    return ownPort->GetMEPDomain() == element->GetMEPDomain() &&
           ownPort->GetMEPSystem(false) == element->GetMEPSystemIndex();
}

Int32 FlexibleSegment::ConnectToRoutingElement(const ODB::Ref<RoutingElement>& element, UInt32 ownPortIndex,
                                               const ODB::Ref<MEPPort>& port) {
    constexpr auto Refused = static_cast<Int32>(QZ::ErrorCode::BadParameter);
    // Every refusal comes before the first change, so a call that returns BadParameter leaves the
    // segment and the run as they were. Success returns 0.
    if (element.IsNull() || port.IsNull() || ownPortIndex > EndPort || GetPortCount() < PortsNeeded) {
        return Refused;
    }
    const QZ::Optional<RunEnd> end = FindRunEnd(element, port->GetPosition());
    if (!end.has_value()) {
        return Refused;
    }
    const ADB::AttributeIndex system = element->GetMEPSystemIndex();
    // Both ports take the run's system, not just the one being connected, so that the segment
    // carries one system from end to end.
    GetPort(StartPort)->SetMEPSystem(system);
    GetPort(EndPort)->SetMEPSystem(system);
    // The port passed in only served to find the end of the run; what the run is connected to is
    // the segment's own port.
    const ODB::Ref<MEPPort> ownPort = GetPort(ownPortIndex);
    if (*end == RunEnd::Begin) {
        RoutingElement::ConnectRoutingElementBeginToPort(element, ownPort);
    } else {
        RoutingElement::ConnectRoutingElementEndToPort(element, ownPort);
    }
    return 0;
}

// Construction and filling

void FlexibleSegment::ApplyConstructionParameters(const MEPElementConstructionParameters& parameters) {
    // The cast gives null for parameters of another kind. Then the common element parameters are
    // still applied and the script still runs, but the line, sizes and connections are skipped.
    const auto* flexible = dynamic_cast<const FlexibleSegmentConstructionParameters*>(&parameters);
    if (!QZ::Precondition(flexible != nullptr,
                          "params.GetClassInfo ()->IsCompatibleWith "
                          "(FlexibleSegmentConstructionParameters::GetClassInfoStatic ())")) {
        MEPElement::ApplyConstructionParameters(parameters);
        CallElemParamScript(ThisMEPElement());
        return;
    }
    MEPElement::ApplyConstructionParameters(parameters);
    SetProgram();
    // An empty line in the parameters means none was given, and the stored one stays. The same
    // holds for shape, width and height below: a value that is absent changes nothing.
    if (!flexible->geometry.IsEmpty()) {
        SetGeometry(flexible->geometry);
    }
    if (const QZ::Optional<ConnectorShape> shape = flexible->GetShape()) {
        SetShape(*shape);
    }
    if (const QZ::Optional<double> width = flexible->GetWidth()) {
        SetWidth(*width);
    }
    if (const QZ::Optional<double> height = flexible->GetHeight()) {
        SetHeight(*height);
    }
    // Without two ports the construction ends here: the line and sizes are set, but connections,
    // directions and the system are not applied.
    if (!QZ::Precondition(GetPortCount() >= PortsNeeded, "GetPortCount () >= 2")) {
        CallElemParamScript(ThisMEPElement());
        return;
    }

    const ODB::Ref<MEPPort> ownStart = GetPort(StartPort);
    const ODB::Ref<MEPPort> ownEnd = GetPort(EndPort);
    // An absent port and a null one are treated alike from here on.
    const ODB::Ref<MEPPort> endPort = flexible->GetEndPort().value_or(ODB::Ref<MEPPort>());
    const ODB::Ref<MEPPort> clickedPort = flexible->GetClickedPort().value_or(ODB::Ref<MEPPort>());
    constexpr bool swapped = false;
    constexpr bool checkDirections = true;
    constexpr bool checkPosition = true;
    // The end port is connected only when it is free and passes the checks of direction and
    // position. If it does not, the segment is built all the same, with that end left unconnected.
    if (!endPort.IsNull() && !endPort->IsConnected() &&
        endPort->IsConnectable(ownEnd, swapped, checkDirections, checkPosition)) {
        MEPPort::Connect(ownEnd, endPort);
    }
    const ODB::Ref<RoutingElement> runAtEnd = flexible->GetRoutingElementAtEnd().value_or(nullptr);
    if (!runAtEnd.IsNull() && !endPort.IsNull()) {
        // The position of the end port tells which end of the run is meant. The result is not
        // used, so a refusal does not stop the construction.
        ConnectToRoutingElement(runAtEnd, EndPort, endPort);
    }
    const ODB::Ref<RoutingElement> runAtStart = flexible->GetRoutingElementAtStart().value_or(nullptr);
    if (!runAtStart.IsNull() && !clickedPort.IsNull()) {
        ConnectToRoutingElement(runAtStart, StartPort, clickedPort);
    }

    // Read after the connections above, so that a partner just gained is found. A port given by
    // the caller comes first, and it steers the direction of this end even when no connection to
    // it was made.
    const ODB::ConstRef<MEPPort> startPartner =
        !clickedPort.IsNull() ? ODB::ConstRef<MEPPort>(clickedPort)
                              : MEPPort::GetConnectedPort(ODB::ConstRef<MEPPort>(ownStart));
    const ODB::ConstRef<MEPPort> endPartner = !endPort.IsNull()
                                                  ? ODB::ConstRef<MEPPort>(endPort)
                                                  : MEPPort::GetConnectedPort(ODB::ConstRef<MEPPort>(ownEnd));
    // Has to follow the storing of the line, which it reads to find the end directions, and come
    // before the explicit directions, which would otherwise be overwritten.
    UpdatePortDirections(startPartner, endPartner, ConstructionResolution);

    // Given vectors are written as unit vectors, like those of the centre line.
    if (const QZ::Optional<Vector> direction = flexible->GetDirectionVector()) {
        const Vector unit = NormalizeOrXAxis(*direction);
        // Without a width vector of its own, the new direction keeps the width the port has now,
        // which UpdatePortDirections may have just set.
        const Vector width = flexible->GetWidthVector().value_or(ownStart->GetWidthVector(false));
        ownStart->SetDirection(unit, UnitWidthVector(width, unit));
    }
    if (const QZ::Optional<Vector> direction = flexible->GetEndDirectionVector()) {
        const Vector unit = NormalizeOrXAxis(*direction);
        const Vector width = flexible->GetEndWidthVector().value_or(ownEnd->GetWidthVector(false));
        ownEnd->SetDirection(unit, UnitWidthVector(width, unit));
    }
    // Comes after the runs were connected, so a system given explicitly replaces the one taken
    // over from a run.
    if (const QZ::Optional<ADB::AttributeIndex> system = flexible->GetMEPSystem()) {
        SetMEPSystem(*system);
    }
    // The script runs last, so that it works with the final ports, sizes and system.
    CallElemParamScript(ThisMEPElement());
}

Int32 FlexibleSegment::FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) {
    FamilySteps::CheckSettingsClass(defaults, FlexibleSegmentDefault::classInfo);
    // Settings that are not element settings at all are refused before anything is read or
    // changed.
    if (!defaults.GetClassInfo()->IsCompatibleWith(MEPElementDefault::GetClassInfoStatic())) {
        return static_cast<Int32>(QZ::ErrorCode::InvalidArgument);
    }
    const UInt32 portCountBefore = GetPortCount();
    // The partners are noted before the filling, since afterwards the element may have other ports
    // that know nothing of the old connections.
    const ODB::ConstRef<MEPPort> startPartner =
        portCountBefore > StartPort ? MEPPort::GetConnectedPort(GetPort(StartPort)) : nullptr;
    const ODB::ConstRef<MEPPort> endPartner =
        portCountBefore > EndPort ? MEPPort::GetConnectedPort(GetPort(EndPort)) : nullptr;

    // Directions worth keeping, in the element's frame, so that they turn with whatever the settings do to
    // the element's placement.
    struct KeptDirection {
        UInt32 port;
        Vector direction;
        Vector width;
    };
    QZ::Array<KeptDirection> kept;
    for (const UInt32 index : {StartPort, EndPort}) {
        if (portCountBefore <= index) {
            continue;
        }
        KeptDirection direction{index, {}, {}};
        GetPort(index)->GetDirection(direction.direction, direction.width, false);
        // A direction no longer than 1e-5 m says nothing useful, so that port keeps whatever the
        // filling gives it.
        if (direction.direction.GetLength() > KeptDirectionTolerance) {
            TransformVectorToLocal(direction.direction);
            TransformVectorToLocal(direction.width);
            kept.push_back(direction);
        }
    }

    // On failure the error code is returned at once; the saved directions are not written back and
    // the script does not run.
    if (const Int32 result = Segment::FillWithDefaults(defaults, mask); result != 0) {
        return result;
    }
    // The part may have brought other ports; the element needs its two ends.
    if (GetPortCount() < PortsNeeded) {
        return static_cast<Int32>(QZ::ErrorCode::BadParameter);
    }
    // The saved indices are 0 or 1 and the count was checked just before, so both exist here even
    // if the part brought new ports. If the settings turned the element by 90 degrees about z, a
    // direction saved from global x comes back as global y.
    for (KeptDirection& direction : kept) {
        TransformVectorToGlobal(direction.direction);
        TransformVectorToGlobal(direction.width);
        GetPort(direction.port)->SetDirection(direction.direction, direction.width);
    }
    // Uses the partners noted before the filling, so an end that was connected is still marked as
    // connected on a port that may be new.
    GetPort(StartPort)->SetConnectedFlag(!startPartner.IsNull());
    GetPort(EndPort)->SetConnectedFlag(!endPartner.IsNull());
    CallElemParamScript(ThisMEPElement());
    return 0;
}

// Old data

ODB::FieldValue FlexibleSegment::CalculateNewField(const ODB::FieldId& field) const {
    if (field.Is(mLocalGeometry)) {
        const ODB::DeletedField<QZ::Array<Vector>, 0> oldControlPoints("mControlPoints");
        // Applies only to elements that still carry the old control points. Their values go into
        // the local line without any transformation, so they are read as points in the element's
        // frame. Every other case, including this field without old data, falls through to the
        // base.
        if (const QZ::Array<Vector>* points = dynamicClass.GetDeletedField(*this, oldControlPoints)) {
            const FlexibleSegmentGeometry geometry = SplineFromOldControlPoints(*points);
            return ODB::FieldValue(mLocalGeometry.GetType(), &geometry);
        }
    }
    return Segment::CalculateNewField(field);
}

bool IsFlexibleSegment(const ODB::ConstRef<ODB::Object>& object) {
    return ODB::IsType<FlexibleSegment>(object);
}

}  // namespace MEPElem
