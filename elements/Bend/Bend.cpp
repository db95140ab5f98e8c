/*
 * Holds a bend's angle and radius factor, derives its sizes, links it to a preference table and
 * places it before its node. Width, height and shape are read from port 0, the radius comes from
 * BendGeometryCalculator, and the style is read from the library part's parameters, so a change in
 * any of these shows in the next query. UpdateRadius writes the derived size back for the library
 * part. A table id that cannot be resolved yet waits in mPendingPreferenceTableId, which
 * SetPreferenceTable fills and clears and AddedToDatabase tries again. Placement depends on order:
 * the angle must be set before the cutback is asked for.
 */
#include "Bend/Bend.hpp"

#include <cmath>

#include "AddParWrapper.hpp"
#include "Bend/BendConstructionParameters.hpp"
#include "Bend/BendDefault.hpp"
#include "Bend/BendGeometryCalculator.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "Foundation/Report.hpp"
#include "Geometry/Intersection.hpp"
#include "Geometry/Line3D.hpp"
#include "ModelElements/Markers.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "PreferenceTable.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Routing/DEPRECATED_PreferenceData.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem {

namespace {

constexpr double RadiansPerDegree = 0.017453292519943295;
constexpr double DegreesPerRadian = 57.29577951308232;
constexpr double SizeTolerance = 1e-5;
constexpr Geometry::DistanceTolerance DirectionTolerance{1e-12};

constexpr const char* StyleParam = "MEP_BendStyleID";
constexpr const char* TypeParam = "MEP_BendTypeID";
constexpr const char* RadiusParam = "MEP_BendRadius";
// Both names receive the same throat length in UpdateRadius, so the bend is cut alike at its two
// ends.
constexpr const char* ThroatLengthParams[] = {"ConThroatLength_1", "ConThroatLength_2"};

constexpr UInt32 InletPort = 0;
constexpr UInt32 OutletPort = 1;

// The two deleted fields must first be added, because the deletion refers to a field the history
// already knows. Their definitions below stay for the same reason, although no method here reads
// them.
ODB::ClassHistory BendHistory() {
    ODB::ClassHistory history = RegisterEmptyClassHistory();
    AddFieldToClassHistory(history, Bend::mBendAngleDeg);
    AddFieldToClassHistory(history, Bend::radiusFactor);
    AddFieldToClassHistory(history, Bend::sizingMethod);
    AddFieldToClassHistory(history, Bend::preferenceData);
    DeleteFieldFromClassHistory(history, Bend::sizingMethod);
    DeleteFieldFromClassHistory(history, Bend::preferenceData);
    return history;
}

/// Only styles 1 and 2 are defined; the library part cuts back by the radius for any other.
BendStyle EffectiveStyle(BendStyle style) {
    // A part without the style parameter reads as 0 and so becomes RadiusBased, as would a value
    // of 7. Comparisons go through here so that such bends match those with style 1.
    return style == BendStyle::ThroatBased ? BendStyle::ThroatBased : BendStyle::RadiusBased;
}

}  // namespace

// These fields must be defined above dynamicClass, whose initialisation runs BendHistory and reads
// them; the association further down in turn needs dynamicClass.
const ODB::InternalField<double, 0> Bend::mBendAngleDeg("mBendAngleDeg", 90.0);
const ODB::InternalField<double, 0> Bend::radiusFactor("radiusFactor", 1.0);
const ODB::InternalField<Int32, 0> Bend::sizingMethod("sizingMethod", 0);
const ODB::InternalField<DEPRECATED_PreferenceData, 0> Bend::preferenceData("preferenceData",
                                                                            DEPRECATED_PreferenceData());

ODB::DynamicClass Bend::dynamicClass =
    ODB::DynamicClass("MEPElem::Bend", QZ::PropertyList{QZ::Guid("{8E660100-BABF-4505-A8D4-FCA0C8C9DA1A}"),
                                                        XQUtil::ClassSinceVQ27, &Fitting::dynamicClass,
                                                        JZ::JZClass, BendHistory()});

