#pragma once

#include "CableCarrierRouting/CableCarrierRoutingElementDefault.hpp"
#include "Export.hpp"
#include "Routing/DomainRoutingElement.hpp"

namespace MEPElem {

class CableCarrierRoutingElement;
class CableCarrierRoutingNode;
class CableCarrierRoutingSegment;

extern template class MEP_API DomainRoutingElement<
    CableCarrierRoutingElement, CableCarrierRoutingNode, CableCarrierRoutingSegment,
    CableCarrierRoutingElementDefault, XQAttr::MEPDomain::CableCarrier, ConnectorShape::Rectangular>;

/// A run of cable carrier, always rectangular: "MEP::CableCarrierRoutingElement".
class MEP_API CableCarrierRoutingElement final
    : public DomainRoutingPartIdentity<
          CableCarrierRoutingElement,
          DomainRoutingElement<CableCarrierRoutingElement, CableCarrierRoutingNode,
                               CableCarrierRoutingSegment, CableCarrierRoutingElementDefault,
                               XQAttr::MEPDomain::CableCarrier, ConnectorShape::Rectangular>> {
public:
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;
    /// What the creator extension reports when it is given parameters or settings of another class.
    static constexpr const char* OwnParametersExpression =
        "params.GetClassInfo () == "
        "MEPElem::CableCarrierRoutingElementConstructionParameters::GetClassInfoStatic ()";
    static constexpr const char* OwnSettingsExpression =
        "defaultElem.GetClassInfo () == MEPElem::CableCarrierRoutingElementDefault::GetClassInfoStatic ()";

    CableCarrierRoutingElement();
    CableCarrierRoutingElement(const CableCarrierRoutingElement& other);
    ~CableCarrierRoutingElement() override;

    /// The class of `CableCarrierTee`, which joins a branch to the run.
    static const QZ::ClassInfo* GetBranchElemClassInfoStatic();
};

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetCableCarrierRoutingElementIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetCableCarrierRoutingElementTool();

/// The neighbour information of the class.
using CableCarrierRoutingElementNeigInfo = ElementNeigInfo<CableCarrierRoutingElement>;

}  // namespace MEPElem
