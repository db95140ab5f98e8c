#include "MEPElement/MEPElementDefault.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "AddParWrapper.hpp"
#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "Connector/ConnectionMEPSystem.hpp"
#include "Connector/ConnectionType.hpp"
#include "Diagnostics.hpp"
#include "ElementDatabase/ElementParameterSets.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "Kernel/KernelInterface.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/LibPartExtension.hpp"
#include "ModelElements/Markers.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "PartRuntime/LibPart.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "Registration/ObjectStateSchemas.hpp"
#include "Registration/ValueClassForms.hpp"
#include "ToolSettings/AttributeTypes.hpp"

namespace MEPElem {

namespace {

using KPSDefault = XQElem::KPSObjectDefault;

constexpr UInt8 CurrentMainVersion = 1;
constexpr QZ::ClassVersion CurrentVersion{CurrentMainVersion, 1};
/// Version 1.0 kept the info string and the layer after the main symbol settings.
constexpr UInt8 OwnInfoAndLayerUntilMinor = 0;
/// The first host release that knows these settings.
constexpr Int32 MinimumHostVersion = 26100;
/// Parameters that compare equal when they differ by no more than this.
constexpr double ParameterTolerance = 1e-5;

constexpr const char* NumberConnections = "MEP_NumberConnections";
constexpr const char* NumConnectionData = "MEP_NumConnectionData";
constexpr const char* StrConnectionData = "MEP_StrConnectionData";
constexpr const char* InsShow = "MEP_InsShow";
constexpr const char* InsThickness = "MEP_InsThickness";
constexpr const char* SetProgramName = "SetProgram";
constexpr const char* Position = "MEP_Position";
constexpr const char* MEPVersion = "MEP_version";
constexpr const char* CoveredCableTray = "MEP_CoveredCableTray";

// Columns of the connection arrays.
constexpr int WidthColumn = 12;
constexpr int HeightColumn = 13;
constexpr int MEPSystemChangedColumn = 10;
constexpr int ShapeColumn = 21;
constexpr int ConnectionTypeColumn = 1;
constexpr int MEPSystemColumn = 2;

constexpr const char* LibPartKey = "libpart";
constexpr const char* HasInsulationKey = "hasInsulation";
constexpr const char* InsulationThicknessKey = "insulationThickness";

const QZ::ObjectState::Schema& GetOwnSchema() {
    static const QZ::ObjectState::Schema schema{
        {.key = LibPartKey,
         .type = QZ::ObjectState::Type::Text,
         .optionality = QZ::ObjectState::Optionality::Optional,
         .description = "Name of the MEP libpart to use"},
        {.key = HasInsulationKey,
         .type = QZ::ObjectState::Type::Bool,
         .optionality = QZ::ObjectState::Optionality::Optional},
        {.key = InsulationThicknessKey,
         .type = QZ::ObjectState::Type::Real,
         .optionality = QZ::ObjectState::Optionality::Optional},
    };
    return schema;
}

/// The own fields and those of the bases. The bases live in the host, which is set up before this module.
const QZ::ObjectState::Schema& GetFullSchema() {
    static const QZ::ObjectState::Schema schema =
        BuildFullObjectStateSchema(GetOwnSchema(), *XQElem::ModelElementDefault::GetClassInfoStatic());
    return schema;
}

bool IsMEPParameterList(const KPS::Parameters& parameters) {
    return std::ranges::any_of(
        std::initializer_list<const char*>{Position, NumberConnections, SetProgramName, MEPVersion},
        [&](const char* name) { return AddParWrapper::IsParamAvailable(parameters, name); });
}

/// The port rows that both the count and the string array hold: a negative count gives none.
Int32 GetStringRowCount(const KPS::Parameters& parameters) {
    const Int32 count = AddParWrapper::GetInt(parameters, NumberConnections);
    int rows = 0;
    if (AddParWrapper::GetVarType(parameters, StrConnectionData, nullptr, nullptr, &rows, nullptr) !=
        KPS::StatusOk) {
        return 0;
    }
    return std::clamp(count, 0, rows);
}

const MEPElementDefaultSymbDefaultExtension symbDefaultExtension;

}  // namespace

QZ::ClassInfo MEPElementDefault::classInfo = BuildElementDefaultClassInfo(
    "MEPElementDefault", QZ::Guid("{50EBB8AB-1114-4A2D-913E-8C2C717B0D05}"), CurrentVersion,
    XQUtil::ClassSinceVQ27, *XQElem::ModelElementDefault::GetClassInfoStatic(),
    QZ::ObjectStateSchema(&GetFullSchema()), XQUtil::FieldMaskProperty(&MEPElementDefault::FieldMaskFunction),
    EDB::XQElemAvailableFrom(MinimumHostVersion, "MEPElementDefaultMinVersion"));

const XQUtil::Field MEPElementDefault::HomeStory("{56618690-F1BE-4031-BD95-14F365E5E5BF}",
                                                 MEPElementDefault::classInfo,
                                                 EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field MEPElementDefault::InfoString("{0679AC44-9F07-45E4-9A35-3F9DAA2D4FB7}",
                                                  MEPElementDefault::classInfo,
                                                  EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field MEPElementDefault::Layer("{BD4385A7-9E4D-4780-B1AF-0E78D0C97720}",
                                             MEPElementDefault::classInfo,
                                             EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field MEPElementDefault::Level("{AC338076-32A3-4E94-821E-9FC512F1E6B7}",
                                             MEPElementDefault::classInfo,
                                             EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field MEPElementDefault::SymbData("{D22B3F3B-5F92-4D65-A872-DF12D8D020D8}",
                                                MEPElementDefault::classInfo,
                                                EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field MEPElementDefault::SymbLibPartId("{7703185E-0586-470C-B15B-2C0F0F04ED08}",
                                                     MEPElementDefault::classInfo,
                                                     EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::SubFieldMaskId MEPElementDefault::MainSymbSubFieldMaskId(
    "{A28A7145-5F63-42CA-8505-08187CA62F94}", MEPElementDefault::classInfo,
    *XQElem::SymbDefault::GetClassInfoStatic());

QZ::Owner<XQUtil::FieldMask> MEPElementDefault::FieldMaskFunction(const XQUtil::FieldMask* source) {
    return XQUtil::MakeFieldMask<MEPElementDefault>(source);
}

// Life cycle

MEPElementDefault::MEPElementDefault(const QZ::ClassInfo& ownClass) : ModelElementDefault(ownClass) {
    MEPElementDefault::Init();
    AttachToDirectSubDefaults();
}

MEPElementDefault::MEPElementDefault(const MEPElementDefault& other)
    : ModelElementDefault(other), IKPSObjectDefaultObserver(other), mainSymbDefault(other.mainSymbDefault) {
    AttachToDirectSubDefaults();
}

MEPElementDefault& MEPElementDefault::operator=(const MEPElementDefault& other) {
    if (this != &other) {
        const NotificationGuard guard(*this);
        ModelElementDefault::operator=(other);
        mainSymbDefault = other.mainSymbDefault;
        NotifyAll();
    }
    return *this;
}

MEPElementDefault::~MEPElementDefault() = default;

void MEPElementDefault::Init() {
    const NotificationGuard guard(*this);
    ModelElementDefault::Init();
    const QZ::UnID creatorToolUnID = mainSymbDefault.GetCreatorToolUnID();
    mainSymbDefault = XQElem::SymbDefault();
    mainSymbDefault.SetCreatorToolUnID(creatorToolUnID);
    mainSymbDefault.SetXRatioOrSize(1.0);
    mainSymbDefault.SetYRatioOrSize(1.0);
    mainSymbDefault.SetUseXYFixSize(true);
    mainSymbDefault.SetUseSymbMaterial(true);
}

// The main symbol settings

void MEPElementDefault::NotifyMainSymbFields(std::initializer_list<const XQUtil::Field*> fields) {
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = GetFieldMask();
    XQUtil::FieldMask& subMask = mask->GetSubMask(MainSymbSubFieldMaskId);
    for (const XQUtil::Field* field : fields) {
        subMask.SetField(*field);
    }
    NotifyObservers(*mask);
}

void MEPElementDefault::SetMainSymbDefaultPtr(const XQElem::SymbDefault* settings) {
    if (!QZ::Precondition(settings != nullptr, "settings != nullptr")) {
        return;
    }
    const NotificationGuard guard(*this);
    mainSymbDefault = *settings;
    NotifyMainSymbFields(
        {&KPSDefault::LibPartId, &KPSDefault::LibraryPartData, &KPSDefault::UseSymbMaterial});
}

const XQUtil::FieldMask& MEPElementDefault::GetMainSymbDefaultFieldMask(
    const XQUtil::FieldMaskT<MEPElementDefault>& mask) {
    return mask.GetSubMask(MainSymbSubFieldMaskId);
}

const LM::LibPartId& MEPElementDefault::GetMainSymbLibPartId() const {
    return mainSymbDefault.GetLibPartId();
}

void MEPElementDefault::SetMainSymbLibPartId(const LM::LibPartId& id) {
    if (id == mainSymbDefault.GetLibPartId()) {
        return;
    }
    const NotificationGuard guard(*this);
    mainSymbDefault.SetLibPartId(id);
    NotifyMainSymbFields({&KPSDefault::LibPartId});
}

const KPS::Parameters& MEPElementDefault::GetMainSymbParameters() const {
    return mainSymbDefault.GetParameters();
}

bool MEPElementDefault::SetMainSymbParameters(const KPS::Parameters& parameters) {
    if (!IsMEPParameterList(parameters)) {
        return false;
    }
    const NotificationGuard guard(*this);
    const bool stored = SetMainSymbParametersInternal(parameters);
    UpdateMembersFromAddpar();
    NotifyMainSymbFields({&KPSDefault::LibraryPartData});
    return stored;
}

bool MEPElementDefault::SetMainSymbParametersInternal(const KPS::Parameters& parameters) {
    return mainSymbDefault.SetParameters(parameters);
}

const ADB::AttributeIndex& MEPElementDefault::GetLayer() const {
    return mainSymbDefault.GetLayer();
}

void MEPElementDefault::SetLayer(const ADB::AttributeIndex& layer) {
    const NotificationGuard guard(*this);
    mainSymbDefault.SetLayer(layer);
}

ADB::AttributeIndex MEPElementDefault::GetCommonLayer() const {
    return mainSymbDefault.GetLayer();
}

Int16 MEPElementDefault::GetHomeStory() const {
    return mainSymbDefault.GetHomeStory();
}

void MEPElementDefault::SetHomeStory(Int16 homeStory) {
    const NotificationGuard guard(*this);
    mainSymbDefault.SetHomeStory(homeStory);
}

double MEPElementDefault::GetHomeStoryRelativeLevel() const {
    return mainSymbDefault.GetLevel();
}

void MEPElementDefault::SetHomeStoryRelativeLevel(double level) {
    const NotificationGuard guard(*this);
    mainSymbDefault.SetLevel(level);
}

QZ::UniString MEPElementDefault::GetInfoString() const {
    return mainSymbDefault.GetInfoString();
}

void MEPElementDefault::SetInfoString(const QZ::UniString& infoString) {
    const NotificationGuard guard(*this);
    mainSymbDefault.SetInfoString(infoString);
}

void MEPElementDefault::IncrementInfoNum() {
    const NotificationGuard guard(*this);
    mainSymbDefault.IncrementInfoNum();
}

QZ::UnID MEPElementDefault::GetCreatorToolUnID() const {
    return mainSymbDefault.GetCreatorToolUnID();
}

void MEPElementDefault::SetCreatorToolUnID(const QZ::UnID& id) {
    const NotificationGuard guard(*this);
    mainSymbDefault.SetCreatorToolUnID(id);
}

bool MEPElementDefault::GetUseOwnMaterial() const {
    return mainSymbDefault.GetUseSymbMaterial();
}

void MEPElementDefault::SetUseOwnMaterial(bool useOwnMaterial) {
    if (useOwnMaterial == mainSymbDefault.GetUseSymbMaterial()) {
        return;
    }
    const NotificationGuard guard(*this);
    mainSymbDefault.SetUseSymbMaterial(useOwnMaterial);
    NotifyMainSymbFields({&KPSDefault::UseSymbMaterial});
}

// MEP values in the parameters

UInt32 MEPElementDefault::GetPortCount() const {
    return static_cast<UInt32>(
        std::max(0, AddParWrapper::GetInt(GetMainSymbParameters(), NumberConnections)));
}

double MEPElementDefault::GetWidthOfPort(UInt32 portIndex) const {
    return AddParWrapper::GetDoubleArrayOneValue(GetMainSymbParameters(), NumConnectionData,
                                                 static_cast<int>(portIndex + 1), WidthColumn);
}

double MEPElementDefault::GetHeightOfPort(UInt32 portIndex) const {
    if (GetShapeOfPort(portIndex) == ConnectorShape::Circular) {
        return GetWidthOfPort(portIndex);
    }
    return AddParWrapper::GetDoubleArrayOneValue(GetMainSymbParameters(), NumConnectionData,
                                                 static_cast<int>(portIndex + 1), HeightColumn);
}

ConnectorShape MEPElementDefault::GetShapeOfPort(UInt32 portIndex) const {
    return static_cast<ConnectorShape>(AddParWrapper::GetIntArrayOneValue(
        GetMainSymbParameters(), NumConnectionData, static_cast<int>(portIndex + 1), ShapeColumn));
}

ConnectionStyle MEPElementDefault::GetConnectionStyleOfPort(UInt32 portIndex) const {
    const QZ::Guid guid(AddParWrapper::GetStringArrayOneValue(GetMainSymbParameters(), StrConnectionData,
                                                              static_cast<int>(portIndex + 1),
                                                              ConnectionTypeColumn)
                            .ToUtf8());
    for (const ConnectionType& type : ConnectionType::GetAvailableConnectionTypes()) {
        if (type.GetGuid() == guid) {
            return type.GetStyle();
        }
    }
    return ConnectionStyle::Unknown;
}

bool MEPElementDefault::HasInsulation() const {
    return AddParWrapper::GetBool(GetMainSymbParameters(), InsShow);
}

double MEPElementDefault::GetInsulationThickness() const {
    return AddParWrapper::GetDouble(GetMainSymbParameters(), InsThickness);
}

bool MEPElementDefault::SupportsInsulation() const {
    return AddParWrapper::IsParamAvailable(GetMainSymbParameters(), InsShow);
}

template <class Change>
void MEPElementDefault::ChangeParameters(Change change) {
    KPS::Parameters parameters = GetMainSymbParameters();
    change(parameters);
    SetMainSymbParameters(parameters);
}

void MEPElementDefault::SetInsulation(bool show) {
    ChangeParameters([&](KPS::Parameters& parameters) { AddParWrapper::SetBool(parameters, InsShow, show); });
}

void MEPElementDefault::SetInsulationThickness(double thickness) {
    ChangeParameters(
        [&](KPS::Parameters& parameters) { AddParWrapper::SetDouble(parameters, InsThickness, thickness); });
}

void MEPElementDefault::SetProgram() {
    ChangeParameters(
        [](KPS::Parameters& parameters) { AddParWrapper::SetInt(parameters, SetProgramName, 1); });
}

void MEPElementDefault::UpdateMembersFromAddpar() {}

// Masks, comparison and copying

QZ::Ref<XQUtil::FieldMask, QZ::Counter> MEPElementDefault::GetFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> MEPElementDefault::GetFullFieldMask() const {
    const XQUtil::FieldMask full = XQUtil::FieldMask::Full(&classInfo);
    return XQUtil::CreateFieldMask(&classInfo, &full);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> MEPElementDefault::GetResetMask() const {
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = GetComparisonMask();
    if (mask == nullptr) {
        ODB::Imp::ThrowNullReference();
    }
    mask->ClearField(Layer);
    mask->ClearField(InfoString);
    return mask;
}

const QZ::HashSet<QZ::UniString>& MEPElementDefault::GetRelevantAddParInCompare() const {
    static const QZ::HashSet<QZ::UniString> names{QZ::UniString(InsShow), QZ::UniString(InsThickness),
                                                  QZ::UniString(CoveredCableTray)};
    return names;
}

bool MEPElementDefault::SymbAddParsAreMatching(const XQElem::SymbDefault& other) const {
    if (mainSymbDefault.GetLibPartId() != other.GetLibPartId()) {
        return false;
    }
    const KPS::Parameters& own = mainSymbDefault.GetParameters();
    const KPS::Parameters& theirs = other.GetParameters();
    if (own.IsNull() || theirs.IsNull() || own.GetVarNumber() != theirs.GetVarNumber()) {
        return false;
    }
    const QZ::HashSet<QZ::UniString>& relevant = GetRelevantAddParInCompare();
    for (Int32 index = 0; index < own.GetVarNumber(); ++index) {
        if (relevant.Contains(QZ::UniString(own.GetVarName(index))) &&
            !KPS::KPSEqualAddParEntries(own, index, theirs, index, ParameterTolerance)) {
            return false;
        }
    }
    return true;
}

EDB::DefaultElem::CompareResult MEPElementDefault::CompareInternal(const EDB::DefaultElem& other,
                                                                   const XQUtil::FieldMask& mask,
                                                                   XQUtil::FieldMask* differences) const {
    return CompareInternal(other, &mask, differences);
}

EDB::DefaultElem::CompareResult MEPElementDefault::CompareInternal(const EDB::DefaultElem& other,
                                                                   const XQUtil::FieldMask* mask,
                                                                   XQUtil::FieldMask* differences) const {
    const auto* mepOther = dynamic_cast<const MEPElementDefault*>(&other);
    if (mask == nullptr || mepOther == nullptr) {
        return Equal;
    }
    CompareResult result = ModelElementDefault::CompareInternal(other, *mask, differences);
    if (result == Different && differences == nullptr) {
        return Different;
    }
    const XQUtil::FieldMask& subMask = mask->GetSubMask(MainSymbSubFieldMaskId);
    XQUtil::FieldMask* subDifferences =
        differences != nullptr ? &differences->GetSubMask(MainSymbSubFieldMaskId) : nullptr;
    // Records one difference; false when the comparison may stop here.
    const auto differs = [&](XQUtil::FieldMask* target, const XQUtil::Field& field) {
        result = Different;
        if (target == nullptr) {
            return false;
        }
        target->SetField(field);
        return true;
    };
    if (subMask.IsFieldSet(KPSDefault::LibPartId) &&
        GetMainSymbLibPartId() != mepOther->GetMainSymbLibPartId() &&
        !differs(subDifferences, KPSDefault::LibPartId)) {
        return Different;
    }
    if (subMask.IsFieldSet(KPSDefault::LibraryPartData) &&
        !SymbAddParsAreMatching(mepOther->mainSymbDefault) &&
        !differs(subDifferences, KPSDefault::LibraryPartData)) {
        return Different;
    }
    if (mask->IsFieldSet(Layer) && GetLayer() != mepOther->GetLayer() && !differs(differences, Layer)) {
        return Different;
    }
    if (mask->IsFieldSet(InfoString) && GetInfoString() != mepOther->GetInfoString() &&
        !differs(differences, InfoString)) {
        return Different;
    }
    return result;
}

void MEPElementDefault::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    const auto* mepSource = dynamic_cast<const MEPElementDefault*>(&source);
    if (mepSource == nullptr || mepSource == this) {
        return;
    }
    ModelElementDefault::CopyInternal(source, mask);
    mainSymbDefault.Copy(mepSource->mainSymbDefault, mask.GetSubMask(MainSymbSubFieldMaskId));
}

void MEPElementDefault::PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                               const XQUtil::FieldMask& mask) {
    const ODB::ConstRef<MEPElement> mepElem = ODB::DynamicCast<MEPElement>(element);
    if (!QZ::Precondition(!mepElem.IsNull(), "mepElem != nullptr",
                          "Bad cast in MEPElementDefault::PickupDefaultsInternal\n")) {
        return;
    }
    const NotificationGuard guard(*this);
    const NotificationGuard symbGuard(mainSymbDefault);
    ModelElementDefault::PickupDefaultsInternal(element, mask);
    const XQUtil::FieldMask& subMask = mask.GetSubMask(MainSymbSubFieldMaskId);
    const XQElem::LibPartExtension* ext = XQElem::LibPartConnections::GetExtension(element);
    if (!QZ::Precondition(ext != nullptr, "ext != nullptr")) {
        return;
    }
    XQElem::SymbDefault& symb = mainSymbDefault;
    if (subMask.IsFieldSet(KPSDefault::LibPartId)) {
        symb.SetLibPartId(ext->GetLibPartId(element));
    }
    if (subMask.IsFieldSet(KPSDefault::LibraryPartData)) {
        symb.SetParameters(ext->GetParameters(element));
        symb.SetCreatorToolUnID(ext->GetCreatorToolUnID(element));
        const LM::LibrarySet* librarySet = XQElem::LibPartConnections::GetLibrarySetOfElem(element);
        const LM::LibPart* part =
            librarySet != nullptr ? librarySet->GetLibPart(symb.GetLibPartId()) : nullptr;
        if (part != nullptr) {
            symb.SetLibPartId(part->GetId());
        }
    }
    symb.SetCreatorToolUnID(ext->GetCreatorToolUnID(element));
    const auto take = [&](const XQUtil::Field& field, const auto& apply) {
        if (subMask.IsFieldSet(field)) {
            apply();
        }
    };
    take(KPSDefault::FixPoint, [&] { symb.SetFixPoint(mepElem->GetFixPoint()); });
    take(KPSDefault::OnePen, [&] { symb.SetOnePen(mepElem->IsOnePen()); });
    take(KPSDefault::Pen, [&] { symb.SetPen(mepElem->GetMainPen()); });
    take(KPSDefault::UseSymbMaterial, [&] { symb.SetUseSymbMaterial(mepElem->IsUseMaterial()); });
    take(KPSDefault::Material, [&] { symb.SetMaterial(mepElem->GetMaterial()); });
    take(KPSDefault::UseSymbLineType, [&] { symb.SetUseSymbLineType(mepElem->IsUseLineType()); });
    take(KPSDefault::LineType, [&] { symb.SetLineType(mepElem->GetLineType()); });
    take(KPSDefault::UseSymbSectAttrs,
         [&] { symb.SetUseSymbSectAttrs(mepElem->GetOverrideCutFillAttributes()); });
    take(KPSDefault::SideFill, [&] { symb.SetSideFill(mepElem->GetCutFill()); });
    take(KPSDefault::ContourPen, [&] { symb.SetContourPen(mepElem->GetCutLinePen()); });
    take(KPSDefault::SideFillPen, [&] { symb.SetSideFillPen(mepElem->GetCutFillForegroundPen()); });
    take(KPSDefault::SideFillBGPen, [&] { symb.SetSideFillBGPen(mepElem->GetCutFillBackgroundPen()); });
    take(KPSDefault::VisibilityOnStories, [&] { symb.SetShowContour(mepElem->GetOnStoryVisibility()); });
    take(KPSDefault::AutoOnStoryVisibility,
         [&] { symb.SetAutoOnStoryVisibility(mepElem->GetAutoOnStoryVisibility()); });
    take(KPSDefault::HomeStory, [&] { symb.SetHomeStory(mepElem->GetFloorNumber()); });
    take(KPSDefault::OpLevel, [&] { symb.SetLevel(mepElem->GetRelativeLevel()); });
    take(KPSDefault::Reflected, [&] { symb.SetReflected(mepElem->GetReflected()); });
    take(KPSDefault::Angle, [&] { symb.SetAngle(mepElem->GetBaseRotation()); });
    symb.SetUseXYFixSize(true);
    take(KPSDefault::XRatioOrSize, [&] { symb.SetXRatioOrSize(mepElem->GetXSize()); });
    take(KPSDefault::YRatioOrSize, [&] { symb.SetYRatioOrSize(mepElem->GetYSize()); });
    if (mask.IsFieldSet(InfoString)) {
        symb.SetInfoString(mepElem->GetOwnInfoString());
    }
    if (mask.IsFieldSet(Layer)) {
        symb.SetLayer(mepElem->GetGeneralElemLayer());
    }
    NotifyObservers(mask);
}

// Sub-defaults and notification

void MEPElementDefault::EnumerateDirectSubDefaults(const std::function<void(EDB::DefaultElem&)>& function) {
    function(mainSymbDefault);
}

void MEPElementDefault::EnumerateDirectSubDefaultsConst(
    const std::function<void(const EDB::DefaultElem&)>& function) const {
    function(mainSymbDefault);
}

bool MEPElementDefault::GetSubDefaultFieldMaskId(const EDB::DefaultElem& subDefault,
                                                 XQUtil::SubFieldMaskId& id) const {
    if (&subDefault != &mainSymbDefault) {
        return false;
    }
    id = MainSymbSubFieldMaskId;
    return true;
}

bool MEPElementDefault::GetDynamicSubDefaultFieldMaskId(const EDB::DefaultElem& /*subDefault*/,
                                                        XQUtil::SubFieldMaskId& /*id*/) const {
    return false;
}

void MEPElementDefault::DefaultChanged(const EDB::DefaultElem& sender, const XQUtil::FieldMask& changes) {
    if (dynamic_cast<const XQElem::SymbDefault*>(&sender) == nullptr) {
        return;
    }
    const NotificationGuard guard(*this);
    ModelElementDefault::DefaultChanged(sender, changes);
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = GetFieldMask();
    const std::initializer_list<QZ::Pair<const XQUtil::Field*, const XQUtil::Field*>> mapping{
        {&KPSDefault::LibPartId, &SymbLibPartId},
        {&KPSDefault::LibraryPartData, &SymbData},
        {&KPSDefault::Layer, &Layer},
        {&KPSDefault::Level, &Level},
        {&KPSDefault::HomeStory, &HomeStory},
        {&KPSDefault::InfoString, &InfoString},
    };
    for (const auto& [symbField, ownField] : mapping) {
        if (changes.IsFieldSet(*symbField)) {
            mask->SetField(*ownField);
        }
    }
    NotifyObservers(*mask);
}

bool MEPElementDefault::IsOwnMainSymb(const XQElem::KPSObjectDefault& settings) const {
    // The main symbol settings call DefaultChanged first, in the same delivery, with every field that these
    // handlers stand for: announcing them again would tell the observers twice of one change.
    return &settings == &mainSymbDefault;
}

void MEPElementDefault::LayerChanged(const XQElem::KPSObjectDefault& settings) {
    if (!IsOwnMainSymb(settings)) {
        NotifyField(Layer);
    }
}

void MEPElementDefault::LevelChanged(const XQElem::KPSObjectDefault& settings) {
    if (!IsOwnMainSymb(settings)) {
        NotifyField(Level);
    }
}

void MEPElementDefault::HomeStoryChanged(const XQElem::KPSObjectDefault& settings) {
    if (!IsOwnMainSymb(settings)) {
        NotifyField(HomeStory);
    }
}

void MEPElementDefault::InfoStringChanged(const XQElem::KPSObjectDefault& settings) {
    if (!IsOwnMainSymb(settings)) {
        NotifyField(InfoString);
    }
}

void MEPElementDefault::LibPartIdChanged(const XQElem::KPSObjectDefault& settings) {
    if (!IsOwnMainSymb(settings)) {
        NotifyMainSymbFields({&KPSDefault::LibPartId});
    }
}

void MEPElementDefault::LibraryPartDataChanged(const XQElem::KPSObjectDefault& settings) {
    if (!IsOwnMainSymb(settings)) {
        NotifyMainSymbFields({&KPSDefault::LibraryPartData});
    }
}

void MEPElementDefault::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                               const XQUtil::FieldMask* further) {
    if (observer == nullptr || changed == nullptr) {
        return;
    }
    ModelElementDefault::Notify(observer, changed, further);
    auto* mepObserver = dynamic_cast<IMEPElementDefaultObserver*>(observer);
    if (mepObserver == nullptr) {
        return;
    }
    if (changed->IsFieldSet(SymbLibPartId)) {
        mepObserver->MainSymbLibPartIdChanged(*this);
    }
    if (changed->IsFieldSet(SymbData)) {
        mepObserver->MainSymbDataChanged(*this);
    }
    if (changed->IsFieldSet(Layer)) {
        mepObserver->LayerChanged(*this);
    }
    if (changed->IsFieldSet(Level)) {
        mepObserver->LevelChanged(*this);
    }
    if (changed->IsFieldSet(HomeStory)) {
        mepObserver->HomeStoryChanged(*this);
    }
    if (changed->IsFieldSet(InfoString)) {
        mepObserver->InfoStringChanged(*this);
    }
}

// Attributes

void MEPElementDefault::CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const {
    ModelElementDefault::CollectUsedAttrs(collection);
    mainSymbDefault.CollectUsedAttrs(collection);
    const KPS::Parameters parameters = GetMainSymbParameters();
    const Int32 rows = GetStringRowCount(parameters);
    for (Int32 row = 1; row <= rows; ++row) {
        const ADB::AttributeIndex system = ConnectionMEPSystem::FromString(
            AddParWrapper::GetStringArrayOneValue(parameters, StrConnectionData, row, MEPSystemColumn));
        if (system.IsValid()) {
            collection.Add(XQAttr::idMEPSystem, system);
        }
    }
}

void MEPElementDefault::CollectUsedPens(ADB::IUsedPenCollection& collection) const {
    ModelElementDefault::CollectUsedPens(collection);
    mainSymbDefault.CollectUsedPens(collection);
}

void MEPElementDefault::ReindAttr(const ADB::IAttributeNewIndexTable& table) {
    const NotificationGuard guard(*this);
    ModelElementDefault::ReindAttr(table);
    mainSymbDefault.ReindAttr(table);
    KPS::Parameters parameters = GetMainSymbParameters();
    const Int32 rows = GetStringRowCount(parameters);
    bool changed = false;
    for (Int32 row = 1; row <= rows; ++row) {
        const ADB::AttributeIndex system = ConnectionMEPSystem::FromString(
            AddParWrapper::GetStringArrayOneValue(parameters, StrConnectionData, row, MEPSystemColumn));
        if (!system.IsValid()) {
            continue;
        }
        const ADB::AttributeIndex renumbered = table.GetNewIndex(XQAttr::idMEPSystem, system);
        if (!renumbered.IsValid()) {
            continue;
        }
        AddParWrapper::SetStringArrayOneValue(
            parameters, StrConnectionData, row, MEPSystemColumn,
            QZ::UniString(std::to_string(renumbered.ToQZAttributeIndex_Deprecated())));
        AddParWrapper::SetDoubleArrayOneValue(parameters, NumConnectionData, row, MEPSystemChangedColumn,
                                              1.0);
        changed = true;
    }
    if (changed) {
        SetMainSymbParameters(parameters);
    }
}

// Stored forms

QZ::ErrorCode MEPElementDefault::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::NoError;  // a form of another release: nothing of it is taken
    }
    return ReadVersion1(ic, frame.GetVersion());
}

QZ::ErrorCode MEPElementDefault::ReadVersion1HackForVQ27(QZ::IChannel& ic, const QZ::InputFrame& frame) {
    return ReadVersion1(ic, frame.GetVersion());
}

QZ::ErrorCode MEPElementDefault::ReadVersion1(QZ::IChannel& ic, QZ::ClassVersion version) {
    const NotificationGuard guard(*this);
    const bool ownInfoAndLayer = version.minor <= OwnInfoAndLayerUntilMinor;
    QZ::UniString infoString;
    ADB::AttributeIndex layer;
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return Warned(ModelElementDefault::Read(ic), "ModelElementDefault::Read (ic)"); },
        [&] { return Warned(mainSymbDefault.Read(ic), "mainSymbDefault.Read (ic)"); },
        [&] { return ownInfoAndLayer ? Warned(ic.Read(infoString), "ic.Read (infoString)") : QZ::NoError; },
        [&] { return ownInfoAndLayer ? Warned(layer.Read(ic), "layer.Read (ic)") : QZ::NoError; });
    if (QZ::Failed(code)) {
        return code;
    }
    if (ownInfoAndLayer) {
        SetInfoString(infoString);
        mainSymbDefault.SetLayer(layer);
    }
    return ic.GetStatus();
}

QZ::ErrorCode MEPElementDefault::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::NoError;
    }
    return WriteVersion1(oc, frame.GetVersion());
}

