#pragma once

#include "CableCarrierRouting/CableCarrierRoutingNodeDefault.hpp"
#include "Export.hpp"
#include "Routing/DomainRoutingNode.hpp"

namespace MEPElem {

class CableCarrierBend;
class CableCarrierTransition;
class CableCarrierRoutingNode;

extern template class MEP_API DomainRoutingNode<CableCarrierRoutingNode, CableCarrierBend,
                                                CableCarrierTransition, CableCarrierRoutingNodeDefault>;

/// A node of a cable-carrier run: "MEP::CableCarrierRoutingNode".
class MEP_API CableCarrierRoutingNode final
    : public DomainRoutingPartIdentity<
          CableCarrierRoutingNode,
          DomainRoutingNode<CableCarrierRoutingNode, CableCarrierBend, CableCarrierTransition,
                            CableCarrierRoutingNodeDefault>> {
public:
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    CableCarrierRoutingNode();
    CableCarrierRoutingNode(const CableCarrierRoutingNode& other);
    ~CableCarrierRoutingNode() override;
};

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetCableCarrierRoutingNodeIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetCableCarrierRoutingNodeTool();

/// The neighbour information of the class.
using CableCarrierRoutingNodeNeigInfo = ElementNeigInfo<CableCarrierRoutingNode>;

}  // namespace MEPElem
