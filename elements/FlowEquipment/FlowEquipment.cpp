/*
 * Makes flow equipment known to the host as a placeable tool. Static objects describe the element,
 * its settings and its construction parameters, and two namespace-scope objects then link element
 * and settings to creation and to the tool. All of it runs during static initialization, without a
 * call from elsewhere. The special members are defaulted, as the behaviour comes from the base
 * templates.
 */
#include "FlowEquipment/FlowEquipment.hpp"

#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "FlowEquipment/FlowEquipmentConstructionParameters.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "PlacedElement/PlacedElementCreatorExtension.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Registration/ValueClassForms.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

// Constant-initialized, so it holds 0 before any registration object is constructed; the id
// property below takes its address, not its value.
Int16 FlowEquipment::elemTypeId = 0;
UInt32 FlowEquipment::neig = 0;
UInt32 FlowEquipment::onNeig = 0;

ODB::DynamicClass FlowEquipment::dynamicClass = BuildConcreteVersionedDynamicClass(
    "MEPElem::FlowEquipment", QZ::Guid("{E2F2209C-3082-4710-B5C3-E2E35BC9E6E0}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, FlowDevice::dynamicClass, &FlowEquipment::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&FlowEquipment::elemTypeId, "idFlowEquipment"),
    EDB::XQElemNeigInfoFuncProperty(&FlowEquipmentNeigInfo::Get, "FlowEquipmentNeigInfoFunc"),
    SharedProjectMarker{JZ::JZClass});

// The settings of concrete tools without an object-state schema: the list of the other tools' settings
// without it.
QZ::ClassInfo FlowEquipmentDefault::classInfo(
    "FlowEquipmentDefault",
    {QZ::Guid("{4CCF762B-C77B-4924-8A22-359231FECD65}"), QZ::ClassVersion{2, 0}, XQUtil::ClassSinceVQ27,
     &FlowDeviceDefault::classInfo, QZ::Constructor{&FlowEquipmentDefault::ConstructorFunction},
     XQUtil::FieldMaskProperty(&FlowEquipmentDefault::FieldMaskFunction, "FieldMaskFunction"),
     XQElem::IsFavoritableType});

QZ::ClassInfo FlowEquipmentConstructionParameters::classInfo = BuildConstructionParametersClassInfo(
    "MEP::FlowEquipmentConstructionParameters", QZ::Guid("{F7458538-015A-4EF8-A703-B96AC9263724}"),
    QZ::ClassVersion{1, 0}, *MEPElementConstructionParameters::GetClassInfoStatic(),
    &FlowEquipmentConstructionParameters::ConstructorFunction);

namespace {

// Nothing refers to this object by name: constructing it is its whole use. Its parameter type is
// the general MEPElementConstructionParameters.
const PlacedElementCreatorExtension<FlowEquipment, MEPElementConstructionParameters, FlowEquipmentDefault,
                                    ForeignInputPolicy::Refuse>
    creatorExtension;

// Keep this below the settings' class info: objects in one source file are initialized in order of
// definition, so the reference passed here is to a constructed object.
const ElementToolRegistrator<FlowEquipment> tool(FlowEquipmentDefault::classInfo);

}  // namespace

FlowEquipment::FlowEquipment() = default;
FlowEquipment::FlowEquipment(const FlowEquipment& other) = default;
// Only construction moves. No move assignment is declared, so assigning from a temporary goes
// through the copy assignment.
FlowEquipment::FlowEquipment(FlowEquipment&& other) noexcept = default;
FlowEquipment& FlowEquipment::operator=(const FlowEquipment& other) = default;
FlowEquipment::~FlowEquipment() = default;

FlowEquipmentDefault::FlowEquipmentDefault() = default;
FlowEquipmentDefault::FlowEquipmentDefault(const FlowEquipmentDefault& other) = default;
FlowEquipmentDefault& FlowEquipmentDefault::operator=(const FlowEquipmentDefault& other) = default;
FlowEquipmentDefault::~FlowEquipmentDefault() = default;

// Forwards to a static member, so callers need no element to learn the id.
Int16 GetFlowEquipmentIDElem() {
    return FlowEquipment::GetStaticIDElem();
}

EDB::Tool GetFlowEquipmentTool() {
    return FlowEquipment::GetTool();
}

}  // namespace MEPElem
