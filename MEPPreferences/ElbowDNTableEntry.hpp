#pragma once

#include <string_view>

#include "DNTableEntryBase.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/UniString.hpp"

namespace MEPPreferences {

/// A row of a bend: diameter and bend radius for one DN.
class MEP_API ElbowDNTableEntryBase : public DNTableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    ~ElbowDNTableEntryBase() override;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    double GetDiameter() const override { return diameter; }
    void SetDiameter(double newDiameter) { diameter = newDiameter; }
    double GetRadius() const { return radius; }
    void SetRadius(double newRadius) { radius = newRadius; }
    const QZ::UniString& GetDescription() const { return description; }
    void SetDescription(const QZ::UniString& newDescription) { description = newDescription; }

    bool operator>=(const ElbowDNTableEntryBase& other) const { return GetDN() >= other.GetDN(); }

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    /// The children "DN", "Diameter", "Radius", "Description", into the leaf's element.
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

    bool IsValid() const override;
    bool IsEqual(const TableEntryBase& other, double eps) const override;
    bool HasSameKey(const TableEntryBase& other) const override;

protected:
    ElbowDNTableEntryBase() = default;
    explicit ElbowDNTableEntryBase(UInt32 dn) : DNTableEntryBase(dn) {}
    ElbowDNTableEntryBase(UInt32 dn, double diameter, double radius, const QZ::UniString& description);
    ElbowDNTableEntryBase(const ElbowDNTableEntryBase&) = default;
    ElbowDNTableEntryBase& operator=(const ElbowDNTableEntryBase&) = default;

private:
    double diameter = 0.0;  ///< metres
    double radius = 0.0;    ///< metres
    QZ::UniString description;
};

class MEP_API PipeElbowDNTableEntry : public ElbowDNTableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    PipeElbowDNTableEntry() = default;
    explicit PipeElbowDNTableEntry(UInt32 dn) : ElbowDNTableEntryBase(dn) {}
    PipeElbowDNTableEntry(UInt32 dn, double diameter, double radius, const QZ::UniString& description)
        : ElbowDNTableEntryBase(dn, diameter, radius, description) {}
    PipeElbowDNTableEntry(const PipeElbowDNTableEntry&) = default;
    PipeElbowDNTableEntry& operator=(const PipeElbowDNTableEntry&) = default;
    ~PipeElbowDNTableEntry() override;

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

/// A round duct bend: its diameter follows from its DN in millimetres.
class MEP_API DuctElbowDNTableEntry : public ElbowDNTableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    DuctElbowDNTableEntry() = default;
    /// Diameter DN / 1000 m, no radius.
    explicit DuctElbowDNTableEntry(UInt32 dn);
    DuctElbowDNTableEntry(UInt32 dn, double radius, const QZ::UniString& description);
    DuctElbowDNTableEntry(const DuctElbowDNTableEntry&) = default;
    DuctElbowDNTableEntry& operator=(const DuctElbowDNTableEntry&) = default;
    ~DuctElbowDNTableEntry() override;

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
