/*
 * Registers the cable-carrier transition as a sub-element owned by the cable-carrier routing
 * element, and writes its length into library-part parameters. Static initialisation builds the
 * class object first and then the registrator that ties the element class to its settings class.
 * SetLength is the one method here with steps of its own; it extends what the base class writes.
 */
#include "CableCarrierTransition/CableCarrierTransition.hpp"

#include "AddParWrapper.hpp"
#include "CableCarrierRouting/CableCarrierRoutingElement.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

Int16 CableCarrierTransition::elemTypeId = 0;
UInt32 CableCarrierTransition::neig = 0;
UInt32 CableCarrierTransition::onNeig = 0;

// The owner property is what makes the routing element the main element of a transition. It gets
// that class object by address; the object is defined in another source file, and the language
// fixes no construction order between source files.
ODB::DynamicClass CableCarrierTransition::dynamicClass = BuildSubElementDynamicClass(
    "MEP::CableCarrierTransition", QZ::Guid("{A58A6677-0D76-42E3-8238-F9E249B3A40F}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, Transition::dynamicClass, EDB::HierarchicalSubElem,
    &CableCarrierTransition::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&CableCarrierTransition::elemTypeId, "idCableCarrierTransition"),
    EDB::XQElemNeigInfoFuncProperty(&CableCarrierTransitionNeigInfo::Get,
                                    "CableCarrierTransitionNeigInfoFunc"),
    XQElem::HierarchicalMainElemProperty(&CableCarrierRoutingElement::dynamicClass,
                                         "CableCarrierTransitionOwner"),
    SharedProjectMarker{JZ::JZClass});

namespace {

const ElementToolRegistrator<CableCarrierTransition> tool(CableCarrierTransitionDefault::classInfo);

}  // namespace

CableCarrierTransition::CableCarrierTransition() = default;
CableCarrierTransition::CableCarrierTransition(const CableCarrierTransition& other) = default;
CableCarrierTransition::CableCarrierTransition(CableCarrierTransition&& other) noexcept = default;
CableCarrierTransition& CableCarrierTransition::operator=(const CableCarrierTransition& other) = default;
CableCarrierTransition::~CableCarrierTransition() = default;

// The method is const: it changes the parameters it is handed and not the element. Both lengths go
// into that one set, so the old length is not compared here, as it is in the SetLength of the
// settings.
void CableCarrierTransition::SetLength(KPS::Parameters& parameters, double length) const {
    Transition::SetLength(parameters, length);
    // The base class does not know this parameter; without this line the two lengths of the part
    // would drift apart.
    AddParWrapper::SetDouble(parameters, "MEP_TransitionLength", length);
}

Int16 GetCableCarrierTransitionIDElem() {
    return CableCarrierTransition::GetStaticIDElem();
}

EDB::Tool GetCableCarrierTransitionTool() {
    return CableCarrierTransition::GetTool();
}

}  // namespace MEPElem
