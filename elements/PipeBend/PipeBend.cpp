/*
 * Registers the pipe bend as a sub-element of a pipe routing element, together with its tool
 * settings, during static initialisation. The order of the definitions carries the dependencies:
 * schema first, then the settings' class info, then the tool registrator. The run-time logic is in
 * the two depth functions, where one decides by connection style whether a depth applies and the
 * other reads it from the main symbol's parameters.
 */
#include "PipeBend/PipeBend.hpp"

#include "AddParWrapper.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "PipeRouting/PipeRoutingElement.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Segment/SettingsSchema.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

const SettingsSchema schema({}, {&PipeBendDefault::classInfo, &BendDefault::classInfo,
                                 &FittingDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

Int16 PipeBend::elemTypeId = 0;
UInt32 PipeBend::neig = 0;
UInt32 PipeBend::onNeig = 0;

// Two arguments work together here: HierarchicalSubElem marks the bend as a subordinate element,
// and HierarchicalMainElemProperty names PipeRoutingElement as the class it belongs to.
ODB::DynamicClass PipeBend::dynamicClass = BuildSubElementDynamicClass(
    "MEP::PipeBend", QZ::Guid("{39BE9064-35BC-4582-99A8-E35EDF635D9E}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, Bend::dynamicClass, EDB::HierarchicalSubElem, &PipeBend::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&PipeBend::elemTypeId, "idPipeBend"),
    EDB::XQElemNeigInfoFuncProperty(&PipeBendNeigInfo::Get, "PipeBendNeigInfoFunc"),
    XQElem::HierarchicalMainElemProperty(&PipeRoutingElement::dynamicClass, "PipeBendOwner"),
    SharedProjectMarker{JZ::JZClass});

// Uses the nested form because these settings live inside the pipe routing node settings. They
// also carry no IsFavoritableType marker, which the pipe accessory and pipe fitting settings do.
QZ::ClassInfo PipeBendDefault::classInfo = BuildNestedDefaultClassInfo(
    "PipeBendDefault", QZ::Guid("{7AD32886-05FD-4B64-982C-2318AA039767}"), QZ::ClassVersion{2, 0},
    XQUtil::ClassSinceVQ27, BendDefault::classInfo, QZ::ObjectStateSchema(schema.Get()),
    &PipeBendDefault::ConstructorFunction,
    XQUtil::FieldMaskProperty(&PipeBendDefault::FieldMaskFunction, "FieldMaskFunction"));

namespace {

const ElementToolRegistrator<PipeBend> tool(PipeBendDefault::classInfo);

}  // namespace

PipeBend::PipeBend() = default;
PipeBend::PipeBend(const PipeBend& other) = default;
PipeBend::PipeBend(PipeBend&& other) noexcept = default;
PipeBend& PipeBend::operator=(const PipeBend& other) = default;
PipeBend::~PipeBend() = default;

PipeBendDefault::PipeBendDefault() = default;
PipeBendDefault::PipeBendDefault(const PipeBendDefault& other) = default;
PipeBendDefault& PipeBendDefault::operator=(const PipeBendDefault& other) = default;
PipeBendDefault::~PipeBendDefault() = default;

// The style is tested first, so a plain port answers 0.0 without its row being read. If the row of
// a plain port holds 0.02, the result is still 0.0, while GetConnectorDepthValue returns the 0.02.
double PipeBendDefault::GetConnectorDepth(UInt32 portIndex) const {
    return GetConnectionStyleOfPort(portIndex) == ConnectionStyle::Plain ? 0.0
                                                                         : GetConnectorDepthValue(portIndex);
}

// Ports count from 0 and the parameter rows from 1, hence the added 1: port 0 reads row 1 and port
// 1 reads row 2. Without it, port 1 would get the depth of port 0. The index is not checked here
// against the number of ports.
double PipeBendDefault::GetConnectorDepthValue(UInt32 portIndex) const {
    return AddParWrapper::GetDoubleArrayOneValue(GetMainSymbParameters(), PortParameter::NumConnectionData,
                                                 static_cast<int>(portIndex) + 1, PortColumn::ConnectorDepth);
}

Int16 GetPipeBendIDElem() {
    return PipeBend::GetStaticIDElem();
}

EDB::Tool GetPipeBendTool() {
    return PipeBend::GetTool();
}

}  // namespace MEPElem
