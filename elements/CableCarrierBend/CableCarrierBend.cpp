/*
 * Registers the cable-carrier bend and its tool settings with the host and defines their static
 * data. The work happens during static initialization, in the order of definition: the settings
 * schema, the element class, the settings class that uses the schema, then the tool that uses the
 * settings class. Behaviour comes almost entirely from Bend and BendDefault; the one method with
 * logic of its own reports a connector depth of 0.
 */
#include "CableCarrierBend/CableCarrierBend.hpp"

#include "CableCarrierRouting/CableCarrierRoutingElement.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Segment/SettingsSchema.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

// Lists the settings classes from the most derived up to MEPElementDefault. It must stay above
// classInfo, which calls schema.Get() while it is being initialized; objects in one source file
// are initialized in the order they are defined.
const SettingsSchema schema({}, {&CableCarrierBendDefault::classInfo, &BendDefault::classInfo,
                                 &FittingDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

// Starts at 0. The class registration below receives its address, so the id can be filled in
// later.
Int16 CableCarrierBend::elemTypeId = 0;
UInt32 CableCarrierBend::neig = 0;
UInt32 CableCarrierBend::onNeig = 0;

// Bend::dynamicClass is passed as the parent, and CableCarrierRoutingElement as the main element
// this sub-element belongs to.
ODB::DynamicClass CableCarrierBend::dynamicClass = BuildSubElementDynamicClass(
    "MEP::CableCarrierBend", QZ::Guid("{4B500481-FC0F-4822-B4F1-5F929F3C50A7}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, Bend::dynamicClass, EDB::HierarchicalSubElem,
    &CableCarrierBend::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&CableCarrierBend::elemTypeId, "idCableCarrierBend"),
    EDB::XQElemNeigInfoFuncProperty(&CableCarrierBendNeigInfo::Get, "CableCarrierBendNeigInfoFunc"),
    XQElem::HierarchicalMainElemProperty(&CableCarrierRoutingElement::dynamicClass, "CableCarrierBendOwner"),
    SharedProjectMarker{JZ::JZClass});

// The settings are at version 2.0 while the element class above is at 1.0; the two are versioned
// separately.
QZ::ClassInfo CableCarrierBendDefault::classInfo = BuildNestedDefaultClassInfo(
    "CableCarrierBendDefault", QZ::Guid("{3ACBFB9C-4B83-47C6-A914-DD41C29EC5D0}"), QZ::ClassVersion{2, 0},
    XQUtil::ClassSinceVQ27, BendDefault::classInfo, QZ::ObjectStateSchema(schema.Get()),
    &CableCarrierBendDefault::ConstructorFunction,
    XQUtil::FieldMaskProperty(&CableCarrierBendDefault::FieldMaskFunction, "FieldMaskFunction"));

namespace {

// Exists for the effect of its constructor and is not used by name afterwards. It stands below
// classInfo because it takes a reference to it.
const ElementToolRegistrator<CableCarrierBend> tool(CableCarrierBendDefault::classInfo);

}  // namespace

CableCarrierBend::CableCarrierBend() = default;
CableCarrierBend::CableCarrierBend(const CableCarrierBend& other) = default;
CableCarrierBend::CableCarrierBend(CableCarrierBend&& other) noexcept = default;
CableCarrierBend& CableCarrierBend::operator=(const CableCarrierBend& other) = default;
CableCarrierBend::~CableCarrierBend() = default;

CableCarrierBendDefault::CableCarrierBendDefault() = default;
CableCarrierBendDefault::CableCarrierBendDefault(const CableCarrierBendDefault& other) = default;
CableCarrierBendDefault& CableCarrierBendDefault::operator=(const CableCarrierBendDefault& other) = default;
CableCarrierBendDefault::~CableCarrierBendDefault() = default;

// The port index has no influence on the result; the cast to void only marks the parameter as
// deliberately unused.
double CableCarrierBendDefault::GetConnectorDepth(UInt32 portIndex) const {
    static_cast<void>(portIndex);
    return 0.0;  // cable carriers have no connector that reaches into the bend
}

Int16 GetCableCarrierBendIDElem() {
    return CableCarrierBend::GetStaticIDElem();
}

EDB::Tool GetCableCarrierBendTool() {
    return CableCarrierBend::GetTool();
}

}  // namespace MEPElem
