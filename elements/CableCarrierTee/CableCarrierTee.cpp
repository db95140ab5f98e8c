/*
 * Registers the cable-carrier tee and its tool settings with the host, and holds the out-of-line
 * special members of both. The work happens during static initialisation, in order of definition:
 * the settings schema, the class object of the tee, the class info of the settings, which reads
 * the schema, and last the creator extension and the tool registrator. The two free functions at
 * the end give callers the tee's type number and tool through plain exported functions.
 */
#include "CableCarrierTee/CableCarrierTee.hpp"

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

// Must stand above the class info of the settings, whose initialiser calls schema.Get(). The list
// runs from the most specific settings class to the general element settings.
const SettingsSchema schema({}, {&CableCarrierTeeDefault::classInfo, &TeeDefault::classInfo,
                                 &JunctionDefault::classInfo, &FittingDefault::classInfo,
                                 MEPElementDefault::GetClassInfoStatic()});

}  // namespace

// Zero by constant initialisation, before the class object below takes its address, so a number
// written through that address is not reset by a later initialiser.
Int16 CableCarrierTee::elemTypeId = 0;
UInt32 CableCarrierTee::neig = 0;
UInt32 CableCarrierTee::onNeig = 0;

ODB::DynamicClass CableCarrierTee::dynamicClass = BuildConcreteVersionedDynamicClass(
    "MEP::CableCarrierTee", QZ::Guid("{AED9773F-E32C-4894-B33A-8D96580B998B}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, Tee::dynamicClass, &CableCarrierTee::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&CableCarrierTee::elemTypeId, "idCableCarrierTee"),
    EDB::XQElemNeigInfoFuncProperty(&CableCarrierTeeNeigInfo::Get, "cableCarrierTeeNeigInfoFunc"),
    SharedProjectMarker{JZ::JZClass});

QZ::ClassInfo CableCarrierTeeDefault::classInfo = BuildDefaultClassInfoWithConstructor(
    "CableCarrierTeeDefault", QZ::Guid("{C528D45B-7AD4-4F38-984F-0E15433CD706}"), QZ::ClassVersion{2, 1},
    XQUtil::ClassSinceVQ27, TeeDefault::classInfo, &CableCarrierTeeDefault::ConstructorFunction,
    QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&CableCarrierTeeDefault::FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType);

namespace {

// No code refers to this object or to the registrator below by name. Their constructors do the
// work when the module is initialised, so neither can be dropped as unused.
const PlacedElementCreatorExtension<CableCarrierTee, TeeConstructionParameters, CableCarrierTeeDefault,
                                    ForeignInputPolicy::ReportAndUseWhatFits>
    creatorExtension;

// Needs the settings class info defined above; objects of one source file are constructed in the
// order of their definitions.
const ElementToolRegistrator<CableCarrierTee> tool(CableCarrierTeeDefault::classInfo);

}  // namespace

CableCarrierTee::CableCarrierTee() = default;
CableCarrierTee::CableCarrierTee(const CableCarrierTee& other) = default;
CableCarrierTee::CableCarrierTee(CableCarrierTee&& other) noexcept = default;
CableCarrierTee& CableCarrierTee::operator=(const CableCarrierTee& other) = default;
CableCarrierTee::~CableCarrierTee() = default;

CableCarrierTeeDefault::CableCarrierTeeDefault() = default;
CableCarrierTeeDefault::CableCarrierTeeDefault(const CableCarrierTeeDefault& other) = default;
CableCarrierTeeDefault& CableCarrierTeeDefault::operator=(const CableCarrierTeeDefault& other) = default;
CableCarrierTeeDefault::~CableCarrierTeeDefault() = default;

Int16 GetCableCarrierTeeIDElem() {
    return CableCarrierTee::GetStaticIDElem();
}

EDB::Tool GetCableCarrierTeeTool() {
    return CableCarrierTee::GetTool();
}

}  // namespace MEPElem
