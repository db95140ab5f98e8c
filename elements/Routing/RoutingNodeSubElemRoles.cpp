/*
 * Joins bends and transitions to a routing node, either as entries of the node's list or as its
 * one generator of that kind. The four role classes hold no logic of their own: they hand the two
 * associations of their element class to shared templates, so bends and transitions go through the
 * same steps. Linking checks both arguments, passes on the owner user and then connects.
 * Converting first takes the element out of its list and then runs the same linking with the
 * generator as target.
 */
#include "Routing/RoutingNodeSubElemRoles.hpp"

#include "Bend/Bend.hpp"
#include "Foundation/Report.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "Routing/RoutingNode.hpp"
#include "Transition/Transition.hpp"

namespace MEPElem {

namespace {

// Selects which of the two associations handed to ConnectToNode receives the element.
enum class Link { List, Generator };

/// Casts owner and sub-element, passes on the owner user and links them; an owner that is no node or a
/// sub-element of the wrong class is reported and left unlinked.
template <class Element>
void ConnectToNode(const ODB::Ref<EDB::GeneralElem>& owner, const ODB::Ref<EDB::GeneralElem>& subElement,
                   const ODB::Association11<RoutingNode, Element>& generatorAssociation,
                   const ODB::Association1N<RoutingNode, Element>& listAssociation, Link link) {
    const ODB::Ref<RoutingNode> node = ODB::DynamicCast<RoutingNode>(owner);
    const ODB::Ref<Element> element = ODB::DynamicCast<Element>(subElement);
    // Both casts are tested together before the first write, so a refused call changes neither the
    // owner user nor a link.
    if (!QZ::Precondition(node != ODB::NullRef && element != ODB::NullRef,
                          "owner node and sub-element of its kind")) {
        return;
    }
    element->SetOwnerUser(node->GetOwnerUser());
    if (link == Link::List) {
        listAssociation.Connect(node, element);
        return;
    }
    // Read before the reconnect: afterwards the association answers with the new element and the
    // old generator could no longer be found for deletion.
    const ODB::Ref<Element> replaced = generatorAssociation.GetRight(node);
    if (replaced == ODB::NullRef) {
        generatorAssociation.Connect(node, element);
        return;
    }
    generatorAssociation.Reconnect(node, element);
    // A node owns one generator of each kind: the one it gives up would stay in the project with no owner.
    if (replaced != element) {
        // Skipped when the element already was the node's generator, since this would then delete
        // the element just linked.
        replaced->Delete();
    }
}

// The list link is looked up from the element and not from the owner, so the element leaves
// whichever node lists it, even if that is not the given owner. An element in no list skips the
// release and is linked as generator all the same.
template <class Element>
void ConvertToGenerator(const ODB::Ref<EDB::GeneralElem>& owner, const ODB::Ref<EDB::GeneralElem>& subElement,
                        const ODB::Association11<RoutingNode, Element>& generatorAssociation,
                        const ODB::Association1N<RoutingNode, Element>& listAssociation) {
    const ODB::Ref<Element> element = ODB::DynamicCast<Element>(subElement);
    // Released only once it can be linked again: an element refused here stays where it was.
    if (ODB::DynamicCast<RoutingNode>(owner) != ODB::NullRef && element != ODB::NullRef &&
        listAssociation.GetLeft(element) != ODB::NullRef) {
        listAssociation.ReleaseAsRight(element);
    }
    // Also reached when one of the casts above fails: the unchanged arguments go on to
    // ConnectToNode, whose precondition reports them.
    ConnectToNode(owner, subElement, generatorAssociation, listAssociation, Link::Generator);
}

}  // namespace

BendSubElemRole::~BendSubElemRole() = default;

void BendSubElemRole::Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const {
    ConnectToNode(owner, subElement, RoutingNode::GetGeneratorBendAssociation(),
                  RoutingNode::GetBendsAssociation(), Link::List);
}

void BendSubElemRole::ConvertToGeneratorElem(const ODB::Ref<EDB::GeneralElem>& owner,
                                             const ODB::Ref<EDB::GeneralElem>& subElement) {
    ConvertToGenerator(owner, subElement, RoutingNode::GetGeneratorBendAssociation(),
                       RoutingNode::GetBendsAssociation());
}

GeneratorBendSubElemRole::~GeneratorBendSubElemRole() = default;

void GeneratorBendSubElemRole::Connect(ODB::Ref<EDB::GeneralElem> owner,
                                       ODB::Ref<EDB::GeneralElem> subElement) const {
    ConnectToNode(owner, subElement, RoutingNode::GetGeneratorBendAssociation(),
                  RoutingNode::GetBendsAssociation(), Link::Generator);
}

TransitionSubElemRole::~TransitionSubElemRole() = default;

void TransitionSubElemRole::Connect(ODB::Ref<EDB::GeneralElem> owner,
                                    ODB::Ref<EDB::GeneralElem> subElement) const {
    ConnectToNode(owner, subElement, RoutingNode::GetGeneratorTransitionAssociation(),
                  RoutingNode::GetTransitionsAssociation(), Link::List);
}

void TransitionSubElemRole::ConvertToGeneratorElem(const ODB::Ref<EDB::GeneralElem>& owner,
                                                   const ODB::Ref<EDB::GeneralElem>& subElement) {
    ConvertToGenerator(owner, subElement, RoutingNode::GetGeneratorTransitionAssociation(),
                       RoutingNode::GetTransitionsAssociation());
}

GeneratorTransitionSubElemRole::~GeneratorTransitionSubElemRole() = default;

void GeneratorTransitionSubElemRole::Connect(ODB::Ref<EDB::GeneralElem> owner,
                                             ODB::Ref<EDB::GeneralElem> subElement) const {
    ConnectToNode(owner, subElement, RoutingNode::GetGeneratorTransitionAssociation(),
                  RoutingNode::GetTransitionsAssociation(), Link::Generator);
}

}  // namespace MEPElem
