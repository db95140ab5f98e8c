/*
 * Registers the rigid duct segment as a hierarchical sub-element whose main element is the duct
 * routing element, and registers its settings class. The work happens while the statics are
 * constructed, so their order in the file counts. Behaviour comes from the rigid segment
 * templates, and the free functions at the end pass on the class's type id and tool.
 */
#include "DuctRigidSegment/DuctRigidSegment.hpp"

#include "DuctRouting/DuctRoutingElement.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Registration/ValueClassForms.hpp"
#include "RigidSegment/RigidSegmentVariantSchema.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

// Must stay above the settings class info, which calls schema.Get() while it is being constructed.
const RigidSegmentVariantSchema schema(DuctRigidSegmentDefault::classInfo);

}  // namespace

Int16 DuctRigidSegment::elemTypeId = 0;
UInt32 DuctRigidSegment::neig = 0;
UInt32 DuctRigidSegment::onNeig = 0;

// The owner is named by the address of the routing element's class. That object is defined in
// another source file and may not be constructed yet, but its address is valid either way.
ODB::DynamicClass DuctRigidSegment::dynamicClass = BuildSubElementDynamicClass(
    "MEP::DuctRigidSegment", QZ::Guid("{193C0DD6-80F1-4C6D-B706-F2B629F0B363}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, RigidSegment::dynamicClass, EDB::HierarchicalSubElem,
    &DuctRigidSegment::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&DuctRigidSegment::elemTypeId, "idDuctRigidSegment"),
    EDB::XQElemNeigInfoFuncProperty(&DuctRigidSegmentNeigInfo::Get, "DuctRigidSegmentNeigInfoFunc"),
    XQElem::HierarchicalMainElemProperty(&DuctRoutingElement::dynamicClass, "DuctRigidSegmentOwner"),
    SharedProjectMarker{JZ::JZClass});

// The parent class info comes as a pointer and is dereferenced at once, so the getter must not
// return null here.
QZ::ClassInfo DuctRigidSegmentDefault::classInfo = BuildRigidSegmentVariantDefaultClassInfo(
    "DuctRigidSegmentDefault", QZ::Guid("{53178FD2-46B5-4263-9394-91880C9CC055}"), QZ::ClassVersion{2, 0},
    XQUtil::ClassSinceVQ27, *RigidSegmentDefault::GetClassInfoStatic(),
    &DuctRigidSegmentDefault::ConstructorFunction, QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&DuctRigidSegmentDefault::FieldMaskFunction, "FieldMaskFunction"));

namespace {

// Defined after both class descriptions, so they are constructed by the time the registrator's
// constructor runs.
const ElementToolRegistrator<DuctRigidSegment> tool(DuctRigidSegmentDefault::classInfo);

}  // namespace

// Defaulted here and not in the class, so that callers in other source files link to these bodies
// instead of generating their own.
DuctRigidSegment::DuctRigidSegment() = default;
DuctRigidSegment::DuctRigidSegment(const DuctRigidSegment& other) = default;
DuctRigidSegment::DuctRigidSegment(DuctRigidSegment&& other) noexcept = default;
DuctRigidSegment& DuctRigidSegment::operator=(const DuctRigidSegment& other) = default;
DuctRigidSegment::~DuctRigidSegment() = default;

DuctRigidSegmentDefault::DuctRigidSegmentDefault() = default;
DuctRigidSegmentDefault::DuctRigidSegmentDefault(const DuctRigidSegmentDefault& other) = default;
DuctRigidSegmentDefault& DuctRigidSegmentDefault::operator=(const DuctRigidSegmentDefault& other) = default;
DuctRigidSegmentDefault::~DuctRigidSegmentDefault() = default;

Int16 GetDuctRigidSegmentIDElem() {
    return DuctRigidSegment::GetStaticIDElem();
}

EDB::Tool GetDuctRigidSegmentTool() {
    return DuctRigidSegment::GetTool();
}

}  // namespace MEPElem
