/*
 * Registers the duct accessory element, its tool settings and its construction parameters with the
 * host's class system; the behaviour comes from the base templates. The work is done by
 * initialising static objects, which within this file happens from top to bottom. The order
 * therefore matters: the schema comes before the settings class that uses it, and the class
 * descriptions come before the creator extension and the tool.
 */
#include "DuctAccessory/DuctAccessory.hpp"

#include "DuctAccessory/DuctAccessoryConstructionParameters.hpp"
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

// Must stay above DuctAccessoryDefault::classInfo, whose initialiser calls schema.Get(). Taking
// the address of that class info here is fine although it is not yet constructed.
const SettingsSchema schema({}, {&DuctAccessoryDefault::classInfo, &AccessoryDefault::classInfo,
                                 &FlowDeviceDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

// These zeros are constant initialisation and are in place before any constructor in this file
// runs, so they cannot overwrite a value stored during registration.
Int16 DuctAccessory::elemTypeId = 0;
UInt32 DuctAccessory::neig = 0;
UInt32 DuctAccessory::onNeig = 0;

// Receives the address of elemTypeId, not its value, so the ID can be filled in after this object
// is built.
ODB::DynamicClass DuctAccessory::dynamicClass = BuildConcreteVersionedDynamicClass(
    "MEP::DuctAccessory", QZ::Guid("{088B3F22-95D6-4590-AE2B-035F60B94C34}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, Accessory::dynamicClass, &DuctAccessory::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&DuctAccessory::elemTypeId, "idDuctAccessory"),
    EDB::XQElemNeigInfoFuncProperty(&DuctAccessoryNeigInfo::Get, "ductAccessoryNeigInfoFunc"),
    SharedProjectMarker{JZ::JZClass});

QZ::ClassInfo DuctAccessoryDefault::classInfo = BuildDefaultClassInfoWithConstructor(
    "DuctAccessoryDefault", QZ::Guid("{875AC4E1-D2F8-4B9E-A540-B27C9DE9083D}"), QZ::ClassVersion{2, 0},
    XQUtil::ClassSinceVQ27, AccessoryDefault::classInfo, &DuctAccessoryDefault::ConstructorFunction,
    QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&DuctAccessoryDefault::FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType);

QZ::ClassInfo DuctAccessoryConstructionParameters::classInfo = BuildConstructionParametersClassInfo(
    "MEP::DuctAccessoryConstructionParameters", QZ::Guid("{BE9E5B19-64B6-4EFA-BB1E-30856ECFF84B}"),
    QZ::ClassVersion{1, 0}, *MEPElementConstructionParameters::GetClassInfoStatic(),
    &DuctAccessoryConstructionParameters::ConstructorFunction);

namespace {

// Nothing reads this object by name; constructing it is what has the effect, so it must not be
// removed as unused.
const PlacedElementCreatorExtension<DuctAccessory, MEPElementConstructionParameters, DuctAccessoryDefault,
                                    ForeignInputPolicy::Refuse>
    creatorExtension;

// Takes the settings' class info, which is already constructed because it is defined higher up.
const ElementToolRegistrator<DuctAccessory> tool(DuctAccessoryDefault::classInfo);

}  // namespace

DuctAccessory::DuctAccessory() = default;
DuctAccessory::DuctAccessory(const DuctAccessory& other) = default;
DuctAccessory::DuctAccessory(DuctAccessory&& other) noexcept = default;
// With copy operations declared and no move assignment, assigning from a temporary also ends up
// here and copies.
DuctAccessory& DuctAccessory::operator=(const DuctAccessory& other) = default;
DuctAccessory::~DuctAccessory() = default;

DuctAccessoryDefault::DuctAccessoryDefault() = default;
DuctAccessoryDefault::DuctAccessoryDefault(const DuctAccessoryDefault& other) = default;
DuctAccessoryDefault& DuctAccessoryDefault::operator=(const DuctAccessoryDefault& other) = default;
DuctAccessoryDefault::~DuctAccessoryDefault() = default;

Int16 GetDuctAccessoryIDElem() {
    return DuctAccessory::GetStaticIDElem();
}

EDB::Tool GetDuctAccessoryTool() {
    return DuctAccessory::GetTool();
}

}  // namespace MEPElem
