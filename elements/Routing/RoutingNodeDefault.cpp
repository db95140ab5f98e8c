/*
 * Implements the stored, observable settings of a routing node: one placement value of its own
 * plus the bend and transition settings it owns. Field masks run through nearly everything. A mask
 * of this class has one field for the placement and one sub-mask for each owned object, and
 * copying, comparing and picking up hand each owned object its own sub-mask. Compound changes run
 * under a NotificationGuard. Both owned objects can be missing, so code that dereferences them
 * checks first. Read and Write must keep the same order of parts: base, bend, transition,
 * placement.
 */
#include "Routing/RoutingNodeDefault.hpp"

#include "Bend/Bend.hpp"
#include "Bend/BendDefault.hpp"
#include "Connector/ConnectorEnums.hpp"  // before the bend, whose header lacks it
#include "ElementDatabase/ElementParameterSets.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingElementDefaultHelpers.hpp"
#include "Routing/RoutingNode.hpp"
#include "Transition/Transition.hpp"
#include "Transition/TransitionDefault.hpp"

namespace MEPElem {

namespace {

using Self = RoutingNodeDefault;
using Placement = RouteGeneration::PreferredTransitionPlacement;

// Read and Write take or give content only when the frame's main version equals this one;
// otherwise they return NoError with the values untouched.
constexpr UInt8 CurrentMainVersion = 1;
// Main version 1, minor version 1. A value appended to the binary block needs a higher minor
// number and a check in Read like the one for the placement, or older blocks would be read past
// their last value.
constexpr QZ::ClassVersion CurrentVersion{CurrentMainVersion, 1};
/// Version 1.0 lacked the placement.
constexpr UInt8 PlacementSinceMinor = 1;
/// The first host release that knows these settings.
constexpr Int32 MinimumHostVersion = 26100;

// Shared by the four storing methods, which return only its code, BadParameter. They ask for it
// before touching an owned object, since each of them dereferences both.
QZ::ErrorStatus MissingOwnedSettings() {
    return {QZ::ErrorCode::BadParameter, "The node settings lack their bend or transition settings."};
}

}  // namespace

// The sub-mask ids and the field below are built from this object, so it must stay defined above
// them: within one source file, statics are initialised in the order of their definitions.
QZ::ClassInfo Self::classInfo = BuildRoutingDefaultClassInfo(
    "RoutingNodeDefault", QZ::Guid("{009F818E-9FD0-4A0E-BB89-13846120986C}"), CurrentVersion,
    XQUtil::ClassSinceVQ27, *XQElem::ModelElementDefault::GetClassInfoStatic(),
    XQUtil::FieldMaskProperty(&Self::FieldMaskFunction),
    EDB::XQElemAvailableFrom(MinimumHostVersion, "RoutingNodeDefaultMinVersion"));

// Ties a slot in this class's mask to the mask class of the bend settings. Bend fields are
// therefore set in the sub-mask found under this id, not in the node mask itself.
const XQUtil::SubFieldMaskId Self::BendDefaultSubFieldMaskId("{8EE99E0A-7F96-4096-B822-65E02D0D0918}",
                                                             Self::classInfo,
                                                             *BendDefault::GetClassInfoStatic());
// The same slot for the transition settings. It is separate from the bend slot, so a field can be
// masked for one owned object without touching the other.
const XQUtil::SubFieldMaskId Self::TransitionDefaultSubFieldMaskId("{1A433AF9-E9C1-44D8-AEC7-3F7DA1CF74AA}",
                                                                   Self::classInfo,
                                                                   *TransitionDefault::GetClassInfoStatic());
// The one field that belongs directly to this class. SetPreferredTransitionPlacement reports it,
// and Notify turns it into the observer's own callback.
const XQUtil::Field Self::PreferredTransitionPlacementField("{C2C7D5C9-99AB-4BC1-98AA-8D3F06A94FC0}",
                                                            Self::classInfo,
                                                            EDB::GeometryAndPositioning.GetFieldGroup());

QZ::Owner<XQUtil::FieldMask> Self::FieldMaskFunction(const XQUtil::FieldMask* source) {
    return XQUtil::MakeFieldMask<Self>(source);
}

// Life cycle

Self::RoutingNodeDefault(const QZ::ClassInfo& ownClass, QZ::Owner<BendDefault> bend,
                         QZ::Owner<TransitionDefault> transition)
    : ModelElementDefault(ownClass), bendDefault(std::move(bend)), transitionDefault(std::move(transition)) {
    // The qualified name makes plain that this class's Init runs. A derived part does not exist
    // yet during this constructor, so an Init overridden there has to be called by the derived
    // constructor itself.
    RoutingNodeDefault::Init();
    // Done after Init, so the owned settings get their first values before this object starts to
    // observe them.
    AttachToDirectSubDefaults();
}

// A deep copy: each owned object is cloned, so later changes to one node's settings do not reach
// the other's. The observers of the source are not taken over here; the copy attaches itself to
// its own clones.
Self::RoutingNodeDefault(const RoutingNodeDefault& other) : ModelElementDefault(other) {
    if (!other.HasOwnedDefaults()) {
        return;
    }
    bendDefault = RoutingDefaults::CloneOwned(*other.bendDefault);
    transitionDefault = RoutingDefaults::CloneOwned(*other.transitionDefault);
    preferredTransitionPlacement = other.preferredTransitionPlacement;
    AttachToDirectSubDefaults();
}

// Values are assigned into the existing owned objects instead of replacing them, so references
// from GetBendDefault and GetTransitionDefault and the attachment to both objects stay valid.
Self& Self::operator=(const RoutingNodeDefault& other) {
    // Without this return, assigning settings to themselves would still end in NotifyAll and
    // report a change that did not happen.
    if (this == &other) {
        return *this;
    }
    // Opened before the first change and held past NotifyAll, so the steps between are gathered
    // instead of being reported one by one.
    const NotificationGuard guard(*this);
    ModelElementDefault::operator=(other);
    // Both sides need both objects. If either side lacks one, the owned values stay as they are,
    // and the base values and the placement are still taken.
    if (HasOwnedDefaults() && other.HasOwnedDefaults()) {
        RoutingDefaults::AssignValues(*bendDefault, *other.bendDefault);
        RoutingDefaults::AssignValues(*transitionDefault, *other.transitionDefault);
    }
    preferredTransitionPlacement = other.preferredTransitionPlacement;
    NotifyAll();
    return *this;
}

// Defined here because the header only forward-declares the bend and transition settings, and
// deleting them needs their full types. They are released in the reverse order of their
// construction, before the base class is destroyed.
Self::~RoutingNodeDefault() {
    transitionDefault.reset();
    bendDefault.reset();
}

// Resets the node's own placement and then whichever owned objects exist. The placement is
// assigned directly, so no field notification is sent for it from here.
void Self::Init() {
    preferredTransitionPlacement = Placement::Narrower;
    if (bendDefault != nullptr) {
        bendDefault->Init();
    }
    if (transitionDefault != nullptr) {
        transitionDefault->Init();
    }
}

// Values

void Self::SetPreferredTransitionPlacement(Placement placement) {
    // Setting the value already held is silent. With Narrower stored, for example, setting
    // Narrower again notifies nobody.
    if (placement != preferredTransitionPlacement) {
        preferredTransitionPlacement = placement;
        NotifyField(PreferredTransitionPlacementField);
    }
}

// Copies into the owned object, so its address and its observers stay the same. Fields outside the
// mask keep their values, and without bend settings the call does nothing.
void Self::SetBendDefault(const BendDefault& settings, const XQUtil::FieldMask& mask) {
    if (bendDefault != nullptr) {
        bendDefault->Copy(settings, mask);
    }
}

void Self::SetTransitionDefault(const TransitionDefault& settings, const XQUtil::FieldMask& mask) {
    if (transitionDefault != nullptr) {
        transitionDefault->Copy(settings, mask);
    }
}

// Each owned object is checked on its own, so a missing bend does not keep the layer from the
// transition settings. The node keeps no layer value here.
void Self::SetLayer(QZ::Friend<RoutingElementDefault> /*token*/, const ADB::AttributeIndex& layer) {
    if (bendDefault != nullptr) {
        bendDefault->SetLayer(layer);
    }
    if (transitionDefault != nullptr) {
        transitionDefault->SetLayer(layer);
    }
}

// Masks

XQUtil::FieldMask& Self::GetBendDefaultFieldMask(XQUtil::FieldMaskT<Self>& mask) {
    return mask.GetSubMask(BendDefaultSubFieldMaskId);
}

const XQUtil::FieldMask& Self::GetBendDefaultFieldMask(const XQUtil::FieldMaskT<Self>& mask) {
    return mask.GetSubMask(BendDefaultSubFieldMaskId);
}

XQUtil::FieldMask& Self::GetTransitionDefaultFieldMask(XQUtil::FieldMaskT<Self>& mask) {
    return mask.GetSubMask(TransitionDefaultSubFieldMaskId);
}

const XQUtil::FieldMask& Self::GetTransitionDefaultFieldMask(const XQUtil::FieldMaskT<Self>& mask) {
    return mask.GetSubMask(TransitionDefaultSubFieldMaskId);
}

// The field must be one of the bend settings' fields. It lands in the bend sub-mask, so asking the
// node mask itself for it would not find it.
void Self::SetBendDefaultField(XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    GetBendDefaultFieldMask(mask).SetField(field);
}

void Self::SetTransitionDefaultField(XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    GetTransitionDefaultFieldMask(mask).SetField(field);
}

void Self::ClearBendDefaultField(XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    GetBendDefaultFieldMask(mask).ClearField(field);
}

void Self::ClearTransitionDefaultField(XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    GetTransitionDefaultFieldMask(mask).ClearField(field);
}

// Clears the whole bend sub-mask at once; the placement field and the transition sub-mask are not
// addressed.
void Self::ClearBendDefaultFields(XQUtil::FieldMaskT<Self>& mask) {
    mask.ClearSubMask(BendDefaultSubFieldMaskId);
}

void Self::ClearTransitionDefaultFields(XQUtil::FieldMaskT<Self>& mask) {
    mask.ClearSubMask(TransitionDefaultSubFieldMaskId);
}

bool Self::IsBendDefaultFieldSet(const XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    return GetBendDefaultFieldMask(mask).IsFieldSet(field);
}

bool Self::IsTransitionDefaultFieldSet(const XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    return GetTransitionDefaultFieldMask(mask).IsFieldSet(field);
}

// Gives an empty mask of this class as a starting point for callers that set single fields, in
// contrast to GetFullFieldMask.
QZ::Ref<XQUtil::FieldMask, QZ::Counter> Self::GetFieldMask() const {
    return RoutingDefaults::EmptyMask(&classInfo);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> Self::GetFullFieldMask() const {
    return RoutingDefaults::FullMask(&classInfo);
}

// Virtual, so a derived class can leave fields out of the comparison. GetResetMask calls it and
// follows such a change by itself.
QZ::Ref<XQUtil::FieldMask, QZ::Counter> Self::GetComparisonMask() const {
    return GetFullFieldMask();
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> Self::GetResetMask() const {
    return GetComparisonMask();
}

// Sub-defaults

void Self::EnumerateDirectSubDefaults(const std::function<void(EDB::DefaultElem&)>& function) {
    // The bend comes before the transition. ReindAttr and the two collecting methods reach the
    // owned settings through this pair of enumerators, so an owned object added later must be
    // listed in both.
    RoutingDefaults::ForEachOwned(function, bendDefault.get(), transitionDefault.get());
}

void Self::EnumerateDirectSubDefaultsConst(
    const std::function<void(const EDB::DefaultElem&)>& function) const {
    RoutingDefaults::ForEachOwned(function, bendDefault.get(), transitionDefault.get());
}

// Matches the given object against the owned ones and yields the id of its sub-mask. An owned
// object added later needs an entry here as well as in the enumerators.
bool Self::GetSubDefaultFieldMaskId(const EDB::DefaultElem& subDefault, XQUtil::SubFieldMaskId& id) const {
    return RoutingDefaults::FindSubMaskId(subDefault, id,
                                          {{bendDefault.get(), &BendDefaultSubFieldMaskId},
                                           {transitionDefault.get(), &TransitionDefaultSubFieldMaskId}});
}

bool Self::GetDynamicSubDefaultFieldMaskId(const EDB::DefaultElem& /*subDefault*/,
                                           XQUtil::SubFieldMaskId& /*id*/) const {
    // Both owned objects are fixed members with static ids, so there is no dynamic one to find;
    // the id is left untouched.
    return false;
}

void Self::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                  const XQUtil::FieldMask* further) {
    // The changed mask is dereferenced below, so a call without it ends here, before the base
    // class is asked.
    if (observer == nullptr || changed == nullptr) {
        return;
    }
    ModelElementDefault::Notify(observer, changed, further);
    // Observers may attach through the base interface and know nothing of nodes. For them the cast
    // gives null and only the base notification is delivered.
    auto* nodeObserver = dynamic_cast<IRoutingNodeDefaultObserver*>(observer);
    if (nodeObserver != nullptr && changed->IsFieldSet(PreferredTransitionPlacementField)) {
        nodeObserver->PreferredTransitionPlacementChanged(*this);
    }
}

// Comparing, copying and picking up

EDB::DefaultElem::CompareResult Self::CompareInternal(const EDB::DefaultElem& other,
                                                      const XQUtil::FieldMask& mask,
                                                      XQUtil::FieldMask* differences) const {
    const auto* theirs = dynamic_cast<const RoutingNodeDefault*>(&other);
    if (theirs == nullptr) {
        return Equal;
    }
    RoutingDefaults::Comparison comparison(differences);
    // If either side lacks an owned object, both owned comparisons are skipped and the result
    // rests on the placement and the base values.
    const bool ownedComparable = HasOwnedDefaults() && theirs->HasOwnedDefaults();
    // The steps are chained with &&, so the first one that yields false ends the chain. The result
    // is then Different, and the base class is not compared at all.
    const bool compared =
        (!ownedComparable ||
         (comparison.Owned(*bendDefault, *theirs->bendDefault, mask, BendDefaultSubFieldMaskId) &&
          comparison.Owned(*transitionDefault, *theirs->transitionDefault, mask,
                           TransitionDefaultSubFieldMaskId))) &&
        comparison.Field(mask, PreferredTransitionPlacementField,
                         preferredTransitionPlacement != theirs->preferredTransitionPlacement);
    if (!compared) {
        return Different;
    }
    return comparison.Finish(ModelElementDefault::CompareInternal(other, mask, differences));
}

void Self::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    const auto* from = dynamic_cast<const RoutingNodeDefault*>(&source);
    // Copying from itself would change nothing, and settings of another class have no node values
    // to give.
    if (from == nullptr || from == this) {
        return;
    }
    if (HasOwnedDefaults() && from->HasOwnedDefaults()) {
        // The mask of the owned object decides whether it is touched: with an empty sub-mask its
        // Copy is not called at all. A mask holding only the placement thus leaves bend and
        // transition alone.
        if (const XQUtil::FieldMask& bendMask = mask.GetSubMask(BendDefaultSubFieldMaskId);
            !bendMask.IsEmpty()) {
            bendDefault->Copy(*from->bendDefault, bendMask);
        }
        if (const XQUtil::FieldMask& transitionMask = mask.GetSubMask(TransitionDefaultSubFieldMaskId);
            !transitionMask.IsEmpty()) {
            transitionDefault->Copy(*from->transitionDefault, transitionMask);
        }
    }
    if (mask.IsFieldSet(PreferredTransitionPlacementField)) {
        preferredTransitionPlacement = from->preferredTransitionPlacement;
    }
    ModelElementDefault::CopyInternal(source, mask);
}

// Reads values back from a placed node. The base values come first, then the bend, the transition
// and the placement, each limited by its part of the mask.
void Self::PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                  const XQUtil::FieldMask& mask) {
    const ODB::ConstRef<RoutingNode> node = AsRoutingNodeRef(element);
    if (node.IsNull()) {
        return;
    }
    const NotificationGuard guard(*this);
    ModelElementDefault::PickupDefaultsInternal(element, mask);
    if (bendDefault != nullptr) {
        const ODB::ConstRefList<Bend> bends = RoutingNode::GetBends(node);
        // A node with bends gives its first one. A node with none, such as a straight connection,
        // falls back to the generator bend; if that is null too, the bend settings stay as they
        // are.
        const ODB::ConstRef<Bend> bend = bends.empty() ? RoutingNode::GetBendGenerator(node) : bends.front();
        if (!bend.IsNull()) {
            bendDefault->PickupDefaults(bend, mask.GetSubMask(BendDefaultSubFieldMaskId));
        }
    }
    if (transitionDefault != nullptr) {
        const ODB::ConstRefList<Transition> transitions = RoutingNode::GetTransitions(node);
        const ODB::ConstRef<Transition> transition =
            transitions.empty() ? RoutingNode::GetTransitionGenerator(node) : transitions.front();
        if (!transition.IsNull()) {
            transitionDefault->PickupDefaults(transition, mask.GetSubMask(TransitionDefaultSubFieldMaskId));
        }
    }
    if (mask.IsFieldSet(PreferredTransitionPlacementField)) {
        preferredTransitionPlacement = node->GetPreferredTransitionPlacement();
    }
    // Reports the whole requested mask, not only the fields whose values really differ. It runs
    // while the guard is still open.
    NotifyObservers(mask);
}

