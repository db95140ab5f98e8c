/*
 * Registers the node of a cable-carrier run, the place where bends and transitions belong. The
 * shared node template is compiled here with those two fitting classes, which are complete only
 * because their headers are included above. The class registration then takes the address of the
 * type id, and a static registrator ties the node to its tool settings.
 */
#include "CableCarrierRouting/CableCarrierRoutingNode.hpp"

#include "CableCarrierBend/CableCarrierBend.hpp"
#include "CableCarrierTransition/CableCarrierTransition.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Routing/DomainRoutingNodeImpl.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

template class DomainRoutingNode<CableCarrierRoutingNode, CableCarrierBend, CableCarrierTransition,
                                 CableCarrierRoutingNodeDefault>;

// The address of this variable goes into the registration below, so the id must remain one static
// object and not become a per-instance value.
Int16 CableCarrierRoutingNode::elemTypeId = 0;
UInt32 CableCarrierRoutingNode::neig = 0;
UInt32 CableCarrierRoutingNode::onNeig = 0;

// A logical sub-element, like the routing segment, whereas the rigid segment is registered as a
// plain hierarchical one.
ODB::DynamicClass CableCarrierRoutingNode::dynamicClass = BuildRoutingNodeVariantDynamicClass(
    "MEP::CableCarrierRoutingNode", QZ::Guid("{ABAC7C2B-94FE-4DE9-97DC-AFDAABF65546}"),
    QZ::ClassVersion{1, 0}, RoutingNode::dynamicClass,
    EDB::GetXQElemIDProperty()(&elemTypeId, "idCableCarrierRoutingNode"),
    EDB::XQElemNeigInfoFuncProperty(&CableCarrierRoutingNodeNeigInfo::Get,
                                    "CableCarrierRoutingNodeNeigInfoFunc"),
    ConstructorFunction, EDB::HierarchicalLogicalSubElem, XQUtil::ClassSinceVQ27, {JZ::JZClass},
    RegisterEmptyClassHistory());

namespace {

const ElementToolRegistrator<CableCarrierRoutingNode> tool(CableCarrierRoutingNodeDefault::classInfo);

}  // namespace

CableCarrierRoutingNode::CableCarrierRoutingNode() = default;
CableCarrierRoutingNode::CableCarrierRoutingNode(const CableCarrierRoutingNode& other) = default;
CableCarrierRoutingNode::~CableCarrierRoutingNode() = default;

Int16 GetCableCarrierRoutingNodeIDElem() {
    return CableCarrierRoutingNode::GetStaticIDElem();
}

// The second value is the variation, which is 0 for this tool.
EDB::Tool GetCableCarrierRoutingNodeTool() {
    return {CableCarrierRoutingNode::elemTypeId, 0};
}

}  // namespace MEPElem
