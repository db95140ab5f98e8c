#pragma once

#include "Foundation/Types.hpp"
#include "TableEntryBase.hpp"

namespace MEPPreferences {

/// A row keyed by a nominal size DN. Its sizes are in metres; a duct row's DN counts millimetres.
class MEP_API DNTableEntryBase : public RowLevel<DNTableEntryBase, TableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    ~DNTableEntryBase() override;

    UInt32 GetDN() const { return dn; }
    void SetDN(UInt32 newDN) { dn = newDN; }

    /// The row's (main) diameter, metres.
    virtual double GetDiameter() const = 0;

    /// DN equal.
    bool HasSameKey(const TableEntryBase& other) const override;

protected:
    DNTableEntryBase() = default;
    explicit DNTableEntryBase(UInt32 dn) : dn(dn) {}

private:
    friend struct LayoutAccess;
    static const RowLayout<DNTableEntryBase>& Layout();

    UInt32 dn = 0;
};

extern template class RowLevel<DNTableEntryBase, TableEntryBase>;

/// A row keyed by a pair of nominal sizes: DN and DN2 (the branch or the outlet).
class MEP_API DoubleDNTableEntryBase : public RowLevel<DoubleDNTableEntryBase, DNTableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    ~DoubleDNTableEntryBase() override;

    UInt32 GetDN2() const { return dn2; }
    void SetDN2(UInt32 newDN2) { dn2 = newDN2; }

    /// The second diameter, metres: a function of its own beside GetDiameter.
    virtual double GetDiameter2() const = 0;  // NOLINT(bugprone-virtual-near-miss)

    /// By DN, then by DN2.
    bool operator>=(const DoubleDNTableEntryBase& other) const {
        return GetDN() > other.GetDN() || (GetDN() == other.GetDN() && dn2 >= other.dn2);
    }

    /// DN and DN2 equal.
    bool HasSameKey(const TableEntryBase& other) const override;

protected:
    DoubleDNTableEntryBase() = default;
    DoubleDNTableEntryBase(UInt32 dn, UInt32 dn2) : RowLevel(dn), dn2(dn2) {}

private:
    friend struct LayoutAccess;
    static const RowLayout<DoubleDNTableEntryBase>& Layout();

    UInt32 dn2 = 0;
};

extern template class RowLevel<DoubleDNTableEntryBase, DNTableEntryBase>;

}  // namespace MEPPreferences
