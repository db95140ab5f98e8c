/*
 * Keeps the settings of the transition tool. The slope angle and preference table id are members,
 * while port sizes, offsets and the preview length live in the library part's parameters.
 * UpdateLength derives the length from the stored parameters and the angle, so both must be in
 * place before it runs. Notify turns the set fields of a change mask into calls on transition
 * observers, and a NotificationGuard spans operations that make several changes. The angle is in
 * radians in memory, binary and XML, but in degrees in object states.
 */
#include "Transition/TransitionDefault.hpp"

#include <cmath>
#include <numbers>

#include "AddParWrapper.hpp"
#include "Diagnostics.hpp"
#include "ElementDatabase/ElementParameterSets.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ModelElements/Markers.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Transition/Transition.hpp"

namespace MEPElem {

namespace {

constexpr UInt8 AngleOnlyVersion = 1;
constexpr UInt8 WithPreferenceTableVersion = 2;
// The version put into classInfo and into XML. The binary Write follows the version of its frame
// instead, which may be the older one.
constexpr QZ::ClassVersion CurrentVersion{WithPreferenceTableVersion, 0};

constexpr const char* StraightLength = "MEP_StraightLength";
constexpr const char* OffsetY = "MEP_offset_y";
constexpr const char* OffsetZ = "MEP_offset_z";
constexpr const char* XMLTagName = "Transition";
constexpr const char* XMLSlopeAngle = "SlopeAngle";
constexpr const char* XMLPreferenceTableId = "TransitionPreferenceTableId";
// Shared by the schema, Store and RestoreValidated; all three have to use the same key, or a
// stored angle is not found again.
constexpr const char* AngleKey = "transitionAngle";

/// Angles that compare as equal, in radians.
constexpr double AngleTolerance = 1e-7;
/// The range of angles, in degrees, that an object state may set.
constexpr double MinimumStateAngle = 1.0;
constexpr double MaximumStateAngle = 89.0;

// Rows count from 1 but ports from 0: port 0 is row 1 and port 1 is row 2.
constexpr int BeginRow = 1;
constexpr int EndRow = 2;

// A local static is built at the first call, so it is ready when the initialiser of classInfo
// below asks for it. Its address stays valid for the class information that receives it.
QZ::ObjectState::Schema& OwnSchema() {
    static QZ::ObjectState::Schema schema{
        {.key = AngleKey,
         .type = QZ::ObjectState::Type::Real,
         .optionality = QZ::ObjectState::Optionality::Optional,
         .description = ""},
    };
    return schema;
}

double DegreesToRadians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// The default angle pi/3 becomes 60 degrees, up to rounding.
double RadiansToDegrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

}  // namespace

QZ::ClassInfo TransitionDefault::classInfo = BuildAbstractDefaultClassInfoWithSchema(
    "TransitionDefault", QZ::Guid("{A848C14C-365F-4C71-AD86-540DCEB1AA8F}"), CurrentVersion,
    XQUtil::ClassSinceVQ27, *FittingDefault::GetClassInfoStatic(), QZ::ObjectStateSchema(&OwnSchema()),
    XQUtil::FieldMaskProperty(&TransitionDefault::FieldMaskFunction, "FieldMaskFunction"));

// Both fields must stay below classInfo: statics of one source file are initialised from top to
// bottom, and the field constructors take classInfo.
const XQUtil::Field TransitionDefault::SlopeAngle("{CB5BE518-9268-469B-AA68-BA2F210AF7B5}",
                                                  TransitionDefault::classInfo,
                                                  EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field TransitionDefault::PreferenceTableId("{7A7A8C1B-EE8C-4299-B1F8-43DC29C52FBC}",
                                                         TransitionDefault::classInfo,
                                                         EDB::GeometryAndPositioning.GetFieldGroup());

QZ::Owner<XQUtil::FieldMask> TransitionDefault::FieldMaskFunction(const XQUtil::FieldMask* source) {
    return XQUtil::MakeFieldMask<TransitionDefault>(source);
}

// Life cycle

TransitionDefault::TransitionDefault(const QZ::ClassInfo& ownClass) : FittingDefault(ownClass) {}

TransitionDefault::TransitionDefault(const TransitionDefault& other) = default;

TransitionDefault& TransitionDefault::operator=(const TransitionDefault& other) {
    if (this == &other) {
        return *this;
    }
    const NotificationGuard guard(*this);
    FittingDefault::operator=(other);
    UpdateAddpar();
    slopeAngle = other.slopeAngle;
    preferenceTableId = other.preferenceTableId;
    // An assignment announces every field as changed, without checking which values differ.
    const XQUtil::FieldMask full = XQUtil::FieldMask::Full(&classInfo);
    NotifyObservers(full);
    return *this;
}

TransitionDefault::~TransitionDefault() = default;

// Sets the members directly, so neither the length is recomputed nor an observer called from here.
void TransitionDefault::Init() {
    slopeAngle = DefaultAngle;
    preferenceTableId = ODB::NullId;
}

// Values

void TransitionDefault::SetAngle(double newAngle) {
    // Storing the new length and changing the angle are two changes; the guard spans both so that
    // they are announced together.
    const NotificationGuard guard(*this);
    // Must come before UpdateLength, which reads this member.
    slopeAngle = newAngle;
    UpdateLength();
    NotifyField(SlopeAngle);
}

// The id does not enter the length calculation, so unlike SetAngle this leaves the parameters
// alone.
void TransitionDefault::SetPreferenceTableId(const ODB::Id& id) {
    if (id == preferenceTableId) {
        return;
    }
    preferenceTableId = id;
    NotifyField(PreferenceTableId);
}

// Read from the parameters at each call, with no cached copy, so it gives whatever length was
// stored there last.
double TransitionDefault::GetLength() const {
    return AddParWrapper::GetDouble(GetMainSymbParameters(), StraightLength);
}

double TransitionDefault::GetOffsetY() const {
    return AddParWrapper::GetDouble(GetMainSymbParameters(), OffsetY);
}

double TransitionDefault::GetOffsetZ() const {
    return AddParWrapper::GetDouble(GetMainSymbParameters(), OffsetZ);
}

// Edits a local set of parameters and stores it through the setter. UpdateLength calls this
// virtual method, so an override also changes how the computed length is stored.
void TransitionDefault::SetLength(double length) {
    KPS::Parameters parameters = GetMainSymbParameters();
    AddParWrapper::SetDouble(parameters, StraightLength, length);
    SetMainSymbParameters(parameters);
}

void TransitionDefault::UpdateLength() {
    // A null main GUID means that no library part is set; the length then keeps its value.
    if (GetMainSymbLibPartId().GetMainGuid().IsNull()) {
        return;
    }
    // The order is begin width and height, end width and height, the Y and Z offsets, then the
    // angle in radians. All but the angle are read back from the settings, so pending edits to a
    // local parameter set are not seen.
    SetLength(Transition::CalculateLength(GetWidthOfPort(0), GetHeightOfPort(0), GetWidthOfPort(1),
                                          GetHeightOfPort(1), GetOffsetY(), GetOffsetZ(), slopeAngle));
}

void TransitionDefault::UpdateDerivedData() {
    const NotificationGuard guard(*this);
    UpdateLength();
}

namespace {

/// Writes one cell of port 0's row of "MEP_NumConnectionData" into a copy of the parameters.
KPS::Parameters WithBeginCell(const KPS::Parameters& parameters, int column, double value) {
    KPS::Parameters copy = parameters;
    AddParWrapper::SetDoubleArrayOneValue(copy, PortParameter::NumConnectionData, BeginRow, column, value);
    return copy;
}

}  // namespace

// Changes one cell in row 1; row 2 and the stored length stay as they are. A caller can set width,
// height and shape in turn and then call UpdateDerivedData once.
void TransitionDefault::SetDerivedWidthForUI(double width) {
    const NotificationGuard guard(*this);
    SetProgram();
    SetMainSymbParameters(WithBeginCell(GetMainSymbParameters(), PortColumn::Width, width));
}

void TransitionDefault::SetDerivedHeightForUI(double height) {
    const NotificationGuard guard(*this);
    SetProgram();
    SetMainSymbParameters(WithBeginCell(GetMainSymbParameters(), PortColumn::Height, height));
}

// The connection table holds numbers, so the enum value is stored as a double.
void TransitionDefault::SetDerivedShapeForUI(ConnectorShape shape) {
    SetMainSymbParameters(
        WithBeginCell(GetMainSymbParameters(), PortColumn::Shape, static_cast<double>(shape)));
}

void TransitionDefault::PropagateDerivedParamsForUI(const TransitionDefault& source) {
    const NotificationGuard guard(*this);
    SetProgram();
    // All six cells, three columns in two rows, are changed in this local set and stored together,
    // rather than with one store per cell.
    KPS::Parameters own = GetMainSymbParameters();
    const KPS::Parameters& theirs = source.GetMainSymbParameters();
    for (const int column : {PortColumn::Width, PortColumn::Height, PortColumn::Shape}) {
        for (const int row : {BeginRow, EndRow}) {
            AddParWrapper::SetDoubleArrayOneValue(
                own, PortParameter::NumConnectionData, row, column,
                AddParWrapper::GetDoubleArrayOneValue(theirs, PortParameter::NumConnectionData, row, column));
        }
    }
    SetMainSymbParameters(own);
    // Has to follow the store above, because UpdateLength reads the sizes from the stored
    // parameters. The offsets and the angle are not taken from the source, so the length can
    // differ from the source's even with equal sizes.
    UpdateDerivedData();
}

// Masks, comparison and copying

QZ::Ref<XQUtil::FieldMask, QZ::Counter> TransitionDefault::GetFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> TransitionDefault::GetFullFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo, &XQUtil::FieldMask::FullOf(&classInfo));
}

