/*
 * Registers the tool settings of a whole cable-carrier run, which embed the settings of its nodes
 * and segments. The class info is given the address of a schema that is still empty, and a static
 * object fills that schema when both embedded classes are ready. The shared settings template is
 * also compiled here for the cable-carrier types.
 */
#include "CableCarrierRouting/CableCarrierRoutingElementDefault.hpp"

#include "Foundation/StaticInstantiable.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Routing/DomainRoutingElementImpl.hpp"

namespace MEPElem {

template class DomainRoutingElementDefault<CableCarrierRoutingElementDefault, CableCarrierRoutingNodeDefault,
                                           CableCarrierRoutingSegmentDefault,
                                           XQAttr::MEPDomain::CableCarrier>;

namespace {

// Filled once the node and segment settings that it embeds are registered.
QZ::ObjectState::Schema schema;

}  // namespace

// Only the address of the schema is passed, so whatever the filler writes later lands in the same
// object that the class info was given.
QZ::ClassInfo CableCarrierRoutingElementDefault::classInfo = BuildDefaultClassInfoWithConstructor(
    "CableCarrierRoutingElementDefault", QZ::Guid("{38777035-A53C-4F56-A5BE-0FF01B1BED54}"),
    QZ::ClassVersion{1, 0}, XQUtil::ClassSinceVQ27, RoutingElementDefault::classInfo, ConstructorFunction,
    QZ::ObjectStateSchema(&schema), XQUtil::FieldMaskProperty(&FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType);

namespace {

// Lists the classes that must be ready before the lambda runs. The segment settings in turn wait
// for the rigid-segment settings, and the node settings for those of bend and transition, so the
// run comes last in the chain.
const QZ::StaticInstantiable schemaFilling({CableCarrierRoutingSegmentDefault::GetClassInfoStatic(),
                                            CableCarrierRoutingNodeDefault::GetClassInfoStatic()},
                                           [] {
                                               CableCarrierRoutingElementDefault::FillObjectStateSchema(
                                                   schema);
                                           });

}  // namespace

CableCarrierRoutingElementDefault::CableCarrierRoutingElementDefault() = default;
CableCarrierRoutingElementDefault::CableCarrierRoutingElementDefault(
    const CableCarrierRoutingElementDefault& other) = default;
CableCarrierRoutingElementDefault& CableCarrierRoutingElementDefault::operator=(
    const CableCarrierRoutingElementDefault& other) = default;
CableCarrierRoutingElementDefault::~CableCarrierRoutingElementDefault() = default;

}  // namespace MEPElem
