/*
 * Registers the tool settings of cable-carrier nodes, which embed the settings of bends and
 * transitions. A static object waits for those two classes and then fills the schema, whose
 * address the class info receives. The run's settings wait for this class in the same way, so it
 * is the middle step of that chain.
 */
#include "CableCarrierRouting/CableCarrierRoutingNodeDefault.hpp"

#include "CableCarrierBend/CableCarrierBendDefault.hpp"
#include "CableCarrierTransition/CableCarrierTransitionDefault.hpp"
#include "Foundation/StaticInstantiable.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Routing/DomainRoutingNodeImpl.hpp"

namespace MEPElem {

template class DomainRoutingNodeDefault<CableCarrierRoutingNodeDefault, CableCarrierBendDefault,
                                        CableCarrierTransitionDefault, XQAttr::MEPDomain::CableCarrier>;

namespace {

// Filled once the bend and transition settings that it embeds are registered.
QZ::ObjectState::Schema schema;

// The list must name both embedded settings classes; leaving one out would let the schema be
// filled before that class is registered.
const QZ::StaticInstantiable schemaFilling({CableCarrierBendDefault::GetClassInfoStatic(),
                                            CableCarrierTransitionDefault::GetClassInfoStatic()},
                                           [] {
                                               // The lambda captures nothing because the schema has
                                               // static storage, so it stays valid whenever the
                                               // call comes.
                                               CableCarrierRoutingNodeDefault::FillObjectStateSchema(schema);
                                           });

}  // namespace

QZ::ClassInfo CableCarrierRoutingNodeDefault::classInfo = BuildNestedDefaultClassInfo(
    "CableCarrierRoutingNodeDefault", QZ::Guid("{C71B91C9-0644-470C-A913-6710D4768C6E}"),
    QZ::ClassVersion{1, 0}, XQUtil::ClassSinceVQ27, RoutingNodeDefault::classInfo,
    QZ::ObjectStateSchema(&schema), ConstructorFunction,
    XQUtil::FieldMaskProperty(&FieldMaskFunction, "FieldMaskFunction"));

CableCarrierRoutingNodeDefault::CableCarrierRoutingNodeDefault() = default;
CableCarrierRoutingNodeDefault::CableCarrierRoutingNodeDefault(const CableCarrierRoutingNodeDefault& other) =
    default;
CableCarrierRoutingNodeDefault& CableCarrierRoutingNodeDefault::operator=(
    const CableCarrierRoutingNodeDefault& other) = default;
CableCarrierRoutingNodeDefault::~CableCarrierRoutingNodeDefault() = default;

}  // namespace MEPElem
