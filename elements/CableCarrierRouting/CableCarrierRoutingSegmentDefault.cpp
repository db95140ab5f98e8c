/*
 * Registers the tool settings of a cable-carrier leg, which embed the settings of its rigid
 * segments. The schema starts empty, and a static object fills it after the rigid-segment settings
 * are registered. The run's settings wait for this class before they fill their own schema.
 */
#include "CableCarrierRouting/CableCarrierRoutingSegmentDefault.hpp"

#include "CableCarrierRigidSegment/CableCarrierRigidSegment.hpp"
#include "CableCarrierRigidSegment/CableCarrierRigidSegmentDefault.hpp"
#include "CableCarrierRouting/CableCarrierRoutingSegment.hpp"
#include "Foundation/StaticInstantiable.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Routing/DomainRoutingSegmentImpl.hpp"

namespace MEPElem {

// The WidthAndHeight argument has to agree with the one given to the segment element's template,
// so that settings and element use the same sizes.
template class DomainRoutingSegmentDefault<CableCarrierRoutingSegmentDefault, CableCarrierRigidSegmentDefault,
                                           SegmentSizes::WidthAndHeight, XQAttr::MEPDomain::CableCarrier>;

namespace {

// A copy of the rigid-segment settings' schema, made once their class is registered.
QZ::ObjectState::Schema schema;

const QZ::StaticInstantiable schemaFilling({CableCarrierRigidSegmentDefault::GetClassInfoStatic()}, [] {
    CableCarrierRoutingSegmentDefault::FillObjectStateSchema(schema);
});

}  // namespace

// At version 1.1, while the node and run settings are at 1.0; each settings class carries its own
// version.
QZ::ClassInfo CableCarrierRoutingSegmentDefault::classInfo = BuildNestedDefaultClassInfo(
    "CableCarrierRoutingSegmentDefault", QZ::Guid("{57847DD0-F80B-428B-BAFB-6A3DC6E7020C}"),
    QZ::ClassVersion{1, 1}, XQUtil::ClassSinceVQ27, RoutingSegmentDefault::classInfo,
    QZ::ObjectStateSchema(&schema), ConstructorFunction,
    XQUtil::FieldMaskProperty(&FieldMaskFunction, "FieldMaskFunction"));

CableCarrierRoutingSegmentDefault::CableCarrierRoutingSegmentDefault() = default;
CableCarrierRoutingSegmentDefault::CableCarrierRoutingSegmentDefault(
    const CableCarrierRoutingSegmentDefault& other) = default;
CableCarrierRoutingSegmentDefault& CableCarrierRoutingSegmentDefault::operator=(
    const CableCarrierRoutingSegmentDefault& other) = default;
CableCarrierRoutingSegmentDefault::~CableCarrierRoutingSegmentDefault() = default;

}  // namespace MEPElem
