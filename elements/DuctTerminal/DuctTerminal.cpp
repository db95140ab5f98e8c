/*
 * Describes the duct terminal, its tool settings and its construction parameters to the host's
 * class system, and ties the element to its placement and its tool. The work is done by objects at
 * namespace scope, whose constructors run when the module is initialised. Within this file they
 * are built from top to bottom, and some read others that stand above them, so their order is part
 * of the code.
 */
#include "DuctTerminal/DuctTerminal.hpp"

#include "DuctTerminal/DuctTerminalConstructionParameters.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "PlacedElement/PlacedElementCreatorExtension.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Segment/SettingsSchema.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

// Must stay above the settings class, which calls schema.Get() while it is being built. The
// classes are listed by address, so naming one that is defined further down is no problem.
const SettingsSchema schema({}, {&DuctTerminalDefault::classInfo, &FlowTerminalDefault::classInfo,
                                 &FlowDeviceDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

// A constant initial value is in place before the constructors below run, so an id written during
// start-up is not reset to 0 later.
Int16 DuctTerminal::elemTypeId = 0;
UInt32 DuctTerminal::neig = 0;
UInt32 DuctTerminal::onNeig = 0;

ODB::DynamicClass DuctTerminal::dynamicClass = BuildConcreteVersionedDynamicClass(
    "MEP::DuctTerminal", QZ::Guid("{6DF3B12C-98A3-4B9C-AF8A-39D6A621BC50}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, FlowTerminal::dynamicClass, &DuctTerminal::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&DuctTerminal::elemTypeId, "idDuctTerminal"),
    EDB::XQElemNeigInfoFuncProperty(&DuctTerminalNeigInfo::Get, "ductTerminalNeigInfoFunc"),
    SharedProjectMarker{JZ::JZClass});

// Versioned apart from the element: the settings are at 2.0, the element class at 1.0.
QZ::ClassInfo DuctTerminalDefault::classInfo = BuildDefaultClassInfoWithConstructor(
    "DuctTerminalDefault", QZ::Guid("{A2BF7EC3-4D6A-4286-8835-C87CBAE568B6}"), QZ::ClassVersion{2, 0},
    XQUtil::ClassSinceVQ27, FlowTerminalDefault::classInfo, &DuctTerminalDefault::ConstructorFunction,
    QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&DuctTerminalDefault::FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType);

QZ::ClassInfo DuctTerminalConstructionParameters::classInfo = BuildConstructionParametersClassInfo(
    "MEP::DuctTerminalConstructionParameters", QZ::Guid("{7991739D-883A-4F01-A0AE-E1B77A9D1240}"),
    QZ::ClassVersion{1, 0}, *MEPElementConstructionParameters::GetClassInfoStatic(),
    &DuctTerminalConstructionParameters::ConstructorFunction);

namespace {

const PlacedElementCreatorExtension<DuctTerminal, MEPElementConstructionParameters, DuctTerminalDefault,
                                    ForeignInputPolicy::Refuse>
    creatorExtension;

// Takes the settings class by reference and so stands below its definition.
const ElementToolRegistrator<DuctTerminal> tool(DuctTerminalDefault::classInfo);

}  // namespace

DuctTerminal::DuctTerminal() = default;
DuctTerminal::DuctTerminal(const DuctTerminal& other) = default;
DuctTerminal::DuctTerminal(DuctTerminal&& other) noexcept = default;
// The class declares no move assignment, so assigning from a temporary copies; only construction
// can move.
DuctTerminal& DuctTerminal::operator=(const DuctTerminal& other) = default;
DuctTerminal::~DuctTerminal() = default;

DuctTerminalDefault::DuctTerminalDefault() = default;
DuctTerminalDefault::DuctTerminalDefault(const DuctTerminalDefault& other) = default;
DuctTerminalDefault& DuctTerminalDefault::operator=(const DuctTerminalDefault& other) = default;
DuctTerminalDefault::~DuctTerminalDefault() = default;

Int16 GetDuctTerminalIDElem() {
    return DuctTerminal::GetStaticIDElem();
}

EDB::Tool GetDuctTerminalTool() {
    return DuctTerminal::GetTool();
}

}  // namespace MEPElem