// Attributes

void Self::ReindAttr(const ADB::IAttributeNewIndexTable& table) {
    ModelElementDefault::ReindAttr(table);
    EnumerateDirectSubDefaults([&](EDB::DefaultElem& settings) { settings.ReindAttr(table); });
}

void Self::CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const {
    ModelElementDefault::CollectUsedAttrs(collection);
    EnumerateDirectSubDefaultsConst(
        [&](const EDB::DefaultElem& settings) { settings.CollectUsedAttrs(collection); });
}

void Self::CollectUsedPens(ADB::IUsedPenCollection& collection) const {
    ModelElementDefault::CollectUsedPens(collection);
    EnumerateDirectSubDefaultsConst(
        [&](const EDB::DefaultElem& settings) { settings.CollectUsedPens(collection); });
}

// Stored forms

QZ::ErrorCode Self::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    // Comes before the check for owned settings, so a block of another main version gives NoError
    // even when they are missing.
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::NoError;  // a form of another release: nothing of it is taken
    }
    if (!HasOwnedDefaults()) {
        return MissingOwnedSettings().GetCode();
    }
    const NotificationGuard guard(*this);
    // For a 1.0 block, 0 >= 1 is false, and the placement keeps the value it had before the call.
    // For 1.1 the comparison holds and an Int16 is read.
    const bool hasPlacement = frame.GetVersion().minor >= PlacementSinceMinor;
    return QZ::FirstError([&] { return ModelElementDefault::Read(ic); },
                          [&] { return bendDefault->Read(ic); }, [&] { return transitionDefault->Read(ic); },
                          [&] {
                              if (!hasPlacement) {
                                  return QZ::NoError;
                              }
                              // Read into a local first, so a failed read leaves the placement
                              // unchanged. The width must match the Int16 in Write.
                              Int16 stored = 0;
                              if (QZ::Failed(ic.Read(stored))) {
                                  return ic.GetStatus();
                              }
                              preferredTransitionPlacement = static_cast<Placement>(stored);
                              return QZ::NoError;
                          },
                          [&] { return ic.GetStatus(); });
}

