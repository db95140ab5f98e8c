#pragma once

#include "DuctRouting/DuctRoutingElement.hpp"
#include "Export.hpp"
#include "Routing/DomainRoutingElement.hpp"

namespace MEPElem {

/// What the routing tool gives to build a duct run: "MEP::DuctRoutingElementConstructionParameters".
class MEP_API DuctRoutingElementConstructionParameters final
    : public DomainRoutingElementConstructionParameters<DuctRoutingElementConstructionParameters,
                                                        DuctRoutingElement> {
public:
    static const QZ::ClassInfo classInfo;

    using ConstructionParametersIdentity::ConstructionParametersIdentity;
};

}  // namespace MEPElem
