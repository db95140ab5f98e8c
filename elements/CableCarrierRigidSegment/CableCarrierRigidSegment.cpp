/*
 * Registers the straight cable-carrier piece and its tool settings during static initialisation,
 * before either is used as an element. The settings' schema comes first, then the element class,
 * then the settings' class info that takes the schema, and last the tool that ties element and
 * settings together. The host later fills in the element type id, which the free functions at the
 * end make available.
 */
#include "CableCarrierRigidSegment/CableCarrierRigidSegment.hpp"

#include "CableCarrierRouting/CableCarrierRoutingElement.hpp"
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

// Must stay above the class info, whose initialiser calls schema.Get(). Objects in one source file
// are constructed in the order of their definitions, so moving this down would read a schema that
// is not yet constructed.
const RigidSegmentVariantSchema schema(CableCarrierRigidSegmentDefault::classInfo);

}  // namespace

// Set to zero at compile time, before any registration code runs, so no later initialiser in this
// file can overwrite an id that the host has written.
Int16 CableCarrierRigidSegment::elemTypeId = 0;
UInt32 CableCarrierRigidSegment::neig = 0;
UInt32 CableCarrierRigidSegment::onNeig = 0;

// Registered as a sub-element whose owner is the cable-carrier run. The owner is passed by
// address, because its class object lives in another source file and the order of construction
// between files is not fixed.
ODB::DynamicClass CableCarrierRigidSegment::dynamicClass = BuildSubElementDynamicClass(
    "MEP::CableCarrierRigidSegment", QZ::Guid("{862FE4C7-63CE-4621-B0C0-08117138ED89}"),
    QZ::ClassVersion{1, 0}, XQUtil::ClassSinceVQ27, RigidSegment::dynamicClass, EDB::HierarchicalSubElem,
    &CableCarrierRigidSegment::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&CableCarrierRigidSegment::elemTypeId, "idCableCarrierRigidSegment"),
    EDB::XQElemNeigInfoFuncProperty(&CableCarrierRigidSegmentNeigInfo::Get,
                                    "CableCarrierRigidSegmentNeigInfoFunc"),
    XQElem::HierarchicalMainElemProperty(&CableCarrierRoutingElement::dynamicClass,
                                         "CableCarrierRigidSegmentOwner"),
    SharedProjectMarker{JZ::JZClass});

QZ::ClassInfo CableCarrierRigidSegmentDefault::classInfo = BuildRigidSegmentVariantDefaultClassInfo(
    "CableCarrierRigidSegmentDefault", QZ::Guid("{EA5FA6F0-A341-40C6-8C7A-C90F84C295BA}"),
    QZ::ClassVersion{2, 0}, XQUtil::ClassSinceVQ27, *RigidSegmentDefault::GetClassInfoStatic(),
    &CableCarrierRigidSegmentDefault::ConstructorFunction, QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&CableCarrierRigidSegmentDefault::FieldMaskFunction, "FieldMaskFunction"));

namespace {

// Nothing refers to this object by name; it exists for what its construction does, so it must not
// be removed as unused.
const ElementToolRegistrator<CableCarrierRigidSegment> tool(CableCarrierRigidSegmentDefault::classInfo);

}  // namespace

CableCarrierRigidSegment::CableCarrierRigidSegment() = default;
CableCarrierRigidSegment::CableCarrierRigidSegment(const CableCarrierRigidSegment& other) = default;
CableCarrierRigidSegment::CableCarrierRigidSegment(CableCarrierRigidSegment&& other) noexcept = default;
// No move assignment is declared, so assigning from a temporary copies, although construction from
// a temporary can move.
CableCarrierRigidSegment& CableCarrierRigidSegment::operator=(const CableCarrierRigidSegment& other) =
    default;
CableCarrierRigidSegment::~CableCarrierRigidSegment() = default;

CableCarrierRigidSegmentDefault::CableCarrierRigidSegmentDefault() = default;
CableCarrierRigidSegmentDefault::CableCarrierRigidSegmentDefault(
    const CableCarrierRigidSegmentDefault& other) = default;
CableCarrierRigidSegmentDefault& CableCarrierRigidSegmentDefault::operator=(
    const CableCarrierRigidSegmentDefault& other) = default;
CableCarrierRigidSegmentDefault::~CableCarrierRigidSegmentDefault() = default;

Int16 GetCableCarrierRigidSegmentIDElem() {
    return CableCarrierRigidSegment::GetStaticIDElem();
}

EDB::Tool GetCableCarrierRigidSegmentTool() {
    return CableCarrierRigidSegment::GetTool();
}

}  // namespace MEPElem
