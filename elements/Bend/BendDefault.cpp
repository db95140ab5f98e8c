/*
 * Keeps a bend tool's radius factor and preference table id, and reads and writes the angle,
 * style, type, radius and port sizes held in the library part's parameters. Parameter edits go
 * through ChangeParameters, which alters a copy and stores it back. A new factor normally enters
 * through SetRadiusFactor and StoreRadiusFactor, which recompute the dependent radius or throat
 * length before observers are told. Copying and picking up from an element run the base class step
 * first and then these setters, so the radius is worked out from the parameters in place by then.
 * The binary readers instead fill the fields directly, choosing a body by the frame's main
 * version.
 */
#include "Bend/BendDefault.hpp"

#include <cmath>

#include "AddParWrapper.hpp"
#include "ElbowDNTableEntry.hpp"
#include "ElementDatabase/ElementParameterSets.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ModelElements/Markers.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPortParameters.hpp"
#include "PreferenceTable.hpp"
#include "Registration/ObjectStateSchemas.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Routing/DEPRECATED_PreferenceData.hpp"

namespace MEPElem {

namespace {

// Goes into classInfo as the class version. Raising it needs a matching case in both Read and
// Write, since their default branches return NoError without handling a body.
constexpr UInt8 CurrentMainVersion = 4;
constexpr double DefaultRadiusFactor = 1.0;
// Shared by SetRadiusFactor and CompareInternal, so a difference too small to be set is also too
// small to count as a difference.
constexpr double FactorTolerance = 1e-5;
// The angle is in radians at this class's interface and in degrees in the library part: pi / 2 is
// stored as 90.
constexpr double DegreesPerRadian = 57.29577951308232;

constexpr const char* AngleParam = "MEP_BendAngle";
constexpr const char* StyleParam = "MEP_BendStyleID";
constexpr const char* TypeParam = "MEP_BendTypeID";
constexpr const char* RadiusParam = "MEP_BendRadius";
constexpr const char* ThroatLengthParams[] = {"ConThroatLength_1", "ConThroatLength_2"};

/// Ports 0 and 1 own rows 1 and 2 of the connection arrays.
constexpr int Port0Row = 1;
constexpr int PortRows[] = {1, 2};

constexpr const char* FactorRadiusKey = "factorRadius";
constexpr const char* XMLElementName = "Bend";
constexpr const char* XMLRadiusFactorName = "BendRadiusFactor";
constexpr const char* XMLPreferenceTableName = "PreferenceTableId";
constexpr const char* WrittenVersionAssertion = "We shouldn't write this version anymore.";

// The schema is a function-local static, so it is built on first use, which is during the
// initialization of classInfo below, and its address stays valid afterwards. The key is optional,
// in line with RestoreValidated, which accepts a state without it.
const QZ::ObjectState::Schema& GetOwnSchema() {
    static const QZ::ObjectState::Schema schema{
        {.key = FactorRadiusKey,
         .type = QZ::ObjectState::Type::Real,
         .optionality = QZ::ObjectState::Optionality::Optional},
    };
    return schema;
}

double PortNumber(const KPS::ParameterGetter& parameters, int row, int column) {
    return AddParWrapper::GetDoubleArrayOneValue(parameters, PortParameter::NumConnectionData, row, column);
}

// Writes the same value for both ports, so the two ends of the bend agree in that column. Other
// rows and columns are not touched.
void SetPortColumns(KPS::Parameters& parameters, int column, double value) {
    for (const int row : PortRows) {
        AddParWrapper::SetDoubleArrayOneValue(parameters, PortParameter::NumConnectionData, row, column,
                                              value);
    }
}

}  // namespace

// Must stay above the two field definitions below: they use classInfo, and statics in one source
// file are initialized in the order of their definitions.
QZ::ClassInfo BendDefault::classInfo = BuildAbstractDefaultClassInfoWithSchema(
    "BendDefault", QZ::Guid("{EDEDAE5D-4F24-42F0-B89D-0661FF322A64}"),
    QZ::ClassVersion{CurrentMainVersion, 0}, XQUtil::ClassSinceVQ27, FittingDefault::classInfo,
    QZ::ObjectStateSchema(&GetOwnSchema()),
    XQUtil::FieldMaskProperty(&BendDefault::FieldMaskFunction, "FieldMaskFunction"));

const XQUtil::Field BendDefault::PreferenceTable("{29E8D9B6-F5A4-4F3D-A402-411259432A22}",
                                                 BendDefault::classInfo,
                                                 EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field BendDefault::RadiusFactor("{4E20709A-E07C-481A-9660-1F62179990B9}",
                                              BendDefault::classInfo,
                                              EDB::GeometryAndPositioning.GetFieldGroup());

QZ::Owner<XQUtil::FieldMask> BendDefault::FieldMaskFunction(const XQUtil::FieldMask* source) {
    return XQUtil::MakeFieldMask<BendDefault>(source);
}

BendDefault::BendDefault(const QZ::ClassInfo& ownClass) : FittingDefault(ownClass) {}
BendDefault::BendDefault(const BendDefault& other) = default;
BendDefault::~BendDefault() = default;

BendDefault& BendDefault::operator=(const BendDefault& other) {
    // Self-assignment leaves early and sends no notification.
    if (this == &other) {
        return *this;
    }
    // Groups the notifications raised during the assignment. It has to be in place before the base
    // assignment, which may raise some itself.
    const NotificationGuard guard(*this);
    FittingDefault::operator=(other);
    UpdateAddpar();
    // The fields are assigned directly, not through the setters, so even a factor difference below
    // the tolerance is taken over. The full mask below then reports every field as changed.
    mRadiusFactor = other.mRadiusFactor;
    mPreferenceTableId = other.mPreferenceTableId;
    NotifyObservers(XQUtil::FieldMask::Full(&classInfo));
    return *this;
}

void BendDefault::Init() {
    mRadiusFactor = DefaultRadiusFactor;
}

// Own values

void BendDefault::SetRadiusFactor(double factor) {
    // The comparison is with the stored factor: from 1.0, a request for 1.000005 is dropped, while
    // 1.00002 is stored. A dropped value triggers neither a radius update nor a notification.
    if (std::abs(factor - mRadiusFactor) <= FactorTolerance) {
        return;
    }
    StoreRadiusFactor(factor);
}

void BendDefault::StoreRadiusFactor(double factor) {
    mRadiusFactor = factor;
    // Runs after the factor is stored, because GetRadius reads it, and before the notification, so
    // observers find the parameters already updated.
    UpdateRadius();
    NotifyField(RadiusFactor);
}

void BendDefault::SetPreferenceTable(const ODB::Id& tableId) {
    if (tableId == mPreferenceTableId) {
        return;
    }
    mPreferenceTableId = tableId;
    NotifyField(PreferenceTable);
}

void BendDefault::SetPreferenceTable(const ODB::ConstRef<MEPPreferences::PreferenceTable>& table) {
    // A null reference clears the table by way of the null id, and GetId is not called on it.
    SetPreferenceTable(table.IsNull() ? ODB::NullId : table.GetId());
}

// The library part's parameters

template <class Change>
void BendDefault::ChangeParameters(Change change) {
    // Without a parameter set there is nothing to copy, so the change function is not called and
    // nothing is stored.
    if (GetMainSymbParameters().IsNull()) {
        return;
    }
    // The change is made on a local set and handed over in one SetMainSymbParameters call, however
    // many values the function alters.
    KPS::Parameters parameters(GetMainSymbParameters());
    change(parameters);
    SetMainSymbParameters(parameters);
}

double BendDefault::GetAngle() const {
    return AddParWrapper::GetDouble(GetMainSymbParameters(), AngleParam) / DegreesPerRadian;
}

void BendDefault::SetAngle(double angle) {
    const double degrees = angle * DegreesPerRadian;
    // Exact comparison in degrees, after the conversion. It only spares a redundant store when the
    // same angle is set again.
    if (AddParWrapper::GetDouble(GetMainSymbParameters(), AngleParam) == degrees) {
        return;
    }
    ChangeParameters(
        [&](KPS::Parameters& parameters) { AddParWrapper::SetDouble(parameters, AngleParam, degrees); });
}

BendStyle BendDefault::GetStyle() const {
    return static_cast<BendStyle>(AddParWrapper::GetInt(GetMainSymbParameters(), StyleParam));
}

void BendDefault::SetStyle(BendStyle style) {
    if (GetStyle() == style) {
        return;
    }
    ChangeParameters([&](KPS::Parameters& parameters) {
        AddParWrapper::SetInt(parameters, StyleParam, static_cast<int>(style));
    });
}

BendType BendDefault::GetType() const {
    return AddParWrapper::GetInt(GetMainSymbParameters(), TypeParam);
}

void BendDefault::SetType(BendType type) {
    if (GetType() == type) {
        return;
    }
    ChangeParameters(
        [&](KPS::Parameters& parameters) { AddParWrapper::SetInt(parameters, TypeParam, type); });
}

double BendDefault::GetRadius() const {
    const KPS::Parameters& parameters = GetMainSymbParameters();
    // The array holds plain doubles, so the shape code is rounded to the nearest integer before
    // the cast. Truncation would turn a value such as 1.9999 into 1.
    const auto shape =
        static_cast<ConnectorShape>(std::lround(PortNumber(parameters, Port0Row, PortColumn::Shape)));
    // A circular port takes its radius from the stored parameter, which
    // ApplyPreferenceTableEntryForUI fills from a table entry. The factor plays no part in this
    // branch.
    if (shape == ConnectorShape::Circular) {
        return AddParWrapper::GetDouble(parameters, RadiusParam);
    }
    return Bend::CalculateRadius(PortNumber(parameters, Port0Row, PortColumn::Width), mRadiusFactor);
}

double BendDefault::GetThroatLength() const {
    // The radius runs to the centre line, so half the width is taken off to reach the inner side.
    // With a radius of 0.4 and a width of 0.4 the throat length is 0.2; a radius below half the
    // width gives a negative result.
    return GetRadius() - PortNumber(GetMainSymbParameters(), Port0Row, PortColumn::Width) * 0.5;
}

// Brings the stored size parameters in line with the factor and the port width. A throat-based
// style gets both throat lengths, any other style gets the radius. An exact comparison first
// avoids storing an unchanged value.
void BendDefault::UpdateRadius() {
    const KPS::Parameters& current = GetMainSymbParameters();
    if (current.IsNull()) {
        return;
    }
    // A style that is not defined is cut back by the radius, so it keeps the radius.
    if (GetStyle() == BendStyle::ThroatBased) {
        // Computed before ChangeParameters starts, so both throat parameters receive one and the
        // same value.
        const double throat = GetThroatLength();
        // Only the first throat length is compared, as the pair is written together below.
        if (AddParWrapper::GetDouble(current, ThroatLengthParams[0]) == throat) {
            return;
        }
        ChangeParameters([&](KPS::Parameters& parameters) {
            for (const char* name : ThroatLengthParams) {
                AddParWrapper::SetDouble(parameters, name, throat);
            }
        });
        return;
    }
    // For a circular port GetRadius returns this very parameter, so the comparison finds it equal
    // and nothing is written. Only the other shapes get a radius derived from the factor.
    const double radius = GetRadius();
    if (AddParWrapper::GetDouble(current, RadiusParam) == radius) {
        return;
    }
    ChangeParameters(
        [&](KPS::Parameters& parameters) { AddParWrapper::SetDouble(parameters, RadiusParam, radius); });
}

void BendDefault::UpdateDerivedData() {
    const NotificationGuard guard(*this);
    UpdateRadius();
}

// The run's section

void BendDefault::SetDerivedWidthForUI(double width) {
    SetProgram();
    // Changes only the port columns. A radius that depends on the width follows once UpdateRadius
    // or UpdateDerivedData runs.
    ChangeParameters(
        [&](KPS::Parameters& parameters) { SetPortColumns(parameters, PortColumn::Width, width); });
}

void BendDefault::SetDerivedHeightForUI(double height) {
    SetProgram();
    ChangeParameters(
        [&](KPS::Parameters& parameters) { SetPortColumns(parameters, PortColumn::Height, height); });
}

void BendDefault::SetDerivedShapeForUI(ConnectorShape shape) {
    // The enum value is stored as a double, the form that GetRadius rounds back.
    ChangeParameters([&](KPS::Parameters& parameters) {
        SetPortColumns(parameters, PortColumn::Shape, static_cast<double>(shape));
    });
}

// A round section has one diameter, so it fills both width and height. The radius comes straight
// from the entry and is not multiplied by the factor.
void BendDefault::ApplyPreferenceTableEntryForUI(const MEPPreferences::ElbowDNTableEntryBase& entry) {
    ChangeParameters([&](KPS::Parameters& parameters) {
        SetPortColumns(parameters, PortColumn::Width, entry.GetDiameter());
        SetPortColumns(parameters, PortColumn::Height, entry.GetDiameter());
        AddParWrapper::SetDouble(parameters, RadiusParam, entry.GetRadius());
    });
}

void BendDefault::PropagateDerivedParamsForUI(const BendDefault& other) {
    SetProgram();
    const KPS::Parameters& source = other.GetMainSymbParameters();
    // Port 0 of the source supplies the values for both ports here, so a source whose ports differ
    // passes on only its first one. The radius factor and the preference table are not copied.
    ChangeParameters([&](KPS::Parameters& parameters) {
        for (const int column : {PortColumn::Width, PortColumn::Height, PortColumn::Shape}) {
            SetPortColumns(parameters, column, PortNumber(source, Port0Row, column));
        }
    });
    // Must follow the copy, since the radius of a non-circular bend and the throat length depend
    // on the new width.
    UpdateDerivedData();
}

// Masks and comparison

QZ::Ref<XQUtil::FieldMask, QZ::Counter> BendDefault::GetFullFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo, &XQUtil::FieldMask::FullOf(&classInfo));
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> BendDefault::GetFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> BendDefault::GetComparisonMask() const {
    // The qualified call bypasses overrides in derived classes, so the mask is built from this
    // class's classInfo whatever the object's own class.
    return BendDefault::GetFullFieldMask();
}

// Names the library-part parameters that count in a comparison. The set is built once and shared
// by all instances.
const QZ::HashSet<QZ::UniString>& BendDefault::GetRelevantAddParInCompare() const {
    static const QZ::HashSet<QZ::UniString> names{
        QZ::UniString("MEP_InsShow"),          QZ::UniString("MEP_InsThickness"),
        QZ::UniString("MEP_CoveredCableTray"), QZ::UniString("MEP_ThroatSegments"),
        QZ::UniString("MEP_HeelSegments"),     QZ::UniString("MEP_Vanes"),
        QZ::UniString("MEP_VanesNum")};
    return names;
}

void BendDefault::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    const auto* bend = dynamic_cast<const BendDefault*>(&source);
    // A source that is not a bend's settings, or the object itself, leaves everything unchanged,
    // base part included.
    if (bend == nullptr || bend == this) {
        return;
    }
    // Comes before the setters, because SetRadiusFactor recomputes the radius from the parameters
    // present at that moment.
    FittingDefault::CopyInternal(source, mask);
    if (mask.IsFieldSet(RadiusFactor)) {
        SetRadiusFactor(bend->mRadiusFactor);
    }
    if (mask.IsFieldSet(PreferenceTable)) {
        SetPreferenceTable(bend->mPreferenceTableId);
    }
    UpdateAddpar();
}

