#include "PipeTee/PipeTee.hpp"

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

const SettingsSchema schema({},
                            {&PipeTeeDefault::classInfo, &TeeDefault::classInfo, &JunctionDefault::classInfo,
                             &FittingDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

Int16 PipeTee::elemTypeId = 0;
UInt32 PipeTee::neig = 0;
UInt32 PipeTee::onNeig = 0;

ODB::DynamicClass PipeTee::dynamicClass = BuildConcreteVersionedDynamicClass(
    "MEP::PipeTee", QZ::Guid("{519B4ECE-8D98-495C-B7DD-206F2067E059}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, Tee::dynamicClass, &PipeTee::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&PipeTee::elemTypeId, "idPipeTee"),
    EDB::XQElemNeigInfoFuncProperty(&PipeTeeNeigInfo::Get, "PipeTeeNeigInfoFunc"),
    SharedProjectMarker{JZ::JZClass});

QZ::ClassInfo PipeTeeDefault::classInfo = BuildDefaultClassInfoWithConstructor(
    "PipeTeeDefault", QZ::Guid("{AC30A2C4-A0B4-463B-BE05-35DE47C3F786}"), QZ::ClassVersion{2, 1},
    XQUtil::ClassSinceVQ27, TeeDefault::classInfo, &PipeTeeDefault::ConstructorFunction,
    QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&PipeTeeDefault::FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType);

namespace {

const PlacedElementCreatorExtension<PipeTee, TeeConstructionParameters, PipeTeeDefault,
                                    ForeignInputPolicy::Refuse>
    creatorExtension;

const ElementToolRegistrator<PipeTee> tool(PipeTeeDefault::classInfo);

}  // namespace

PipeTee::PipeTee() = default;
PipeTee::PipeTee(const PipeTee& other) = default;
PipeTee::PipeTee(PipeTee&& other) noexcept = default;
PipeTee& PipeTee::operator=(const PipeTee& other) = default;
PipeTee::~PipeTee() = default;

PipeTeeDefault::PipeTeeDefault() = default;
PipeTeeDefault::PipeTeeDefault(const PipeTeeDefault& other) = default;
PipeTeeDefault& PipeTeeDefault::operator=(const PipeTeeDefault& other) = default;
PipeTeeDefault::~PipeTeeDefault() = default;

Int16 GetPipeTeeIDElem() {
    return PipeTee::GetStaticIDElem();
}

EDB::Tool GetPipeTeeTool() {
    return PipeTee::GetTool();
}

}  // namespace MEPElem