QZ::ErrorCode Self::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::NoError;
    }
    if (!HasOwnedDefaults()) {
        return MissingOwnedSettings().GetCode();
    }
    // The steps are lambdas so that none runs while the arguments are being built; FirstError
    // calls them in this order, which Read depends on.
    return QZ::FirstError([&] { return ModelElementDefault::Write(oc); },
                          [&] { return bendDefault->Write(oc); },
                          [&] { return transitionDefault->Write(oc); },
                          [&] { return oc.Write(static_cast<Int16>(preferredTransitionPlacement)); },
                          [&] { return oc.GetStatus(); });
}

QZ::ErrorCode Self::WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name, Int32 flags) const {
    // Checked before the tag is opened, so a refused call leaves nothing in the XML output.
    if (!HasOwnedDefaults()) {
        return MissingOwnedSettings().GetCode();
    }
    const QZ::XMLTag tag(ox, "RoutingNodeDefault");
    return QZ::FirstError([&] { return tag.GetStatus(); }, [&] { return ox.WriteVersion(CurrentVersion); },
                          [&] { return ModelElementDefault::WriteXML(ox, name, flags); },
                          [&] { return bendDefault->WriteXML(ox, name, flags); },
                          [&] { return transitionDefault->WriteXML(ox, name, flags); },
                          [&] {
                              return ox.WriteXML("PreferredTransitionPlacement",
                                                 static_cast<Int8>(preferredTransitionPlacement));
                          });
}

