/*
 * Describes the duct transition to the host's class system as a sub-element of the duct routing
 * element, and ties it to its tool. Unlike the duct terminal, it sets up no creator for placed
 * elements. The settings class handed to the tool is defined in DuctTransitionDefault.cpp.
 */
#include "DuctTransition/DuctTransition.hpp"

#include "DuctRouting/DuctRoutingElement.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/INeigInfo.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

Int16 DuctTransition::elemTypeId = 0;
UInt32 DuctTransition::neig = 0;
UInt32 DuctTransition::onNeig = 0;

// The owner's class and the id variable are passed by address. The id can therefore be filled in
// after this object is built, and readers of the variable see the new value.
ODB::DynamicClass DuctTransition::dynamicClass = BuildSubElementDynamicClass(
    "MEP::DuctTransition", QZ::Guid("{F7D74B5D-50DA-4263-8CCA-A1760B044006}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, Transition::dynamicClass, EDB::HierarchicalSubElem,
    &DuctTransition::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&DuctTransition::elemTypeId, "idDuctTransition"),
    EDB::XQElemNeigInfoFuncProperty(&DuctTransitionNeigInfo::Get, "DuctTransitionNeigInfoFunc"),
    XQElem::HierarchicalMainElemProperty(&DuctRoutingElement::dynamicClass, "DuctTransitionOwner"),
    SharedProjectMarker{JZ::JZClass});

namespace {

const ElementToolRegistrator<DuctTransition> tool(DuctTransitionDefault::classInfo);

}  // namespace

DuctTransition::DuctTransition() = default;
DuctTransition::DuctTransition(const DuctTransition& other) = default;
DuctTransition::DuctTransition(DuctTransition&& other) noexcept = default;
// With no move assignment declared, assigning from a temporary copies.
DuctTransition& DuctTransition::operator=(const DuctTransition& other) = default;
DuctTransition::~DuctTransition() = default;

Int16 GetDuctTransitionIDElem() {
    return DuctTransition::GetStaticIDElem();
}

EDB::Tool GetDuctTransitionTool() {
    return DuctTransition::GetTool();
}

}  // namespace MEPElem