namespace {

const ODB::Association1N<MEPPreferences::PreferenceTable, Bend> preferencesBendAssociation(
    QZ::Guid("{B1B91415-9572-469C-B514-E353057E91E5}"), MEPPreferences::PreferenceTable::dynamicClass,
    Bend::dynamicClass,
    {EDB::CopyOpenLink, ODB::Ownership::NoOwnership, ODB::Persistency::Persistent,
     ODB::PersistentNavigation(2), ODB::Dependency::RightIsTold, ODB::AssociationIsNotVisibleForLeft,
     EDB::CopyLeftBoundaryAsExternalInDragACopy, XQUtil::AutoFeedbackOpenLinkProperty, XQUtil::SinceVQ28});

}  // namespace

const ODB::Association1N<MEPPreferences::PreferenceTable, Bend>& Bend::GetPreferencesBendAssociation() {
    return preferencesBendAssociation;
}

Bend::Bend(const ODB::DynamicClass* dynamicClass) : Fitting(dynamicClass) {}
Bend::Bend(const Bend& other) = default;
// A move copies here: the named parameter is an lvalue, so the Fitting part goes through its copy
// constructor and the pending id stays in the source as well. A member added to Bend must be added
// by hand here and in the move assignment, since neither is defaulted.
Bend::Bend(Bend&& other) noexcept
    : Fitting(other), mPendingPreferenceTableId(other.mPendingPreferenceTableId) {}
Bend& Bend::operator=(const Bend& other) = default;
Bend& Bend::operator=(Bend&& other) noexcept {
    Fitting::operator=(other);
    mPendingPreferenceTableId = other.mPendingPreferenceTableId;
    return *this;
}
Bend::~Bend() = default;

// Geometry

double Bend::GetAngle() const {
    // The field is in degrees and callers work in radians: a stored 90 is returned as about
    // 1.5708.
    return GetField(mBendAngleDeg) * RadiansPerDegree;
}

void Bend::SetAngle(double angle) {
    SetField(mBendAngleDeg, angle * DegreesPerRadian);
}

double Bend::GetRadiusFactor() const {
    return GetField(radiusFactor);
}

void Bend::SetRadiusFactor(double factor) {
    SetField(radiusFactor, factor);
}

double Bend::CalculateRadius(double width, double factor) {
    return width * factor;
}

// With width 0.2, radius 0.3 and a right angle the tangent is 1, and both styles give 0.3. At 60
// degrees it is about 0.577: the radius style gives 0.173, the throat style 0.058 + 0.2 = 0.258,
// because its straight throat part does not shrink with the angle. The angle is in radians, and
// the result grows without bound as it nears a half turn.
double Bend::CalculateCutbackLength(double angle, double width, double radius, BendStyle style) {
    const double tangent = std::tan(angle * 0.5);
    if (EffectiveStyle(style) == BendStyle::ThroatBased) {
        return tangent * (width * 0.5) + (radius - width * 0.5);
    }
    return tangent * radius;
}

double Bend::GetRadius() const {
    return BendGeometryCalculator(ODB::ConstRef<Bend>(this)).GetRadius();
}

// The distance from the turning centre to the inner edge: radius 0.3 and width 0.2 give 0.2.
// Nothing is clamped, so a radius below half the width gives a negative length.
double Bend::GetThroatLength() const {
    return GetRadius() - GetWidth() * 0.5;
}

double Bend::GetWidth() const {
    // The count is checked before the port is fetched, so a bend without ports answers 0 here.
    const ODB::ConstRef<MEPPort> port =
        GetPortCount() > InletPort ? GetPort(InletPort) : ODB::ConstRef<MEPPort>();
    return port.IsNull() ? 0.0 : port->GetWidth();
}

double Bend::GetHeight() const {
    const ODB::ConstRef<MEPPort> port =
        GetPortCount() > InletPort ? GetPort(InletPort) : ODB::ConstRef<MEPPort>();
    return port.IsNull() ? 0.0 : port->GetHeight();
}

ConnectorShape Bend::GetShape() const {
    const ODB::ConstRef<MEPPort> port =
        GetPortCount() > InletPort ? GetPort(InletPort) : ODB::ConstRef<MEPPort>();
    // A bend without ports counts as Rectangular, which sends IsEqualForRouteUpdater into its
    // comparison by style.
    return port.IsNull() ? ConnectorShape::Rectangular : port->GetShape();
}

