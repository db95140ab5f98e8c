#include "DuctRouting/DuctRoutingSegmentDefault.hpp"

#include "DuctRigidSegment/DuctRigidSegment.hpp"
#include "DuctRigidSegment/DuctRigidSegmentDefault.hpp"
#include "DuctRouting/DuctRoutingSegment.hpp"
#include "Foundation/StaticInstantiable.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Routing/DomainRoutingSegmentImpl.hpp"

namespace MEPElem {

template class DomainRoutingSegmentDefault<DuctRoutingSegmentDefault, DuctRigidSegmentDefault,
                                           SegmentSizes::WidthHeightAndShape, XQAttr::MEPDomain::Duct>;

namespace {

// A copy of the rigid-segment settings' schema, made once their class is registered.
QZ::ObjectState::Schema schema;

const QZ::StaticInstantiable schemaFilling({DuctRigidSegmentDefault::GetClassInfoStatic()},
                                           [] { DuctRoutingSegmentDefault::FillObjectStateSchema(schema); });

}  // namespace

QZ::ClassInfo DuctRoutingSegmentDefault::classInfo = BuildNestedDefaultClassInfo(
    "DuctRoutingSegmentDefault", QZ::Guid("{4B4562CC-5768-4FBC-816A-2DBC96E7C691}"), QZ::ClassVersion{1, 1},
    XQUtil::ClassSinceVQ27, RoutingSegmentDefault::classInfo, QZ::ObjectStateSchema(&schema),
    ConstructorFunction, XQUtil::FieldMaskProperty(&FieldMaskFunction, "FieldMaskFunction"));

DuctRoutingSegmentDefault::DuctRoutingSegmentDefault() = default;
DuctRoutingSegmentDefault::DuctRoutingSegmentDefault(const DuctRoutingSegmentDefault& other) = default;
DuctRoutingSegmentDefault& DuctRoutingSegmentDefault::operator=(const DuctRoutingSegmentDefault& other) =
    default;
DuctRoutingSegmentDefault::~DuctRoutingSegmentDefault() = default;

}  // namespace MEPElem
