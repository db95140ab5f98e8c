/*
 * Registers the cable-carrier fitting, its tool settings and its construction parameters with the
 * host. Everything runs during static initialization from top to bottom: the schema comes before
 * the settings class that reads it, and the creator extension and the tool follow the class
 * descriptions. The fitting takes its behaviour from GeneralFitting through PlacedElement; this
 * source adds class identities and the creation path, but no geometry. Unlike the cable-carrier
 * bend, which is generated at a routing node, a fitting is placed by the user and so needs a
 * creator extension.
 */
#include "CableCarrierFitting/CableCarrierFitting.hpp"

#include "CableCarrierFitting/CableCarrierFittingConstructionParameters.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "PlacedElement/PlacedElementCreatorExtension.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Segment/SettingsSchema.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

// Names the settings classes from the concrete one up to MEPElementDefault. Keep it above the
// settings' classInfo, whose initialization calls schema.Get().
const SettingsSchema schema({}, {&CableCarrierFittingDefault::classInfo, &GeneralFittingDefault::classInfo,
                                 &FittingDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

// Stays 0 until the host resolves the tools, so an id read during static initialization is not yet
// usable.
Int16 CableCarrierFitting::elemTypeId = 0;
UInt32 CableCarrierFitting::neig = 0;
UInt32 CableCarrierFitting::onNeig = 0;

// Registers the element with GeneralFitting as its parent. The class history is an empty one of
// its own joined with GeneralFitting's class. No main element is named, since the fitting is not
// registered as a sub-element of a run.
ODB::DynamicClass CableCarrierFitting::dynamicClass = BuildConcreteVersionedDynamicClassWithHistory(
    "MEP::CableCarrierFitting", QZ::Guid("{128B49E0-D77D-4A00-87EC-CBCC2C26241D}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, GeneralFitting::dynamicClass, &CableCarrierFitting::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&CableCarrierFitting::elemTypeId, "idCableCarrierFitting"),
    EDB::XQElemNeigInfoFuncProperty(&CableCarrierFittingNeigInfo::Get, "cableCarrierFittingNeigInfoFunc"),
    SharedProjectMarker{JZ::JZClass}, RegisterEmptyClassHistory() + GeneralFitting::dynamicClass);

// The settings carry version 2.0, independent of the element's 1.0. They are also marked with
// IsFavoritableType, which the cable-carrier bend settings are not.
QZ::ClassInfo CableCarrierFittingDefault::classInfo = BuildDefaultClassInfoWithConstructor(
    "CableCarrierFittingDefault", QZ::Guid("{9E97B65C-DA13-46E4-8272-179719FEE8FB}"), QZ::ClassVersion{2, 0},
    XQUtil::ClassSinceVQ27, GeneralFittingDefault::classInfo,
    &CableCarrierFittingDefault::ConstructorFunction, QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&CableCarrierFittingDefault::FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType);

// The parent description is obtained through a pointer that is dereferenced at once, so
// GetClassInfoStatic() has to deliver a valid object already during static initialization.
QZ::ClassInfo CableCarrierFittingConstructionParameters::classInfo = BuildConstructionParametersClassInfo(
    "MEP::CableCarrierFittingConstructionParameters", QZ::Guid("{F3387FAE-546E-4689-8563-D00A25BD3FA6}"),
    QZ::ClassVersion{1, 0}, *MEPElementConstructionParameters::GetClassInfoStatic(),
    &CableCarrierFittingConstructionParameters::ConstructorFunction);

namespace {

// Input of another class is reported, and the fitting is made from any MEP parameters and settings.
const PlacedElementCreatorExtension<CableCarrierFitting, MEPElementConstructionParameters,
                                    CableCarrierFittingDefault, ForeignInputPolicy::ReportAndUseWhatFits,
                                    ForeignInputPolicy::ReportAndUseWhatFits, MEPElementDefault>
    creatorExtension;

// Registers the tool by being constructed; nothing refers to the object later. It takes the
// settings' classInfo, hence its place below that definition.
const ElementToolRegistrator<CableCarrierFitting> tool(CableCarrierFittingDefault::classInfo);

}  // namespace

// The special members are only declared in the header and defaulted here, so their code is
// generated in this source file and not in each user of the header.
CableCarrierFitting::CableCarrierFitting() = default;
CableCarrierFitting::CableCarrierFitting(const CableCarrierFitting& other) = default;
CableCarrierFitting::CableCarrierFitting(CableCarrierFitting&& other) noexcept = default;
CableCarrierFitting& CableCarrierFitting::operator=(const CableCarrierFitting& other) = default;
CableCarrierFitting::~CableCarrierFitting() = default;

CableCarrierFittingDefault::CableCarrierFittingDefault() = default;
CableCarrierFittingDefault::CableCarrierFittingDefault(const CableCarrierFittingDefault& other) = default;
CableCarrierFittingDefault& CableCarrierFittingDefault::operator=(const CableCarrierFittingDefault& other) =
    default;
CableCarrierFittingDefault::~CableCarrierFittingDefault() = default;

// Free functions give callers the element id and the tool without naming the class; both simply
// ask its static members.
Int16 GetCableCarrierFittingIDElem() {
    return CableCarrierFitting::GetStaticIDElem();
}

EDB::Tool GetCableCarrierFittingTool() {
    return CableCarrierFitting::GetTool();
}

}  // namespace MEPElem
