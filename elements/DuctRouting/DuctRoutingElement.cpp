/*
 * Registers the duct run as a hierarchical main element and generates its routing template for
 * rectangular and circular connectors. Node, segment and settings types are bound at compile time
 * through the template arguments, while the class of the branch element is supplied by a static
 * function.
 */
#include "DuctRouting/DuctRoutingElement.hpp"

#include "DuctRouting/DuctRoutingElementConstructionParameters.hpp"
#include "DuctRouting/DuctRoutingNode.hpp"
#include "DuctRouting/DuctRoutingSegment.hpp"
#include "DuctTee/DuctTee.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Routing/DomainRoutingElementImpl.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

// The header declares this instantiation extern, so its members are generated here, from the
// bodies in the Impl header. The arguments must match that declaration exactly.
template class DomainRoutingElement<DuctRoutingElement, DuctRoutingNode, DuctRoutingSegment,
                                    DuctRoutingElementDefault, XQAttr::MEPDomain::Duct,
                                    ConnectorShape::Rectangular, ConnectorShape::Circular>;

Int16 DuctRoutingElement::elemTypeId = 0;
UInt32 DuctRoutingElement::neig = 0;
UInt32 DuctRoutingElement::onNeig = 0;

// ConstructorFunction and elemTypeId need no qualification, because the initialiser of a static
// member is looked up in the scope of its class.
ODB::DynamicClass DuctRoutingElement::dynamicClass = BuildRoutingElementDynamicClass(
    "MEP::DuctRoutingElement", QZ::Guid("{FCECE4C5-E4E2-4335-A976-DD7F902466A1}"), QZ::ClassVersion{1, 0},
    RoutingElement::dynamicClass, EDB::HierarchicalMainElem, ConstructorFunction,
    EDB::GetXQElemIDProperty()(&elemTypeId, "idDuctRoutingElement"),
    EDB::XQElemNeigInfoFuncProperty(&DuctRoutingElementNeigInfo::Get, "ductRoutingElementNeigInfoFunc"),
    XQUtil::ClassSinceVQ27, XQUtil::DerivableElemOwner, {JZ::JZClass}, RegisterEmptyClassHistory());

namespace {

// Nothing refers to this object by name; constructing it at start-up is its whole use.
const DomainRoutingElementCreatorExtension<DuctRoutingElement, DuctRoutingElementConstructionParameters,
                                           DuctRoutingElementDefault, ForeignInputPolicy::Refuse>
    creatorExtension;

const ElementToolRegistrator<DuctRoutingElement> tool(DuctRoutingElementDefault::classInfo);

}  // namespace

DuctRoutingElement::DuctRoutingElement() = default;
DuctRoutingElement::DuctRoutingElement(const DuctRoutingElement& other) = default;
DuctRoutingElement::~DuctRoutingElement() = default;

Int16 GetDuctRoutingElementIDElem() {
    return DuctRoutingElement::GetStaticIDElem();
}

EDB::Tool GetDuctRoutingElementTool() {
    // Copies the id at the time of the call: a tool fetched while elemTypeId is still 0 keeps 0
    // after the host fills it.
    return {DuctRoutingElement::elemTypeId, 0};
}

const QZ::ClassInfo* DuctRoutingElement::GetBranchElemClassInfoStatic() {
    // The address of a static object, so it is never null and the caller does not own it.
    return &DuctTee::dynamicClass;
}

}  // namespace MEPElem
