#pragma once

#include "Foundation/Types.hpp"
#include "TableEntryBase.hpp"

namespace MEPPreferences {

/// A row keyed by a nominal size DN. Its sizes are in metres; a duct row's DN counts millimetres.
class MEP_API DNTableEntryBase : public TableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    ~DNTableEntryBase() override;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    UInt32 GetDN() const { return dn; }
    void SetDN(UInt32 newDN) { dn = newDN; }

    /// The row's (main) diameter, metres.
    virtual double GetDiameter() const = 0;

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

    /// DN equal; `eps` is not used here.
    bool IsEqual(const TableEntryBase& other, double eps) const override;

protected:
    DNTableEntryBase() = default;
    explicit DNTableEntryBase(UInt32 dn) : dn(dn) {}
    DNTableEntryBase(const DNTableEntryBase&) = default;
    DNTableEntryBase& operator=(const DNTableEntryBase&) = default;

    /// Writes and reads "DN" into the element of the calling row.
    QZ::ErrorCode WriteDNXML(QZ::XMLOChannel& ox) const;
    QZ::ErrorCode ReadDNXML(QZ::XMLIChannel& ix);

private:
    UInt32 dn = 0;
};

/// A row keyed by a pair of nominal sizes: DN and DN2 (the branch or the outlet).
class MEP_API DoubleDNTableEntryBase : public DNTableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    ~DoubleDNTableEntryBase() override;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    UInt32 GetDN2() const { return dn2; }
    void SetDN2(UInt32 newDN2) { dn2 = newDN2; }

    /// The second diameter, metres: a function of its own beside GetDiameter.
    virtual double GetDiameter2() const = 0;  // NOLINT(bugprone-virtual-near-miss)

    /// By DN, then by DN2.
    bool operator>=(const DoubleDNTableEntryBase& other) const {
        return GetDN() > other.GetDN() || (GetDN() == other.GetDN() && dn2 >= other.dn2);
    }

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

    /// DN and DN2 equal; `eps` is not used here.
    bool IsEqual(const TableEntryBase& other, double eps) const override;
    bool HasSameKey(const TableEntryBase& other) const override;

protected:
    DoubleDNTableEntryBase() = default;
    DoubleDNTableEntryBase(UInt32 dn, UInt32 dn2) : DNTableEntryBase(dn), dn2(dn2) {}
    DoubleDNTableEntryBase(const DoubleDNTableEntryBase&) = default;
    DoubleDNTableEntryBase& operator=(const DoubleDNTableEntryBase&) = default;

    /// Writes and reads "DN" and "DN2".
    QZ::ErrorCode WriteDNsXML(QZ::XMLOChannel& ox) const;
    QZ::ErrorCode ReadDNsXML(QZ::XMLIChannel& ix);

private:
    UInt32 dn2 = 0;
};

}  // namespace MEPPreferences