EDB::DefaultElem::CompareResult BendDefault::CompareInternal(const EDB::DefaultElem& other,
                                                             const XQUtil::FieldMask& mask,
                                                             XQUtil::FieldMask* differences) const {
    // The reference form of the cast throws std::bad_cast if the other object is not a
    // BendDefault, so callers must pair matching kinds.
    const auto& bend = dynamic_cast<const BendDefault&>(other);
    CompareResult result = Equal;
    if (mask.IsFieldSet(PreferenceTable) && mPreferenceTableId != bend.mPreferenceTableId) {
        // Without a mask to fill, the first difference settles the answer. With one, the
        // comparison goes on so that each differing field gets marked.
        if (differences == nullptr) {
            return Different;
        }
        result = Different;
        differences->SetField(PreferenceTable);
    }
    if (mask.IsFieldSet(RadiusFactor) && std::abs(mRadiusFactor - bend.mRadiusFactor) > FactorTolerance) {
        if (differences == nullptr) {
            return Different;
        }
        result = Different;
        differences->SetField(RadiusFactor);
    }
    // The base comparison runs even if a difference was found above, so it can add its own fields
    // to the mask. An Equal from it does not override an earlier Different.
    return FittingDefault::CompareInternal(other, mask, differences) == Different ? Different : result;
}

