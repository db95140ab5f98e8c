#include "PipeRouting/PipeRoutingSegmentDefault.hpp"

#include "Foundation/StaticInstantiable.hpp"
#include "ModelElements/Markers.hpp"
#include "PipeRigidSegment/PipeRigidSegment.hpp"
#include "PipeRigidSegment/PipeRigidSegmentDefault.hpp"
#include "PipeRouting/PipeRoutingSegment.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Routing/DomainRoutingSegmentImpl.hpp"

namespace MEPElem {

template class DomainRoutingSegmentDefault<PipeRoutingSegmentDefault, PipeRigidSegmentDefault,
                                           SegmentSizes::Diameter, XQAttr::MEPDomain::Pipe>;

namespace {

// A copy of the rigid-segment settings' schema, made once their class is registered.
QZ::ObjectState::Schema schema;

const QZ::StaticInstantiable schemaFilling({PipeRigidSegmentDefault::GetClassInfoStatic()},
                                           [] { PipeRoutingSegmentDefault::FillObjectStateSchema(schema); });

}  // namespace

QZ::ClassInfo PipeRoutingSegmentDefault::classInfo = BuildNestedDefaultClassInfo(
    "PipeRoutingSegmentDefault", QZ::Guid("{98F340A2-AFB6-4654-99AC-7EBBC6BF52AF}"), QZ::ClassVersion{1, 1},
    XQUtil::ClassSinceVQ27, RoutingSegmentDefault::classInfo, QZ::ObjectStateSchema(&schema),
    ConstructorFunction, XQUtil::FieldMaskProperty(&FieldMaskFunction, "FieldMaskFunction"));

PipeRoutingSegmentDefault::PipeRoutingSegmentDefault() = default;
PipeRoutingSegmentDefault::PipeRoutingSegmentDefault(const PipeRoutingSegmentDefault& other) = default;
PipeRoutingSegmentDefault& PipeRoutingSegmentDefault::operator=(const PipeRoutingSegmentDefault& other) =
    default;
PipeRoutingSegmentDefault::~PipeRoutingSegmentDefault() = default;

}  // namespace MEPElem
