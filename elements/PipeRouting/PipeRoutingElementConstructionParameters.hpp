#pragma once

#include "Export.hpp"
#include "PipeRouting/PipeRoutingElement.hpp"
#include "Routing/DomainRoutingElement.hpp"

namespace MEPElem {

/// What the routing tool gives to build a pipe run: "MEP::PipeRoutingElementConstructionParameters".
class MEP_API PipeRoutingElementConstructionParameters final
    : public DomainRoutingElementConstructionParameters<PipeRoutingElementConstructionParameters,
                                                        PipeRoutingElement> {
public:
    static const QZ::ClassInfo classInfo;

    using ConstructionParametersIdentity::ConstructionParametersIdentity;
};

}  // namespace MEPElem
