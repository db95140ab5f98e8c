#pragma once

#include "CableCarrierRouting/CableCarrierRoutingElement.hpp"
#include "Export.hpp"
#include "Routing/DomainRoutingElement.hpp"

namespace MEPElem {

/// What the routing tool gives to build a cable-carrier run:
/// "MEP::CableCarrierRoutingElementConstructionParameters".
class MEP_API CableCarrierRoutingElementConstructionParameters final
    : public DomainRoutingElementConstructionParameters<CableCarrierRoutingElementConstructionParameters,
                                                        CableCarrierRoutingElement> {
public:
    static const QZ::ClassInfo classInfo;

    using ConstructionParametersIdentity::ConstructionParametersIdentity;
};

}  // namespace MEPElem
