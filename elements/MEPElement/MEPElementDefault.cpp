/*
 * Implements the shared tool settings of MEP elements as a layer over one owned symbol settings
 * object, `mainSymbDefault`, in which the layer, story, level, info string and library part
 * parameters are held. Setters write into that member. Its changes come back through
 * `DefaultChanged`, which translates the symbol's fields into the fields of this class, and
 * `Notify` then turns those fields into observer calls. Comparing, copying and picking up work
 * with two levels of mask: the outer one for this class and a sub-mask for the symbol settings.
 * MEP systems are held as text inside the library part parameters, so collecting and renumbering
 * attributes also walks those rows.
 */
#include "MEPElement/MEPElementDefault.hpp"

#include <algorithm>
#include <cmath>

#include "AddParWrapper.hpp"
#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "Connector/ConnectionMEPSystem.hpp"
#include "Diagnostics.hpp"
#include "ElementDatabase/ElementParameterSets.hpp"
#include "Foundation/Report.hpp"
#include "Kernel/KernelInterface.hpp"
#include "MEPElement/MEPElement.hpp"
#include "MEPElement/MEPElementDefaultParameters.hpp"
#include "MEPElement/MEPElementDefaultRecord.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/LibPartExtension.hpp"
#include "ModelElements/Markers.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "PartRuntime/LibPart.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "Registration/ValueClassForms.hpp"
#include "ToolSettings/AttributeTypes.hpp"