QZ::ErrorCode Self::ReadXML(QZ::XMLIChannel& ix) {
    if (!HasOwnedDefaults()) {
        return MissingOwnedSettings().GetCode();
    }
    const QZ::XMLITag tag(ix, "RoutingNodeDefault");
    if (QZ::Failed(tag.GetStatus())) {
        return tag.GetStatus();
    }
    const NotificationGuard guard(*this);
    // Holds the value until its own read step has succeeded; only the last step moves it into the
    // member. XML uses Int8 here and in WriteXML, while the binary form uses Int16.
    Int8 placement = 0;
    return QZ::FirstError([&] { return ModelElementDefault::ReadXML(ix); },
                          [&] { return bendDefault->ReadXML(ix); },
                          [&] { return transitionDefault->ReadXML(ix); },
                          [&] { return ix.ReadXML("PreferredTransitionPlacement", placement); },
                          [&] {
                              preferredTransitionPlacement = static_cast<Placement>(placement);
                              return QZ::NoError;
                          });
}

// Guard

RoutingNodeDefaultNotificationGuard::RoutingNodeDefaultNotificationGuard(RoutingNodeDefault& settings,
                                                                         bool active) {
    if (!active) {
        return;
    }
    guards.push_back(std::make_unique<EDB::DefaultElem::NotificationGuard>(settings));
    // The getters below dereference the owned pointers, so settings without them get only the
    // guard on the node itself.
    if (!settings.HasOwnedDefaults()) {
        return;
    }
    BendDefault& bend = settings.GetBendDefault();
    TransitionDefault& transition = settings.GetTransitionDefault();
    // With all parts present this makes five guards: node, bend, bend's main symbol, transition,
    // transition's main symbol. Each owner is guarded before its parts.
    for (EDB::DefaultElem* guarded : std::initializer_list<EDB::DefaultElem*>{
             &bend, &bend.GetMainSymbDefault(), &transition, &transition.GetMainSymbDefault()}) {
        guards.push_back(std::make_unique<EDB::DefaultElem::NotificationGuard>(*guarded));
    }
}

RoutingNodeDefaultNotificationGuard::~RoutingNodeDefaultNotificationGuard() {
    // The explicit loop fixes the order: the transition's main symbol is released first and the
    // node last. What the parts report on release therefore reaches a node that is still held
    // back.
    while (!guards.empty()) {
        guards.pop_back();  // the last opened closes first
    }
}

}  // namespace MEPElem
