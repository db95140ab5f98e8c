#include "PipeRouting/PipeRoutingNode.hpp"

#include "ElementDatabase/ClassProperties.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/Markers.hpp"
#include "PipeBend/PipeBend.hpp"
#include "PipeTransition/PipeTransition.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Routing/DomainRoutingNodeImpl.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

template class DomainRoutingNode<PipeRoutingNode, PipeBend, PipeTransition, PipeRoutingNodeDefault>;

Int16 PipeRoutingNode::elemTypeId = 0;
UInt32 PipeRoutingNode::neig = 0;
UInt32 PipeRoutingNode::onNeig = 0;

ODB::DynamicClass PipeRoutingNode::dynamicClass = BuildRoutingNodeVariantDynamicClass(
    "MEP::PipeRoutingNode", QZ::Guid("{E563C991-7F78-4CCC-B199-EB8160429CBA}"), QZ::ClassVersion{1, 0},
    RoutingNode::dynamicClass, EDB::GetXQElemIDProperty()(&elemTypeId, "idPipeRoutingNode"),
    EDB::XQElemNeigInfoFuncProperty(&PipeRoutingNodeNeigInfo::Get, "pipeRoutingNodeNeigInfoFunc"),
    ConstructorFunction, EDB::HierarchicalLogicalSubElem, XQUtil::ClassSinceVQ27, {JZ::JZClass},
    RegisterEmptyClassHistory());

namespace {

const ElementToolRegistrator<PipeRoutingNode> tool(PipeRoutingNodeDefault::classInfo);

}  // namespace

PipeRoutingNode::PipeRoutingNode() = default;
PipeRoutingNode::PipeRoutingNode(const PipeRoutingNode& other) = default;
PipeRoutingNode::~PipeRoutingNode() = default;

Int16 GetPipeRoutingNodeIDElem() {
    return PipeRoutingNode::GetStaticIDElem();
}

EDB::Tool GetPipeRoutingNodeTool() {
    return {PipeRoutingNode::elemTypeId, 0};
}

}  // namespace MEPElem
