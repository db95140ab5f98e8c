/*
 * Keeps the default settings of a routing element: its own fields, a set of override parameters,
 * and the owned segment and node settings from which the generated parts take theirs. Setters
 * store a value, bring dependent values into line and announce the changed fields through a mask,
 * which Notify turns into observer callbacks. Two flows run down to the parts: changed override
 * fields go into the library-part parameters, and the segment's cross section goes to the bend and
 * transition settings. The object observes its own sub-settings, so ConnectOwnedDefaults must have
 * run before changes made directly to them are followed.
 */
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
#include "Foundation/Report.hpp"
#include "ModelElements/Markers.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Registration/ValueClassForms.hpp"
#include "RigidSegment/RigidSegmentDefault.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementDefaultHelpers.hpp"
#include "Routing/RoutingElementDefaultRecord.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "ToolSettings/AttributeTypes.hpp"
#include "ToolSettings/DefaultChangedCallerByFieldInSubMask.hpp"
#include "ToolSettings/DefaultElemChanges.hpp"
#include "Transition/TransitionDefault.hpp"

namespace MEPElem {

namespace {

using Self = RoutingElementDefault;
using DisplayOptions = XQElem::ElemDisplayOptions;
using ViewDepth = XQElem::ElemViewDepthLimitations;

using RoutingElementDefaultRecord::CurrentVersion;

/// The first host release that knows these settings.
constexpr Int32 MinimumHostVersion = 26100;
/// Levels change only beyond this (metres).
constexpr double LevelTolerance = 1e-5;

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
        // The base handling runs first, then the field is noted here, independent of any
        // notification the settings may be holding back.
        IRoutingElementDefaultObserver::FieldChanged(parameters, field);
        fields.SetField(field);
    }

    /// The override fields that changed.
    RoutingElementDefault::OverrideMask GetFields() const {
        // Joins both sources: fields noted directly and fields that arrived through the settings'
        // own change mask. A field found in both is simply set once.
        RoutingElementDefault::OverrideMask all = fields;
        all |= GetChanges().GetSubMask(RoutingElementDefault::OverrideParametersSubFieldMaskId);
        return all;
    }

private:
    // Fields announced by the override parameters themselves; starts empty and only grows while
    // the observer is attached.
    RoutingElementDefault::OverrideMask fields;
};

/// Writes the masked override fields into the library-part parameters of one of
/// the generated parts' settings.
void TransferOverrides(const RoutingElementSubElemOverrideParameters& overrides,
                       const RoutingElementDefault::OverrideMask& mask, MEPElementDefault& settings) {
    // The parameters are fetched, changed for the masked fields and handed back with
    // SetMainSymbParameters. Null parameters mean there is nothing to write into, and the settings
    // stay as they are.
    KPS::Parameters parameters = settings.GetMainSymbParameters();
    if (parameters.IsNull()) {
        return;
    }
    overrides.UpdateDerivedDataInMEPElementSymb(parameters, mask);
    settings.SetMainSymbParameters(parameters);
}

}  // namespace

// Stands before the fields and sub-mask ids below because they are built with it, and objects in
// one source file are initialised in the order of their definitions.
QZ::ClassInfo Self::classInfo = BuildRoutingDefaultClassInfo(
    "RoutingElementDefault", QZ::Guid("{58095224-243F-4725-8E94-F86CD829A5C0}"), CurrentVersion,
    XQUtil::ClassSinceVQ27, *XQElem::ModelElementDefault::GetClassInfoStatic(),
    XQUtil::FieldMaskProperty(&Self::FieldMaskFunction),
    EDB::XQElemAvailableFrom(MinimumHostVersion, "RoutingElementDefaultMinVersion"));

// Each field is identified by its own GUID, so a new field needs a fresh one. It also needs a row
// in the callback table in Notify and a decision in GetResetMask.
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
// These three ids nest the masks of the override parameters, the segment settings and the node
// settings inside this class's mask. One mask can thus describe a change at either level.
const XQUtil::SubFieldMaskId Self::OverrideParametersSubFieldMaskId(
    "{61A749FF-8874-40D4-A598-8503809F6384}", Self::classInfo,
    *RoutingElementSubElemOverrideParameters::GetClassInfoStatic());
