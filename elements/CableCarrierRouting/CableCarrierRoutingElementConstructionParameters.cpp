/*
 * Registers the class info of the parameters that build a cable-carrier run, as a child of the
 * general routing element parameters.
 */
#include "CableCarrierRouting/CableCarrierRoutingElementConstructionParameters.hpp"

#include "CableCarrierRouting/CableCarrierRoutingElement.hpp"
#include "Registration/ValueClassForms.hpp"

namespace MEPElem {

// ConstructorFunction needs no qualifier because a static member's initialiser is looked up in
// class scope.
const QZ::ClassInfo CableCarrierRoutingElementConstructionParameters::classInfo =
    BuildConstructionParametersClassInfo(
        "MEP::CableCarrierRoutingElementConstructionParameters",
        QZ::Guid("{C64EFCB6-C813-44FC-9335-0C051E5E3355}"), QZ::ClassVersion{1, 0},
        RoutingElementConstructionParameters::classInfo, ConstructorFunction);

}  // namespace MEPElem
