#pragma once

#include "Export.hpp"
#include "PipeRouting/PipeRoutingNodeDefault.hpp"
#include "Routing/DomainRoutingNode.hpp"

namespace MEPElem {

class PipeBend;
class PipeTransition;
class PipeRoutingNode;

extern template class MEP_API
    DomainRoutingNode<PipeRoutingNode, PipeBend, PipeTransition, PipeRoutingNodeDefault>;

/// A node of a pipe run: "MEP::PipeRoutingNode".
class MEP_API PipeRoutingNode final
    : public DomainRoutingPartIdentity<
          PipeRoutingNode,
          DomainRoutingNode<PipeRoutingNode, PipeBend, PipeTransition, PipeRoutingNodeDefault>> {
public:
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    PipeRoutingNode();
    PipeRoutingNode(const PipeRoutingNode& other);
    ~PipeRoutingNode() override;
};

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetPipeRoutingNodeIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetPipeRoutingNodeTool();

/// The neighbour information of the class.
using PipeRoutingNodeNeigInfo = ElementNeigInfo<PipeRoutingNode>;

}  // namespace MEPElem
