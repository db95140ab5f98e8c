#include "PipeRouting/PipeRoutingNodeDefault.hpp"

#include "Foundation/StaticInstantiable.hpp"
#include "ModelElements/Markers.hpp"
#include "PipeBend/PipeBendDefault.hpp"
#include "PipeTransition/PipeTransitionDefault.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Routing/DomainRoutingNodeImpl.hpp"

namespace MEPElem {

template class DomainRoutingNodeDefault<PipeRoutingNodeDefault, PipeBendDefault, PipeTransitionDefault,
                                        XQAttr::MEPDomain::Pipe>;

namespace {

// Filled once the bend and transition settings that it embeds are registered.
QZ::ObjectState::Schema schema;

const QZ::StaticInstantiable schemaFilling({PipeBendDefault::GetClassInfoStatic(),
                                            PipeTransitionDefault::GetClassInfoStatic()},
                                           [] { PipeRoutingNodeDefault::FillObjectStateSchema(schema); });

}  // namespace

QZ::ClassInfo PipeRoutingNodeDefault::classInfo = BuildNestedDefaultClassInfo(
    "PipeRoutingNodeDefault", QZ::Guid("{50FD92BE-13A4-4C19-A512-FE9AF2EA384F}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, RoutingNodeDefault::classInfo, QZ::ObjectStateSchema(&schema),
    ConstructorFunction, XQUtil::FieldMaskProperty(&FieldMaskFunction, "FieldMaskFunction"));

PipeRoutingNodeDefault::PipeRoutingNodeDefault() = default;
PipeRoutingNodeDefault::PipeRoutingNodeDefault(const PipeRoutingNodeDefault& other) = default;
PipeRoutingNodeDefault& PipeRoutingNodeDefault::operator=(const PipeRoutingNodeDefault& other) = default;
PipeRoutingNodeDefault::~PipeRoutingNodeDefault() = default;

}  // namespace MEPElem
