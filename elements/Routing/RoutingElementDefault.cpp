#include "Routing/RoutingElementDefault.hpp"

#include <cmath>

#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "AttributeDatabase/IUsedPenCollection.hpp"
#include "AttributeDatabase/MEPSystem.hpp"
#include "Bend/BendDefault.hpp"
#include "ElementDatabase/ElementParameterSets.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementDatabase/UtilityFunctions.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ModelElements/Markers.hpp"
#include "PartRuntime/Parameters.hpp"
#include "PreferenceTable.hpp"
#include "Registration/ValueClassForms.hpp"
#include "RigidSegment/RigidSegmentDefault.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingElementDefaultHelpers.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Routing/RoutingSegment.hpp"
#include "ToolSettings/AttributeTypes.hpp"
#include "ToolSettings/DefaultChangedCallerByFieldInSubMask.hpp"
#include "ToolSettings/DefaultElemChanges.hpp"
#include "Transition/TransitionDefault.hpp"

namespace MEPElem {

namespace {

using Self = RoutingElementDefault;
using DisplayOptions = XQElem::ElemDisplayOptions;
using ViewDepth = XQElem::ElemViewDepthLimitations;

constexpr UInt8 CurrentMainVersion = 5;
constexpr QZ::ClassVersion CurrentVersion{CurrentMainVersion, 0};
/// The first host release that knows these settings.
constexpr Int32 MinimumHostVersion = 26100;
/// Levels change only beyond this (metres).
constexpr double LevelTolerance = 1e-5;

// Main versions from which a field is stored; version 1 gained its fields minor
// by minor.
constexpr UInt8 BranchTableSinceMain = 3;
constexpr UInt8 DisplaySinceMain = 4;
constexpr UInt8 CutPlaneSinceMain = 5;
constexpr UInt8 V1HomeStorySinceMinor = 1;
constexpr UInt8 V1VisibilitySinceMinor = 2;
constexpr UInt8 V1OverridesSinceMinor = 3;
constexpr UInt8 V1MEPSystemSinceMinor = 4;

/// Whether a block of the version holds a field that version 1 gained with the
/// minor version.
bool HasV1Field(QZ::ClassVersion version, UInt8 sinceMinor) {
    return version.main > 1 || version.minor >= sinceMinor;
}

bool IsKnownVersion(QZ::ClassVersion version) {
    return version.main >= 1 && version.main <= CurrentMainVersion;
}

QZ::ErrorStatus UnknownVersion() {
    return {QZ::ErrorCode::BadParameter,
            "These run settings come from a release that this one does not know."};
}

XQUtil::FieldGroup Group(const MCE::ElementParameterSetType& type) {
    return type.GetFieldGroup();
}

/// Collects the override fields that change while it is attached. The fields
/// are noted as the override parameters announce them, so that an open
/// notification guard on the settings loses none.
class OverrideChanges
    : public EDB::DefaultElemChagesType<RoutingElementDefault, IRoutingElementDefaultObserver> {
public:
    void FieldChanged(const RoutingElementSubElemOverrideParameters& parameters,
                      const XQUtil::Field& field) override {
        IRoutingElementDefaultObserver::FieldChanged(parameters, field);
        fields.SetField(field);
    }

    /// The override fields that changed.
    RoutingElementDefault::OverrideMask GetFields() const {
        RoutingElementDefault::OverrideMask all = fields;
        all |= GetChanges().GetSubMask(RoutingElementDefault::OverrideParametersSubFieldMaskId);
        return all;
    }

private:
    RoutingElementDefault::OverrideMask fields;
};

/// Writes the masked override fields into the library-part parameters of one of
/// the generated parts' settings.
void TransferOverrides(const RoutingElementSubElemOverrideParameters& overrides,
                       const RoutingElementDefault::OverrideMask& mask, MEPElementDefault& settings) {
    KPS::Parameters parameters = settings.GetMainSymbParameters();
    if (parameters.IsNull()) {
        return;
    }
    overrides.UpdateDerivedDataInMEPElementSymb(parameters, mask);
    settings.SetMainSymbParameters(parameters);
}

}  // namespace

QZ::ClassInfo Self::classInfo = BuildRoutingDefaultClassInfo(
    "RoutingElementDefault", QZ::Guid("{58095224-243F-4725-8E94-F86CD829A5C0}"), CurrentVersion,
    XQUtil::ClassSinceVQ27, *XQElem::ModelElementDefault::GetClassInfoStatic(),
    XQUtil::FieldMaskProperty(&Self::FieldMaskFunction),
    EDB::XQElemAvailableFrom(MinimumHostVersion, "RoutingElementDefaultMinVersion"));

const XQUtil::Field Self::Layer("{2ECEC363-ED90-4965-BE6F-851BF62129EA}", Self::classInfo,
                                Group(EDB::GeometryAndPositioning));
const XQUtil::Field Self::InfoString("{1230A0D8-4F88-4882-B5C3-B2318B29D9E7}", Self::classInfo,
                                     Group(EDB::GeometryAndPositioning));
const XQUtil::Field Self::HomeStory("{2902C184-72F5-4922-A481-CD9DB65C0300}", Self::classInfo,
                                    Group(EDB::GeometryAndPositioning));
const XQUtil::Field Self::Level("{762A464B-3DD5-4C4F-8B6B-CBA23FEC62E3}", Self::classInfo,
                                Group(EDB::GeometryAndPositioning));
const XQUtil::Field Self::OnStoryVisibility("{5633AB1B-4699-43B8-8DF2-8E05CAF28E1C}", Self::classInfo,
                                            Group(EDB::GeometryAndPositioning));
const XQUtil::Field Self::DisplayOption("{3CD89EBB-1361-49D9-BA0B-77145E7D5801}", Self::classInfo,
                                        Group(EDB::GeometryAndPositioning));
const XQUtil::Field Self::ViewDepthLimitation("{7EC2C978-BA18-4837-A7B8-C12A79EDC75B}", Self::classInfo,
                                              Group(EDB::GeometryAndPositioning));
const XQUtil::Field Self::IsAutoOnStoryVisibility("{AA4301C4-8CF5-456C-B415-A5A3B743A36B}", Self::classInfo,
                                                  Group(EDB::GeometryAndPositioning));
const XQUtil::Field Self::MEPSystem("{67CCC87A-3A80-4000-BDE9-414FDBA41F37}", Self::classInfo,
                                    Group(EDB::Model));
const XQUtil::Field Self::BranchPreferenceTableId("{FA91E5AC-C44F-4F56-A96F-8E2C74CE2660}", Self::classInfo,
                                                  Group(EDB::GeometryAndPositioning));
const XQUtil::Field Self::OverheadLines("{E6DB70DC-07F9-4759-8B3A-DFE810EC8969}", Self::classInfo,
                                        Group(EDB::FloorPlanAndSection));
const XQUtil::Field Self::OverheadLinePen("{CCD25FE4-D99A-498D-83EC-0E37862C9A23}", Self::classInfo,
                                          Group(EDB::FloorPlanAndSection));
const XQUtil::Field Self::CutPlanePositionId("{B3DE3D72-957E-4CC4-9C50-F8AA25FEA18D}", Self::classInfo,
                                             Group(EDB::FloorPlanAndSection));
const XQUtil::SubFieldMaskId Self::OverrideParametersSubFieldMaskId(
    "{61A749FF-8874-40D4-A598-8503809F6384}", Self::classInfo,
    *RoutingElementSubElemOverrideParameters::GetClassInfoStatic());
const XQUtil::SubFieldMaskId Self::RoutingSegmentDefaultSubFieldMaskId(
    "{5718E305-CE45-4BD0-B41C-BD02D1710889}", Self::classInfo, *RoutingSegmentDefault::GetClassInfoStatic());
const XQUtil::SubFieldMaskId Self::RoutingNodeDefaultSubFieldMaskId(
    "{F40495CD-A89E-4876-B1D8-FECEA4102E1D}", Self::classInfo, *RoutingNodeDefault::GetClassInfoStatic());

QZ::Owner<XQUtil::FieldMask> Self::FieldMaskFunction(const XQUtil::FieldMask* source) {
    return XQUtil::MakeFieldMask<Self>(source);
}

// Life cycle

Self::RoutingElementDefault(const QZ::ClassInfo& ownClass, QZ::Owner<RoutingSegmentDefault> segment,
                            QZ::Owner<RoutingNodeDefault> node)
    : ModelElementDefault(ownClass),
      transmitter(overrideParameters),
      segmentDefault(std::move(segment)),
      nodeDefault(std::move(node)) {
    RoutingElementDefault::Init();
    ConnectOwnedDefaults();
}

Self::RoutingElementDefault(const RoutingElementDefault& other)
    : ModelElementDefault(other),
      IMEPElementDefaultObserver(other),
      IRoutingSegmentDefaultObserver(other),
      layer(other.layer),
      infoString(other.infoString),
      homeStory(other.homeStory),
      homeStoryRelativeLevel(other.homeStoryRelativeLevel),
      onStoryVisibility(other.onStoryVisibility),
      elemDisplayOption(other.elemDisplayOption),
      elemViewDepthLimitation(other.elemViewDepthLimitation),
      autoOnStoryVisibility(other.autoOnStoryVisibility),
      mepSystemIndex(other.mepSystemIndex),
      branchPreferenceTableId(other.branchPreferenceTableId),
      overheadLines(other.overheadLines),
      overheadLinePen(other.overheadLinePen),
      cutPlanePosition(other.cutPlanePosition),
      overrideParameters(other.overrideParameters),
      transmitter(overrideParameters) {
    if (!other.HasOwnedDefaults()) {
        return;
    }
    segmentDefault = RoutingDefaults::CloneOwned(*other.segmentDefault);
    nodeDefault = RoutingDefaults::CloneOwned(*other.nodeDefault);
    if (!HasOwnedDefaults()) {
        segmentDefault.reset();
        nodeDefault.reset();
        return;
    }
    ConnectOwnedDefaults();
}

Self& Self::operator=(const RoutingElementDefault& other) {
    if (this == &other) {
        return *this;
    }
    const NotificationGuard guard(*this);
    ModelElementDefault::operator=(other);
    layer = other.layer;
    infoString = other.infoString;
    homeStory = other.homeStory;
    homeStoryRelativeLevel = other.homeStoryRelativeLevel;
    onStoryVisibility = other.onStoryVisibility;
    elemDisplayOption = other.elemDisplayOption;
    elemViewDepthLimitation = other.elemViewDepthLimitation;
    autoOnStoryVisibility = other.autoOnStoryVisibility;
    mepSystemIndex = other.mepSystemIndex;
    branchPreferenceTableId = other.branchPreferenceTableId;
    overheadLines = other.overheadLines;
    overheadLinePen = other.overheadLinePen;
    cutPlanePosition = other.cutPlanePosition;
    ModifyOverrideParameters([&](OverrideParameters& parameters) { parameters = other.overrideParameters; });
    if (HasOwnedDefaults() && other.HasOwnedDefaults()) {
        *segmentDefault = *other.segmentDefault;
        // The cross section is held by the domain's segment settings, beyond the reach of the assignment
        // above. Shape first, as a circular shape ties the height to the width.
        const RoutingSegmentDefault& source = *other.segmentDefault;
        segmentDefault->SetCrossSectionShape(source.GetCrossSectionShape());
        segmentDefault->SetCrossSectionWidth(source.GetCrossSectionWidth());
        segmentDefault->SetCrossSectionHeight(source.GetCrossSectionHeight());
        *nodeDefault = *other.nodeDefault;
    }
    NotifyAll();
    return *this;
}

Self::~RoutingElementDefault() {
    nodeDefault.reset();
    segmentDefault.reset();
}

void Self::ConnectOwnedDefaults() {
    if (!QZ::Precondition(HasOwnedDefaults(), "segmentDefault != nullptr && nodeDefault != nullptr")) {
        return;
    }
    AttachToDirectSubDefaults();
    TransferOverrideParametersToSymbDefaults(OverrideMask::Full());
    segmentDefault->Attach(static_cast<IRoutingSegmentDefaultObserver&>(*this));
    segmentDefault->GetRigidSegmentDefault().Attach(static_cast<IMEPElementDefaultObserver&>(*this));
    nodeDefault->GetBendDefault().Attach(static_cast<IMEPElementDefaultObserver&>(*this));
    nodeDefault->GetTransitionDefault().Attach(static_cast<IMEPElementDefaultObserver&>(*this));
    transmitter.Register(std::make_unique<XQElem::DefaultChangedCallerByFieldInSubMask>(
        *this, OverrideParametersSubFieldMaskId));
}

void Self::Init() {
    const NotificationGuard guard(*this);
    ModelElementDefault::Init();
    layer = ADB::GeneralLayerAttributeIndex;
    infoString = QZ::UniString("MEP Routing Element - 001");
    homeStory = 0;
    homeStoryRelativeLevel = 0.0;
    onStoryVisibility.Reset();
    elemDisplayOption = DisplayOptions::Projected;
    elemViewDepthLimitation = ViewDepth::Entire;
    autoOnStoryVisibility = true;
    mepSystemIndex = ADB::InvalidAttributeIndex;
    branchPreferenceTableId = ODB::NullId;
    overheadLines = ADB::SolidLineAttributeIndex;
    overheadLinePen = 1;
    cutPlanePosition = CutPlanePosition::Story;
    // A plain assignment: it announces nothing and so writes nothing into the parts' settings.
    ModifyOverrideParameters([](OverrideParameters& parameters) { parameters = OverrideParameters(); });
    if (segmentDefault != nullptr) {
        segmentDefault->Init();
    }
    if (nodeDefault != nullptr) {
        nodeDefault->Init();
    }
}

void Self::Attach(IRoutingElementDefaultObserver& observer) {
    ModelElementDefault::Attach(observer);
    overrideParameters.GetEventSource().Attach(observer);
}

void Self::Detach(IRoutingElementDefaultObserver& observer) {
    overrideParameters.GetEventSource().Detach(observer);
    ModelElementDefault::Detach(observer);
}

// Values

bool Self::IsViewDepthLimitationLocked() const {
    return elemDisplayOption > DisplayOptions::ProjectedWithOverhead;
}

void Self::SetLayer(const ADB::AttributeIndex& value) {
    if (value == layer) {
        return;
    }
    const NotificationGuard guard(*this);
    layer = value;
    if (HasOwnedDefaults()) {
        segmentDefault->SetLayer({}, value);
        nodeDefault->SetLayer({}, value);
    }
    NotifyField(Layer);
}

void Self::SetInfoString(const QZ::UniString& value) {
    if (value != infoString) {
        infoString = value;
        NotifyField(InfoString);
    }
}

void Self::SetHomeStory(Int16 value) {
    if (value != homeStory) {
        homeStory = value;
        NotifyField(HomeStory);
    }
}

void Self::SetHomeStoryRelativeLevel(double value) {
    if (std::abs(value - homeStoryRelativeLevel) > LevelTolerance) {
        homeStoryRelativeLevel = value;
        NotifyField(Level);
    }
}

void Self::SetOnStoryVisibility(const XQElem::OnStoryVisibility& value) {
    if (!(value == onStoryVisibility)) {
        onStoryVisibility = value;
        NotifyField(OnStoryVisibility);
    }
}

void Self::SetElemDisplayOption(DisplayOptions value) {
    if (value == elemDisplayOption) {
        return;
    }
    elemDisplayOption = value;
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = GetFieldMask();
    mask->SetField(DisplayOption);
    if (IsViewDepthLimitationLocked() && elemViewDepthLimitation != ViewDepth::Entire) {
        elemViewDepthLimitation = ViewDepth::Entire;
        mask->SetField(ViewDepthLimitation);
    }
    NotifyObservers(*mask);
}

void Self::SetElemViewDepthLimitation(ViewDepth value) {
    if (IsViewDepthLimitationLocked() || value == elemViewDepthLimitation) {
        return;
    }
    elemViewDepthLimitation = value;
    NotifyField(ViewDepthLimitation);
}

void Self::SetAutoOnStoryVisibility(bool value) {
    if (value != autoOnStoryVisibility) {
        autoOnStoryVisibility = value;
        NotifyField(IsAutoOnStoryVisibility);
    }
}

bool Self::SetMEPSystemIndex(const ADB::AttributeIndex& index) {
    if (index == mepSystemIndex) {
        return true;
    }
    const NotificationGuard guard(*this);
    bool accepted = true;
    if (!index.IsValid()) {
        mepSystemIndex = index;
        ModifyOverrideParameters([](OverrideParameters& parameters) {
            parameters.SetUseSystemAttributes(false);
            parameters.SetUseSystemSurface(false);
        });
    } else {
        const XQAttr::MEPSystem* system =
            XQAttr::GetConstMEPSystem(EDB::Project::GetCurrentAttributeSet(), index);
        accepted = system == nullptr || system->HasDomain(GetDomain());
        if (accepted) {
            mepSystemIndex = index;
            ModifyOverrideParameters([](OverrideParameters& parameters) {
                parameters.SetUseSystemAttributes(true);
                parameters.SetUseSystemSurface(true);
            });
        }
    }
    NotifyField(MEPSystem);
    return accepted;
}

void Self::SetBranchPreferenceTableId(const ODB::Id& id) {
    if (id != branchPreferenceTableId) {
        branchPreferenceTableId = id;
        NotifyField(BranchPreferenceTableId);
    }
}

void Self::SetOverheadLines(const ADB::AttributeIndex& value) {
    if (value != overheadLines) {
        overheadLines = value;
        NotifyField(OverheadLines);
    }
}

void Self::SetOverheadLinePen(Int16 value) {
    if (value != overheadLinePen) {
        overheadLinePen = value;
        NotifyField(OverheadLinePen);
    }
}

void Self::SetCutPlanePosition(CutPlanePosition value) {
    if (value == cutPlanePosition) {
        return;
    }
    cutPlanePosition = value;
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = GetFieldMask();
    mask->SetField(CutPlanePositionId);
    // Overhead lines are drawn from the element's own cut plane only.
    if (value == CutPlanePosition::Story && elemDisplayOption == DisplayOptions::ProjectedWithOverhead) {
        elemDisplayOption = DisplayOptions::Projected;
        mask->SetField(DisplayOption);
    }
    NotifyObservers(*mask);
}

void Self::IncrementInfoNum() {
    EDB::DefaultElem::IncrementInfoNum(infoString);
    NotifyField(InfoString);
}

void Self::SetRoutingSegmentDefault(const RoutingSegmentDefault& settings, const XQUtil::FieldMask& mask) {
    if (segmentDefault != nullptr) {
        segmentDefault->Copy(settings, mask);
    }
}

void Self::SetRoutingNodeDefault(const RoutingNodeDefault& settings, const XQUtil::FieldMask& mask) {
    if (nodeDefault != nullptr) {
        nodeDefault->Copy(settings, mask);
    }
}

// The generated parts' settings

void Self::ModifyOverrideParameters(const std::function<void(OverrideParameters&)>& change) {
    OverrideChanges changes;
    Attach(changes);
    change(overrideParameters);
    TransferOverrideParametersToSymbDefaults(changes.GetFields());
    Detach(changes);
}

void Self::TransferOverrideParametersToSymbDefaults(const OverrideMask& mask) {
    if (!HasOwnedDefaults() || mask.IsEmpty()) {
        return;
    }
    TransferOverrides(overrideParameters, mask, segmentDefault->GetRigidSegmentDefault());
    TransferOverrides(overrideParameters, mask, nodeDefault->GetBendDefault());
    TransferOverrides(overrideParameters, mask, nodeDefault->GetTransitionDefault());
}

void Self::PropagateCrossSection(bool width, bool height, bool shape) {
    if (!HasOwnedDefaults()) {
        return;
    }
    const NotificationGuard guard(*this);
    BendDefault& bend = nodeDefault->GetBendDefault();
    TransitionDefault& transition = nodeDefault->GetTransitionDefault();
    if (width) {
        bend.SetDerivedWidthForUI(segmentDefault->GetCrossSectionWidth());
        transition.SetDerivedWidthForUI(segmentDefault->GetCrossSectionWidth());
    }
    if (height) {
        bend.SetDerivedHeightForUI(segmentDefault->GetCrossSectionHeight());
        transition.SetDerivedHeightForUI(segmentDefault->GetCrossSectionHeight());
    }
    if (shape) {
        bend.SetDerivedShapeForUI(segmentDefault->GetCrossSectionShape());
        transition.SetDerivedShapeForUI(segmentDefault->GetCrossSectionShape());
    }
    bend.UpdateDerivedData();
    transition.UpdateDerivedData();
}

void Self::CrossSectionWidthChanged(const RoutingSegmentDefault& /*settings*/) {
    PropagateCrossSection(true, false, false);
}

void Self::CrossSectionHeightChanged(const RoutingSegmentDefault& /*settings*/) {
    PropagateCrossSection(false, true, false);
}

void Self::CrossSectionShapeChanged(const RoutingSegmentDefault& /*settings*/) {
    PropagateCrossSection(false, false, true);
}

void Self::MainSymbLibPartIdChanged(const MEPElementDefault& settings) {
    if (!HasOwnedDefaults()) {
        return;
    }
    const NotificationGuard guard(*this);
    RigidSegmentDefault& rigid = segmentDefault->GetRigidSegmentDefault();
    BendDefault& bend = nodeDefault->GetBendDefault();
    TransitionDefault& transition = nodeDefault->GetTransitionDefault();
    if (&settings == &rigid) {
        TransferOverrides(overrideParameters, OverrideMask::Full(), rigid);
        return;
    }
    const auto refresh = [&](auto& fitting) {
        TransferOverrides(overrideParameters, OverrideMask::Full(), fitting);
        fitting.SetDerivedWidthForUI(segmentDefault->GetCrossSectionWidth());
        fitting.SetDerivedHeightForUI(segmentDefault->GetCrossSectionHeight());
        fitting.SetDerivedShapeForUI(segmentDefault->GetCrossSectionShape());
        fitting.UpdateDerivedData();
    };
    if (&settings == &bend) {
        refresh(bend);
    } else if (&settings == &transition) {
        refresh(transition);
    }
}

// Masks

XQUtil::FieldMask& Self::GetRoutingSegmentDefaultFieldMask(XQUtil::FieldMaskT<Self>& mask) {
    return mask.GetSubMask(RoutingSegmentDefaultSubFieldMaskId);
}

const XQUtil::FieldMask& Self::GetRoutingSegmentDefaultFieldMask(const XQUtil::FieldMaskT<Self>& mask) {
    return mask.GetSubMask(RoutingSegmentDefaultSubFieldMaskId);
}

XQUtil::FieldMask& Self::GetRoutingNodeDefaultFieldMask(XQUtil::FieldMaskT<Self>& mask) {
    return mask.GetSubMask(RoutingNodeDefaultSubFieldMaskId);
}

const XQUtil::FieldMask& Self::GetRoutingNodeDefaultFieldMask(const XQUtil::FieldMaskT<Self>& mask) {
    return mask.GetSubMask(RoutingNodeDefaultSubFieldMaskId);
}

XQUtil::FieldMask& Self::GetOverrideParametersFieldMask(XQUtil::FieldMaskT<Self>& mask) {
    return mask.GetSubMask(OverrideParametersSubFieldMaskId);
}

const XQUtil::FieldMask& Self::GetOverrideParametersFieldMask(const XQUtil::FieldMaskT<Self>& mask) {
    return mask.GetSubMask(OverrideParametersSubFieldMaskId);
}

void Self::SetRoutingSegmentDefaultField(XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    GetRoutingSegmentDefaultFieldMask(mask).SetField(field);
}

void Self::SetRoutingNodeDefaultField(XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    GetRoutingNodeDefaultFieldMask(mask).SetField(field);
}

void Self::ClearRoutingSegmentDefaultField(XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    GetRoutingSegmentDefaultFieldMask(mask).ClearField(field);
}

void Self::ClearRoutingNodeDefaultField(XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    GetRoutingNodeDefaultFieldMask(mask).ClearField(field);
}

bool Self::IsRoutingSegmentDefaultFieldSet(const XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    return GetRoutingSegmentDefaultFieldMask(mask).IsFieldSet(field);
}

bool Self::IsRoutingNodeDefaultFieldSet(const XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    return GetRoutingNodeDefaultFieldMask(mask).IsFieldSet(field);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> Self::GetFieldMask() const {
    return RoutingDefaults::EmptyMask(&classInfo);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> Self::GetFullFieldMask() const {
    return RoutingDefaults::FullMask(&classInfo);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> Self::GetComparisonMask() const {
    return GetFullFieldMask();
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> Self::GetResetMask() const {
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = GetComparisonMask();
    for (const XQUtil::Field* field :
         {&Layer, &InfoString, &Level, &OnStoryVisibility, &IsAutoOnStoryVisibility, &MEPSystem,
          &BranchPreferenceTableId, &ViewDepthLimitation, &DisplayOption, &OverheadLines, &OverheadLinePen,
          &CutPlanePositionId}) {
        mask->ClearField(*field);
    }
    return mask;
}

// Sub-defaults

void Self::EnumerateDirectSubDefaults(const std::function<void(EDB::DefaultElem&)>& function) {
    RoutingDefaults::ForEachOwned(function, segmentDefault.get(), nodeDefault.get());
}

void Self::EnumerateDirectSubDefaultsConst(
    const std::function<void(const EDB::DefaultElem&)>& function) const {
    RoutingDefaults::ForEachOwned(function, segmentDefault.get(), nodeDefault.get());
}

bool Self::GetSubDefaultFieldMaskId(const EDB::DefaultElem& subDefault, XQUtil::SubFieldMaskId& id) const {
    return RoutingDefaults::FindSubMaskId(subDefault, id,
                                          {{segmentDefault.get(), &RoutingSegmentDefaultSubFieldMaskId},
                                           {nodeDefault.get(), &RoutingNodeDefaultSubFieldMaskId}});
}

bool Self::GetDynamicSubDefaultFieldMaskId(const EDB::DefaultElem& /*subDefault*/,
                                           XQUtil::SubFieldMaskId& /*id*/) const {
    return false;
}

void Self::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                  const XQUtil::FieldMask* further) {
    if (observer == nullptr || changed == nullptr) {
        return;
    }
    ModelElementDefault::Notify(observer, changed, further);
    auto* runObserver = dynamic_cast<IRoutingElementDefaultObserver*>(observer);
    if (runObserver == nullptr) {
        return;
    }
    using Callback = void (IRoutingElementDefaultObserver::*)(const RoutingElementDefault&);
    const std::initializer_list<QZ::Pair<const XQUtil::Field*, Callback>> callbacks{
        {&HomeStory, &IRoutingElementDefaultObserver::HomeStoryChanged},
        {&Level, &IRoutingElementDefaultObserver::LevelChanged},
        {&Layer, &IRoutingElementDefaultObserver::LayerChanged},
        {&InfoString, &IRoutingElementDefaultObserver::InfoStringChanged},
        {&OnStoryVisibility, &IRoutingElementDefaultObserver::OnStoryVisibilityChanged},
        {&DisplayOption, &IRoutingElementDefaultObserver::FloorPlanDisplaySelectionChanged},
        {&ViewDepthLimitation, &IRoutingElementDefaultObserver::ViewDepthLimitationSelectionChange},
        {&IsAutoOnStoryVisibility, &IRoutingElementDefaultObserver::IsAutoOnStoryVisibilityChanged},
        {&MEPSystem, &IRoutingElementDefaultObserver::MEPSystemChanged},
        {&BranchPreferenceTableId, &IRoutingElementDefaultObserver::BranchPreferenceTableIdChanged},
        {&OverheadLinePen, &IRoutingElementDefaultObserver::OverheadLinePenChanged},
        {&OverheadLines, &IRoutingElementDefaultObserver::OverheadLinesChanged},
        {&CutPlanePositionId, &IRoutingElementDefaultObserver::CutPlanePositionChanged},
    };
    for (const auto& [field, callback] : callbacks) {
        if (changed->IsFieldSet(*field)) {
            (runObserver->*callback)(*this);
        }
    }
}

// Comparing, copying and picking up

EDB::DefaultElem::CompareResult Self::CompareInternal(const EDB::DefaultElem& other,
                                                      const XQUtil::FieldMask& mask,
                                                      XQUtil::FieldMask* differences) const {
    const auto* theirs = dynamic_cast<const RoutingElementDefault*>(&other);
    if (theirs == nullptr) {
        return Equal;
    }
    RoutingDefaults::Comparison comparison(differences);
    const bool ownedComparable = HasOwnedDefaults() && theirs->HasOwnedDefaults();
    const bool compared =
        (!ownedComparable ||
         (comparison.Owned(*segmentDefault, *theirs->segmentDefault, mask,
                           RoutingSegmentDefaultSubFieldMaskId) &&
          comparison.Owned(*nodeDefault, *theirs->nodeDefault, mask, RoutingNodeDefaultSubFieldMaskId))) &&
        comparison.Field(mask, Layer, layer != theirs->layer) &&
        comparison.Field(mask, InfoString, infoString != theirs->infoString) &&
        comparison.Field(mask, HomeStory, homeStory != theirs->homeStory) &&
        comparison.Field(mask, Level, homeStoryRelativeLevel != theirs->homeStoryRelativeLevel) &&
        comparison.Field(mask, OnStoryVisibility, !(onStoryVisibility == theirs->onStoryVisibility)) &&
        comparison.Field(mask, DisplayOption, elemDisplayOption != theirs->elemDisplayOption) &&
        comparison.Field(mask, ViewDepthLimitation,
                         elemViewDepthLimitation != theirs->elemViewDepthLimitation) &&
        comparison.Field(mask, IsAutoOnStoryVisibility,
                         autoOnStoryVisibility != theirs->autoOnStoryVisibility) &&
        comparison.Field(mask, MEPSystem, mepSystemIndex != theirs->mepSystemIndex) &&
        comparison.Field(mask, BranchPreferenceTableId,
                         branchPreferenceTableId != theirs->branchPreferenceTableId) &&
        comparison.Field(mask, OverheadLinePen, overheadLinePen != theirs->overheadLinePen) &&
        comparison.Field(mask, OverheadLines, overheadLines != theirs->overheadLines) &&
        comparison.Field(mask, CutPlanePositionId, cutPlanePosition != theirs->cutPlanePosition);
    if (!compared) {
        return Different;
    }
    return comparison.Finish(ModelElementDefault::CompareInternal(other, mask, differences));
}

void Self::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    const auto* from = dynamic_cast<const RoutingElementDefault*>(&source);
    if (from == nullptr || from == this) {
        return;
    }
    const auto take = [&](const XQUtil::Field& field, auto apply) {
        if (mask.IsFieldSet(field)) {
            apply();
        }
    };
    take(Layer, [&] { SetLayer(from->layer); });
    take(InfoString, [&] { SetInfoString(from->GetInfoString()); });
    take(HomeStory, [&] { SetHomeStory(from->homeStory); });
    take(DisplayOption, [&] { SetElemDisplayOption(from->elemDisplayOption); });
    take(ViewDepthLimitation, [&] { SetElemViewDepthLimitation(from->elemViewDepthLimitation); });
    take(Level, [&] { SetHomeStoryRelativeLevel(from->homeStoryRelativeLevel); });
    take(OnStoryVisibility, [&] { SetOnStoryVisibility(from->onStoryVisibility); });
    take(IsAutoOnStoryVisibility, [&] { SetAutoOnStoryVisibility(from->autoOnStoryVisibility); });
    take(MEPSystem, [&] { SetMEPSystemIndex(from->mepSystemIndex); });
    take(BranchPreferenceTableId, [&] { SetBranchPreferenceTableId(from->branchPreferenceTableId); });
    take(OverheadLinePen, [&] { SetOverheadLinePen(from->overheadLinePen); });
    take(OverheadLines, [&] { SetOverheadLines(from->overheadLines); });
    take(CutPlanePositionId, [&] { SetCutPlanePosition(from->cutPlanePosition); });
    const XQUtil::FieldMask& overrideMask = mask.GetSubMask(OverrideParametersSubFieldMaskId);
    if (!overrideMask.IsEmpty()) {
        ModifyOverrideParameters([&](OverrideParameters& parameters) {
            parameters.PartialCopy(from->overrideParameters, overrideMask);
        });
    }
    if (HasOwnedDefaults() && from->HasOwnedDefaults()) {
        const NotificationGuard segmentGuard(*segmentDefault);
        const NotificationGuard nodeGuard(*nodeDefault);
        if (const XQUtil::FieldMask& segmentMask = mask.GetSubMask(RoutingSegmentDefaultSubFieldMaskId);
            !segmentMask.IsEmpty()) {
            segmentDefault->Copy(*from->segmentDefault, segmentMask);
        }
        if (const XQUtil::FieldMask& nodeMask = mask.GetSubMask(RoutingNodeDefaultSubFieldMaskId);
            !nodeMask.IsEmpty()) {
            nodeDefault->Copy(*from->nodeDefault, nodeMask);
        }
    }
    ModelElementDefault::CopyInternal(source, mask);
}

void Self::PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                  const XQUtil::FieldMask& mask) {
    const ODB::ConstRef<RoutingElement> run = AsRoutingElementRef(element);
    if (run.IsNull()) {
        return;
    }
    const NotificationGuard guard(*this);
    ModelElementDefault::PickupDefaultsInternal(element, mask);
    const auto take = [&](const XQUtil::Field& field, auto apply) {
        if (mask.IsFieldSet(field)) {
            apply();
        }
    };
    take(Layer, [&] { layer = run->GetGeneralElemLayer(); });
    take(InfoString, [&] { infoString = run->GetOwnInfoString(); });
    take(HomeStory, [&] { homeStory = run->GetFloorNumberInConnectedFloorStructure(); });
    take(Level, [&] { homeStoryRelativeLevel = run->GetHomeStoryRelativeLevel(); });
    take(OnStoryVisibility, [&] { onStoryVisibility = run->GetOnStoryVisibility(); });
    take(IsAutoOnStoryVisibility, [&] { autoOnStoryVisibility = run->GetAutoOnStoryVisibility(); });
    take(DisplayOption, [&] { elemDisplayOption = run->GetDisplayOption(); });
    take(ViewDepthLimitation, [&] { elemViewDepthLimitation = run->GetViewDepthLimitation(); });
    take(MEPSystem, [&] { mepSystemIndex = run->GetMEPSystemIndex(); });
    take(BranchPreferenceTableId, [&] {
        const ODB::ConstRef<MEPPreferences::PreferenceTable> table =
            RoutingElement::GetBranchPreferenceTable(run);
        branchPreferenceTableId = table.IsNull() ? ODB::NullId : table->GetId();
    });
    take(OverheadLines, [&] { overheadLines = run->GetOverheadLines(); });
    take(OverheadLinePen, [&] { overheadLinePen = run->GetOverheadLinePen(); });
    take(CutPlanePositionId, [&] { cutPlanePosition = run->GetCutPlanePosition(); });
    const XQUtil::FieldMask& overrideMask = mask.GetSubMask(OverrideParametersSubFieldMaskId);
    if (!overrideMask.IsEmpty()) {
        ModifyOverrideParameters([&](OverrideParameters& parameters) {
            parameters.PartialCopy(run->GetOverrideParameters(), overrideMask);
        });
    }
    if (HasOwnedDefaults()) {
        const NotificationGuard segmentGuard(*segmentDefault);
        const NotificationGuard nodeGuard(*nodeDefault);
        const ODB::ConstRef<RoutingSegment> segment = RoutingElement::GetDefaultRoutingSegment(run);
        const XQUtil::FieldMask& segmentMask = mask.GetSubMask(RoutingSegmentDefaultSubFieldMaskId);
        if (!segment.IsNull() && !segmentMask.IsEmpty()) {
            segmentDefault->PickupDefaults(segment, segmentMask);
        }
        const ODB::ConstRef<RoutingNode> node = RoutingElement::GetDefaultRoutingNode(run);
        const XQUtil::FieldMask& nodeMask = mask.GetSubMask(RoutingNodeDefaultSubFieldMaskId);
        if (!node.IsNull() && !nodeMask.IsEmpty()) {
            nodeDefault->PickupDefaults(node, nodeMask);
        }
        NotifyObservers(mask);
    } else {
        NotifyObservers(mask);
    }
}

// Attributes

void Self::ReindAttr(const ADB::IAttributeNewIndexTable& table) {
    ModelElementDefault::ReindAttr(table);
    mepSystemIndex = EDB::UtilityFunctions::XchMEPSystemIndex(mepSystemIndex, table);
    overrideParameters.ReindAttr(table);
    overheadLines = EDB::UtilityFunctions::XchLtypIndex(overheadLines, table);
    EnumerateDirectSubDefaults([&](EDB::DefaultElem& settings) { settings.ReindAttr(table); });
}

void Self::CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const {
    ModelElementDefault::CollectUsedAttrs(collection);
    if (mepSystemIndex.IsValid()) {
        collection.Add(XQAttr::idMEPSystem, mepSystemIndex);
    }
    if (overheadLines.IsValid()) {
        collection.Add(XQAttr::idLineType, overheadLines);
    }
    overrideParameters.CollectUsedAttrs(collection);
    EnumerateDirectSubDefaultsConst(
        [&](const EDB::DefaultElem& settings) { settings.CollectUsedAttrs(collection); });
}

void Self::CollectUsedPens(ADB::IUsedPenCollection& collection) const {
    ModelElementDefault::CollectUsedPens(collection);
    overrideParameters.CollectUsedPens(collection);
    collection.Add(overheadLinePen);
    EnumerateDirectSubDefaultsConst(
        [&](const EDB::DefaultElem& settings) { settings.CollectUsedPens(collection); });
}

// Stored forms

QZ::ErrorCode Self::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (!IsKnownVersion(frame.GetVersion())) {
        return UnknownVersion().GetCode();
    }
    const NotificationGuard guard(*this);
    return ReadFields(ic, frame.GetVersion());
}

QZ::ErrorCode Self::ReadFields(QZ::IChannel& ic, QZ::ClassVersion version) {
    if (!HasV1Field(version, V1HomeStorySinceMinor)) {
        homeStory = 0;
        homeStoryRelativeLevel = 0.0;
    }
    if (!HasV1Field(version, V1VisibilitySinceMinor)) {
        onStoryVisibility.Reset();
        autoOnStoryVisibility = true;
    }
    if (!HasV1Field(version, V1MEPSystemSinceMinor)) {
        mepSystemIndex = ADB::InvalidAttributeIndex;
    }
    const auto when = [](bool present, auto step) { return present ? step() : QZ::NoError; };
    Int32 displayOption = 0;
    Int32 viewDepth = 0;
    UInt32 cutPlane = 0;
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return ModelElementDefault::Read(ic); }, [&] { return ic.Read(infoString); },
        [&] { return layer.Read(ic); },
        [&] {
            return when(HasV1Field(version, V1HomeStorySinceMinor), [&] {
                return QZ::FirstError([&] { return ic.Read(homeStory); },
                                      [&] { return ic.Read(homeStoryRelativeLevel); });
            });
        },
        [&] {
            return when(HasV1Field(version, V1VisibilitySinceMinor), [&] {
                return QZ::FirstError([&] { return onStoryVisibility.Read(ic); },
                                      [&] { return ic.Read(autoOnStoryVisibility); });
            });
        },
        [&] {
            return when(HasV1Field(version, V1OverridesSinceMinor), [&] {
                QZ::ErrorCode read = QZ::NoError;
                ModifyOverrideParameters([&](OverrideParameters& parameters) { read = parameters.Read(ic); });
                return read;
            });
        },
        [&] {
            return when(HasV1Field(version, V1MEPSystemSinceMinor), [&] { return mepSystemIndex.Read(ic); });
        },
        [&] {
            return when(version.main >= BranchTableSinceMain,
                        [&] { return branchPreferenceTableId.Read(ic); });
        },
        [&] {
            return when(version.main >= DisplaySinceMain, [&] {
                return QZ::FirstError([&] { return ic.Read(displayOption); },
                                      [&] {
                                          elemDisplayOption = static_cast<DisplayOptions>(displayOption);
                                          return ic.Read(viewDepth);
                                      },
                                      [&] {
                                          elemViewDepthLimitation = static_cast<ViewDepth>(viewDepth);
                                          return ic.Read(overheadLinePen);
                                      },
                                      [&] { return overheadLines.Read(ic); });
            });
        },
        [&] {
            return when(version.main >= CutPlaneSinceMain, [&] {
                if (QZ::Failed(ic.Read(cutPlane))) {
                    return ic.GetStatus();
                }
                cutPlanePosition = static_cast<CutPlanePosition>(cutPlane);
                return QZ::NoError;
            });
        });
    return QZ::Failed(code) ? code : ic.GetStatus();
}