// The ports' lines are extended both ways, so it does not matter whether a direction points into
// or out of the bend. An inlet at (1, 2, 0) along X and an outlet at (4, 5, 0) along Y meet at (4,
// 2, 0). Parallel or skew lines give the origin, which a caller cannot tell from a real crossing
// there.
Geometry::Vector3<double> Bend::GetZoomOrigin() const {
    constexpr Geometry::Vector3<double> Origin{0.0, 0.0, 0.0};
    if (GetPortCount() <= OutletPort) {
        return Origin;
    }
    const ODB::ConstRef<MEPPort> inlet = GetPort(InletPort);
    const ODB::ConstRef<MEPPort> outlet = GetPort(OutletPort);
    // UnitVector3D below needs a vector of length one; a port whose direction cannot be normalized
    // ends in the fallback instead.
    const QZ::Optional<Geometry::Vector3<double>> d0 =
        TryNormalize(inlet->GetDirectionVector(false), DirectionTolerance);
    const QZ::Optional<Geometry::Vector3<double>> d1 =
        TryNormalize(outlet->GetDirectionVector(false), DirectionTolerance);
    if (!d0.has_value() || !d1.has_value()) {
        return Origin;
    }
    const Geometry::Line3D line0(inlet->GetPosition(), Geometry::UnitVector3D(*d0));
    const Geometry::Line3D line1(outlet->GetPosition(), Geometry::UnitVector3D(*d1));
    const Geometry::LineIntersection3D crossing = Geometry::Intersect(line0, line1);
    if (const auto* point = std::get_if<Geometry::Point3D>(&crossing)) {
        return *point;
    }
    return Origin;
}

// Library-part style

BendStyle Bend::GetStyle() const {
    // The number is cast unchecked and may be neither of the two named styles; compare it through
    // EffectiveStyle.
    return static_cast<BendStyle>(AddParWrapper::GetInt(GetAddPar(), StyleParam));
}

BendType Bend::GetType() const {
    return AddParWrapper::GetInt(GetAddPar(), TypeParam);
}

void Bend::SetStyle(BendStyle style) {
    // The new value is written to a local parameter set and reaches the bend through UpdateAddPar.
    // If the part lacks the parameter the write does nothing, and GetStyle goes on reading 0.
    KPS::Parameters parameters(GetAddPar());
    AddParWrapper::SetInt(parameters, StyleParam, static_cast<int>(style));
    UpdateAddPar(parameters);
}

void Bend::SetType(BendType type) {
    KPS::Parameters parameters(GetAddPar());
    AddParWrapper::SetInt(parameters, TypeParam, type);
    UpdateAddPar(parameters);
}

// The style is read from the bend's own parameters, not from the set passed in, so a style changed
// only in that set has no effect here. Only the parameters of the style in force are written;
// those of the other keep their values.
void Bend::UpdateRadius(KPS::Parameters& parameters) const {
    if (EffectiveStyle(GetStyle()) == BendStyle::ThroatBased) {
        const double throat = GetThroatLength();
        for (const char* name : ThroatLengthParams) {
            AddParWrapper::SetDouble(parameters, name, throat);
        }
        return;
    }
    AddParWrapper::SetDouble(parameters, RadiusParam, GetRadius());
}

// Preference table

ODB::ConstRef<MEPPreferences::PreferenceTable> Bend::GetPreferenceTable(const ODB::ConstRef<Bend>& bend) {
    return bend.IsNull()
               ? ODB::ConstRef<MEPPreferences::PreferenceTable>()
               : ODB::ConstRef<MEPPreferences::PreferenceTable>(preferencesBendAssociation.GetLeft(bend));
}

ODB::Ref<MEPPreferences::PreferenceTable> Bend::GetPreferenceTable(const ODB::Ref<Bend>& bend) {
    return ODB::ConstCast(GetPreferenceTable(ODB::ConstRef<Bend>(bend)));
}

