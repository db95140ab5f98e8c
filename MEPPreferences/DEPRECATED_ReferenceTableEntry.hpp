/*
 * Declares a row that holds a single integer key, with the identity, storage and comparison
 * functions a table needs from its rows.
 */
#pragma once

#include <string_view>

#include "Foundation/Guid.hpp"
#include "Foundation/Types.hpp"
#include "TableEntryBase.hpp"

namespace MEPPreferences {

/// A row of an earlier layout that held one DN key. Kept so that stored tables of it load.
class MEP_API DEPRECATED_ReferenceTableEntry : public TableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    // Starts with value 0, which IsValid rejects until SetValue or a read supplies another number.
    DEPRECATED_ReferenceTableEntry() = default;
    explicit DEPRECATED_ReferenceTableEntry(UInt32 value);
    // Clone makes its copy through this constructor.
    DEPRECATED_ReferenceTableEntry(const DEPRECATED_ReferenceTableEntry&) = default;
    DEPRECATED_ReferenceTableEntry& operator=(const DEPRECATED_ReferenceTableEntry&) = default;
    ~DEPRECATED_ReferenceTableEntry() override;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    QZ::Owner<QZ::Object> Clone() const override;

    static std::string_view GetXMLTag();
    static std::string_view GetParentTableClassName();
    static QZ::Guid GetParentTableClassGuid();

    UInt32 GetValue() const { return value; }
    // Accepts 0 too, which makes the row invalid again.
    void SetValue(UInt32 newValue) { value = newValue; }

    // Orders rows by value alone; equal values also give true, so 50 >= 50 holds.
    bool operator>=(const DEPRECATED_ReferenceTableEntry& other) const { return value >= other.value; }

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

    // Zero stands for a key that has not been set.
    bool IsValid() const override { return value != 0; }
    bool IsEqual(const TableEntryBase& other, double eps) const override;
    bool HasSameKey(const TableEntryBase& other) const override;

private:
    UInt32 value = 0;
};

}  // namespace MEPPreferences