void BendDefault::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                         const XQUtil::FieldMask* further) {
    if (observer == nullptr || changed == nullptr) {
        return;
    }
    // Each observer gets the base notifications. One that does not implement IBendDefaultObserver
    // is left out of the bend-specific calls after this.
    FittingDefault::Notify(observer, changed, further);
    auto* bendObserver = dynamic_cast<IBendDefaultObserver*>(observer);
    if (bendObserver == nullptr) {
        return;
    }
    if (changed->IsFieldSet(RadiusFactor)) {
        bendObserver->RadiusFactorChanged(*this);
    }
    if (changed->IsFieldSet(PreferenceTable)) {
        bendObserver->PreferenceTableChanged(*this);
    }
}

void BendDefault::PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                         const XQUtil::FieldMask& mask) {
    const ODB::ConstRef<Bend> bend = AsBendRef(element);
    if (bend.IsNull()) {
        return;
    }
    // Precedes the factor, so the radius update inside SetRadiusFactor works on the parameters as
    // they stand after the base pick-up.
    MEPElementDefault::PickupDefaultsInternal(element, mask);
    if (mask.IsFieldSet(RadiusFactor)) {
        SetRadiusFactor(bend->GetRadiusFactor());
    }
    if (mask.IsFieldSet(PreferenceTable)) {
        // A bend may have no table. The null id then replaces the id held so far instead of
        // leaving it in place.
        const ODB::ConstRef<MEPPreferences::PreferenceTable> table = Bend::GetPreferenceTable(bend);
        SetPreferenceTable(table.IsNull() ? ODB::NullId : table.GetId());
    }
    NotifyObservers(mask);
}