namespace MEPElem {

namespace {

using KPSDefault = XQElem::KPSObjectDefault;

using MEPElementDefaultRecord::CurrentVersion;
/// The first host release that knows these settings.
constexpr Int32 MinimumHostVersion = 26100;
/// Parameters that compare equal when they differ by no more than this.
constexpr double ParameterTolerance = 1e-5;

using MEPElementDefaultParameters::CoveredCableTray;
using MEPElementDefaultParameters::GetStringRowCount;
using MEPElementDefaultParameters::InsShow;
using MEPElementDefaultParameters::InsThickness;
using MEPElementDefaultParameters::IsMEPParameterList;
using MEPElementDefaultParameters::MEPSystemChangedColumn;
using MEPElementDefaultParameters::MEPSystemColumn;
using MEPElementDefaultParameters::NumConnectionData;
using MEPElementDefaultParameters::StrConnectionData;

// Nothing refers to this object by name. Constructing it is its use: the constructor passes the
// class info of the MEP settings to `OwnedSymbDefaultExtension` while the static objects of the
// program are set up.
const MEPElementDefaultSymbDefaultExtension symbDefaultExtension;

}  // namespace

// Must stay above the field definitions that follow. Static objects of one source file are
// constructed in the order of their definitions, and each field below takes `classInfo` as an
// argument, so a field moved above it would receive an object that is not yet constructed.
QZ::ClassInfo MEPElementDefault::classInfo = BuildElementDefaultClassInfo(
    "MEPElementDefault", QZ::Guid("{50EBB8AB-1114-4A2D-913E-8C2C717B0D05}"), CurrentVersion,
    XQUtil::ClassSinceVQ27, *XQElem::ModelElementDefault::GetClassInfoStatic(),
    QZ::ObjectStateSchema(&MEPElementDefaultRecord::GetSchema()),
    XQUtil::FieldMaskProperty(&MEPElementDefault::FieldMaskFunction),
    EDB::XQElemAvailableFrom(MinimumHostVersion, "MEPElementDefaultMinVersion"));

// This field and the five after it belong to the outer mask of this class. Each stands for a value
// kept in `mainSymbDefault`, and `DefaultChanged` holds the table that links them to the symbol's
// own fields. A new field of this kind needs an entry there and a test in `Notify`, or its
// observers hear nothing.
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
// Key of the nested mask for `mainSymbDefault`. The nested mask is built on the class info of
// `SymbDefault`, so it is addressed with `KPSDefault` fields, while the outer mask is addressed
// with the fields above.
const XQUtil::SubFieldMaskId MEPElementDefault::MainSymbSubFieldMaskId(
    "{A28A7145-5F63-42CA-8505-08187CA62F94}", MEPElementDefault::classInfo,
    *XQElem::SymbDefault::GetClassInfoStatic());

QZ::Owner<XQUtil::FieldMask> MEPElementDefault::FieldMaskFunction(const XQUtil::FieldMask* source) {
    return XQUtil::MakeFieldMask<MEPElementDefault>(source);
}

// Life cycle

MEPElementDefault::MEPElementDefault(const QZ::ClassInfo& ownClass) : ModelElementDefault(ownClass) {
    // The qualified call runs this class's `Init` only. The subclass part does not exist yet while
    // this constructor runs, so a subclass has to initialise its own members in its own
    // constructor.
    MEPElementDefault::Init();
    AttachToDirectSubDefaults();
}

MEPElementDefault::MEPElementDefault(const MEPElementDefault& other)
    : ModelElementDefault(other), IKPSObjectDefaultObserver(other), mainSymbDefault(other.mainSymbDefault) {
    // The copy has a `mainSymbDefault` of its own, at another address than the one in `other`, so
    // it has to be attached to separately. Without this call the new object would not be set up to
    // hear of changes to its own symbol settings.
    AttachToDirectSubDefaults();
}

// Assigns into the existing `mainSymbDefault`, which keeps its address, so there is no attach call
// here as there is in the copy constructor. Assigning an object to itself returns early and
// announces nothing. Otherwise every field is announced, with no test of which values really
// changed.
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

// Resets the symbol settings to those of a fresh `SymbDefault` and then applies the values MEP
// elements start with. The creator tool's id is the one value carried over: it is read before the
// member is replaced and written back afterwards, so the order of these three steps matters.
void MEPElementDefault::Init() {
    const NotificationGuard guard(*this);
    ModelElementDefault::Init();
    const QZ::UnID creatorToolUnID = mainSymbDefault.GetCreatorToolUnID();
    mainSymbDefault = XQElem::SymbDefault();
    mainSymbDefault.SetCreatorToolUnID(creatorToolUnID);
    mainSymbDefault.SetXRatioOrSize(1.0);
    mainSymbDefault.SetYRatioOrSize(1.0);
    // Makes the two values of 1.0 above count as sizes and not as ratios. `PickupDefaultsInternal`
    // sets the same flag before it stores the X and Y size of an element.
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
    // Copies the values into the existing member, so a pointer obtained earlier from
    // `GetMainSymbDefaultPtr` stays valid and refers to the new values.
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
    // Setting the same id again ends here, before the guard, so it causes no notification.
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

// Public way to replace the parameters. A list that fails `IsMEPParameterList` is turned away
// before anything is touched or announced. `ReindAttr` also stores its result through this method,
// so the members of a subclass follow the renumbered parameters.
bool MEPElementDefault::SetMainSymbParameters(const KPS::Parameters& parameters) {
    if (!IsMEPParameterList(parameters)) {
        return false;
    }
    const NotificationGuard guard(*this);
    const bool stored = SetMainSymbParametersInternal(parameters);
    // Runs after the parameters are stored, because subclasses refresh their members from them,
    // and before the explicit notification, so that an observer told by it finds members and
    // parameters in step.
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

// Sends no notification of its own. The change of `mainSymbDefault` arrives in `DefaultChanged`,
// where `KPSDefault::Layer` becomes `Layer`, and `Notify` then calls `LayerChanged` on the
// observers. The setters for the home story, the level and the info string rely on the same path,
// so adding a notification here would announce one change twice.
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

// "Own material" here is the symbol settings' `UseSymbMaterial` flag under another name. There is
// no outer field for it, so the explicit notification marks it in the nested mask. Setting the
// value it already has does nothing.
void MEPElementDefault::SetUseOwnMaterial(bool useOwnMaterial) {
    if (useOwnMaterial == mainSymbDefault.GetUseSymbMaterial()) {
        return;
    }
    const NotificationGuard guard(*this);
    mainSymbDefault.SetUseSymbMaterial(useOwnMaterial);
    NotifyMainSymbFields({&KPSDefault::UseSymbMaterial});
}

// Masks, comparison and copying

QZ::Ref<XQUtil::FieldMask, QZ::Counter> MEPElementDefault::GetFieldMask() const {
    // The mask starts out empty, ready for the caller to mark what changed. `GetFullFieldMask`
    // differs in passing a full mask as the source to copy.
    return XQUtil::CreateFieldMask(&classInfo);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> MEPElementDefault::GetFullFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo, &XQUtil::FieldMask::FullOf(&classInfo));
}

// Removes two fields from the mask that the subclass returns. The fields are cleared in that very
// object, so an override of `GetComparisonMask` should return a new mask on each call and not one
// it keeps for later comparisons. A null mask ends in `ThrowNullReference`.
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
    // Built once, on the first call, and kept until the program ends, which is why a reference can
    // be returned. An override has to return a set that outlives the call in the same way.
    static const QZ::HashSet<QZ::UniString> names{QZ::UniString(InsShow), QZ::UniString(InsThickness),
                                                  QZ::UniString(CoveredCableTray)};
    return names;
}

// Settings match only if they have the same library part, the same number of parameters and equal
// values in the relevant ones. Other parameters may differ freely. For example, two insulation
// thicknesses of 0.05 and 0.050004 differ by 0.000004, which is within `ParameterTolerance`, so
// they match; 0.05 and 0.051 do not.
bool MEPElementDefault::SymbAddParsAreMatching(const XQElem::SymbDefault& other) const {
    if (mainSymbDefault.GetLibPartId() != other.GetLibPartId()) {
        return false;
    }
    const KPS::Parameters& own = mainSymbDefault.GetParameters();
    const KPS::Parameters& theirs = other.GetParameters();
    // A list that is null on either side counts as a mismatch, even when both are null. The equal
    // counts also keep `index` within range for both lists in the loop below.
    if (own.IsNull() || theirs.IsNull() || own.GetVarNumber() != theirs.GetVarNumber()) {
        return false;
    }
    const QZ::HashSet<QZ::UniString>& relevant = GetRelevantAddParInCompare();
    for (Int32 index = 0; index < own.GetVarNumber(); ++index) {
        // Entries are paired by position, and only the name on this side is looked up. The name
        // test comes first, so values of irrelevant parameters are not compared at all.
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
    // Passing the address selects the overload that takes a pointer, which does the work; passing
    // `mask` itself would call this function again without end.
    return CompareInternal(other, &mask, differences);
}

EDB::DefaultElem::CompareResult MEPElementDefault::CompareInternal(const EDB::DefaultElem& other,
                                                                   const XQUtil::FieldMask* mask,
                                                                   XQUtil::FieldMask* differences) const {
    const auto* mepOther = dynamic_cast<const MEPElementDefault*>(&other);
    // Settings of another type also give `Equal`, as there is nothing here to compare them with. A
    // caller cannot conclude from `Equal` alone that both objects are MEP settings.
    if (mask == nullptr || mepOther == nullptr) {
        return Equal;
    }
    CompareResult result = ModelElementDefault::CompareInternal(other, *mask, differences);
    // Without a `differences` mask the answer is already final. With one, the comparison goes on
    // so that the mask also receives the differences found below, and `result` stays `Different`.
    if (result == Different && differences == nullptr) {
        return Different;
    }
    const XQUtil::FieldMask& subMask = mask->GetSubMask(MainSymbSubFieldMaskId);
    // Null exactly when `differences` is null, so `differs` behaves the same way for nested and
    // outer fields.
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
    // The order of the conditions matters in this test and the three after it. `differs` changes
    // `result` and the mask, so it must come last, reached only when the field is asked for and
    // the values are unequal. The early return is taken only when no differences are being
    // collected.
    if (subMask.IsFieldSet(KPSDefault::LibPartId) &&
        GetMainSymbLibPartId() != mepOther->GetMainSymbLibPartId() &&
        !differs(subDifferences, KPSDefault::LibPartId)) {
        return Different;
    }
    // `SymbAddParsAreMatching` also fails for different library parts. When both fields are asked
    // for and differences are collected, two settings with different parts are therefore reported
    // under `LibPartId` and `LibraryPartData` together.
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

// Ignores a source of another type and a copy onto itself before the base class is called, so
// neither changes anything. For the symbol settings only the nested mask decides what is copied.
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
    // Tested before the base call, so an element that is no `MEPElement` leaves the settings as
    // they were and causes no notification from here.
    if (!QZ::Precondition(!mepElem.IsNull(), "mepElem != nullptr",
                          "Bad cast in MEPElementDefault::PickupDefaultsInternal\n")) {
        return;
    }
    const NotificationGuard guard(*this);
    // Guards are destroyed in reverse order, so the one on the symbol settings ends first, while
    // the guard on this object is still in place. Swapping the two would end the outer one before
    // the symbol settings are finished.
    const NotificationGuard symbGuard(mainSymbDefault);
    ModelElementDefault::PickupDefaultsInternal(element, mask);
    const XQUtil::FieldMask& subMask = mask.GetSubMask(MainSymbSubFieldMaskId);
    const XQElem::LibPartExtension* ext = XQElem::LibPartConnections::GetExtension(element);
    // The base class has already taken its values by now. Without an extension, the symbol
    // settings stay untouched and the notification at the end is not reached.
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
        // Looks up the id that `symb` holds at this moment: the one taken above, or the earlier
        // one if `LibPartId` is not in the mask. If the library set of the element knows the part,
        // the id is replaced by that part's own id. With no library set or no such part, the id
        // stays.
        const LM::LibPart* part =
            librarySet != nullptr ? librarySet->GetLibPart(symb.GetLibPartId()) : nullptr;
        if (part != nullptr) {
            symb.SetLibPartId(part->GetId());
        }
    }
    // Not tied to any mask field, so the creator tool follows the element even when the library
    // part parameters are not picked up.
    symb.SetCreatorToolUnID(ext->GetCreatorToolUnID(element));
    // Takes the step as a callable so that the element is queried only for fields in the nested
    // mask. The setters below refer to `symb` and `mepElem` by reference, which is fine because
    // each runs before `take` returns.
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
    // Set whatever the mask holds, because the values stored next are the element's X and Y sizes
    // and would mean something else if read as ratios.
    symb.SetUseXYFixSize(true);
    take(KPSDefault::XRatioOrSize, [&] { symb.SetXRatioOrSize(mepElem->GetXSize()); });
    take(KPSDefault::YRatioOrSize, [&] { symb.SetYRatioOrSize(mepElem->GetYSize()); });
    // The info string and the layer are controlled by the fields of this class in the outer mask,
    // unlike the values above, which follow the nested mask. `GetResetMask` clears these same two
    // fields, so picking up with such a mask leaves both values alone.
    if (mask.IsFieldSet(InfoString)) {
        symb.SetInfoString(mepElem->GetOwnInfoString());
    }
    if (mask.IsFieldSet(Layer)) {
        symb.SetLayer(mepElem->GetGeneralElemLayer());
    }
    // Announces the whole requested mask, including fields whose value turned out to be the same
    // as before.
    NotifyObservers(mask);
}

// Sub-defaults and notification

void MEPElementDefault::EnumerateDirectSubDefaults(const std::function<void(EDB::DefaultElem&)>& function) {
    // `mainSymbDefault` is the only direct sub-default. A further one would have to be listed
    // here, in the const version and in `GetSubDefaultFieldMaskId`.
    function(mainSymbDefault);
}

void MEPElementDefault::EnumerateDirectSubDefaultsConst(
    const std::function<void(const EDB::DefaultElem&)>& function) const {
    function(mainSymbDefault);
}

// Recognises the sub-default by its address and not by its values: a copy of the main symbol
// settings gives false, and `id` is then left unchanged.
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

// Translates a change of symbol settings into the fields of this class. If the level and the layer
// changed, for example, the outgoing mask has `Level` and `Layer` set, and `Notify` makes one call
// for each. Senders that are not `SymbDefault` objects are ignored, without even reaching the base
// class.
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
    // A symbol field without a partner in the table, such as the material flag, sets no outer
    // field here.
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

// Marks the nested field and not `SymbLibPartId`, unlike the four handlers above, which announce
// an outer field. `LibraryPartDataChanged` works the same way.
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

// Delivers one change to one observer. The base class goes first, for every kind of observer; the
// calls after it are for observers that implement `IMEPElementDefaultObserver`. They depend on the
// outer fields alone, so a mask with only nested fields set leads to none of them. Several fields
// in one mask give several calls, in the order written here.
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
    // Rows of the connection array count from 1, so the loop includes `rows`; a count of 0 skips
    // it. Each row may name an MEP system as text, which is converted to an attribute index and
    // passed on if valid. A system used by several rows is added once per row.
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
    // Read after `mainSymbDefault.ReindAttr`, so that storing the list at the end does not bring
    // back values from before that step.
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
        // A system for which the table has no valid new index keeps its old text, and its row is
        // not marked as changed.
        if (!renumbered.IsValid()) {
            continue;
        }
        // Writes the new index back as decimal text and marks the row. If the table gives 12 for
        // the system in row 2, the text in row 2 becomes "12" and the number in
        // `MEPSystemChangedColumn` of that row becomes 1.0.
        AddParWrapper::SetStringArrayOneValue(
            parameters, StrConnectionData, row, MEPSystemColumn,
            QZ::UniString(std::to_string(renumbered.ToQZAttributeIndex_Deprecated())));
        AddParWrapper::SetDoubleArrayOneValue(parameters, NumConnectionData, row, MEPSystemChangedColumn,
                                              1.0);
        changed = true;
    }
    // The parameters are stored once, after all rows, and only if a row was renumbered. This saves
    // the member refresh and the parameter notification of `SetMainSymbParameters` when no system
    // is affected.
    if (changed) {
        SetMainSymbParameters(parameters);
    }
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
    // The caller receives a separate object with shared ownership, so it can outlive `owner`.
    // Values to be kept have to be written back into the owner, for example with
    // `SetMainSymbDefaultPtr`.
    return std::make_shared<XQElem::SymbDefault>(settings->GetMainSymbDefault());
}

}  // namespace MEPElem