ODB::ConstRefList<Bend> Bend::GetConnectedBends(const ODB::ConstRef<MEPPreferences::PreferenceTable>& table) {
    return preferencesBendAssociation.GetRights(table);
}

ODB::RefList<Bend> Bend::GetConnectedBends(const ODB::Ref<MEPPreferences::PreferenceTable>& table) {
    return preferencesBendAssociation.GetRights(table);
}

void Bend::Connect(const ODB::Ref<MEPPreferences::PreferenceTable>& table, const ODB::Ref<Bend>& bend) {
    // A bend has at most one table, so an existing link has to be replaced rather than a second
    // one added.
    if (!GetPreferenceTable(ODB::ConstRef<Bend>(bend)).IsNull()) {
        preferencesBendAssociation.Reconnect(table, bend);
    } else {
        preferencesBendAssociation.Connect(table, bend);
    }
}

// A null id drops both the link and any waiting id. An unknown id is only remembered: until it
// resolves, GetPreferenceTable still answers the former table. An id that names an object of
// another class changes neither the link nor the waiting id.
void Bend::SetPreferenceTable(const ODB::Id& tableId) {
    const ODB::Ref<Bend> self(this);
    if (tableId.IsNull()) {
        mPendingPreferenceTableId = ODB::NullId;
        preferencesBendAssociation.DisconnectRight(self);
        return;
    }
    // A bend outside an id space cannot look anything up, so its id is kept waiting like one that
    // was not found.
    ODB::IdSpace* space = self.GetIdSpace();
    const ODB::Ref<ODB::Object> object = space != nullptr ? space->Find(tableId) : ODB::Ref<ODB::Object>();
    if (object.IsNull()) {
        mPendingPreferenceTableId = tableId;
        return;
    }
    const ODB::Ref<MEPPreferences::PreferenceTable> table =
        ODB::DynamicCast<MEPPreferences::PreferenceTable>(object);
    if (!QZ::Precondition(!table.IsNull(), "ODB::IsType<MEPPreferences::PreferenceTable> (object)",
                          "The id names no preference table; the bend keeps its table.")) {
        return;
    }
    Connect(table, self);
    // Cleared once the link exists, so that a later AddedToDatabase does not bring back an older
    // choice.
    mPendingPreferenceTableId = ODB::NullId;
}

void Bend::RaiseFromPreferenceData() {
    if (mPendingPreferenceTableId.IsNull()) {
        return;
    }
    // The id is passed as a copy because SetPreferenceTable takes a reference and overwrites this
    // very member. If the table is still not found, the same id is stored again and keeps waiting.
    SetPreferenceTable(ODB::Id(mPendingPreferenceTableId));
}

// Element slots

void Bend::AddedToDatabase(bool opened) {
    Fitting::AddedToDatabase(opened);
    RaiseFromPreferenceData();
}

void Bend::Transform(const TRANMAT& /*tm*/, const SelType* /*selection*/,
                     const TransformEnv* /*environment*/) {}

Int32 Bend::FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) {
    const auto* bendDefaults = dynamic_cast<const BendDefault*>(&defaults);
    QZ::Precondition(bendDefaults != nullptr,
                     "defElem.GetClassInfo ()->IsCompatibleWith (BendDefault::GetClassInfoStatic ())");
    // A non-zero result from the base ends the filling with the radius factor and table as they
    // were. Bend fields that the mask leaves out also keep their values.
    if (const Int32 result = Fitting::FillWithDefaults(defaults, mask); result != 0) {
        return result;
    }
    if (bendDefaults == nullptr) {
        return 0;
    }
    if (mask.IsFieldSet(BendDefault::RadiusFactor)) {
        SetRadiusFactor(bendDefaults->GetRadiusFactor());
    }
    if (mask.IsFieldSet(BendDefault::PreferenceTable)) {
        SetPreferenceTable(bendDefaults->GetPreferenceTableId());
    }
    return 0;
}

