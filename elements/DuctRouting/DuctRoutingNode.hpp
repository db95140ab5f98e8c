#pragma once

#include "DuctRouting/DuctRoutingNodeDefault.hpp"
#include "Export.hpp"
#include "Routing/DomainRoutingNode.hpp"

namespace MEPElem {

class DuctBend;
class DuctTransition;
class DuctRoutingNode;

extern template class MEP_API
    DomainRoutingNode<DuctRoutingNode, DuctBend, DuctTransition, DuctRoutingNodeDefault>;

/// A node of a duct run: "MEP::DuctRoutingNode".
class MEP_API DuctRoutingNode final
    : public DomainRoutingPartIdentity<
          DuctRoutingNode,
          DomainRoutingNode<DuctRoutingNode, DuctBend, DuctTransition, DuctRoutingNodeDefault>> {
public:
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    DuctRoutingNode();
    DuctRoutingNode(const DuctRoutingNode& other);
    ~DuctRoutingNode() override;
};

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetDuctRoutingNodeIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetDuctRoutingNodeTool();

/// The neighbour information of the class.
using DuctRoutingNodeNeigInfo = ElementNeigInfo<DuctRoutingNode>;

}  // namespace MEPElem