QZ::ErrorCode MEPElementDefault::WriteVersion1(QZ::OChannel& oc, QZ::ClassVersion version) const {
    const bool ownInfoAndLayer = version.minor <= OwnInfoAndLayerUntilMinor;
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return ModelElementDefault::Write(oc); }, [&] { return mainSymbDefault.Write(oc); },
        [&] { return ownInfoAndLayer ? oc.Write(GetInfoString()) : QZ::NoError; },
        [&] { return ownInfoAndLayer ? GetLayer().Write(oc) : QZ::NoError; });
    return QZ::Failed(code) ? code : oc.GetStatus();
}

QZ::ErrorCode MEPElementDefault::WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name, Int32 flags) const {
    const QZ::XMLTag tag(ox, "MEPElementDefault");
    return QZ::FirstError([&] { return tag.GetStatus(); }, [&] { return ox.WriteVersion(CurrentVersion); },
                          [&] { return ModelElementDefault::WriteXML(ox, name, flags); },
                          [&] { return mainSymbDefault.WriteXML(ox, name, flags); });
}

QZ::ErrorCode MEPElementDefault::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::XMLITag tag(ix, "MEPElementDefault");
    if (QZ::Failed(tag.GetStatus())) {
        return tag.GetStatus();
    }
    // The element's version is not asked: its children are read by name whatever release wrote them.
    const NotificationGuard guard(*this);
    return QZ::FirstError([&] { return ModelElementDefault::ReadXML(ix); },
                          [&] { return mainSymbDefault.ReadXML(ix); });
}

