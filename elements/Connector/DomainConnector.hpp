#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Port/MEPPort.hpp"

namespace MEPElem {

/// The sizes that a connector keeps in its row of "MEP_NumConnectionData" besides what every port writes.
enum class RowSizes : UInt8 {
    Width = 1,
    WidthAndHeight = 3,
    WidthHeightAndShape = 7,
};

/// What the duct, pipe and cable-carrier connectors share.
class MEP_API DomainConnectorBase : public MEPPort {
protected:
    using MEPPort::MEPPort;

    /// True when the row's sizes differ from the cross section's (by more than 1e-5); false without an
    /// element.
    bool RowSizesDiffer(RowSizes sizes) const;
    /// Writes the cross section's sizes into the row, unmarked.
    void WriteRowSizes(KPS::Parameters& parameters, RowSizes sizes) const;
};

/// A connector of one trade: its identity, the partners it accepts (connectors of its own class only) and the
/// sizes it keeps in its row. `Self` declares `static ODB::DynamicClass dynamicClass`.
template <class Self, ConnectorClass Trade, RowSizes Sizes>
class DomainConnector : public DomainConnectorBase {
public:
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &Self::dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &Self::dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction() { return QZ::Construct<Self>(); }

    QZ::Owner<QZ::Object> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

    XQAttr::MEPDomain GetMEPDomain() const override { return ClassToDomain(Trade); }
    bool TestPortType() const override { return GetConnectorClass() == Trade; }
    bool IsConnectable(const ODB::ConstRef<MEPPort>& other, bool swapped, bool checkDirections,
                       bool checkPosition) const override {
        return ODB::IsType<Self>(other) &&
               MEPPort::IsConnectable(other, swapped, checkDirections, checkPosition);
    }

    /// Also when the row's sizes differ from the cross section.
    bool HasChangedDerivedData() const override {
        return MEPPort::HasChangedDerivedData() || RowSizesDiffer(Sizes);
    }
    bool NeedDerivedDataUpdate() const override {
        return MEPPort::NeedDerivedDataUpdate() || RowSizesDiffer(Sizes);
    }
    /// Also writes the sizes into the row, unmarked.
    void UpdateDerivedDataInSymb(KPS::Parameters& parameters) const override {
        MEPPort::UpdateDerivedDataInSymb(parameters);
        WriteRowSizes(parameters, Sizes);
    }

protected:
    using DomainConnectorBase::DomainConnectorBase;
};

}  // namespace MEPElem