QZ::ErrorCode Self::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (!IsKnownVersion(frame.GetVersion())) {
        return UnknownVersion().GetCode();
    }
    return WriteFields(oc, frame.GetVersion());
}

QZ::ErrorCode Self::WriteFields(QZ::OChannel& oc, QZ::ClassVersion version) const {
    const auto when = [](bool present, auto step) { return present ? step() : QZ::NoError; };
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return ModelElementDefault::Write(oc); }, [&] { return oc.Write(infoString); },
        [&] { return layer.Write(oc); },
        [&] {
            return when(HasV1Field(version, V1HomeStorySinceMinor), [&] {
                return QZ::FirstError([&] { return oc.Write(homeStory); },
                                      [&] { return oc.Write(homeStoryRelativeLevel); });
            });
        },
        [&] {
            return when(HasV1Field(version, V1VisibilitySinceMinor), [&] {
                return QZ::FirstError([&] { return onStoryVisibility.Write(oc); },
                                      [&] { return oc.Write(autoOnStoryVisibility); });
            });
        },
        [&] {
            return when(HasV1Field(version, V1OverridesSinceMinor),
                        [&] { return overrideParameters.Write(oc); });
        },
        [&] {
            return when(HasV1Field(version, V1MEPSystemSinceMinor), [&] { return mepSystemIndex.Write(oc); });
        },
        [&] {
            return when(version.main >= BranchTableSinceMain,
                        [&] { return branchPreferenceTableId.Write(oc); });
        },
        [&] {
            return when(version.main >= DisplaySinceMain, [&] {
                return QZ::FirstError([&] { return oc.Write(static_cast<Int32>(elemDisplayOption)); },
                                      [&] { return oc.Write(static_cast<Int32>(elemViewDepthLimitation)); },
                                      [&] { return oc.Write(overheadLinePen); },
                                      [&] { return overheadLines.Write(oc); });
            });
        },
        [&] {
            return when(version.main >= CutPlaneSinceMain,
                        [&] { return oc.Write(static_cast<UInt32>(cutPlanePosition)); });
        });
    return QZ::Failed(code) ? code : oc.GetStatus();
}

