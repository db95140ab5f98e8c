#pragma once

#include "DuctRouting/DuctRoutingNodeDefault.hpp"
#include "Export.hpp"
#include "Routing/DomainRoutingNode.hpp"

namespace MEPElem {

class DuctBend;
class DuctTransition;
class DuctRoutingNode;

extern template class MEP_API DomainRoutingNode<DuctRoutingNode, DuctBend, DuctTransition, DuctRoutingNodeDefault>;

/// A node of a duct run: "MEP::DuctRoutingNode".
class MEP_API DuctRoutingNode final
    : public DomainRoutingNode<DuctRoutingNode, DuctBend, DuctTransition, DuctRoutingNodeDefault> {
public:
    static ODB::DynamicClass dynamicClass;
    static ElementToolIds toolIds;

    DuctRoutingNode();
    DuctRoutingNode(const DuctRoutingNode& other);
    ~DuctRoutingNode() override;
};

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetDuctRoutingNodeIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetDuctRoutingNodeTool();

/// The neighbour information of the class.
class MEP_API DuctRoutingNodeNeigInfo final : public ElementNeigInfo {
public:
    DuctRoutingNodeNeigInfo() : ElementNeigInfo(DuctRoutingNode::toolIds) {}
};

}  // namespace MEPElem