const XQUtil::SubFieldMaskId Self::RoutingSegmentDefaultSubFieldMaskId(
    "{5718E305-CE45-4BD0-B41C-BD02D1710889}", Self::classInfo, *RoutingSegmentDefault::GetClassInfoStatic());
const XQUtil::SubFieldMaskId Self::RoutingNodeDefaultSubFieldMaskId(
    "{F40495CD-A89E-4876-B1D8-FECEA4102E1D}", Self::classInfo, *RoutingNodeDefault::GetClassInfoStatic());

// Registered in classInfo as the mask property, which lets code that knows only the class info
// create masks of this type.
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
    // Init comes first because it also resets the owned settings; the connection step then writes
    // the complete override set into parts that are already in their starting state.
    RoutingElementDefault::Init();
    ConnectOwnedDefaults();
}

// The copy gets its own clones of the segment and node settings, and its transmitter is built on
// its own override parameters rather than taken from the source. Observers of the source's
// sub-settings are therefore not shared; the copy connects itself to its clones.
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
    // A source without owned settings gives a copy without them, and such a copy skips the whole
    // connection step.
    if (!other.HasOwnedDefaults()) {
        return;
    }
    segmentDefault = RoutingDefaults::CloneOwned(*other.segmentDefault);
    nodeDefault = RoutingDefaults::CloneOwned(*other.nodeDefault);
    // Should one clone be missing, the other is dropped too. The rest of the class relies on
    // having either both owned settings or neither.
    if (!HasOwnedDefaults()) {
        segmentDefault.reset();
        nodeDefault.reset();
        return;
    }
    ConnectOwnedDefaults();
}

// Assigns into the existing segment and node settings instead of replacing them, so the observers
// connected to those objects stay connected.
Self& Self::operator=(const RoutingElementDefault& other) {
    if (this == &other) {
        return *this;
    }
    // The guard spans all steps, so what the nested setters announce falls inside one change,
    // which NotifyAll closes.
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
    // When only one side has owned settings, this side keeps what it has; no sub-settings are
    // created or removed by assignment.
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

// The owned settings have this object attached as an observer, so they are destroyed while it is
// still whole. Left to member destruction, they would go after this body has ended.
Self::~RoutingElementDefault() {
    nodeDefault.reset();
    segmentDefault.reset();
}

// Both constructors call this once the owned settings are in place. It needs both of them and
// otherwise returns without attaching anything.
void Self::ConnectOwnedDefaults() {
    if (!QZ::Precondition(HasOwnedDefaults(), "segmentDefault != nullptr && nodeDefault != nullptr")) {
        return;
    }
    AttachToDirectSubDefaults();
    // The full override set is written before this object attaches as observer of the single
    // parts, so this first write does not come back through those callbacks.
    TransferOverrideParametersToSymbDefaults(OverrideMask::Full());
    // The object implements several observer interfaces, and the cast names the one meant for each
    // Attach call. The segment reports cross-section changes; the rigid segment, bend and
    // transition report a changed library part.
    segmentDefault->Attach(static_cast<IRoutingSegmentDefaultObserver&>(*this));
    segmentDefault->GetRigidSegmentDefault().Attach(static_cast<IMEPElementDefaultObserver&>(*this));
    nodeDefault->GetBendDefault().Attach(static_cast<IMEPElementDefaultObserver&>(*this));
    nodeDefault->GetTransitionDefault().Attach(static_cast<IMEPElementDefaultObserver&>(*this));
    // Links field changes of the override parameters to this object's override sub-mask, where
    // OverrideChanges::GetFields also looks.
    transmitter.Register(std::make_unique<XQElem::DefaultChangedCallerByFieldInSubMask>(
        *this, OverrideParametersSubFieldMaskId));
}

// Sets the members directly instead of calling the setters, so the starting values must fit
// together by themselves: cut plane Story goes with Projected, not with ProjectedWithOverhead.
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
    // Each pointer is tested on its own, so Init also works on an object that has no owned
    // settings.
    if (segmentDefault != nullptr) {
        segmentDefault->Init();
    }
    if (nodeDefault != nullptr) {
        nodeDefault->Init();
    }
}