// Object state

QZ::ErrorStatus BendDefault::Store(QZ::ObjectState& os) const {
    if (QZ::ErrorStatus status = FittingDefault::Store(os); !status.IsOk()) {
        return status;
    }
    // Adding fails if the key is taken, for instance by a base class that stored the same name;
    // the error text names the key.
    if (QZ::Failed(os.Add(FactorRadiusKey, QZ::ObjectState::Value(mRadiusFactor)))) {
        return {QZ::ErrorCode::BadParameter,
                "The object state holds \"" + QZ::String(FactorRadiusKey) + "\" already."};
    }
    return {};
}

QZ::ErrorStatus BendDefault::RestoreValidated(const QZ::ObjectState& os) {
    if (QZ::ErrorStatus status = FittingDefault::RestoreValidated(os); !status.IsOk()) {
        return status;
    }
    double factor = 0.0;
    // A missing factor is not an error: the current one stays and the restore succeeds.
    if (QZ::Failed(os.Get(FactorRadiusKey, factor))) {
        return {};
    }
    // Written so that a factor that is not a number is refused too.
    if (!(factor >= MinRadiusFactor && factor <= MaxRadiusFactor)) {
        return {QZ::ErrorCode::BadParameter, "Factor value not in range of [0.6, 3.0]."};
    }
    // Goes through the setter, so the radius parameters and observers follow, and a value within
    // the tolerance of the current factor is skipped.
    SetRadiusFactor(factor);
    return {};
}

