#pragma once

#include "Export.hpp"
#include "Port/MEPPort.hpp"

namespace MEPElem {

/// The port of a duct: it joins duct connectors only, and adds the connector height and the wall
/// thickness of its row.
class MEP_API DuctConnector : public MEPPort {
public:
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    DuctConnector();
    DuctConnector(const DuctConnector& other);
    DuctConnector(DuctConnector&& other) noexcept;
    DuctConnector& operator=(const DuctConnector& other);
    DuctConnector& operator=(DuctConnector&& other) noexcept;
    ~DuctConnector() override;

    QZ::Owner<QZ::Object> Clone() const override;

    /// Duct.
    XQAttr::MEPDomain GetMEPDomain() const override;
    /// 0 for a plain connection type, else the wall thickness.
    double GetDepth(const ConnectionType& type) const override;
    bool TestPortType() const override;
    /// Also takes the other duct connector's connector height.
    void SetToConnectable(const ODB::ConstRef<MEPPort>& other, bool swapped) override;
    bool IsConnectable(const ODB::ConstRef<MEPPort>& other, bool swapped, bool checkDirections,
                       bool checkPosition) const override;
    /// Also when the row's width, height or shape differs from the cross section.
    bool HasChangedDerivedData() const override;
    bool NeedDerivedDataUpdate() const override;
    /// Also writes width, height and shape into the row, unmarked.
    void UpdateDerivedDataInSymb(KPS::Parameters& parameters) const override;

    /// 0.0 when the port's connection type is plain.
    double GetConnectorHeight() const;
    void SetConnectorHeight(double height);
    double GetWallThickness() const;
    void SetWallThickness(double thickness);

protected:
    explicit DuctConnector(const ODB::DynamicClass* dynamicClass);

private:
    bool RowDiffersFromCrossSection() const;
};

}  // namespace MEPElem