// The qualified call bypasses overrides: a derived class that widens GetFullFieldMask does not
// thereby widen the mask used for comparing.
QZ::Ref<XQUtil::FieldMask, QZ::Counter> TransitionDefault::GetComparisonMask() const {
    return TransitionDefault::GetFullFieldMask();
}

const QZ::HashSet<QZ::UniString>& TransitionDefault::GetRelevantAddParInCompare() const {
    static const QZ::HashSet<QZ::UniString> names{QZ::UniString("MEP_InsShow"),
                                                  QZ::UniString("MEP_InsThickness"),
                                                  QZ::UniString("MEP_CoveredCableTray")};
    return names;
}

void TransitionDefault::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                               const XQUtil::FieldMask* further) {
    if (observer == nullptr || changed == nullptr) {
        return;
    }
    // The base goes first and serves every kind of observer. One that is not a transition observer
    // is done after this call.
    FittingDefault::Notify(observer, changed, further);
    auto* transitionObserver = dynamic_cast<ITransitionDefaultObserver*>(observer);
    if (transitionObserver == nullptr) {
        return;
    }
    // Two independent tests, not alternatives: a full mask, as sent by the assignment operator,
    // leads to both calls.
    if (changed->IsFieldSet(SlopeAngle)) {
        transitionObserver->AngleChanged(*this);
    }
    if (changed->IsFieldSet(PreferenceTableId)) {
        transitionObserver->PreferenceTableIdChanged(*this);
    }
}