// Binary form

QZ::ErrorCode BendDefault::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    // The version comes from the stored frame, not from CurrentMainVersion, so older bodies go to
    // their own reader.
    switch (frame.GetVersion().main) {
        case 1: return ReadVersion1(ic);
        case 2: return ReadVersion2(ic);
        case 3: return ReadVersion3(ic);
        case 4: return ReadVersion4(ic);
        default: return QZ::NoError;  // a form of another release is left alone
    }
}

QZ::ErrorCode BendDefault::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    // The frame decides which version is written, so the body has to follow its number for the
    // reader to pick the matching layout.
    switch (frame.GetVersion().main) {
        case 1: return WriteVersion1(oc);
        case 2: return WriteVersion2(oc);
        case 3: return WriteVersion3(oc);
        case 4: return WriteVersion4(oc);
        default: return QZ::NoError;
    }
}

// This layout ends after the factor, so mPreferenceTableId keeps the value it had. Like the other
// binary readers, it sets the factor without updating the radius or notifying.
QZ::ErrorCode BendDefault::ReadVersion1(QZ::IChannel& ic) {
    return QZ::FirstError([&] { return MEPElementDefault::Read(ic); }, [&] { return ic.Read(mRadiusFactor); },
                          [&] { return ic.GetStatus(); });
}

QZ::ErrorCode BendDefault::ReadVersion2(QZ::IChannel& ic) {
    // The number is not used, but it has to be read to move the channel on to the preference data
    // behind it.
    Int16 discarded = 0;
    DEPRECATED_PreferenceData legacy;
    return QZ::FirstError([&] { return MEPElementDefault::Read(ic); }, [&] { return ic.Read(mRadiusFactor); },
                          [&] { return ic.Read(discarded); }, [&] { return legacy.Read(ic); },
                          [&] {
                              // Only the table id is kept from the old preference data, and it is
                              // assigned in the last step, after the data has been read.
                              mPreferenceTableId = legacy.GetTableId();
                              return ic.GetStatus();
                          });
}

