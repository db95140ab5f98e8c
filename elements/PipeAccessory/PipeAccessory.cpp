/*
 * Registers the pipe accessory element, its tool settings and its construction parameters while
 * the module's static objects are initialised. There is no setup routine to call: the initialisers
 * run from top to bottom, so a definition has to stay above the ones that read it. The schema
 * feeds the settings' class info, which the tool registrator then takes. After that, the exported
 * functions at the end hand out the element's type id and its tool.
 */
#include "PipeAccessory/PipeAccessory.hpp"

#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "PipeAccessory/PipeAccessoryConstructionParameters.hpp"
#include "PlacedElement/PlacedElementCreatorExtension.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Segment/SettingsSchema.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

// Has to precede PipeAccessoryDefault::classInfo, whose initialiser calls schema.Get(). In the
// other direction only the address of that class info is needed, and an address can be taken
// before its object is initialised.
const SettingsSchema schema({}, {&PipeAccessoryDefault::classInfo, &AccessoryDefault::classInfo,
                                 &FlowDeviceDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

// A constant initialiser, in place before the registrations below run. A number written later
// through the pointer given to dynamicClass is therefore not overwritten by static initialisation.
Int16 PipeAccessory::elemTypeId = 0;
UInt32 PipeAccessory::neig = 0;
UInt32 PipeAccessory::onNeig = 0;

ODB::DynamicClass PipeAccessory::dynamicClass = BuildConcreteVersionedDynamicClass(
    "MEP::PipeAccessory", QZ::Guid("{49A54CB6-DB96-4C06-ACB0-09DE86FBEE6D}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, Accessory::dynamicClass, &PipeAccessory::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&PipeAccessory::elemTypeId, "idPipeAccessory"),
    EDB::XQElemNeigInfoFuncProperty(&PipeAccessoryNeigInfo::Get, "pipeAccessoryNeigInfoFunc"),
    SharedProjectMarker{JZ::JZClass});

QZ::ClassInfo PipeAccessoryDefault::classInfo = BuildDefaultClassInfoWithConstructor(
    "PipeAccessoryDefault", QZ::Guid("{01BCD199-D805-4FEA-A97E-EF2D239DC014}"), QZ::ClassVersion{2, 0},
    XQUtil::ClassSinceVQ27, AccessoryDefault::classInfo, &PipeAccessoryDefault::ConstructorFunction,
    QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&PipeAccessoryDefault::FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType);

QZ::ClassInfo PipeAccessoryConstructionParameters::classInfo = BuildConstructionParametersClassInfo(
    "MEP::PipeAccessoryConstructionParameters", QZ::Guid("{FFC4E3B1-449C-4ADF-933E-75C179A4ADAB}"),
    QZ::ClassVersion{1, 0}, *MEPElementConstructionParameters::GetClassInfoStatic(),
    &PipeAccessoryConstructionParameters::ConstructorFunction);

namespace {

// Takes the general MEPElementConstructionParameters, not the pipe accessory's own parameters
// class. Nothing names the object afterwards; it has its effect by being constructed, so it must
// not be removed as unused.
const PlacedElementCreatorExtension<PipeAccessory, MEPElementConstructionParameters, PipeAccessoryDefault,
                                    ForeignInputPolicy::Refuse>
    creatorExtension;

const ElementToolRegistrator<PipeAccessory> tool(PipeAccessoryDefault::classInfo);

}  // namespace

PipeAccessory::PipeAccessory() = default;
PipeAccessory::PipeAccessory(const PipeAccessory& other) = default;
PipeAccessory::PipeAccessory(PipeAccessory&& other) noexcept = default;
PipeAccessory& PipeAccessory::operator=(const PipeAccessory& other) = default;
PipeAccessory::~PipeAccessory() = default;

PipeAccessoryDefault::PipeAccessoryDefault() = default;
PipeAccessoryDefault::PipeAccessoryDefault(const PipeAccessoryDefault& other) = default;
PipeAccessoryDefault& PipeAccessoryDefault::operator=(const PipeAccessoryDefault& other) = default;
PipeAccessoryDefault::~PipeAccessoryDefault() = default;

Int16 GetPipeAccessoryIDElem() {
    return PipeAccessory::GetStaticIDElem();
}

EDB::Tool GetPipeAccessoryTool() {
    return PipeAccessory::GetTool();
}

}  // namespace MEPElem