EDB::DefaultElem::CompareResult TransitionDefault::CompareInternal(const EDB::DefaultElem& other,
                                                                   const XQUtil::FieldMask& mask,
                                                                   XQUtil::FieldMask* differences) const {
    const auto* transitionOther = dynamic_cast<const TransitionDefault*>(&other);
    if (transitionOther == nullptr) {
        return Equal;
    }
    CompareResult result = Equal;
    // With the tolerance of 1e-7, angles 5e-8 apart count as equal and angles 1e-6 apart as
    // different. An angle outside the mask is not looked at.
    if (mask.IsFieldSet(SlopeAngle) && std::abs(slopeAngle - transitionOther->slopeAngle) > AngleTolerance) {
        result = Different;
        // Without a mask to fill, the first difference settles the answer. With one, the
        // comparison goes on so that the base can add its own differences.
        if (differences == nullptr) {
            return Different;
        }
        differences->SetField(SlopeAngle);
    }
    if (FittingDefault::CompareInternal(other, mask, differences) == Different) {
        return Different;
    }
    // Still Different here if the angle differed but the base found nothing.
    return result;
}

void TransitionDefault::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    const auto* transitionSource = dynamic_cast<const TransitionDefault*>(&source);
    if (transitionSource == nullptr || transitionSource == this) {
        return;
    }
    // Comes before the angle, so that SetAngle computes the length from the parameters as the base
    // copy left them.
    FittingDefault::CopyInternal(source, mask);
    if (mask.IsFieldSet(SlopeAngle)) {
        // Goes through the setter rather than assigning the member, which brings the length up to
        // date and notifies.
        SetAngle(transitionSource->slopeAngle);
    }
    if (mask.IsFieldSet(PreferenceTableId)) {
        SetPreferenceTableId(transitionSource->preferenceTableId);
    }
    UpdateAddpar();
}

void TransitionDefault::PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                               const XQUtil::FieldMask& mask) {
    const NotificationGuard guard(*this);
    MEPElementDefault::PickupDefaultsInternal(element, mask);
    const ODB::ConstRef<Transition> transition = ODB::DynamicCast<Transition>(element);
    // The cast gives null for an element that is not a transition; the angle then stays, while the
    // base has still picked up its part.
    if (mask.IsFieldSet(SlopeAngle) && !transition.IsNull()) {
        SetAngle(transition->GetAngle());
    }
    // Announces the whole requested mask, whether or not a value changed.
    NotifyObservers(mask);
}

// Stored forms

