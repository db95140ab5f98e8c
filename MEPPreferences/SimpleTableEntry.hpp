#pragma once

#include <string_view>

#include "Foundation/Guid.hpp"
#include "Foundation/UniString.hpp"
#include "TableEntryBase.hpp"

namespace MEPPreferences {

/// A row of one length with a free description, keyed by the length within 1e-5 m.
class MEP_API SimpleTableEntry : public TableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    SimpleTableEntry() = default;
    SimpleTableEntry(double value, const QZ::UniString& description);
    SimpleTableEntry(const SimpleTableEntry&) = default;
    SimpleTableEntry& operator=(const SimpleTableEntry&) = default;
    ~SimpleTableEntry() override;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    QZ::Owner<QZ::Object> Clone() const override;

    static std::string_view GetXMLTag();
    static std::string_view GetParentTableClassName();
    static QZ::Guid GetParentTableClassGuid();

    double GetValue() const { return value; }
    void SetValue(double newValue) { value = newValue; }
    QZ::UniString GetDescription() const { return description; }
    void SetDescription(const QZ::UniString& newDescription) { description = newDescription; }

    /// No tolerance: the tables sort by it.
    bool operator>=(const SimpleTableEntry& other) const { return value >= other.value; }

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

    bool IsValid() const override;
    bool IsEqual(const TableEntryBase& other, double eps) const override;
    bool HasSameKey(const TableEntryBase& other) const override;

private:
    double value = 0.0;  ///< metres
    QZ::UniString description;
};

}  // namespace MEPPreferences
