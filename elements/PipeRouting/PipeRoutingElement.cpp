#include "PipeRouting/PipeRoutingElement.hpp"

#include "ElementDatabase/ClassProperties.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/Markers.hpp"
#include "PipeRouting/PipeRoutingElementConstructionParameters.hpp"
#include "PipeRouting/PipeRoutingNode.hpp"
#include "PipeRouting/PipeRoutingSegment.hpp"
#include "PipeTee/PipeTee.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Routing/DomainRoutingElementImpl.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

template class DomainRoutingElement<PipeRoutingElement, PipeRoutingNode, PipeRoutingSegment,
                                    PipeRoutingElementDefault, XQAttr::MEPDomain::Pipe,
                                    ConnectorShape::Circular>;

Int16 PipeRoutingElement::elemTypeId = 0;
UInt32 PipeRoutingElement::neig = 0;
UInt32 PipeRoutingElement::onNeig = 0;

ODB::DynamicClass PipeRoutingElement::dynamicClass = BuildRoutingElementDynamicClass(
    "MEP::PipeRoutingElement", QZ::Guid("{BD6A8805-AD79-461B-AC77-23F0325DB295}"), QZ::ClassVersion{1, 0},
    RoutingElement::dynamicClass, EDB::HierarchicalMainElem, ConstructorFunction,
    EDB::GetXQElemIDProperty()(&elemTypeId, "idPipeRoutingElement"),
    EDB::XQElemNeigInfoFuncProperty(&PipeRoutingElementNeigInfo::Get, "pipeRoutingElementNeigInfoFunc"),
    XQUtil::ClassSinceVQ27, XQUtil::DerivableElemOwner, {JZ::JZClass}, RegisterEmptyClassHistory());

namespace {

const DomainRoutingElementCreatorExtension<PipeRoutingElement, PipeRoutingElementConstructionParameters,
                                           PipeRoutingElementDefault, ForeignInputPolicy::Refuse>
    creatorExtension;

const ElementToolRegistrator<PipeRoutingElement> tool(PipeRoutingElementDefault::classInfo);

}  // namespace

PipeRoutingElement::PipeRoutingElement() = default;
PipeRoutingElement::PipeRoutingElement(const PipeRoutingElement& other) = default;
PipeRoutingElement::~PipeRoutingElement() = default;

Int16 GetPipeRoutingElementIDElem() {
    return PipeRoutingElement::GetStaticIDElem();
}

EDB::Tool GetPipeRoutingElementTool() {
    return {PipeRoutingElement::elemTypeId, 0};
}

const QZ::ClassInfo* PipeRoutingElement::GetBranchElemClassInfoStatic() {
    return &PipeTee::dynamicClass;
}

}  // namespace MEPElem
