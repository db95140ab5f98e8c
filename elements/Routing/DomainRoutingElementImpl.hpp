/*
 * Builds a complete routing run from construction parameters and tool settings, makes the further
 * nodes and segments of that run, and reads, writes, stores and restores the settings themselves.
 * Control enters through the creator extension, which checks the classes of its two inputs and
 * passes them to the static Create of the element class. Create relies on template parts made
 * early: a template segment and a template node, from which the overloads without settings later
 * pick up their values. The tool settings supply those templates and keep one fixed order of
 * segment before node in their binary form.
 */
#pragma once

// The member bodies of the run templates; included only by the sources that instantiate them.

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementSets/ElemSet.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/Report.hpp"
#include "ModelElements/AddOnData.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "Routing/DomainRoutingElement.hpp"
#include "Routing/DomainRoutingObjectState.hpp"

namespace MEPElem {

/// The draw index of new runs.
inline constexpr Int16 RoutingElementDrawIndex = 8;

// Hands the persistent class of Self to the base, so the object carries the domain's class
// although the constructor is written only once here.
template <class Self, class Node, class Segment, class Settings, XQAttr::MEPDomain Domain,
          ConnectorShape... Shapes>
DomainRoutingElement<Self, Node, Segment, Settings, Domain, Shapes...>::DomainRoutingElement()
    : RoutingElement(&Self::dynamicClass) {}

// Only the base has something to copy, because this layer declares no data members.
template <class Self, class Node, class Segment, class Settings, XQAttr::MEPDomain Domain,
          ConnectorShape... Shapes>
DomainRoutingElement<Self, Node, Segment, Settings, Domain, Shapes...>::DomainRoutingElement(
    const DomainRoutingElement& other)
    : RoutingElement(other) {}

template <class Self, class Node, class Segment, class Settings, XQAttr::MEPDomain Domain,
          ConnectorShape... Shapes>
DomainRoutingElement<Self, Node, Segment, Settings, Domain, Shapes...>::~DomainRoutingElement() = default;

// A failure up to the filling step deletes the element before leaving, whether by a null result or
// by an exception. The order matters: story first, then templates, then values, then the chain,
// and the element set last.
template <class Self, class Node, class Segment, class Settings, XQAttr::MEPDomain Domain,
          ConnectorShape... Shapes>
ODB::Ref<Self> DomainRoutingElement<Self, Node, Segment, Settings, Domain, Shapes...>::Create(
    const RoutingElementConstructionParameters& parameters, const RoutingElementDefault& settings,
    const ODB::Ref<XQES::ElemSet>& elemSet, const ODB::Ref<EDB::FloorStructure>& floorStructure,
    const ODB::Id& id) {
    ODB::Ref<Self> element = ODB::New<Self>();
    // Without an element set, or with a set that has no id space, the requested id is ignored and
    // the run is still made.
    ODB::IdSpace* idSpace = elemSet.IsNull() ? nullptr : elemSet->GetIdSpace();
    if (!id.IsNull() && idSpace != nullptr && !idSpace->Contains(id)) {
        idSpace->SetId(*element, id);
    }

    // A null floor structure and a story number that the structure cannot resolve end in the same
    // null reference, so one test below covers both.
    const ODB::Ref<EDB::Floor> story = floorStructure.IsNull()
                                           ? ODB::Ref<EDB::Floor>()
                                           : floorStructure->GetFloorRefFromNumber(settings.GetHomeStory());
    if (story.IsNull()) {
        // The id space holds the element by its id: without this it would stay there, keep the requested
        // id taken and be saved with the project.
        element->Delete();
        return nullptr;
    }
    EDB::Floor::ConnectElementToHome(story, element);
    // The number is taken from the story that was found, so the element's floor number and its
    // home link name the same story.
    element->SetFloorNumber(story->GetNumber());

    // The level is the tool settings' level above the story, which a new run does not take over.
    XQUtil::FieldMaskT<RoutingElementDefault> mask = XQUtil::FieldMaskT<RoutingElementDefault>::Full();
    // Starting from the full mask and clearing one field means that a field added to the settings
    // later is taken over without a change here.
    mask.ClearField(RoutingElementDefault::Level);
    // Declared outside the try block because there are two ways to fail: a step that reports
    // failure leaves this false and gives a null reference, while an exception is passed on. The
    // steps are joined by &&, so when the template segment cannot be made, neither the template
    // node nor the filling is attempted. A result of 0 from FillWithDefaults counts as success.
    bool made = false;
    try {
        // Settings of another domain make the templates throw std::bad_cast, which the caller gets.
        made = !element->CreateDefaultRoutingSegment(settings).IsNull() &&
               !element->CreateDefaultRoutingNode(settings).IsNull() &&
               element->FillWithDefaults(settings, mask) == 0;
    } catch (...) {
        element->Delete();
        throw;
    }
    if (!made) {
        // Nothing of a failed run stays behind: not on its story, not its templates.
        element->Delete();
        return nullptr;
    }
    // Runs after the templates exist and the element is filled, since the overloads of
    // CreateRoutingSegment and CreateRoutingNode that take no settings read the templates.
    element->ApplyConstructionParameters(parameters, settings);
    element->SetDrawIndex(RoutingElementDrawIndex);
    // With a null set the finished run is returned to the caller without being added anywhere.
    if (!elemSet.IsNull()) {
        constexpr bool addToProject = true;
        constexpr bool atFront = false;
        elemSet->Add(element, addToProject, atFront);
    }
    return element;
}

template <class Self, class Node, class Segment, class Settings, XQAttr::MEPDomain Domain,
          ConnectorShape... Shapes>
const QZ::ClassInfo*
DomainRoutingElement<Self, Node, Segment, Settings, Domain, Shapes...>::GetBranchElemClassInfo() const {
    // The answer comes from a static function of Self, so it can also be had without a run at
    // hand.
    return Self::GetBranchElemClassInfoStatic();
}

template <class Self, class Node, class Segment, class Settings, XQAttr::MEPDomain Domain,
          ConnectorShape... Shapes>
QZ::HashSet<ConnectorShape>
DomainRoutingElement<Self, Node, Segment, Settings, Domain, Shapes...>::GetSupportedShapes() const {
    // Built from the template's shape list on the first call and kept for each instantiation. The
    // caller receives a copy and can change it without affecting later calls.
    static const QZ::HashSet<ConnectorShape> shapes{Shapes...};
    return shapes;
}

template <class Self, class Node, class Segment, class Settings, XQAttr::MEPDomain Domain,
          ConnectorShape... Shapes>
ODB::Ref<RoutingSegment>
DomainRoutingElement<Self, Node, Segment, Settings, Domain, Shapes...>::CreateRoutingSegment(
    const ODB::Ref<RoutingNode>& begin, const ODB::Ref<RoutingNode>& end) const {
    // Fresh settings of the domain's own segment class are filled from the template segment under
    // the full mask, so the new segment takes each masked value from the template and not from the
    // current tool settings. The other overload then checks the nodes and makes the links.
    typename Settings::SegmentDefault defaults;
    defaults.PickupDefaults(GetDefaultRoutingSegment(ThisRoutingElement()), *defaults.GetFullFieldMask());
    return CreateRoutingSegment(defaults, begin, end);
}

template <class Self, class Node, class Segment, class Settings, XQAttr::MEPDomain Domain,
          ConnectorShape... Shapes>
ODB::Ref<RoutingSegment>
DomainRoutingElement<Self, Node, Segment, Settings, Domain, Shapes...>::CreateRoutingSegment(
    const RoutingSegmentDefault& defaults, const ODB::Ref<RoutingNode>& begin,
    const ODB::Ref<RoutingNode>& end) const {
    // Tested before anything is made, so a refused pair of nodes leaves the run unchanged.
    if (!AreNodesValidForConnectToSegment(ThisRoutingElement(), begin, end)) {
        return nullptr;
    }
    // The run's own reference: a segment is a change of the run, though asked of a constant one.
    const ODB::Ref<RoutingElement> owner = ODB::ConstCast(ThisRoutingElement());
    ODB::Ref<RoutingSegment> segment =
        Segment::CreateSubElement(owner, RoutingSegmentRole(), defaults, ODB::NullId);
    // The nodes are linked only to a segment that exists; if none could be made, they keep their
    // present links and the caller gets the null reference.
    if (!segment.IsNull()) {
        ConnectNodesToSegment(segment, begin, end);
    }
    return segment;
}

template <class Self, class Node, class Segment, class Settings, XQAttr::MEPDomain Domain,
          ConnectorShape... Shapes>
ODB::Ref<RoutingNode>
DomainRoutingElement<Self, Node, Segment, Settings, Domain, Shapes...>::CreateRoutingNode() const {
    // Works like the segment overload: the template node's values go into local settings of the
    // domain's node class, which the other overload then uses.
    typename Settings::NodeDefault defaults;
    defaults.PickupDefaults(GetDefaultRoutingNode(ThisRoutingElement()), *defaults.GetFullFieldMask());
    return CreateRoutingNode(defaults);
}

template <class Self, class Node, class Segment, class Settings, XQAttr::MEPDomain Domain,
          ConnectorShape... Shapes>
ODB::Ref<RoutingNode>
DomainRoutingElement<Self, Node, Segment, Settings, Domain, Shapes...>::CreateRoutingNode(
    const RoutingNodeDefault& defaults) const {
    // The node is added to the run itself, so the constant reference is cast as it is for
    // segments. The null id means that no particular id is requested.
    const ODB::Ref<RoutingElement> owner = ODB::ConstCast(ThisRoutingElement());
    return Node::CreateSubElement(owner, RoutingNodeRole(), defaults, ODB::NullId);
}

template <class Self, class Node, class Segment, class Settings, XQAttr::MEPDomain Domain,
          ConnectorShape... Shapes>
QZ::Owner<RoutingElementDefault>
DomainRoutingElement<Self, Node, Segment, Settings, Domain, Shapes...>::CreateDefault() const {
    // These are newly constructed settings of the domain; no values of this run are put into them.
    return std::make_unique<Settings>();
}

template <class Self, class Node, class Segment, class Settings, XQAttr::MEPDomain Domain,
          ConnectorShape... Shapes>
ODB::Ref<RoutingSegment>
DomainRoutingElement<Self, Node, Segment, Settings, Domain, Shapes...>::CreateDefaultRoutingSegment(
    const RoutingElementDefault& settings) {
    const ODB::Ref<RoutingElement> element = ThisRoutingElement();
    // A run keeps one template segment: a second call returns the first one and ignores the
    // settings passed in.
    if (ODB::Ref<RoutingSegment> existing = GetDefaultRoutingSegment(element); !existing.IsNull()) {
        return existing;
    }
    ODB::Ref<RoutingSegment> segment = Segment::CreateSubElement(
        element, DefaultRoutingSegmentRole(), settings.GetRoutingSegmentDefault(), ODB::NullId);
    // The template serves as the model for later segments, so add-on data is removed from it and
    // from its sub-elements as soon as it is made.
    if (!segment.IsNull()) {
        XQElem::AddOnData::ClearElemAndSubElemsAddOnData(segment);
    }
    return segment;
}

template <class Self, class Node, class Segment, class Settings, XQAttr::MEPDomain Domain,
          ConnectorShape... Shapes>
ODB::Ref<RoutingNode>
DomainRoutingElement<Self, Node, Segment, Settings, Domain, Shapes...>::CreateDefaultRoutingNode(
    const RoutingElementDefault& settings) {
    const ODB::Ref<RoutingElement> element = ThisRoutingElement();
    // The same rule as for the segment: an existing template node wins over the settings.
    if (ODB::Ref<RoutingNode> existing = GetDefaultRoutingNode(element); !existing.IsNull()) {
        return existing;
    }
    ODB::Ref<RoutingNode> node = Node::CreateSubElement(element, DefaultRoutingNodeRole(),
                                                        settings.GetRoutingNodeDefault(), ODB::NullId);
    if (!node.IsNull()) {
        XQElem::AddOnData::ClearElemAndSubElemsAddOnData(node);
    }
    return node;
}

// Tool settings.

template <class Self, class NodeSettings, class SegmentSettings, XQAttr::MEPDomain Domain>
DomainRoutingElementDefault<Self, NodeSettings, SegmentSettings, Domain>::DomainRoutingElementDefault()
    : RoutingElementDefault(Self::classInfo, std::make_unique<SegmentSettings>(),
                            std::make_unique<NodeSettings>()) {}

// Both embedded settings objects were handed to the base at construction and are reached through
// its getters, so copying is left to the base.
template <class Self, class NodeSettings, class SegmentSettings, XQAttr::MEPDomain Domain>
DomainRoutingElementDefault<Self, NodeSettings, SegmentSettings, Domain>::DomainRoutingElementDefault(
    const DomainRoutingElementDefault& other)
    : RoutingElementDefault(other) {}

template <class Self, class NodeSettings, class SegmentSettings, XQAttr::MEPDomain Domain>
DomainRoutingElementDefault<Self, NodeSettings, SegmentSettings, Domain>::~DomainRoutingElementDefault() =
    default;

// The three records follow each other in the channel, so this order must stay the same as in
// Write. They are passed as lambdas because the evaluation order of plain function arguments is
// not fixed by the language, and the records could then be read in the wrong order.
template <class Self, class NodeSettings, class SegmentSettings, XQAttr::MEPDomain Domain>
QZ::ErrorCode DomainRoutingElementDefault<Self, NodeSettings, SegmentSettings, Domain>::Read(
    QZ::IChannel& ic) {
    return QZ::FirstError([&] { return RoutingElementDefault::Read(ic); },
                          [&] { return GetRoutingSegmentDefault().Read(ic); },
                          [&] { return GetRoutingNodeDefault().Read(ic); });
}

// Changing the order of these three records changes the binary form, and data already written
// could no longer be read.
template <class Self, class NodeSettings, class SegmentSettings, XQAttr::MEPDomain Domain>
QZ::ErrorCode DomainRoutingElementDefault<Self, NodeSettings, SegmentSettings, Domain>::Write(
    QZ::OChannel& oc) const {
    return QZ::FirstError([&] { return RoutingElementDefault::Write(oc); },
                          [&] { return GetRoutingSegmentDefault().Write(oc); },
                          [&] { return GetRoutingNodeDefault().Write(oc); });
}

template <class Self, class NodeSettings, class SegmentSettings, XQAttr::MEPDomain Domain>
QZ::ErrorStatus DomainRoutingElementDefault<Self, NodeSettings, SegmentSettings, Domain>::Store(
    QZ::ObjectState& os) const {
    using namespace DomainRoutingObjectState;
    // An error from the base ends the storing before either embedded object is added.
    if (QZ::ErrorStatus status = RoutingElementDefault::Store(os); !status.IsOk()) {
        return status;
    }
    return StoreOwned(
        os, {{GetRoutingSegmentDefault(), SegmentDefaultKey}, {GetRoutingNodeDefault(), NodeDefaultKey}});
}

template <class Self, class NodeSettings, class SegmentSettings, XQAttr::MEPDomain Domain>
QZ::ErrorStatus DomainRoutingElementDefault<Self, NodeSettings, SegmentSettings, Domain>::RestoreValidated(
    const QZ::ObjectState& os) {
    // The segment settings come first, so when the node settings fail afterwards, the segment
    // settings have already been restored.
    if (QZ::ErrorStatus status = DomainRoutingObjectState::RestoreOwned(
            GetRoutingSegmentDefault(), os, DomainRoutingObjectState::SegmentDefaultKey);
        !status.IsOk()) {
        return status;
    }
    return DomainRoutingObjectState::RestoreOwned(GetRoutingNodeDefault(), os,
                                                  DomainRoutingObjectState::NodeDefaultKey);
}

template <class Self, class NodeSettings, class SegmentSettings, XQAttr::MEPDomain Domain>
void DomainRoutingElementDefault<Self, NodeSettings, SegmentSettings, Domain>::FillObjectStateSchema(
    QZ::ObjectState::Schema& schema) {
    // The assignment replaces whatever the schema held before. The keys are the same constants
    // that Store and RestoreValidated use, so a renamed key stays consistent across the three.
    schema = QZ::ObjectState::Schema{
        DomainRoutingObjectState::OwnedSettingsField(DomainRoutingObjectState::SegmentDefaultKey,
                                                     *SegmentSettings::GetClassInfoStatic(),
                                                     "Parameters to set on the routing segment default"),
        DomainRoutingObjectState::OwnedSettingsField(DomainRoutingObjectState::NodeDefaultKey,
                                                     *NodeSettings::GetClassInfoStatic(),
                                                     "Parameters to set on the routing node default"),
    };
}

// Creator extension.

template <class Element, class Parameters, class Settings, ForeignInputPolicy Policy>
ODB::Ref<EDB::GeneralElem>
DomainRoutingElementCreatorExtension<Element, Parameters, Settings, Policy>::Create(
    const XQElem::ModelElementConstructionParameters& parameters, const EDB::DefaultElem& defaults,
    const ODB::Ref<EDB::FloorStructure>& floorStructure, XQES::ElemSet* elemSet, const ODB::Id& id) const {
    // Compares class info pointers, so only the exact class counts as own; an object of a derived
    // class does not, although the casts below would accept it.
    const bool ownParameters = parameters.GetClassInfo() == Parameters::GetClassInfoStatic();
    const bool ownSettings = defaults.GetClassInfo() == Settings::GetClassInfoStatic();
    // The policy is chosen at compile time, and the branch not taken is not instantiated. An
    // element class with the Refuse policy therefore does not need the two expression members.
    // Example: parameters of another routing domain with own settings give a null reference under
    // Refuse; under the other policy ownParameters is false at the first Precondition, and if that
    // call returns, both casts succeed and Create runs.
    if constexpr (Policy == ForeignInputPolicy::Refuse) {
        if (!ownParameters || !ownSettings) {
            return nullptr;
        }
    } else {
        QZ::Precondition(ownParameters, Element::OwnParametersExpression);
        QZ::Precondition(ownSettings, Element::OwnSettingsExpression);
    }
    // Parameters of any routing domain build the same chain; only settings of the own domain have node and
    // segment settings that the domain's nodes and segments can take.
    const auto* routingParameters = dynamic_cast<const RoutingElementConstructionParameters*>(&parameters);
    const auto* routingSettings = dynamic_cast<const Settings*>(&defaults);
    // The casts are on pointers, so an unsuitable object gives null here and not an exception.
    if (routingParameters == nullptr || routingSettings == nullptr) {
        return nullptr;
    }
    // The raw set pointer is wrapped in a reference because Create takes one; a null pointer leads
    // to a run without a requested id and outside any set.
    return Element::Create(*routingParameters, *routingSettings, ODB::Ref<XQES::ElemSet>(elemSet),
                           floorStructure, id);
}

}  // namespace MEPElem
