/*
 * Registers the cable-carrier run as a main element, the owner of the nodes and segments that make
 * it up. The shared run template is compiled here for the cable-carrier types, then the class is
 * registered, and two static objects connect it to its creation parameters and its tool settings.
 * Branches are joined through the tee class, which the run names as its branch element.
 */
#include "CableCarrierRouting/CableCarrierRoutingElement.hpp"

#include "CableCarrierRouting/CableCarrierRoutingElementConstructionParameters.hpp"
#include "CableCarrierRouting/CableCarrierRoutingNode.hpp"
#include "CableCarrierRouting/CableCarrierRoutingSegment.hpp"
#include "CableCarrierTee/CableCarrierTee.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Routing/DomainRoutingElementImpl.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

// Matches the extern template declaration in the header, which stops other files from compiling
// these members. The bodies come from DomainRoutingElementImpl.hpp, and the arguments must stay
// identical in both places or the linker will miss the members.
template class DomainRoutingElement<CableCarrierRoutingElement, CableCarrierRoutingNode,
                                    CableCarrierRoutingSegment, CableCarrierRoutingElementDefault,
                                    XQAttr::MEPDomain::CableCarrier, ConnectorShape::Rectangular>;

Int16 CableCarrierRoutingElement::elemTypeId = 0;
UInt32 CableCarrierRoutingElement::neig = 0;
UInt32 CableCarrierRoutingElement::onNeig = 0;

ODB::DynamicClass CableCarrierRoutingElement::dynamicClass = BuildRoutingElementDynamicClass(
    "MEP::CableCarrierRoutingElement", QZ::Guid("{D5FC1FF7-9DD7-4759-8700-FD78186FCE6C}"),
    QZ::ClassVersion{1, 0}, RoutingElement::dynamicClass, EDB::HierarchicalMainElem, ConstructorFunction,
    EDB::GetXQElemIDProperty()(&elemTypeId, "idCableCarrierRoutingElement"),
    EDB::XQElemNeigInfoFuncProperty(&CableCarrierRoutingElementNeigInfo::Get,
                                    "CableCarrierRoutingElementNeigInfoFunc"),
    XQUtil::ClassSinceVQ27, XQUtil::DerivableElemOwner, {JZ::JZClass}, RegisterEmptyClassHistory());

namespace {

// Input of another class is reported with the two expression texts held by the run class, and what
// fits is still used.
const DomainRoutingElementCreatorExtension<
    CableCarrierRoutingElement, CableCarrierRoutingElementConstructionParameters,
    CableCarrierRoutingElementDefault, ForeignInputPolicy::ReportAndUseWhatFits>
    creatorExtension;

const ElementToolRegistrator<CableCarrierRoutingElement> tool(CableCarrierRoutingElementDefault::classInfo);

}  // namespace

CableCarrierRoutingElement::CableCarrierRoutingElement() = default;
CableCarrierRoutingElement::CableCarrierRoutingElement(const CableCarrierRoutingElement& other) = default;
CableCarrierRoutingElement::~CableCarrierRoutingElement() = default;

Int16 GetCableCarrierRoutingElementIDElem() {
    return CableCarrierRoutingElement::GetStaticIDElem();
}

// Reads the id at each call, so a tool taken before the host has resolved the ids is {0, 0} and
// must not be kept.
EDB::Tool GetCableCarrierRoutingElementTool() {
    return {CableCarrierRoutingElement::elemTypeId, 0};
}

// Never null, since it is the address of a static object.
const QZ::ClassInfo* CableCarrierRoutingElement::GetBranchElemClassInfoStatic() {
    return &CableCarrierTee::dynamicClass;
}

}  // namespace MEPElem
