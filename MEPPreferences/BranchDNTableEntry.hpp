#pragma once

#include <string_view>

#include "DNTableEntryBase.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/UniString.hpp"

namespace MEPPreferences {

/// A row of a tee: main and branch diameters and the tee's lengths for a pair (DN, DN2).
class MEP_API BranchDNTableEntryBase : public DoubleDNTableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    ~BranchDNTableEntryBase() override;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    double GetDiameter() const override { return diameter; }
    void SetDiameter(double newDiameter) { diameter = newDiameter; }
    double GetDiameter2() const override { return diameter2; }
    void SetDiameter2(double newDiameter2) { diameter2 = newDiameter2; }
    double GetLength() const { return length; }
    void SetLength(double newLength) { length = newLength; }
    double GetBranchOffset() const { return branchOffset; }
    void SetBranchOffset(double newBranchOffset) { branchOffset = newBranchOffset; }
    double GetConnectionLength() const { return connectionLength; }
    void SetConnectionLength(double newConnectionLength) { connectionLength = newConnectionLength; }
    const QZ::UniString& GetDescription() const { return description; }
    void SetDescription(const QZ::UniString& newDescription) { description = newDescription; }

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    /// The children "DN" to "Description", into the leaf's element.
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

    bool IsValid() const override;
    bool IsEqual(const TableEntryBase& other, double eps) const override;
    bool HasSameKey(const TableEntryBase& other) const override;

protected:
    BranchDNTableEntryBase() = default;
    BranchDNTableEntryBase(UInt32 dn, UInt32 dn2) : DoubleDNTableEntryBase(dn, dn2) {}
    BranchDNTableEntryBase(UInt32 dn, UInt32 dn2, double diameter, double diameter2, double length,
                           double branchOffset, double connectionLength, const QZ::UniString& description);
    BranchDNTableEntryBase(const BranchDNTableEntryBase&) = default;
    BranchDNTableEntryBase& operator=(const BranchDNTableEntryBase&) = default;

private:
    double diameter = 0.0;          ///< metres
    double diameter2 = 0.0;         ///< metres
    double length = 0.0;            ///< metres
    double branchOffset = 0.0;      ///< metres
    double connectionLength = 0.0;  ///< metres
    QZ::UniString description;
};

class MEP_API PipeBranchDNTableEntry : public BranchDNTableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    PipeBranchDNTableEntry() = default;
    PipeBranchDNTableEntry(UInt32 dn, UInt32 dn2) : BranchDNTableEntryBase(dn, dn2) {}
    PipeBranchDNTableEntry(UInt32 dn, UInt32 dn2, double diameter, double diameter2, double length,
                           double branchOffset, double connectionLength, const QZ::UniString& description)
        : BranchDNTableEntryBase(dn, dn2, diameter, diameter2, length, branchOffset, connectionLength,
                                 description) {}
    PipeBranchDNTableEntry(const PipeBranchDNTableEntry&) = default;
    PipeBranchDNTableEntry& operator=(const PipeBranchDNTableEntry&) = default;
    ~PipeBranchDNTableEntry() override;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    static QZ::Owner<QZ::Object> ConstructorFunction();
    QZ::Owner<QZ::Object> Clone() const override;

    static std::string_view GetXMLTag();
    static std::string_view GetParentTableClassName();
    static QZ::Guid GetParentTableClassGuid();

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;
};

/// A round duct tee: both diameters follow from the DNs in millimetres.
class MEP_API DuctBranchDNTableEntry : public BranchDNTableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    DuctBranchDNTableEntry() = default;
    /// Diameters DN / 1000 and DN2 / 1000 m, no lengths.
    DuctBranchDNTableEntry(UInt32 dn, UInt32 dn2);
    DuctBranchDNTableEntry(UInt32 dn, UInt32 dn2, double length, double branchOffset, double connectionLength,
                           const QZ::UniString& description);
    DuctBranchDNTableEntry(const DuctBranchDNTableEntry&) = default;
    DuctBranchDNTableEntry& operator=(const DuctBranchDNTableEntry&) = default;
    ~DuctBranchDNTableEntry() override;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    static QZ::Owner<QZ::Object> ConstructorFunction();
    QZ::Owner<QZ::Object> Clone() const override;

    static std::string_view GetXMLTag();
    static std::string_view GetParentTableClassName();
    static QZ::Guid GetParentTableClassGuid();

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;
};

}  // namespace MEPPreferences
