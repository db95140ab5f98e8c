/*
 * Registers the duct bend as a sub-element of the duct routing element, together with its tool
 * settings, and reads connector sizes from those settings. Registration runs through static
 * objects initialised from top to bottom, so the schema precedes the settings class and that class
 * precedes the tool. The two size getters work on the settings' own symbol parameters and need no
 * placed bend.
 */
#include "DuctBend/DuctBend.hpp"

#include "AddParWrapper.hpp"
#include "DuctRouting/DuctRoutingElement.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Segment/SettingsSchema.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

// Used by the initialiser of DuctBendDefault::classInfo, so it has to be defined before it.
const SettingsSchema schema({}, {&DuctBendDefault::classInfo, &BendDefault::classInfo,
                                 &FittingDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

// Set at constant initialisation, before the dynamic class below receives the address of
// elemTypeId.
Int16 DuctBend::elemTypeId = 0;
UInt32 DuctBend::neig = 0;
UInt32 DuctBend::onNeig = 0;

// The owner is given as the address of the routing element's dynamic class, which is valid even if
// that object has not been constructed yet.
ODB::DynamicClass DuctBend::dynamicClass = BuildSubElementDynamicClass(
    "MEP::DuctBend", QZ::Guid("{15862A4F-FBE6-40F7-8BD2-54316537B2FE}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, Bend::dynamicClass, EDB::HierarchicalSubElem, &DuctBend::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&DuctBend::elemTypeId, "idDuctBend"),
    EDB::XQElemNeigInfoFuncProperty(&DuctBendNeigInfo::Get, "DuctBendNeigInfoFunc"),
    XQElem::HierarchicalMainElemProperty(&DuctRoutingElement::dynamicClass, "DuctBendOwner"),
    SharedProjectMarker{JZ::JZClass});

QZ::ClassInfo DuctBendDefault::classInfo = BuildNestedDefaultClassInfo(
    "DuctBendDefault", QZ::Guid("{9C077080-CDB1-4200-88B0-C467735B0400}"), QZ::ClassVersion{2, 0},
    XQUtil::ClassSinceVQ27, BendDefault::classInfo, QZ::ObjectStateSchema(schema.Get()),
    &DuctBendDefault::ConstructorFunction,
    XQUtil::FieldMaskProperty(&DuctBendDefault::FieldMaskFunction, "FieldMaskFunction"));

namespace {

// Exists for the effect of its constructor; no code here refers to it.
const ElementToolRegistrator<DuctBend> tool(DuctBendDefault::classInfo);

}  // namespace

DuctBend::DuctBend() = default;
DuctBend::DuctBend(const DuctBend& other) = default;
DuctBend::DuctBend(DuctBend&& other) noexcept = default;
// No move assignment is declared, so assigning from a temporary copies.
DuctBend& DuctBend::operator=(const DuctBend& other) = default;
DuctBend::~DuctBend() = default;

DuctBendDefault::DuctBendDefault() = default;
DuctBendDefault::DuctBendDefault(const DuctBendDefault& other) = default;
DuctBendDefault& DuctBendDefault::operator=(const DuctBendDefault& other) = default;
DuctBendDefault::~DuctBendDefault() = default;

// With a wall thickness of 0.001 in the row, a plain port gives 0.0 and any other style gives
// 0.001.
double DuctBendDefault::GetConnectorDepth(UInt32 portIndex) const {
    return GetConnectionStyleOfPort(portIndex) == ConnectionStyle::Plain ? 0.0 : GetWallThickness(portIndex);
}

// Port indices count from 0 and rows from 1, so port 0 reads row 1 and port 1 reads row 2. The
// index is not checked against the number of ports here.
double DuctBendDefault::GetWallThickness(UInt32 portIndex) const {
    return AddParWrapper::GetDoubleArrayOneValue(GetMainSymbParameters(), PortParameter::NumConnectionData,
                                                 static_cast<int>(portIndex) + 1, PortColumn::WallThickness);
}

Int16 GetDuctBendIDElem() {
    return DuctBend::GetStaticIDElem();
}

EDB::Tool GetDuctBendTool() {
    return DuctBend::GetTool();
}

}  // namespace MEPElem