QZ::ErrorCode Self::WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name, Int32 flags) const {
    if (!QZ::Precondition(HasOwnedDefaults(), "segmentDefault != nullptr && nodeDefault != nullptr")) {
        return QZ::ErrorCode::BadParameter;
    }
    const QZ::XMLTag tag(ox, "RoutingElementDefault");
    return QZ::FirstError(
        [&] { return tag.GetStatus(); }, [&] { return ox.WriteVersion(CurrentVersion); },
        [&] { return ModelElementDefault::WriteXML(ox, name, flags); },
        [&] { return ox.WriteXML("RoutingElementInfoString", infoString); },
        [&] { return ox.WriteXML("RoutingElementLayer", layer); },
        [&] { return ox.WriteXML("RoutingElementHomeStory", homeStory); },
        [&] { return ox.WriteXML("RoutingElementElevation", homeStoryRelativeLevel); },
        [&] { return onStoryVisibility.WriteXML(ox, "RoutingElementOnStoryVisibility"); },
        [&] { return ox.WriteXML("RoutingElementIsAutoOnStoryVisibility", autoOnStoryVisibility); },
        [&] { return ox.WriteXML("RoutingElementMEPSystemIndex", mepSystemIndex); },
        [&] {
            return ox.WriteXML("RoutingElementBranchPreferenceTableId", branchPreferenceTableId.ToGuid());
        },
        [&] { return overrideParameters.WriteXML(ox); },
        [&] { return ox.WriteXML("RoutingElementOverheadLines", overheadLines); },
        [&] { return ox.WriteXML("RoutingElementOverheadPen", overheadLinePen); },
        [&] { return ox.WriteXML("RoutingElementDisplayOption", static_cast<Int32>(elemDisplayOption)); },
        [&] {
            return ox.WriteXML("RoutingElementViewDepthLimitation",
                               static_cast<Int32>(elemViewDepthLimitation));
        },
        [&] { return ox.WriteXML("RoutingElementCutPlanePosition", static_cast<Int32>(cutPlanePosition)); },
        [&] { return segmentDefault->WriteXML(ox, name, flags); },
        [&] { return nodeDefault->WriteXML(ox, name, flags); });
}

