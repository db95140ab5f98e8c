#include "DuctTee/DuctTee.hpp"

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
                            {&DuctTeeDefault::classInfo, &TeeDefault::classInfo, &JunctionDefault::classInfo,
                             &FittingDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

Int16 DuctTee::elemTypeId = 0;
UInt32 DuctTee::neig = 0;
UInt32 DuctTee::onNeig = 0;

ODB::DynamicClass DuctTee::dynamicClass = BuildConcreteVersionedDynamicClass(
    "MEP::DuctTee", QZ::Guid("{321A2F01-E0BC-46DF-8109-5D86580090CF}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, Tee::dynamicClass, &DuctTee::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&DuctTee::elemTypeId, "idDuctTee"),
    EDB::XQElemNeigInfoFuncProperty(&DuctTeeNeigInfo::Get, "ductTeeNeigInfoFunc"),
    SharedProjectMarker{JZ::JZClass});

QZ::ClassInfo DuctTeeDefault::classInfo = BuildDefaultClassInfoWithConstructor(
    "DuctTeeDefault", QZ::Guid("{CD2E34A6-3BE7-4C0F-B2F1-BEC8787349A7}"), QZ::ClassVersion{2, 1},
    XQUtil::ClassSinceVQ27, TeeDefault::classInfo, &DuctTeeDefault::ConstructorFunction,
    QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&DuctTeeDefault::FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType);

namespace {

const PlacedElementCreatorExtension<DuctTee, TeeConstructionParameters, DuctTeeDefault,
                                    ForeignInputPolicy::Refuse>
    creatorExtension;

const ElementToolRegistrator<DuctTee> tool(DuctTeeDefault::classInfo);

}  // namespace

DuctTee::DuctTee() = default;
DuctTee::DuctTee(const DuctTee& other) = default;
DuctTee::DuctTee(DuctTee&& other) noexcept = default;
DuctTee& DuctTee::operator=(const DuctTee& other) = default;
DuctTee::~DuctTee() = default;

DuctTeeDefault::DuctTeeDefault() = default;
DuctTeeDefault::DuctTeeDefault(const DuctTeeDefault& other) = default;
DuctTeeDefault& DuctTeeDefault::operator=(const DuctTeeDefault& other) = default;
DuctTeeDefault::~DuctTeeDefault() = default;

Int16 GetDuctTeeIDElem() {
    return DuctTee::GetStaticIDElem();
}

EDB::Tool GetDuctTeeTool() {
    return DuctTee::GetTool();
}

}  // namespace MEPElem
