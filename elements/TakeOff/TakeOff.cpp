/*
 * Places a take-off by the routing hole that hosts it and reads its dimensions from library-part
 * parameters and ports. The placement queries look the hole up on each call and fall back to
 * Fitting when there is none. The matching setters for position and level do nothing, and the base
 * rotation is held at zero. A move therefore goes through Transform, which shifts the split point
 * on the route before the element itself.
 */
#include "TakeOff/TakeOff.hpp"

#include <cmath>

#include "AddParWrapper.hpp"
#include "ElementDatabase/Floor.hpp"
#include "Foundation/Report.hpp"
#include "Geometry/TRANMAT.hpp"
#include "ModelElements/Markers.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Routing/RoutingHole.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

constexpr const char* TypeParameter = "MEP_StraightLength";
constexpr const char* ChamferLengthParameter = "InclPartLength";
constexpr const char* LengthParameter = "ConLength_1";

/// A base rotation within this of zero is left as it is (radians).
constexpr double BaseRotationTolerance = 1e-5;

/// Port 1's row of the connection data, which takes port 0's MEP system.
constexpr unsigned int OutletRow = 2;
constexpr UInt32 InletPort = 0;
constexpr UInt32 OutletPort = 1;

}  // namespace

ODB::DynamicClass TakeOff::dynamicClass = BuildAbstractVersionedDynamicClass(
    "MEP::TakeOff", QZ::Guid("{71F516BC-CC07-4479-8C3D-133CFC05196F}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ28, Fitting::dynamicClass, {JZ::JZClass});

TakeOff::TakeOff(const ODB::DynamicClass* dynamicClass) : Fitting(dynamicClass) {}
TakeOff::TakeOff(const TakeOff& other) = default;
TakeOff& TakeOff::operator=(const TakeOff& other) = default;
TakeOff::~TakeOff() = default;

ODB::ConstRef<RoutingHole> TakeOff::GetHostingHole() const {
    return RoutingHole::GetOwnerHoleConst(ODB::ConstRef<MEPElement>(ThisMEPElement()));
}

TakeOffType TakeOff::GetType() const {
    const KPS::Parameters& parameters = GetAddPar();
    // A part without the parameter must be caught before the read, so that it counts as NoChamfer.
    // A value such as 2 is cast unchanged; the enum's fixed Int32 base makes that valid although
    // no enumerator has it.
    if (!AddParWrapper::IsParamAvailable(parameters, TypeParameter)) {
        return TakeOffType::NoChamfer;
    }
    return static_cast<TakeOffType>(AddParWrapper::GetInt(parameters, TypeParameter));
}

double TakeOff::GetChamferLength() const {
    // The precondition only reports; the read below happens either way.
    QZ::Precondition(GetType() != TakeOffType::NoChamfer, "GetType () != TakeOffType::NoChamfer");
    return AddParWrapper::GetDouble(GetAddPar(), ChamferLengthParameter);
}

double TakeOff::GetLength() const {
    return AddParWrapper::GetDouble(GetAddPar(), LengthParameter);
}

void TakeOff::SetLength(double length) {
    // The change is made on a local parameter set and takes effect through UpdateAddPar.
    KPS::Parameters parameters = GetAddPar();
    AddParWrapper::SetDouble(parameters, LengthParameter, length);
    UpdateAddPar(parameters);
}

double TakeOff::GetWidth() const {
    return GetPortCount() > InletPort ? GetPort(InletPort)->GetWidth() : 0.0;
}

double TakeOff::GetHeight() const {
    return GetPortCount() > InletPort ? GetPort(InletPort)->GetHeight() : 0.0;
}

// A part with fewer ports sizes those that it has.
void TakeOff::SetWidth(double width) {
    for (const UInt32 index : {InletPort, OutletPort}) {
        // The index is tested before GetPort is called, so a part with one port gets its inlet
        // sized and the outlet skipped.
        if (const ODB::Ref<MEPPort> port = index < GetPortCount() ? GetPort(index) : nullptr; port) {
            port->SetWidth(width);
        }
    }
}

void TakeOff::SetHeight(double height) {
    for (const UInt32 index : {InletPort, OutletPort}) {
        if (const ODB::Ref<MEPPort> port = index < GetPortCount() ? GetPort(index) : nullptr; port) {
            port->SetHeight(height);
        }
    }
}

void TakeOff::Transform(const TRANMAT& tm, const SelType* selection, const TransformEnv* environment) {
    // The split point moves first, so the hole is already in its new place when the element is
    // transformed. Under a shift of 1 along x, a split point at (2, 0, 3) is asked to take (3, 0,
    // 3), which is then projected onto the route. Without a split point only the element is
    // transformed.
    const ODB::Ref<RoutingSplitPoint> splitPoint = RoutingSplitPoint::GetOwnerSplitPoint(ThisMEPElement());
    if (!splitPoint.IsNull()) {
        splitPoint->SetProjectedPosition(Geometry::TransformPoint(tm, splitPoint->GetPosition()));
    }
    MEPElement::Transform(tm, selection, environment);
}

Int32 TakeOff::FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) {
    // The filling may bring in a rotation from the defaults, so the reset has to follow it. A
    // rotation of 0.5 is set back to 0, while 0.000005 lies within the tolerance and causes no
    // further write.
    const Int32 result = Fitting::FillWithDefaults(defaults, mask);
    if (std::abs(GetBaseRotation()) > BaseRotationTolerance) {
        SetBaseRotation(0.0);
    }
    return result;
}

void TakeOff::SetBaseRotation(double /*angle*/) {
    // The angle is dropped and zero is passed on, so no caller can turn the element through this
    // method.
    MEPElement::SetBaseRotation(0.0);
}

Geometry::Point2<double> TakeOff::GetPosition2D() const {
    const ODB::ConstRef<RoutingHole> hole = GetHostingHole();
    if (hole.IsNull()) {
        return Fitting::GetPosition2D();
    }
    const Geometry::Vector3<double> position = hole->GetPosition();
    return {position.x, position.y};
}

void TakeOff::SetPosition2D(Geometry::Point2<double> /*position*/) {}

double TakeOff::GetRelativeLevel() const {
    const ODB::ConstRef<RoutingHole> hole = GetHostingHole();
    if (hole.IsNull()) {
        return Fitting::GetRelativeLevel();
    }
    const ODB::ConstRef<EDB::Floor> floor = GetHomeFloor();
    // The precondition's result picks the branch: with the hole at z 3.2 and the floor at 3.0 the
    // level is 0.2, and without a floor it is 3.2.
    const double floorLevel = QZ::Precondition(!floor.IsNull(), "floor != nullptr") ? floor->GetLevel() : 0.0;
    return hole->GetPosition().z - floorLevel;
}

void TakeOff::SetRelativeLevel(double /*level*/) {}

void TakeOff::UpdateDerivedDataInSymb(KPS::Parameters& parameters) const {
    // The base writes its rows first, so the system set for the outlet below is not overwritten by
    // it.
    Fitting::UpdateDerivedDataInSymb(parameters);
    // A part with fewer than two connections has no row for port 1.
    if (!DerivedDataCanBeUpdated(parameters) || GetPortCount() <= OutletPort) {
        return;
    }
    MEPPortParamAccessor rows(parameters);
    rows.SetMEPSystem(OutletRow, GetPort(InletPort)->GetMEPSystem());
}

Geometry::Vector3<double> TakeOff::GetDirVector() const {
    // The axes cross over between hole and take-off: a hole with direction (0, 0, 1) and width
    // vector (1, 0, 0) gives the take-off direction (1, 0, 0) and width vector (0, 0, 1). This
    // method and GetWidthVector must be changed together, or the two vectors could coincide.
    const ODB::ConstRef<RoutingHole> hole = GetHostingHole();
    return hole.IsNull() ? Fitting::GetDirVector() : hole->GetWidthVector();
}

Geometry::Vector3<double> TakeOff::GetWidthVector() const {
    const ODB::ConstRef<RoutingHole> hole = GetHostingHole();
    return hole.IsNull() ? Fitting::GetWidthVector() : hole->GetDirVector();
}

}  // namespace MEPElem
