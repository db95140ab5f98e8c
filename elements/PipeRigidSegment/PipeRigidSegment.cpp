/*
 * Registers the rigid pipe segment as a sub-element of a pipe routing element, together with its
 * tool settings, during static initialisation. The definitions depend on one another from top to
 * bottom: the settings' class info reads the schema, and the tool registrator takes that class
 * info. No creator extension is set up here, and the functions at the end forward to the class's
 * statics.
 */
#include "PipeRigidSegment/PipeRigidSegment.hpp"

#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "PipeRouting/PipeRoutingElement.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Registration/ValueClassForms.hpp"
#include "RigidSegment/RigidSegmentVariantSchema.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

// Defined ahead of PipeRigidSegmentDefault::classInfo because that initialiser calls schema.Get(),
// and objects in one file are initialised in the order they are written.
const RigidSegmentVariantSchema schema(PipeRigidSegmentDefault::classInfo);

}  // namespace

Int16 PipeRigidSegment::elemTypeId = 0;
UInt32 PipeRigidSegment::neig = 0;
UInt32 PipeRigidSegment::onNeig = 0;

// Names PipeRoutingElement's dynamic class as the main element, which ties each rigid segment to a
// routing element as its owner. The address of elemTypeId is registered, not its value, which is
// still 0 at this point.
ODB::DynamicClass PipeRigidSegment::dynamicClass = BuildSubElementDynamicClass(
    "MEP::PipeRigidSegment", QZ::Guid("{E697FF5D-358A-4B5D-A305-8A2B5675FE19}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, RigidSegment::dynamicClass, EDB::HierarchicalSubElem,
    &PipeRigidSegment::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&PipeRigidSegment::elemTypeId, "idPipeRigidSegment"),
    EDB::XQElemNeigInfoFuncProperty(&PipeRigidSegmentNeigInfo::Get, "PipeRigidSegmentNeigInfoFunc"),
    XQElem::HierarchicalMainElemProperty(&PipeRoutingElement::dynamicClass, "PipeRigidSegmentOwner"),
    SharedProjectMarker{JZ::JZClass});

QZ::ClassInfo PipeRigidSegmentDefault::classInfo = BuildRigidSegmentVariantDefaultClassInfo(
    "PipeRigidSegmentDefault", QZ::Guid("{B677BF11-DF1B-4E37-AC12-F2CA28F1C4D4}"), QZ::ClassVersion{2, 0},
    XQUtil::ClassSinceVQ27, *RigidSegmentDefault::GetClassInfoStatic(),
    &PipeRigidSegmentDefault::ConstructorFunction, QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&PipeRigidSegmentDefault::FieldMaskFunction, "FieldMaskFunction"));

namespace {

// Comes after the settings' class info for the same reason of order. The object is not named
// again, but it must exist for the tool to be registered.
const ElementToolRegistrator<PipeRigidSegment> tool(PipeRigidSegmentDefault::classInfo);

}  // namespace

PipeRigidSegment::PipeRigidSegment() = default;
PipeRigidSegment::PipeRigidSegment(const PipeRigidSegment& other) = default;
PipeRigidSegment::PipeRigidSegment(PipeRigidSegment&& other) noexcept = default;
PipeRigidSegment& PipeRigidSegment::operator=(const PipeRigidSegment& other) = default;
PipeRigidSegment::~PipeRigidSegment() = default;

PipeRigidSegmentDefault::PipeRigidSegmentDefault() = default;
PipeRigidSegmentDefault::PipeRigidSegmentDefault(const PipeRigidSegmentDefault& other) = default;
// Also serves assignments from temporaries, since the class declares no move operations.
PipeRigidSegmentDefault& PipeRigidSegmentDefault::operator=(const PipeRigidSegmentDefault& other) = default;
PipeRigidSegmentDefault::~PipeRigidSegmentDefault() = default;

Int16 GetPipeRigidSegmentIDElem() {
    return PipeRigidSegment::GetStaticIDElem();
}

EDB::Tool GetPipeRigidSegmentTool() {
    return PipeRigidSegment::GetTool();
}

}  // namespace MEPElem
