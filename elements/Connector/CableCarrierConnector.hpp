#pragma once

#include "Connector/DomainConnector.hpp"
#include "Export.hpp"

namespace MEPElem {

/// The port of a cable carrier: it joins cable-carrier connectors only and has no connector data beyond
/// the base port's.
class MEP_API CableCarrierConnector
    : public DomainConnector<CableCarrierConnector, ConnectorClass::CableCarrier, RowSizes::WidthAndHeight> {
public:
    static ODB::DynamicClass dynamicClass;

    CableCarrierConnector();
    CableCarrierConnector(const CableCarrierConnector& other);
    CableCarrierConnector(CableCarrierConnector&& other) noexcept;
    CableCarrierConnector& operator=(const CableCarrierConnector& other);
    CableCarrierConnector& operator=(CableCarrierConnector&& other) noexcept;
    ~CableCarrierConnector() override;

    /// Always 0: a cable carrier's connector does not reach into its partner.
    double GetDepth(const ConnectionType& type) const override;

protected:
    explicit CableCarrierConnector(const ODB::DynamicClass* dynamicClass);
};

}  // namespace MEPElem