QZ::ErrorCode Self::ReadXML(QZ::XMLIChannel& ix) {
    if (!QZ::Precondition(HasOwnedDefaults(), "segmentDefault != nullptr && nodeDefault != nullptr")) {
        return QZ::ErrorCode::BadParameter;
    }
    const QZ::XMLITag tag(ix, "RoutingElementDefault");
    if (QZ::Failed(tag.GetStatus())) {
        return tag.GetStatus();
    }
    const NotificationGuard guard(*this);
    QZ::Guid branchTable;
    Int32 displayOption = 0;
    Int32 viewDepth = 0;
    Int32 cutPlane = 0;
    return QZ::FirstError(
        [&] { return ModelElementDefault::ReadXML(ix); },
        [&] { return ix.ReadXML("RoutingElementInfoString", infoString); },
        [&] { return ix.ReadXML("RoutingElementLayer", layer); },
        [&] { return ix.ReadXML("RoutingElementHomeStory", homeStory); },
        [&] { return ix.ReadXML("RoutingElementElevation", homeStoryRelativeLevel); },
        [&] { return onStoryVisibility.ReadXML(ix, "RoutingElementOnStoryVisibility"); },
        [&] { return ix.ReadXML("RoutingElementIsAutoOnStoryVisibility", autoOnStoryVisibility); },
        [&] { return ix.ReadXML("RoutingElementMEPSystemIndex", mepSystemIndex); },
        [&] { return ix.ReadXML("RoutingElementBranchPreferenceTableId", branchTable); },
        [&] {
            branchPreferenceTableId = ODB::Id(branchTable);
            QZ::ErrorCode read = QZ::NoError;
            ModifyOverrideParameters([&](OverrideParameters& parameters) { read = parameters.ReadXML(ix); });
            return read;
        },
        [&] { return ix.ReadXML("RoutingElementOverheadLines", overheadLines); },
        [&] { return ix.ReadXML("RoutingElementOverheadPen", overheadLinePen); },
        [&] { return ix.ReadXML("RoutingElementDisplayOption", displayOption); },
        [&] {
            elemDisplayOption = static_cast<DisplayOptions>(displayOption);
            return ix.ReadXML("RoutingElementViewDepthLimitation", viewDepth);
        },
        [&] {
            elemViewDepthLimitation = static_cast<ViewDepth>(viewDepth);
            return ix.ReadXML("RoutingElementCutPlanePosition", cutPlane);
        },
        [&] {
            cutPlanePosition = static_cast<CutPlanePosition>(cutPlane);
            return segmentDefault->ReadXML(ix);
        },
        [&] { return nodeDefault->ReadXML(ix); });
}

}  // namespace MEPElem
