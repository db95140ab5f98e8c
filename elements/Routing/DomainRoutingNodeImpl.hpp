/*
 * Builds routing nodes that carry a generator bend and a generator transition, and implements the
 * tool settings that own the matching bend and transition settings. Creation checks the owner,
 * makes the node and its generators, copies placement from the owner, fills in the settings, and
 * links the node only at the end, so until then a failure is undone by deleting one element.
 * Settings store and restore themselves by delegating to nested states, one for the bend and one
 * for the transition. The helpers in DomainRoutingSteps also serve the segment templates, so a
 * change to them affects both kinds of element.
 */
#pragma once

// The member bodies of the node templates; included only by the sources that instantiate them.

#include "Bend/Bend.hpp"
#include "Bend/BendConstructionParameters.hpp"
#include "Bend/BendDefault.hpp"
#include "ElementDatabase/IElemDatabase.hpp"
#include "ElementSets/ElemSet.hpp"
#include "Kernel/FeedbackMode.hpp"
#include "ModelElements/AddOnData.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/DomainRoutingNode.hpp"
#include "Routing/DomainRoutingObjectState.hpp"
#include "Routing/RoutingElement.hpp"
#include "Transition/Transition.hpp"
#include "Transition/TransitionConstructionParameters.hpp"
#include "Transition/TransitionDefault.hpp"

namespace MEPElem::DomainRoutingSteps {

/// Whether a sub-element may be made under the owner: it exists and lies in no reference element cache.
inline bool CanOwnSubElements(const ODB::Ref<RoutingElement>& owner) {
    // The null test must come first, because the element set is looked up through the owner.
    return !owner.IsNull() && !IsReferenceElemCache(XQES::ElemSet::GetConnectedElemSet(owner));
}

/// Gives a new sub-element the requested id in its owner's id space, unless the id is null.
inline void SetRequestedId(const RoutingElement& owner, ODB::Object& subElement, const ODB::Id& id) {
    // An owner without an id space is no error: the requested id is then dropped and creation goes
    // on.
    if (!id.IsNull() && owner.GetIdSpace() != nullptr) {
        owner.GetIdSpace()->SetId(subElement, id);
    }
}

/// Links a filled sub-element into its owner by the role and hands it to the owner's database, if any.
inline void Attach(const ODB::Ref<RoutingElement>& owner, const XQElem::SubElementRole& role,
                   const ODB::Ref<EDB::GeneralElem>& subElement) {
    // The role link is made whether or not there is a database; an owner outside any database
    // simply gets a sub-element that is in none either.
    role.Connect(owner, subElement);
    if (EDB::IElemDatabase* database = owner->GetDatabase(); database != nullptr) {
        database->AddElem(subElement, nullptr, nullptr);
    }
}

/// Whether settings picked up from the part differ from those picked up from its run's template, under the
/// settings' comparison mask; each pickup is announced to nobody.
template <class Settings, class Guard>
bool DiffersFromTemplate(const ODB::ConstRef<EDB::GeneralElem>& part,
                         const ODB::ConstRef<EDB::GeneralElem>& templatePart) {
    // Both pickups use the full mask, so the two settings objects are filled alike and only the
    // comparison mask decides which fields count.
    Settings templateSettings;
    {
        // The guard lives in its own block so that it covers the pickup alone and is gone before
        // the comparison.
        const Guard guard(templateSettings);
        templateSettings.PickupDefaults(templatePart, *templateSettings.GetFullFieldMask());
    }
    Settings ownSettings;
    {
        const Guard guard(ownSettings);
        ownSettings.PickupDefaults(part, *ownSettings.GetFullFieldMask());
    }
    // Any other result of the comparison counts as not different, so it leaves the part
    // uncustomised.
    return templateSettings.Compare(ownSettings, *ownSettings.GetComparisonMask()) ==
           EDB::DefaultElem::Different;
}

/// The masks of a class of settings: every field, or none.
inline QZ::Ref<XQUtil::FieldMask, QZ::Counter> FullMaskOf(const QZ::ClassInfo& settingsClass) {
    return XQUtil::CreateFieldMask(&settingsClass, &XQUtil::FieldMask::FullOf(&settingsClass));
}
inline QZ::Ref<XQUtil::FieldMask, QZ::Counter> EmptyMaskOf(const QZ::ClassInfo& settingsClass) {
    return XQUtil::CreateFieldMask(&settingsClass);
}

}  // namespace MEPElem::DomainRoutingSteps

