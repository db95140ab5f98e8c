#pragma once

#include "DNTableEntryBase.hpp"
#include "Foundation/UniString.hpp"

namespace MEPPreferences {

/// A row of a bend: diameter and bend radius for one DN.
class MEP_API ElbowDNTableEntryBase : public RowLevel<ElbowDNTableEntryBase, DNTableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    ~ElbowDNTableEntryBase() override;

    double GetDiameter() const override { return diameter; }
    void SetDiameter(double newDiameter) { diameter = newDiameter; }
    double GetRadius() const { return radius; }
    void SetRadius(double newRadius) { radius = newRadius; }
    const QZ::UniString& GetDescription() const { return description; }
    void SetDescription(const QZ::UniString& newDescription) { description = newDescription; }

    bool operator>=(const ElbowDNTableEntryBase& other) const { return GetDN() >= other.GetDN(); }

protected:
    ElbowDNTableEntryBase() = default;
    explicit ElbowDNTableEntryBase(UInt32 dn) : RowLevel(dn) {}
    ElbowDNTableEntryBase(UInt32 dn, double diameter, double radius, const QZ::UniString& description);

private:
    friend struct LayoutAccess;
    static const RowLayout<ElbowDNTableEntryBase>& Layout();

    double diameter = 0.0;  ///< metres
    double radius = 0.0;    ///< metres
    QZ::UniString description;
};

extern template class RowLevel<ElbowDNTableEntryBase, DNTableEntryBase>;

/// A pipe bend: its diameter and bend radius (metres) are given for its DN, not derived from it.
class MEP_API PipeElbowDNTableEntry : public TableRow<PipeElbowDNTableEntry, ElbowDNTableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    PipeElbowDNTableEntry() = default;
    explicit PipeElbowDNTableEntry(UInt32 dn) : TableRow(dn) {}
    PipeElbowDNTableEntry(UInt32 dn, double diameter, double radius, const QZ::UniString& description)
        : TableRow(dn, diameter, radius, description) {}

private:
    friend struct LayoutAccess;
    static const RowLayout<PipeElbowDNTableEntry>& Layout();
};

extern template class RowLevel<PipeElbowDNTableEntry, ElbowDNTableEntryBase>;

/// A round duct bend: its diameter follows from its DN in millimetres.
class MEP_API DuctElbowDNTableEntry : public TableRow<DuctElbowDNTableEntry, ElbowDNTableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    DuctElbowDNTableEntry() = default;
    /// Diameter DN / 1000 m, no radius.
    explicit DuctElbowDNTableEntry(UInt32 dn);
    DuctElbowDNTableEntry(UInt32 dn, double radius, const QZ::UniString& description);

private:
    friend struct LayoutAccess;
    static const RowLayout<DuctElbowDNTableEntry>& Layout();
};

extern template class RowLevel<DuctElbowDNTableEntry, ElbowDNTableEntryBase>;

}  // namespace MEPPreferences