// An observer is registered in two places: with the settings and with the event source of the
// override parameters. The second registration reports override changes field by field.
void Self::Attach(IRoutingElementDefaultObserver& observer) {
    ModelElementDefault::Attach(observer);
    overrideParameters.GetEventSource().Attach(observer);
}

// Undoes both registrations in reverse order. Leaving one out would keep a pointer to an observer
// that may already be gone, such as the local one in ModifyOverrideParameters.
void Self::Detach(IRoutingElementDefaultObserver& observer) {
    overrideParameters.GetEventSource().Detach(observer);
    ModelElementDefault::Detach(observer);
}

// Values

bool Self::IsViewDepthLimitationLocked() const {
    // Relies on the order of the enumeration: options after ProjectedWithOverhead lock the
    // limitation, ProjectedWithOverhead itself does not. Inserting or moving enumerators changes
    // which options lock.
    return elemDisplayOption > DisplayOptions::ProjectedWithOverhead;
}

// The layer is held here and passed on to the segment and node settings, so that all three agree
// by the time the change is announced.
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
    // With a stored level of 3.0, a value of 3.000005 is ignored and 3.00002 is taken. The
    // comparison is with the stored value, so many tiny steps still count once their sum passes
    // the tolerance. NaN fails the comparison and is ignored.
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

// Choosing an option that locks the view depth also sets the limitation back to Entire. Returning
// to an unlocking option later does not bring the earlier limitation back.
void Self::SetElemDisplayOption(DisplayOptions value) {
    if (value == elemDisplayOption) {
        return;
    }
    elemDisplayOption = value;
    // GetFieldMask gives an empty mask to fill, so observers hear of both fields in a single
    // notification, after both members have their final values.
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = GetFieldMask();
    mask->SetField(DisplayOption);
    if (IsViewDepthLimitationLocked() && elemViewDepthLimitation != ViewDepth::Entire) {
        elemViewDepthLimitation = ViewDepth::Entire;
        mask->SetField(ViewDepthLimitation);
    }
    NotifyObservers(*mask);
}