// Same as version 2 without the extra 16-bit number between the factor and the preference data.
QZ::ErrorCode BendDefault::ReadVersion3(QZ::IChannel& ic) {
    DEPRECATED_PreferenceData legacy;
    return QZ::FirstError([&] { return MEPElementDefault::Read(ic); }, [&] { return ic.Read(mRadiusFactor); },
                          [&] { return legacy.Read(ic); },
                          [&] {
                              mPreferenceTableId = legacy.GetTableId();
                              return ic.GetStatus();
                          });
}

// Here the table id is stored directly, without the older preference data around it. The order
// must match WriteVersion4.
QZ::ErrorCode BendDefault::ReadVersion4(QZ::IChannel& ic) {
    return QZ::FirstError([&] { return MEPElementDefault::Read(ic); }, [&] { return ic.Read(mRadiusFactor); },
                          [&] { return mPreferenceTableId.Read(ic); }, [&] { return ic.GetStatus(); });
}

// Writes no preference table, so a reader of this layout does not get one back.
QZ::ErrorCode BendDefault::WriteVersion1(QZ::OChannel& oc) const {
    return QZ::FirstError([&] { return MEPElementDefault::Write(oc); },
                          [&] { return oc.Write(mRadiusFactor); }, [&] { return oc.GetStatus(); });
}

QZ::ErrorCode BendDefault::WriteVersion2(QZ::OChannel& oc) const {
    QZ::Assert(false, WrittenVersionAssertion);
    return oc.GetStatus();
}

QZ::ErrorCode BendDefault::WriteVersion3(QZ::OChannel& oc) const {
    QZ::Assert(false, WrittenVersionAssertion);
    return oc.GetStatus();
}

QZ::ErrorCode BendDefault::WriteVersion4(QZ::OChannel& oc) const {
    // The base form, the factor and the table id have to stay in this order, since the binary form
    // carries no field names by which ReadVersion4 could find them.
    return QZ::FirstError([&] { return MEPElementDefault::Write(oc); },
                          [&] { return oc.Write(mRadiusFactor); },
                          [&] { return mPreferenceTableId.Write(oc); }, [&] { return oc.GetStatus(); });
}

// XML

QZ::ErrorCode BendDefault::WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name, Int32 flags) const {
    const QZ::XMLTag tag(ox, XMLElementName);
    // The tag's status comes first, so a tag that could not be opened is reported before any
    // content is written.
    return QZ::FirstError([&] { return tag.GetStatus(); },
                          [&] { return ox.WriteVersion(*classInfo.GetVersion()); },
                          [&] { return MEPElementDefault::WriteXML(ox, name, flags); },
                          [&] { return ox.WriteXML(XMLRadiusFactorName, mRadiusFactor); },
                          [&] { return ox.WriteXML(XMLPreferenceTableName, mPreferenceTableId.ToGuid()); });
}

QZ::ErrorCode BendDefault::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::XMLITag tag(ix, XMLElementName);
    if (QZ::Failed(tag.GetStatus())) {
        return tag.GetStatus();
    }
    // Groups the notifications from the base part, the factor and the table while the element is
    // being read.
    const NotificationGuard guard(*this);
    double factor = mRadiusFactor;
    QZ::Guid tableId;
    return QZ::FirstError([&] { return MEPElementDefault::ReadXML(ix); },
                          [&] {
                              // The stored value exactly, not only a change beyond the tolerance.
                              const QZ::ErrorCode code = ix.ReadXML(XMLRadiusFactorName, factor);
                              // With a current factor of 1.0, a stored 1.000004 is taken over
                              // here, whereas SetRadiusFactor would drop it. An identical factor
                              // causes no update or notification.
                              if (!QZ::Failed(code) && factor != mRadiusFactor) {
                                  StoreRadiusFactor(factor);
                              }
                              return code;
                          },
                          [&] {
                              const QZ::ErrorCode code = ix.ReadXML(XMLPreferenceTableName, tableId);
                              if (!QZ::Failed(code)) {
                                  // Reverses the ToGuid conversion in WriteXML. The setter
                                  // notifies only if the id differs from the current one.
                                  SetPreferenceTable(ODB::Id(tableId));
                              }
                              return code;
                          });
}

}  // namespace MEPElem
