#include "DuctRouting/DuctRoutingNodeDefault.hpp"

#include "DuctBend/DuctBendDefault.hpp"
#include "DuctTransition/DuctTransitionDefault.hpp"
#include "Foundation/StaticInstantiable.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Routing/DomainRoutingNodeImpl.hpp"

namespace MEPElem {

template class DomainRoutingNodeDefault<DuctRoutingNodeDefault, DuctBendDefault, DuctTransitionDefault,
                                        XQAttr::MEPDomain::Duct>;

namespace {

// Filled once the bend and transition settings that it embeds are registered.
QZ::ObjectState::Schema schema;

const QZ::StaticInstantiable schemaFilling({DuctBendDefault::GetClassInfoStatic(),
                                            DuctTransitionDefault::GetClassInfoStatic()},
                                           [] { DuctRoutingNodeDefault::FillObjectStateSchema(schema); });

}  // namespace

QZ::ClassInfo DuctRoutingNodeDefault::classInfo = BuildNestedDefaultClassInfo(
    "DuctRoutingNodeDefault", QZ::Guid("{3CDA7545-993F-471A-AC1C-92BE78E01191}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, RoutingNodeDefault::classInfo, QZ::ObjectStateSchema(&schema),
    ConstructorFunction, XQUtil::FieldMaskProperty(&FieldMaskFunction, "FieldMaskFunction"));

DuctRoutingNodeDefault::DuctRoutingNodeDefault() = default;
DuctRoutingNodeDefault::DuctRoutingNodeDefault(const DuctRoutingNodeDefault& other) = default;
DuctRoutingNodeDefault& DuctRoutingNodeDefault::operator=(const DuctRoutingNodeDefault& other) = default;
DuctRoutingNodeDefault::~DuctRoutingNodeDefault() = default;

}  // namespace MEPElem