QZ::ErrorStatus MEPElementDefault::Store(QZ::ObjectState& os) const {
    if (QZ::ErrorStatus status = ModelElementDefault::Store(os); !status.IsOk()) {
        return status;
    }
    const auto added = [](QZ::ErrorCode code, std::string_view key) -> QZ::ErrorStatus {
        if (QZ::Failed(code)) {
            return {code, "The object state holds \"" + QZ::String(key) + "\" already."};
        }
        return {};
    };
    if (!GetMainSymbLibPartId().IsNull()) {
        if (QZ::ErrorStatus status = added(os.Add(LibPartKey, GetMainSymbLibPartId().GetName()), LibPartKey);
            !status.IsOk()) {
            return status;
        }
    }
    if (!SupportsInsulation()) {
        return {};
    }
    if (QZ::ErrorStatus status = added(os.Add(HasInsulationKey, HasInsulation()), HasInsulationKey);
        !status.IsOk()) {
        return status;
    }
    return added(os.Add(InsulationThicknessKey, GetInsulationThickness()), InsulationThicknessKey);
}

QZ::ErrorStatus MEPElementDefault::RestoreValidated(const QZ::ObjectState& os) {
    QZ::UniString name;
    os.Get(LibPartKey, name);  // empty when absent
    const LM::LibrarySet* librarySet = DeprecatedDontUse::GetInterface()->GetCurrentLibrarySet();
    const LM::LibPart* part = librarySet != nullptr ? librarySet->Name2LibPart(name) : nullptr;
    if (part == nullptr) {
        return {QZ::ErrorCode::BadParameter,
                "'" + name.ToUtf8() + "' does not name a valid libpart in the current library"};
    }
    const KPS::Parameters& defaults = part->GetDefaultParameters();
    if (!IsMEPParameterList(defaults)) {
        return {QZ::ErrorCode::BadParameter,
                "'" + name.ToUtf8() + "' is not an MEP libpart: choose a part that has connections"};
    }
    const NotificationGuard guard(*this);
    if (QZ::ErrorStatus status = ModelElementDefault::RestoreValidated(os); !status.IsOk()) {
        return status;
    }
    SetMainSymbLibPartId(part->GetId());
    SetMainSymbParameters(defaults);
    bool hasInsulation = false;
    if (!QZ::Failed(os.Get(HasInsulationKey, hasInsulation))) {
        SetInsulation(hasInsulation);
    }
    double thickness = 0.0;
    if (!QZ::Failed(os.Get(InsulationThicknessKey, thickness))) {
        SetInsulationThickness(thickness);
    }
    return {};
}

// The owned symbol settings

MEPElementDefaultSymbDefaultExtension::MEPElementDefaultSymbDefaultExtension()
    : OwnedSymbDefaultExtension(*MEPElementDefault::GetClassInfoStatic()) {}

MEPElementDefaultSymbDefaultExtension::~MEPElementDefaultSymbDefaultExtension() = default;

QZ::Ref<XQElem::SymbDefault, QZ::Counter> MEPElementDefaultSymbDefaultExtension::GetOwnedSymbDefault(
    const EDB::DefaultElem& owner) const {
    const auto* settings = dynamic_cast<const MEPElementDefault*>(&owner);
    if (settings == nullptr) {
        return nullptr;
    }
    return std::make_shared<XQElem::SymbDefault>(settings->GetMainSymbDefault());
}

}  // namespace MEPElem