QZ::ErrorCode TransitionDefault::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    const UInt8 version = frame.GetVersion().main;
    if (version != AngleOnlyVersion && version != WithPreferenceTableVersion) {
        return QZ::NoError;  // a form of another release: nothing of it is taken
    }
    // The locals start with the present values. A version 1 record holds no id, so readId keeps
    // the present one and the assignment at the end leaves the id unchanged.
    double readAngle = slopeAngle;
    ODB::Id readId = preferenceTableId;
    const QZ::ErrorCode code =
        QZ::FirstError([&] { return Warned(MEPElementDefault::Read(ic), "MEPElementDefault::Read (ic)"); },
                       [&] { return Warned(ic.Read(readAngle), "ic.Read (angle)"); },
                       [&] {
                           return version == WithPreferenceTableVersion
                                      ? Warned(readId.Read(ic), "preferenceTableId.Read (ic)")
                                      : QZ::NoError;
                       });
    if (QZ::Failed(code)) {
        return code;
    }
    // Reached after all steps succeeded; a failure while reading the angle or the id leaves both
    // members as they were. They are set directly, so no length is computed here.
    slopeAngle = readAngle;
    preferenceTableId = readId;
    return ic.GetStatus();
}

QZ::ErrorCode TransitionDefault::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    // The frame decides the form: for version 1 the angle is the last value written and the id is
    // left out, for version 2 the id follows.
    const UInt8 version = frame.GetVersion().main;
    if (version != AngleOnlyVersion && version != WithPreferenceTableVersion) {
        return QZ::NoError;
    }
    // The base part comes from MEPElementDefault, as in Read; the two calls must stay paired, or
    // the angle would be read from the wrong place.
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return MEPElementDefault::Write(oc); }, [&] { return oc.Write(slopeAngle); },
        [&] { return version == WithPreferenceTableVersion ? preferenceTableId.Write(oc) : QZ::NoError; });
    return QZ::Failed(code) ? code : oc.GetStatus();
}

QZ::ErrorCode TransitionDefault::WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name, Int32 flags) const {
    // The tag object lives until the method returns, so the base's elements and the two values are
    // written inside it.
    const QZ::XMLTag tag(ox, XMLTagName);
    return QZ::FirstError([&] { return tag.GetStatus(); }, [&] { return ox.WriteVersion(CurrentVersion); },
                          [&] { return MEPElementDefault::WriteXML(ox, name, flags); },
                          [&] { return ox.WriteXML(XMLSlopeAngle, slopeAngle); },
                          [&] { return ox.WriteXML(XMLPreferenceTableId, preferenceTableId.ToGuid()); });
}

QZ::ErrorCode TransitionDefault::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::XMLITag tag(ix, XMLTagName);
    if (QZ::Failed(tag.GetStatus())) {
        return tag.GetStatus();
    }
    const NotificationGuard guard(*this);
    // The XML form holds the id as a GUID, so it is read into one and converted.
    QZ::Guid id;
    return QZ::FirstError([&] { return MEPElementDefault::ReadXML(ix); },
                          [&] { return ix.ReadXML(XMLSlopeAngle, slopeAngle); },
                          [&] {
                              const QZ::ErrorCode code = ix.ReadXML(XMLPreferenceTableId, id);
                              // The member is replaced only after a successful read, so a failing
                              // one keeps the old id.
                              if (!QZ::Failed(code)) {
                                  preferenceTableId = ODB::Id(id);
                              }
                              return code;
                          });
}

QZ::ErrorStatus TransitionDefault::Store(QZ::ObjectState& os) const {
    if (QZ::ErrorStatus status = FittingDefault::Store(os); !status.IsOk()) {
        return status;
    }
    // Stored as it is: restoring refuses an angle outside [1, 89] degrees rather than changing it.
    if (QZ::Failed(os.Add(AngleKey, QZ::ObjectState::Value(RadiansToDegrees(slopeAngle))))) {
        return {QZ::ErrorCode::BadParameter,
                "The object state holds \"" + QZ::String(AngleKey) + "\" already."};
    }
    return {};
}

QZ::ErrorStatus TransitionDefault::RestoreValidated(const QZ::ObjectState& os) {
    if (QZ::ErrorStatus status = FittingDefault::RestoreValidated(os); !status.IsOk()) {
        return status;
    }
    // The key is optional in the schema; a state without it is accepted and the angle stays.
    if (!os.Contains(AngleKey)) {
        return {};
    }
    double degrees = 0.0;
    // A value that cannot be fetched and one out of range end in the same error: 89 is accepted,
    // 89.5 is refused, and the angle is untouched.
    const QZ::ErrorCode code = os.Get(AngleKey, degrees);
    // Written so that NaN is refused as well.
    if (QZ::Failed(code) || !(degrees >= MinimumStateAngle && degrees <= MaximumStateAngle)) {
        return {QZ::ErrorCode::BadParameter, "Angle not in range of [1, 89] degrees."};
    }
    // Converts back to radians, 45 degrees to about 0.785, and uses the setter so that the length
    // follows.
    SetAngle(DegreesToRadians(degrees));
    return {};
}

}  // namespace MEPElem
