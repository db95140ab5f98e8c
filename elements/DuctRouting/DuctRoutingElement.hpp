#pragma once

#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "Export.hpp"
#include "Routing/DomainRoutingElement.hpp"

namespace MEPElem {

class DuctRoutingElement;
class DuctRoutingNode;
class DuctRoutingSegment;

extern template class MEP_API
    DomainRoutingElement<DuctRoutingElement, DuctRoutingNode, DuctRoutingSegment, DuctRoutingElementDefault,
                         XQAttr::MEPDomain::Duct, ConnectorShape::Rectangular, ConnectorShape::Circular>;

/// A run of ductwork, rectangular or circular: "MEP::DuctRoutingElement".
class MEP_API DuctRoutingElement final
    : public DomainRoutingPartIdentity<
          DuctRoutingElement, DomainRoutingElement<DuctRoutingElement, DuctRoutingNode, DuctRoutingSegment,
                                                   DuctRoutingElementDefault, XQAttr::MEPDomain::Duct,
                                                   ConnectorShape::Rectangular, ConnectorShape::Circular>> {
public:
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    DuctRoutingElement();
    DuctRoutingElement(const DuctRoutingElement& other);
    ~DuctRoutingElement() override;

    /// The class of `DuctTee`, which joins a branch to the run.
    static const QZ::ClassInfo* GetBranchElemClassInfoStatic();
};

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetDuctRoutingElementIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetDuctRoutingElementTool();

/// The neighbour information of the class.
using DuctRoutingElementNeigInfo = ElementNeigInfo<DuctRoutingElement>;

}  // namespace MEPElem