void Self::SetElemViewDepthLimitation(ViewDepth value) {
    // While the option locks the limitation, the call is dropped without a message. To change
    // both, set the display option first and the limitation second.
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

// Keeps the system and the two use-system override flags in step: a valid, accepted index turns
// them on, an invalid one turns them off. False means the index was refused, with index and flags
// left as they were. Setting the present index again returns true without touching the flags.
bool Self::SetMEPSystemIndex(const ADB::AttributeIndex& index) {
    if (index == mepSystemIndex) {
        return true;
    }
    const NotificationGuard guard(*this);
    bool accepted = true;
    if (!index.IsValid()) {
        mepSystemIndex = index;
        // Going through ModifyOverrideParameters, rather than setting the flags directly, carries
        // the changed flags on into the parts' library-part parameters.
        ModifyOverrideParameters([](OverrideParameters& parameters) {
            parameters.SetUseSystemAttributes(false);
            parameters.SetUseSystemSurface(false);
        });
    } else {
        const XQAttr::MEPSystem* system =
            XQAttr::GetConstMEPSystem(EDB::Project::GetCurrentAttributeSet(), index);
        // Only a system that is found in the current attribute set can be refused, namely when it
        // lacks this element's domain. An index that finds no system is accepted without that
        // test.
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
    // As in SetElemDisplayOption, one mask gathers both fields. Switching to Story while the
    // option is ProjectedWithOverhead announces the cut plane and the display option together.
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = GetFieldMask();
    mask->SetField(CutPlanePositionId);
    // Overhead lines are drawn from the element's own cut plane only.
    if (value == CutPlanePosition::Story && elemDisplayOption == DisplayOptions::ProjectedWithOverhead) {
        elemDisplayOption = DisplayOptions::Projected;
        mask->SetField(DisplayOption);
    }
    NotifyObservers(*mask);
}

// The text is changed in place by the shared helper, and the change is announced without comparing
// old and new text.
void Self::IncrementInfoNum() {
    EDB::DefaultElem::IncrementInfoNum(infoString);
    NotifyField(InfoString);
}

// Copies the masked fields into the owned object and never swaps the object, because this class is
// attached to it as an observer. Without owned settings the call has no effect.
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
    // Runs the change with a temporary observer attached and then writes just the announced fields
    // into the parts. If a change turns on only the use of system attributes, only what was
    // announced for that is transferred. A change that announces nothing gives an empty mask and
    // writes nothing.
    OverrideChanges changes;
    Attach(changes);
    change(overrideParameters);
    TransferOverrideParametersToSymbDefaults(changes.GetFields());
    // The observer lives on this stack frame, so it must be detached before the function returns.
    Detach(changes);
}

// An empty mask ends here, which spares all three parts a pointless rewrite of their parameters.
void Self::TransferOverrideParametersToSymbDefaults(const OverrideMask& mask) {
    if (!HasOwnedDefaults() || mask.IsEmpty()) {
        return;
    }
    TransferOverrides(overrideParameters, mask, segmentDefault->GetRigidSegmentDefault());
    TransferOverrides(overrideParameters, mask, nodeDefault->GetBendDefault());
    TransferOverrides(overrideParameters, mask, nodeDefault->GetTransitionDefault());
}

// Copies the flagged dimensions one way, from the segment to the bend and transition. The derived
// data of both fittings is updated once at the end, after all flagged values are in.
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

// The argument is not needed: the new width is read from the owned segment settings. The flags
// (true, false, false) leave the fittings' height and shape alone.
void Self::CrossSectionWidthChanged(const RoutingSegmentDefault& /*settings*/) {
    PropagateCrossSection(true, false, false);
}

void Self::CrossSectionHeightChanged(const RoutingSegmentDefault& /*settings*/) {
    PropagateCrossSection(false, true, false);
}

void Self::CrossSectionShapeChanged(const RoutingSegmentDefault& /*settings*/) {
    PropagateCrossSection(false, false, true);
}

// A different library part brings its own parameters, so the complete override set is written
// again, not just recently changed fields.
void Self::MainSymbLibPartIdChanged(const MEPElementDefault& settings) {
    if (!HasOwnedDefaults()) {
        return;
    }
    const NotificationGuard guard(*this);
    RigidSegmentDefault& rigid = segmentDefault->GetRigidSegmentDefault();
    BendDefault& bend = nodeDefault->GetBendDefault();
    TransitionDefault& transition = nodeDefault->GetTransitionDefault();
    // The sender is recognised by address, not by equal content. The rigid segment needs only the
    // overrides; the cross section is copied from the segment settings to the fittings, never to
    // it.
    if (&settings == &rigid) {
        TransferOverrides(overrideParameters, OverrideMask::Full(), rigid);
        return;
    }
    // A generic lambda, because the bend and transition settings are different types that offer
    // the same calls. The derived data is updated last, so that it is worked out from the new
    // overrides and dimensions.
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
    // The result refers into the given mask: setting a field through it changes the caller's mask,
    // and it must not outlive that mask. The node and override variants work the same way.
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

// The field goes into the nested segment mask, not the top level, so it should be a field of the
// segment settings rather than one of this class.
void Self::SetRoutingSegmentDefaultField(XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    GetRoutingSegmentDefaultFieldMask(mask).SetField(field);
}

void Self::SetRoutingNodeDefaultField(XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    GetRoutingNodeDefaultFieldMask(mask).SetField(field);
}

// Clears one field in the nested mask; the other segment fields and the fields of this class keep
// their state.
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

// Despite its name this gives an empty mask, which the setters fill with what they changed. The
// full set comes from GetFullFieldMask.
QZ::Ref<XQUtil::FieldMask, QZ::Counter> Self::GetFieldMask() const {
    return RoutingDefaults::EmptyMask(&classInfo);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> Self::GetFullFieldMask() const {
    return RoutingDefaults::FullMask(&classInfo);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> Self::GetComparisonMask() const {
    return GetFullFieldMask();
}

// Starts from the comparison mask and takes out the fields listed below. The mask works by
// exclusion: a new field of this class takes part in a reset unless it is added to the list. The
// nested masks are not touched here.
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
    // Segment first, then node. The const variant must visit the same objects, since attribute
    // renumbering uses this one and the collecting of used attributes uses the other.
    RoutingDefaults::ForEachOwned(function, segmentDefault.get(), nodeDefault.get());
}

void Self::EnumerateDirectSubDefaultsConst(
    const std::function<void(const EDB::DefaultElem&)>& function) const {
    RoutingDefaults::ForEachOwned(function, segmentDefault.get(), nodeDefault.get());
}

bool Self::GetSubDefaultFieldMaskId(const EDB::DefaultElem& subDefault, XQUtil::SubFieldMaskId& id) const {
    // Pairs each owned object with its nested mask id, so a change in a sub-setting can be placed
    // in the right part of this class's mask.
    return RoutingDefaults::FindSubMaskId(subDefault, id,
                                          {{segmentDefault.get(), &RoutingSegmentDefaultSubFieldMaskId},
                                           {nodeDefault.get(), &RoutingNodeDefaultSubFieldMaskId}});
}

// Both sub-settings have fixed ids, so there is no dynamic one to report and the id argument is
// left as it came.
bool Self::GetDynamicSubDefaultFieldMaskId(const EDB::DefaultElem& /*subDefault*/,
                                           XQUtil::SubFieldMaskId& /*id*/) const {
    return false;
}

// The base class is served first. An observer that does not implement the routing interface gets
// just that; the others also get one callback per changed field.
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
    // Callbacks run in the order of this table, not in the order of the changes. Override fields
    // have no row, as Attach registers observers directly with the override parameters' event
    // source.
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
        // With DisplayOption and ViewDepthLimitation both set, two callbacks follow, and each
        // already sees the final state of both values.
        if (changed->IsFieldSet(*field)) {
            (runObserver->*callback)(*this);
        }
    }
}

// Attributes

void Self::ReindAttr(const ADB::IAttributeNewIndexTable& table) {
    ModelElementDefault::ReindAttr(table);
    // Assigned directly, because the index is only renumbered and the system stays the same.
    // SetMEPSystemIndex would look the system up again, switch the override flags on and notify
    // observers.
    mepSystemIndex = EDB::UtilityFunctions::XchMEPSystemIndex(mepSystemIndex, table);
    overrideParameters.ReindAttr(table);
    overheadLines = EDB::UtilityFunctions::XchLtypIndex(overheadLines, table);
    EnumerateDirectSubDefaults([&](EDB::DefaultElem& settings) { settings.ReindAttr(table); });
}

void Self::CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const {
    ModelElementDefault::CollectUsedAttrs(collection);
    // Only valid indexes are reported. Without a system the index is ADB::InvalidAttributeIndex,
    // which names no attribute to be kept.
    if (mepSystemIndex.IsValid()) {
        collection.Add(XQAttr::idMEPSystem, mepSystemIndex);
    }
    if (overheadLines.IsValid()) {
        collection.Add(XQAttr::idLineType, overheadLines);
    }
    overrideParameters.CollectUsedAttrs(collection);
    // The owned settings add their own attributes to the same collection, so the result covers the
    // generated parts too.
    EnumerateDirectSubDefaultsConst(
        [&](const EDB::DefaultElem& settings) { settings.CollectUsedAttrs(collection); });
}

void Self::CollectUsedPens(ADB::IUsedPenCollection& collection) const {
    ModelElementDefault::CollectUsedPens(collection);
    overrideParameters.CollectUsedPens(collection);
    // The overhead pen is added whatever the display option is, so a pen that is not drawn at the
    // moment still counts as used.
    collection.Add(overheadLinePen);
    EnumerateDirectSubDefaultsConst(
        [&](const EDB::DefaultElem& settings) { settings.CollectUsedPens(collection); });
}

}  // namespace MEPElem