namespace MEPElem {

template <class Self, class BendT, class TransitionT, class Settings>
DomainRoutingNode<Self, BendT, TransitionT, Settings>::DomainRoutingNode()
    : RoutingNode(&Self::dynamicClass) {}

template <class Self, class BendT, class TransitionT, class Settings>
DomainRoutingNode<Self, BendT, TransitionT, Settings>::DomainRoutingNode(const DomainRoutingNode& other)
    : RoutingNode(other) {}

template <class Self, class BendT, class TransitionT, class Settings>
DomainRoutingNode<Self, BendT, TransitionT, Settings>::~DomainRoutingNode() = default;

// Makes a node under the owner and returns it linked, or returns null with the partly built node
// deleted. The steps before the link work on a node that the owner does not know yet, which is why
// each failure path needs only one Delete.
template <class Self, class BendT, class TransitionT, class Settings>
ODB::Ref<RoutingNode> DomainRoutingNode<Self, BendT, TransitionT, Settings>::CreateSubElement(
    const ODB::Ref<RoutingElement>& owner, const XQElem::SubElementRole& role,
    const RoutingNodeDefault& defaults, const ODB::Id& id) {
    if (!DomainRoutingSteps::CanOwnSubElements(owner)) {
        return nullptr;
    }
    const ODB::Ref<Self> node = ODB::New<Self>();
    DomainRoutingSteps::SetRequestedId(*owner, *node, id);
    // While feedback is active the node gets no generators, so code that runs on such a node must
    // not count on finding them.
    if (!MEPUtils::IsFeedbackModeActive()) {
        using BendSettings = typename Settings::BendSettingsType;
        using TransitionSettings = typename Settings::TransitionSettingsType;
        // The casts are to references, so settings of another domain's class raise std::bad_cast
        // instead of giving a null pointer.
        const auto& bendSettings = dynamic_cast<const BendSettings&>(defaults.GetBendDefault());
        const auto& transitionSettings =
            dynamic_cast<const TransitionSettings&>(defaults.GetTransitionDefault());
        // The bend comes first and the test short-circuits: if the bend fails, no transition is
        // attempted, and if the transition fails, the bend already exists and has to go with the
        // node.
        if (BendT::CreateGeneratorSubElement(node, BendConstructionParameters(), bendSettings, ODB::NullId)
                .IsNull() ||
            TransitionT::CreateGeneratorSubElement(node, TransitionConstructionParameters(),
                                                   transitionSettings, ODB::NullId)
                .IsNull()) {
            node->Delete();  // with the generator that was made
            return nullptr;
        }
    }
    // Story and draw index are taken from the owner before the settings are filled in, so the fill
    // works on a node that is already placed.
    node->SetFloorNumber(owner->GetFloorNumberInConnectedFloorStructure());
    node->SetDrawIndex(owner->GetDrawIndex());
    // A result of zero means success; any other value abandons the node.
    if (node->FillWithDefaults(defaults, XQUtil::FieldMaskT<RoutingNodeDefault>::Full()) != 0) {
        node->Delete();
        return nullptr;
    }
    // Linking is the last step, so neither the owner nor its database receives a node that could
    // still fail.
    DomainRoutingSteps::Attach(owner, role, node);
    return node;
}

// Compares the node's settings with those of the template node of its run. The template itself
// answers false at once, as it would only be compared with itself.
template <class Self, class BendT, class TransitionT, class Settings>
bool DomainRoutingNode<Self, BendT, TransitionT, Settings>::IsCustomSubElement() const {
    if (IsDefaultSubElement()) {
        return false;
    }
    const ODB::ConstRef<RoutingNode> self(this);
    return DomainRoutingSteps::DiffersFromTemplate<Settings, RoutingNodeDefaultNotificationGuard>(
        self, RoutingElement::GetDefaultRoutingNode(RoutingElement::GetOwnerRoutingElement(self)));
}

// Derives a bend with this node as its owner; the null id means that no particular id is
// requested.
template <class Self, class BendT, class TransitionT, class Settings>
ODB::Ref<Bend> DomainRoutingNode<Self, BendT, TransitionT, Settings>::CreateBend(
    const BendConstructionParameters& parameters) {
    return BendT::CreateDerivedSubElement(ODB::Ref<RoutingNode>(this), parameters, ODB::NullId);
}

// Makes a generator bend from the settings of the node's default bend, picked up in full. The
// result may be null, and the caller has to check for that.
template <class Self, class BendT, class TransitionT, class Settings>
ODB::Ref<Bend> DomainRoutingNode<Self, BendT, TransitionT, Settings>::CreateBendGenerator() {
    typename Settings::BendSettingsType settings;
    settings.PickupDefaults(GetDefaultBend(ODB::ConstRef<RoutingNode>(this)), *settings.GetFullFieldMask());
    ODB::Ref<Bend> bend = BendT::CreateGeneratorSubElement(
        ODB::Ref<RoutingNode>(this), BendConstructionParameters(), settings, ODB::NullId);
    if (!bend.IsNull()) {
        // The new bend and its sub-elements start without add-on data; the call is reached only
        // when a bend was made.
        XQElem::AddOnData::ClearElemAndSubElemsAddOnData(bend);
    }
    return bend;
}

template <class Self, class BendT, class TransitionT, class Settings>
ODB::Ref<Transition> DomainRoutingNode<Self, BendT, TransitionT, Settings>::CreateTransition(
    const TransitionConstructionParameters& parameters) {
    return TransitionT::CreateDerivedSubElement(ODB::Ref<RoutingNode>(this), parameters, ODB::NullId);
}

// Works as CreateBendGenerator does, with the node's default transition as the source of the
// settings.
template <class Self, class BendT, class TransitionT, class Settings>
ODB::Ref<Transition> DomainRoutingNode<Self, BendT, TransitionT, Settings>::CreateTransitionGenerator() {
    typename Settings::TransitionSettingsType settings;
    settings.PickupDefaults(GetDefaultTransition(ODB::ConstRef<RoutingNode>(this)),
                            *settings.GetFullFieldMask());
    ODB::Ref<Transition> transition = TransitionT::CreateGeneratorSubElement(
        ODB::Ref<RoutingNode>(this), TransitionConstructionParameters(), settings, ODB::NullId);
    if (!transition.IsNull()) {
        XQElem::AddOnData::ClearElemAndSubElemsAddOnData(transition);
    }
    return transition;
}

// Tool settings.

template <class Self, class BendSettings, class TransitionSettings, XQAttr::MEPDomain Domain>
DomainRoutingNodeDefault<Self, BendSettings, TransitionSettings, Domain>::DomainRoutingNodeDefault()
    : RoutingNodeDefault(Self::classInfo, std::make_unique<BendSettings>(),
                         std::make_unique<TransitionSettings>()) {}

template <class Self, class BendSettings, class TransitionSettings, XQAttr::MEPDomain Domain>
DomainRoutingNodeDefault<Self, BendSettings, TransitionSettings, Domain>::DomainRoutingNodeDefault(
    const DomainRoutingNodeDefault& other)
    : RoutingNodeDefault(other) {}

template <class Self, class BendSettings, class TransitionSettings, XQAttr::MEPDomain Domain>
DomainRoutingNodeDefault<Self, BendSettings, TransitionSettings, Domain>::~DomainRoutingNodeDefault() =
    default;

template <class Self, class BendSettings, class TransitionSettings, XQAttr::MEPDomain Domain>
QZ::Ref<XQUtil::FieldMask, QZ::Counter>
DomainRoutingNodeDefault<Self, BendSettings, TransitionSettings, Domain>::GetFullFieldMask() const {
    return DomainRoutingSteps::FullMaskOf(Self::classInfo);
}

// Starts with no field selected, unlike GetFullFieldMask, so a caller adds the fields it wants.
template <class Self, class BendSettings, class TransitionSettings, XQAttr::MEPDomain Domain>
QZ::Ref<XQUtil::FieldMask, QZ::Counter>
DomainRoutingNodeDefault<Self, BendSettings, TransitionSettings, Domain>::GetFieldMask() const {
    return DomainRoutingSteps::EmptyMaskOf(Self::classInfo);
}

// Every field takes part in comparisons, so a difference in any of them can make a node custom in
// IsCustomSubElement.
template <class Self, class BendSettings, class TransitionSettings, XQAttr::MEPDomain Domain>
QZ::Ref<XQUtil::FieldMask, QZ::Counter>
DomainRoutingNodeDefault<Self, BendSettings, TransitionSettings, Domain>::GetComparisonMask() const {
    return GetFullFieldMask();
}

template <class Self, class BendSettings, class TransitionSettings, XQAttr::MEPDomain Domain>
QZ::ErrorStatus DomainRoutingNodeDefault<Self, BendSettings, TransitionSettings, Domain>::Store(
    QZ::ObjectState& os) const {
    using namespace DomainRoutingObjectState;
    // The base writes into the same state first. It must not use the bend or transition key, since
    // StoreOwned reports a key that is already taken as an error.
    if (QZ::ErrorStatus status = RoutingNodeDefault::Store(os); !status.IsOk()) {
        return status;
    }
    return StoreOwned(os,
                      {{GetBendDefault(), BendDefaultKey}, {GetTransitionDefault(), TransitionDefaultKey}});
}

// Hands the nested states to the owned settings, bend before transition; an error from the bend
// ends the restore before the transition is touched. A state that holds just one of the two keys
// changes just that one.
template <class Self, class BendSettings, class TransitionSettings, XQAttr::MEPDomain Domain>
QZ::ErrorStatus DomainRoutingNodeDefault<Self, BendSettings, TransitionSettings, Domain>::RestoreValidated(
    const QZ::ObjectState& os) {
    using namespace DomainRoutingObjectState;
    if (QZ::ErrorStatus status = RestoreOwned(GetBendDefault(), os, BendDefaultKey); !status.IsOk()) {
        return status;
    }
    return RestoreOwned(GetTransitionDefault(), os, TransitionDefaultKey);
}

template <class Self, class BendSettings, class TransitionSettings, XQAttr::MEPDomain Domain>
void DomainRoutingNodeDefault<Self, BendSettings, TransitionSettings, Domain>::FillObjectStateSchema(
    QZ::ObjectState::Schema& schema) {
    using namespace DomainRoutingObjectState;
    // The assignment replaces whatever the schema held. Both keys are the ones that Store and
    // RestoreValidated use, and the three must stay in step. The nested schemas are looked up at
    // the time of this call.
    schema = QZ::ObjectState::Schema{
        OwnedSettingsField(BendDefaultKey, *BendSettings::GetClassInfoStatic(),
                           "Parameters to set on the bend default"),
        OwnedSettingsField(TransitionDefaultKey, *TransitionSettings::GetClassInfoStatic(),
                           "Parameters to set on the transition default"),
    };
}

}  // namespace MEPElem
