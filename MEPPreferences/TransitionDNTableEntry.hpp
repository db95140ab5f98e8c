#pragma once

#include <string_view>

#include "DNTableEntryBase.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/UniString.hpp"

namespace MEPPreferences {

/// A row of a transition from DN to DN2.
class MEP_API TransitionDNTableEntryBase : public DoubleDNTableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    ~TransitionDNTableEntryBase() override;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    double GetDiameter() const override { return diameter; }
    void SetDiameter(double newDiameter) { diameter = newDiameter; }
    double GetDiameter2() const override { return diameter2; }
    void SetDiameter2(double newDiameter2) { diameter2 = newDiameter2; }
    const QZ::UniString& GetDescription() const { return description; }
    void SetDescription(const QZ::UniString& newDescription) { description = newDescription; }

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    /// The children "DN", "DN2", "Diameter", "Diameter2", "Description", into the leaf's element.
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

    bool IsValid() const override;
    bool IsEqual(const TableEntryBase& other, double eps) const override;
    bool HasSameKey(const TableEntryBase& other) const override;

protected:
    TransitionDNTableEntryBase() = default;
    TransitionDNTableEntryBase(UInt32 dn, UInt32 dn2) : DoubleDNTableEntryBase(dn, dn2) {}
    TransitionDNTableEntryBase(UInt32 dn, double diameter, UInt32 dn2, double diameter2,
                               const QZ::UniString& description);
    TransitionDNTableEntryBase(const TransitionDNTableEntryBase&) = default;
    TransitionDNTableEntryBase& operator=(const TransitionDNTableEntryBase&) = default;

private:
    double diameter = 0.0;   ///< metres
    double diameter2 = 0.0;  ///< metres
    QZ::UniString description;
};

/// A transition described by its angle, which is kept and exchanged as given.
class MEP_API AngleBasedTransitionDNTableEntryBase : public TransitionDNTableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    ~AngleBasedTransitionDNTableEntryBase() override;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    double GetAngle() const { return angle; }
    void SetAngle(double newAngle) { angle = newAngle; }

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

    bool IsValid() const override;
    bool IsEqual(const TableEntryBase& other, double eps) const override;

protected:
    AngleBasedTransitionDNTableEntryBase() = default;
    AngleBasedTransitionDNTableEntryBase(UInt32 dn, UInt32 dn2) : TransitionDNTableEntryBase(dn, dn2) {}
    AngleBasedTransitionDNTableEntryBase(UInt32 dn, double diameter, UInt32 dn2, double diameter2,
                                         double angle, const QZ::UniString& description);
    AngleBasedTransitionDNTableEntryBase(const AngleBasedTransitionDNTableEntryBase&) = default;
    AngleBasedTransitionDNTableEntryBase& operator=(const AngleBasedTransitionDNTableEntryBase&) = default;

private:
    double angle = 0.0;
};

/// A transition described by its length.
class MEP_API LengthBasedTransitionDNTableEntryBase : public TransitionDNTableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    ~LengthBasedTransitionDNTableEntryBase() override;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    double GetLength() const { return length; }
    void SetLength(double newLength) { length = newLength; }

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

    bool IsValid() const override;
    bool IsEqual(const TableEntryBase& other, double eps) const override;

protected:
    LengthBasedTransitionDNTableEntryBase() = default;
    LengthBasedTransitionDNTableEntryBase(UInt32 dn, UInt32 dn2) : TransitionDNTableEntryBase(dn, dn2) {}
    LengthBasedTransitionDNTableEntryBase(UInt32 dn, double diameter, UInt32 dn2, double diameter2,
                                          double length, const QZ::UniString& description);
    LengthBasedTransitionDNTableEntryBase(const LengthBasedTransitionDNTableEntryBase&) = default;
    LengthBasedTransitionDNTableEntryBase& operator=(const LengthBasedTransitionDNTableEntryBase&) = default;

private:
    double length = 0.0;  ///< metres
};

class MEP_API PipeTransitionDNTableEntry : public LengthBasedTransitionDNTableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    PipeTransitionDNTableEntry() = default;
    PipeTransitionDNTableEntry(UInt32 dn, UInt32 dn2) : LengthBasedTransitionDNTableEntryBase(dn, dn2) {}
    PipeTransitionDNTableEntry(UInt32 dn, double diameter, UInt32 dn2, double diameter2, double length,
                               const QZ::UniString& description)
        : LengthBasedTransitionDNTableEntryBase(dn, diameter, dn2, diameter2, length, description) {}
    PipeTransitionDNTableEntry(const PipeTransitionDNTableEntry&) = default;
    PipeTransitionDNTableEntry& operator=(const PipeTransitionDNTableEntry&) = default;
    ~PipeTransitionDNTableEntry() override;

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

/// A duct transition; unlike the duct segment and bend rows, its diameters do not follow from its DNs.
class MEP_API DuctTransitionDNTableEntry : public AngleBasedTransitionDNTableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    DuctTransitionDNTableEntry() = default;
    DuctTransitionDNTableEntry(UInt32 dn, UInt32 dn2) : AngleBasedTransitionDNTableEntryBase(dn, dn2) {}
    DuctTransitionDNTableEntry(UInt32 dn, double diameter, UInt32 dn2, double diameter2, double angle,
                               const QZ::UniString& description)
        : AngleBasedTransitionDNTableEntryBase(dn, diameter, dn2, diameter2, angle, description) {}
    DuctTransitionDNTableEntry(const DuctTransitionDNTableEntry&) = default;
    DuctTransitionDNTableEntry& operator=(const DuctTransitionDNTableEntry&) = default;
    ~DuctTransitionDNTableEntry() override;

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
