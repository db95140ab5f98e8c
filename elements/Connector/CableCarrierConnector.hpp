#pragma once

#include "Export.hpp"
#include "Port/MEPPort.hpp"

namespace MEPElem {

/// The port of a cable carrier: it joins cable-carrier connectors only and has no connector data beyond
/// the base port's.
class MEP_API CableCarrierConnector : public MEPPort {
public:
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    CableCarrierConnector();
    CableCarrierConnector(const CableCarrierConnector& other);
    CableCarrierConnector(CableCarrierConnector&& other) noexcept;
    CableCarrierConnector& operator=(const CableCarrierConnector& other);
    CableCarrierConnector& operator=(CableCarrierConnector&& other) noexcept;
    ~CableCarrierConnector() override;

    QZ::Owner<QZ::Object> Clone() const override;

    /// Cable carrier.
    XQAttr::MEPDomain GetMEPDomain() const override;
    /// Always 0: a cable carrier's connector does not reach into its partner.
    double GetDepth(const ConnectionType& type) const override;
    bool TestPortType() const override;
    bool IsConnectable(const ODB::ConstRef<MEPPort>& other, bool swapped, bool checkDirections,
                       bool checkPosition) const override;
    /// Also when the row's width or height differs from the cross section.
    bool HasChangedDerivedData() const override;
    bool NeedDerivedDataUpdate() const override;
    /// Also writes width and height into the row, unmarked.
    void UpdateDerivedDataInSymb(KPS::Parameters& parameters) const override;

protected:
    explicit CableCarrierConnector(const ODB::DynamicClass* dynamicClass);

private:
    bool RowDiffersFromCrossSection() const;
};

}  // namespace MEPElem
