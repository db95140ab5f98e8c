/*
 * Registers the tool settings of duct runs and generates their template. The stored-state schema
 * is set up in two steps: the class info first takes the address of an empty schema, and a filling
 * function completes it once the settings it depends on are ready.
 */
#include "DuctRouting/DuctRoutingElementDefault.hpp"

#include "Foundation/StaticInstantiable.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Routing/DomainRoutingElementImpl.hpp"

namespace MEPElem {

template class DomainRoutingElementDefault<DuctRoutingElementDefault, DuctRoutingNodeDefault,
                                           DuctRoutingSegmentDefault, XQAttr::MEPDomain::Duct>;

namespace {

// Filled once the node and segment settings that it embeds are registered.
QZ::ObjectState::Schema schema;

}  // namespace

// The schema goes in by address, so what is filled in later is seen through the same object.
QZ::ClassInfo DuctRoutingElementDefault::classInfo = BuildDefaultClassInfoWithConstructor(
    "DuctRoutingElementDefault", QZ::Guid("{7F579594-C353-4BBC-8DED-584E50301D42}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, RoutingElementDefault::classInfo, ConstructorFunction,
    QZ::ObjectStateSchema(&schema), XQUtil::FieldMaskProperty(&FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType);

namespace {

// C++ fixes no order between the statics of different source files, so the segment and node
// settings are named as prerequisites of the filling. The lambda needs no capture, since schema
// has static storage.
const QZ::StaticInstantiable schemaFilling({DuctRoutingSegmentDefault::GetClassInfoStatic(),
                                            DuctRoutingNodeDefault::GetClassInfoStatic()},
                                           [] { DuctRoutingElementDefault::FillObjectStateSchema(schema); });

}  // namespace

DuctRoutingElementDefault::DuctRoutingElementDefault() = default;
DuctRoutingElementDefault::DuctRoutingElementDefault(const DuctRoutingElementDefault& other) = default;
DuctRoutingElementDefault& DuctRoutingElementDefault::operator=(const DuctRoutingElementDefault& other) =
    default;
DuctRoutingElementDefault::~DuctRoutingElementDefault() = default;

}  // namespace MEPElem
