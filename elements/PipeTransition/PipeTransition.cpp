/*
 * Registers pipe transitions with the host: the element class, its place under a pipe run, and its
 * tool. The static objects do this work during their initialisation, so their order in the file
 * counts. The two free functions at the end read the id and the tool through the class.
 */
#include "PipeTransition/PipeTransition.hpp"

#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/INeigInfo.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "PipeRouting/PipeRoutingElement.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

// Constant initialisers are applied before the dynamic ones run, so a value stored here during
// registration is not set back to 0 afterwards.
Int16 PipeTransition::elemTypeId = 0;
UInt32 PipeTransition::neig = 0;
UInt32 PipeTransition::onNeig = 0;

ODB::DynamicClass PipeTransition::dynamicClass = BuildSubElementDynamicClass(
    "MEP::PipeTransition", QZ::Guid("{BDEAECC0-0EB9-4D72-BAB0-B29B572D0158}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, Transition::dynamicClass, EDB::HierarchicalSubElem,
    &PipeTransition::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&PipeTransition::elemTypeId, "idPipeTransition"),
    EDB::XQElemNeigInfoFuncProperty(&PipeTransitionNeigInfo::Get, "PipeTransitionNeigInfoFunc"),
    XQElem::HierarchicalMainElemProperty(&PipeRoutingElement::dynamicClass, "PipeTransitionOwner"),
    SharedProjectMarker{JZ::JZClass});

namespace {

// Static objects of one file are built in the order of their definition; placed here, the
// registrator is constructed when dynamicClass already exists.
const ElementToolRegistrator<PipeTransition> tool(PipeTransitionDefault::classInfo);

}  // namespace

PipeTransition::PipeTransition() = default;
PipeTransition::PipeTransition(const PipeTransition& other) = default;
PipeTransition::PipeTransition(PipeTransition&& other) noexcept = default;
PipeTransition& PipeTransition::operator=(const PipeTransition& other) = default;
PipeTransition::~PipeTransition() = default;

Int16 GetPipeTransitionIDElem() {
    return PipeTransition::GetStaticIDElem();
}

EDB::Tool GetPipeTransitionTool() {
    return PipeTransition::GetTool();
}

}  // namespace MEPElem
