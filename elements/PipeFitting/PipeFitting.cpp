/*
 * Registers the pipe fitting element, its tool settings and its construction parameters as a side
 * effect of static initialisation. The settings schema is built first, the class infos read it or
 * their base classes, and the creator extension and tool registrator come last. The element's
 * registration also carries a class history. Apart from the defaulted special members, the
 * remaining code is two exported functions that forward to the class's statics.
 */
#include "PipeFitting/PipeFitting.hpp"

#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "PipeFitting/PipeFittingConstructionParameters.hpp"
#include "PlacedElement/PlacedElementCreatorExtension.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Segment/SettingsSchema.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

const SettingsSchema schema({}, {&PipeFittingDefault::classInfo, &GeneralFittingDefault::classInfo,
                                 &FittingDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

Int16 PipeFitting::elemTypeId = 0;
UInt32 PipeFitting::neig = 0;
UInt32 PipeFitting::onNeig = 0;

// The last argument composes the class history: it starts from an empty one and adds
// GeneralFitting's dynamic class to it. The pipe accessory, otherwise registered in much the same
// way, passes no history.
ODB::DynamicClass PipeFitting::dynamicClass = BuildConcreteVersionedDynamicClassWithHistory(
    "MEP::PipeFitting", QZ::Guid("{0F09FE24-8667-4112-83E7-40882FE112FF}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, GeneralFitting::dynamicClass, &PipeFitting::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&PipeFitting::elemTypeId, "idPipeFitting"),
    EDB::XQElemNeigInfoFuncProperty(&PipeFittingNeigInfo::Get, "pipeFittingNeigInfoFunc"),
    SharedProjectMarker{JZ::JZClass}, RegisterEmptyClassHistory() + GeneralFitting::dynamicClass);

QZ::ClassInfo PipeFittingDefault::classInfo = BuildDefaultClassInfoWithConstructor(
    "PipeFittingDefault", QZ::Guid("{C671E48C-CC06-44FF-99CF-10F5FD9AC296}"), QZ::ClassVersion{2, 0},
    XQUtil::ClassSinceVQ27, GeneralFittingDefault::classInfo, &PipeFittingDefault::ConstructorFunction,
    QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&PipeFittingDefault::FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType);

// The base class info comes as a pointer and is dereferenced at once, so GetClassInfoStatic must
// already return a valid pointer during static initialisation.
QZ::ClassInfo PipeFittingConstructionParameters::classInfo = BuildConstructionParametersClassInfo(
    "MEP::PipeFittingConstructionParameters", QZ::Guid("{AC74684E-734D-4F2E-9405-CE3A7A7CA1B2}"),
    QZ::ClassVersion{1, 0}, *MEPElementConstructionParameters::GetClassInfoStatic(),
    &PipeFittingConstructionParameters::ConstructorFunction);

namespace {

const PlacedElementCreatorExtension<PipeFitting, MEPElementConstructionParameters, PipeFittingDefault,
                                    ForeignInputPolicy::Refuse>
    creatorExtension;

// Placed after PipeFittingDefault::classInfo so that the registrator receives an initialised
// object; moving it above that definition would hand over one whose initialiser has not run.
const ElementToolRegistrator<PipeFitting> tool(PipeFittingDefault::classInfo);

}  // namespace

PipeFitting::PipeFitting() = default;
PipeFitting::PipeFitting(const PipeFitting& other) = default;
// Only construction can move. No move assignment is declared, so assigning from a temporary goes
// through the copy assignment below.
PipeFitting::PipeFitting(PipeFitting&& other) noexcept = default;
PipeFitting& PipeFitting::operator=(const PipeFitting& other) = default;
PipeFitting::~PipeFitting() = default;

PipeFittingDefault::PipeFittingDefault() = default;
PipeFittingDefault::PipeFittingDefault(const PipeFittingDefault& other) = default;
PipeFittingDefault& PipeFittingDefault::operator=(const PipeFittingDefault& other) = default;
PipeFittingDefault::~PipeFittingDefault() = default;

// GetStaticIDElem is not declared in PipeFitting itself; it comes from the base classes.
Int16 GetPipeFittingIDElem() {
    return PipeFitting::GetStaticIDElem();
}

EDB::Tool GetPipeFittingTool() {
    return PipeFitting::GetTool();
}

}  // namespace MEPElem
