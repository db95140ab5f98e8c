#include "PipeTerminal/PipeTerminal.hpp"

#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "PipeTerminal/PipeTerminalConstructionParameters.hpp"
#include "PlacedElement/PlacedElementCreatorExtension.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Segment/SettingsSchema.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

const SettingsSchema schema({}, {&PipeTerminalDefault::classInfo, &FlowTerminalDefault::classInfo,
                                 &FlowDeviceDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

Int16 PipeTerminal::elemTypeId = 0;
UInt32 PipeTerminal::neig = 0;
UInt32 PipeTerminal::onNeig = 0;

ODB::DynamicClass PipeTerminal::dynamicClass = BuildConcreteVersionedDynamicClass(
    "MEP::PipeTerminal", QZ::Guid("{76B545B5-50AA-40F6-B672-757AAD0ABDA5}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, FlowTerminal::dynamicClass, &PipeTerminal::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&PipeTerminal::elemTypeId, "idPipeTerminal"),
    EDB::XQElemNeigInfoFuncProperty(&PipeTerminalNeigInfo::Get, "pipeTerminalNeigInfoFunc"),
    SharedProjectMarker{JZ::JZClass});

QZ::ClassInfo PipeTerminalDefault::classInfo = BuildDefaultClassInfoWithConstructor(
    "PipeTerminalDefault", QZ::Guid("{A66415B9-2BD3-44B5-A5BC-50F5F591CA14}"), QZ::ClassVersion{2, 0},
    XQUtil::ClassSinceVQ27, FlowTerminalDefault::classInfo, &PipeTerminalDefault::ConstructorFunction,
    QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&PipeTerminalDefault::FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType);

QZ::ClassInfo PipeTerminalConstructionParameters::classInfo = BuildConstructionParametersClassInfo(
    "MEP::PipeTerminalConstructionParameters", QZ::Guid("{01BD24B4-4AD0-4EB7-AEEA-44E7C7BD6E4B}"),
    QZ::ClassVersion{1, 0}, *MEPElementConstructionParameters::GetClassInfoStatic(),
    &PipeTerminalConstructionParameters::ConstructorFunction);

namespace {

const PlacedElementCreatorExtension<PipeTerminal, MEPElementConstructionParameters, PipeTerminalDefault,
                                    ForeignInputPolicy::Refuse>
    creatorExtension;

const ElementToolRegistrator<PipeTerminal> tool(PipeTerminalDefault::classInfo);

}  // namespace

PipeTerminal::PipeTerminal() = default;
PipeTerminal::PipeTerminal(const PipeTerminal& other) = default;
PipeTerminal::PipeTerminal(PipeTerminal&& other) noexcept = default;
PipeTerminal& PipeTerminal::operator=(const PipeTerminal& other) = default;
PipeTerminal::~PipeTerminal() = default;

PipeTerminalDefault::PipeTerminalDefault() = default;
PipeTerminalDefault::PipeTerminalDefault(const PipeTerminalDefault& other) = default;
PipeTerminalDefault& PipeTerminalDefault::operator=(const PipeTerminalDefault& other) = default;
PipeTerminalDefault::~PipeTerminalDefault() = default;

Int16 GetPipeTerminalIDElem() {
    return PipeTerminal::GetStaticIDElem();
}

EDB::Tool GetPipeTerminalTool() {
    return PipeTerminal::GetTool();
}

}  // namespace MEPElem
