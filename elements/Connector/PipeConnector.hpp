#pragma once

#include "Connector/DomainConnector.hpp"
#include "Export.hpp"

namespace MEPElem {

/// The port of a pipe: it joins pipe connectors only, and adds the connector diameter, connector depth,
/// sex, nominal diameter and wall thickness of its row.
class MEP_API PipeConnector : public DomainConnector<PipeConnector, ConnectorClass::Pipe, RowSizes::Width> {
public:
    static ODB::DynamicClass dynamicClass;

    PipeConnector();
    PipeConnector(const PipeConnector& other);
    PipeConnector(PipeConnector&& other) noexcept;
    PipeConnector& operator=(const PipeConnector& other);
    PipeConnector& operator=(PipeConnector&& other) noexcept;
    ~PipeConnector() override;

    /// 0 for a plain connection type, else the connector depth.
    double GetDepth(const ConnectionType& type) const override;
    /// The port's own position.
    Geometry::Vector3<double> GetConnectedPosition() const override;
    /// The connected position for a female connector, else the position.
    Geometry::Vector3<double> GetCoincidencePosition() const override;
    /// Also takes the other pipe connector's connector diameter and the mirror of its sex.
    void SetToConnectable(const ODB::ConstRef<MEPPort>& other, bool swapped) override;

    /// 0.0 when the port's connection type is plain.
    double GetConnectorDiameter() const;
    void SetConnectorDiameter(double diameter);
    double GetWallThickness() const;
    void SetWallThickness(double thickness);
    double GetConnectorDepth() const;
    void SetConnectorDepth(double depth);
    ConnectionSex GetSex() const;
    void SetSex(ConnectionSex sex);
    QZ::UniString GetNominalDiameter() const;
    void SetNominalDiameter(const QZ::UniString& nominalDiameter);

protected:
    explicit PipeConnector(const ODB::DynamicClass* dynamicClass);
};

}  // namespace MEPElem
