#include "PipeRouting/PipeRoutingElementDefault.hpp"

#include "Foundation/StaticInstantiable.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Routing/DomainRoutingElementImpl.hpp"

namespace MEPElem {

template class DomainRoutingElementDefault<PipeRoutingElementDefault, PipeRoutingNodeDefault,
                                           PipeRoutingSegmentDefault, XQAttr::MEPDomain::Pipe>;

namespace {

// Filled once the node and segment settings that it embeds are registered.
QZ::ObjectState::Schema schema;

}  // namespace

QZ::ClassInfo PipeRoutingElementDefault::classInfo = BuildDefaultClassInfoWithConstructor(
    "PipeRoutingElementDefault", QZ::Guid("{27E84007-CC9B-4E3D-9B73-8E27176920D0}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, RoutingElementDefault::classInfo, ConstructorFunction,
    QZ::ObjectStateSchema(&schema), XQUtil::FieldMaskProperty(&FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType);

namespace {

const QZ::StaticInstantiable schemaFilling({PipeRoutingSegmentDefault::GetClassInfoStatic(),
                                            PipeRoutingNodeDefault::GetClassInfoStatic()},
                                           [] { PipeRoutingElementDefault::FillObjectStateSchema(schema); });

}  // namespace

PipeRoutingElementDefault::PipeRoutingElementDefault() = default;
PipeRoutingElementDefault::PipeRoutingElementDefault(const PipeRoutingElementDefault& other) = default;
PipeRoutingElementDefault& PipeRoutingElementDefault::operator=(const PipeRoutingElementDefault& other) =
    default;
PipeRoutingElementDefault::~PipeRoutingElementDefault() = default;

}  // namespace MEPElem
