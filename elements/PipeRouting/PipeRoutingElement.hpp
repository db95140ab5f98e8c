#pragma once

#include "Export.hpp"
#include "PipeRouting/PipeRoutingElementDefault.hpp"
#include "Routing/DomainRoutingElement.hpp"

namespace MEPElem {

class PipeRoutingElement;
class PipeRoutingNode;
class PipeRoutingSegment;

extern template class MEP_API
    DomainRoutingElement<PipeRoutingElement, PipeRoutingNode, PipeRoutingSegment, PipeRoutingElementDefault,
                         XQAttr::MEPDomain::Pipe, ConnectorShape::Circular>;

/// A run of pipework, always circular: "MEP::PipeRoutingElement".
class MEP_API PipeRoutingElement final
    : public DomainRoutingPartIdentity<
          PipeRoutingElement, DomainRoutingElement<PipeRoutingElement, PipeRoutingNode, PipeRoutingSegment,
                                                   PipeRoutingElementDefault, XQAttr::MEPDomain::Pipe,
                                                   ConnectorShape::Circular>> {
public:
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    PipeRoutingElement();
    PipeRoutingElement(const PipeRoutingElement& other);
    ~PipeRoutingElement() override;

    /// The class of `PipeTee`, which joins a branch to the run.
    static const QZ::ClassInfo* GetBranchElemClassInfoStatic();
};

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetPipeRoutingElementIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetPipeRoutingElementTool();

/// The neighbour information of the class.
using PipeRoutingElementNeigInfo = ElementNeigInfo<PipeRoutingElement>;

}  // namespace MEPElem
