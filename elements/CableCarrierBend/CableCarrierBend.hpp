#pragma once

#include "Bend/Bend.hpp"
#include "CableCarrierBend/CableCarrierBendDefault.hpp"
#include "Export.hpp"
#include "Fitting/GeneratedFitting.hpp"

namespace MEPElem {

/// A bend generated at a node of a cable-carrier run.
class MEP_API CableCarrierBend final
    : public GeneratedFitting<CableCarrierBend, Bend, CableCarrierBendDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::CableCarrier;

    /// "MEP::CableCarrierBend".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    CableCarrierBend();
    CableCarrierBend(const CableCarrierBend& other);
    CableCarrierBend(CableCarrierBend&& other) noexcept;
    CableCarrierBend& operator=(const CableCarrierBend& other);
    ~CableCarrierBend() override;

    bool IsConnectorDepthExcludedFromCutback() const override { return false; }
};

using CableCarrierBendNeigInfo = ElementNeigInfo<CableCarrierBend>;

MEP_API Int16 GetCableCarrierBendIDElem();
MEP_API EDB::Tool GetCableCarrierBendTool();

}  // namespace MEPElem
