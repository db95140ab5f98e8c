/*
 * Registers the node of a duct run as a hierarchical logical sub-element, ties it to its settings
 * class and generates its template for duct bends and transitions. Registration happens while the
 * statics are constructed; the free functions read the type id only when called.
 */
#include "DuctRouting/DuctRoutingNode.hpp"

#include "DuctBend/DuctBend.hpp"
#include "DuctTransition/DuctTransition.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Routing/DomainRoutingNodeImpl.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

// The node's header only forward declares the bend and transition classes, so their headers are
// included above to give the template bodies complete types.
template class DomainRoutingNode<DuctRoutingNode, DuctBend, DuctTransition, DuctRoutingNodeDefault>;

Int16 DuctRoutingNode::elemTypeId = 0;
UInt32 DuctRoutingNode::neig = 0;
UInt32 DuctRoutingNode::onNeig = 0;

ODB::DynamicClass DuctRoutingNode::dynamicClass = BuildRoutingNodeVariantDynamicClass(
    "MEP::DuctRoutingNode", QZ::Guid("{1E29B698-5526-4F47-9E72-9E23816F575F}"), QZ::ClassVersion{1, 0},
    RoutingNode::dynamicClass, EDB::GetXQElemIDProperty()(&elemTypeId, "idDuctRoutingNode"),
    EDB::XQElemNeigInfoFuncProperty(&DuctRoutingNodeNeigInfo::Get, "ductRoutingNodeNeigInfoFunc"),
    ConstructorFunction, EDB::HierarchicalLogicalSubElem, XQUtil::ClassSinceVQ27, {JZ::JZClass},
    RegisterEmptyClassHistory());

namespace {

// Takes effect through its constructor alone; removing it as an unused variable would drop the
// tool's registration.
const ElementToolRegistrator<DuctRoutingNode> tool(DuctRoutingNodeDefault::classInfo);

}  // namespace

DuctRoutingNode::DuctRoutingNode() = default;
DuctRoutingNode::DuctRoutingNode(const DuctRoutingNode& other) = default;
DuctRoutingNode::~DuctRoutingNode() = default;

Int16 GetDuctRoutingNodeIDElem() {
    return DuctRoutingNode::GetStaticIDElem();
}

EDB::Tool GetDuctRoutingNodeTool() {
    // Reads the id at each call, so a tool obtained before the host has filled it should be
    // fetched again.
    return {DuctRoutingNode::elemTypeId, 0};
}

}  // namespace MEPElem