bool Bend::IsEqualForRouteUpdater(const ODB::ConstRef<MEPElement>& other) const {
    const ODB::ConstRef<Bend> bend = ODB::DynamicCast<Bend>(other);
    if (!QZ::Assert(!bend.IsNull(), "ODB::IsType<Bend> (mepElementRef)")) {
        return false;
    }
    // Circular bends are compared by resulting radius, since a preference table can override the
    // factor. Without a table, factor 1.0 at width 0.3 and factor 1.5 at width 0.2 both give 0.3
    // and pass this step.
    if (GetShape() == ConnectorShape::Circular) {
        const BendGeometryCalculator own(ODB::ConstRef<Bend>(this));
        const BendGeometryCalculator theirs(bend);
        if (std::abs(own.GetRadius() - theirs.GetRadius()) > SizeTolerance) {
            return false;
        }
    } else {
        // A bend without a defined style (no "MEP_BendStyleID", say) cuts back as one by the radius and
        // compares as one.
        const BendStyle style = EffectiveStyle(GetStyle());
        if (style != EffectiveStyle(bend->GetStyle())) {
            return false;
        }
        // The factor is compared, not the radius, so two bends with factor 1.0 pass this step even
        // at widths 0.2 and 0.3.
        if (style == BendStyle::RadiusBased &&
            std::abs(GetRadiusFactor() - bend->GetRadiusFactor()) > SizeTolerance) {
            return false;
        }
        // Here the length itself counts: radius 0.3 at width 0.2 and radius 0.4 at width 0.4 both
        // leave a throat of 0.2.
        if (style == BendStyle::ThroatBased &&
            std::abs(GetThroatLength() - bend->GetThroatLength()) > SizeTolerance) {
            return false;
        }
    }
    // Passing the bend's own tests is not enough; the base comparison has the last word.
    return Fitting::IsEqualForRouteUpdater(other);
}

void Bend::AdjustPortToPort(const ODB::Ref<MEPPort>& /*ownPort*/, const ODB::ConstRef<MEPPort>& otherPort,
                            bool swap) {
    for (const UInt32 index : {InletPort, OutletPort}) {
        // Checked per port, so a bend with fewer than two ports adjusts those it has.
        if (GetPortCount() > index) {
            GetPort(index)->SetToConnectable(otherPort, swap);
        }
    }
}

void Bend::ApplyConstructionParameters(const MEPElementConstructionParameters& parameters) {
    const auto* bendParameters = dynamic_cast<const BendConstructionParameters*>(&parameters);
    if (bendParameters != nullptr) {
        // Comes before the base step and the placement below, because a cutback is worked out from
        // the angle.
        SetAngle(bendParameters->GetBendAngle());
    }
    Fitting::ApplyConstructionParameters(parameters);
    const QZ::Optional<Geometry::Vector3<double>> givenDirection = parameters.GetDirectionVector();
    const QZ::Optional<Geometry::Vector3<double>> givenWidth = parameters.GetWidthVector();
    if (bendParameters == nullptr || !givenDirection.has_value() || !givenWidth.has_value()) {
        return;
    }
    // The direction is scaled by a length below, so it must have length one: (2, 0, 0) used as
    // given would double the offset.
    const Geometry::Vector3<double> direction = NormalizeOrXAxis(*givenDirection);
    const Geometry::Vector3<double> width = NormalizeOrXAxis(*givenWidth);
    SetInnerRotation(direction, width);
    // Replaces whatever position the base step set. With the node at (5, 0, 0), direction (1, 0,
    // 0) and a cutback of 0.3, the bend lands at (4.7, 0, 0).
    SetPosition(parameters.GetPosition() - direction * GetCutbackLength(static_cast<int>(InletPort)));
}

// Type tests

bool IsBend(const ODB::ConstRef<ODB::Object>& object) {
    // Bend is abstract, so an object that matches belongs to a class derived from it.
    return ODB::IsType<Bend>(object);
}

ODB::ConstRef<Bend> AsBendRef(const ODB::ConstRef<EDB::GeneralElem>& element) {
    return ODB::DynamicCast<Bend>(element);
}

ODB::Ref<Bend> AsBendRef(const ODB::Ref<EDB::GeneralElem>& element) {
    return ODB::DynamicCast<Bend>(element);
}

}  // namespace MEPElem
