#pragma once

#include "Connector/DomainConnector.hpp"
#include "Export.hpp"

namespace MEPElem {

/// The port of a duct: it joins duct connectors only, and adds the connector height and the wall
/// thickness of its row.
class MEP_API DuctConnector
    : public DomainConnector<DuctConnector, ConnectorClass::Duct, RowSizes::WidthHeightAndShape> {
public:
    static ODB::DynamicClass dynamicClass;

    DuctConnector();
    DuctConnector(const DuctConnector& other);
    DuctConnector(DuctConnector&& other) noexcept;
    DuctConnector& operator=(const DuctConnector& other);
    DuctConnector& operator=(DuctConnector&& other) noexcept;
    ~DuctConnector() override;

    /// 0 for a plain connection type, else the wall thickness.
    double GetDepth(const ConnectionType& type) const override;
    /// Also takes the other duct connector's connector height.
    void SetToConnectable(const ODB::ConstRef<MEPPort>& other, bool swapped) override;

    /// 0.0 when the port's connection type is plain.
    double GetConnectorHeight() const;
    void SetConnectorHeight(double height);
    double GetWallThickness() const;
    void SetWallThickness(double thickness);

protected:
    explicit DuctConnector(const ODB::DynamicClass* dynamicClass);
};

}  // namespace MEPElem
