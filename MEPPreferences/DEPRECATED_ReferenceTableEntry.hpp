#pragma once

#include "Foundation/Types.hpp"
#include "TableEntryBase.hpp"

namespace MEPPreferences {

/// A row of an earlier layout that held one DN key. Kept so that stored tables of it load.
class MEP_API DEPRECATED_ReferenceTableEntry
    : public TableRow<DEPRECATED_ReferenceTableEntry, TableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    DEPRECATED_ReferenceTableEntry() = default;
    explicit DEPRECATED_ReferenceTableEntry(UInt32 value);

    UInt32 GetValue() const { return value; }
    void SetValue(UInt32 newValue) { value = newValue; }

    bool operator>=(const DEPRECATED_ReferenceTableEntry& other) const { return value >= other.value; }

    bool HasSameKey(const TableEntryBase& other) const override;

private:
    friend struct LayoutAccess;
    static const RowLayout<DEPRECATED_ReferenceTableEntry>& Layout();

    UInt32 value = 0;
};

extern template class RowLevel<DEPRECATED_ReferenceTableEntry, TableEntryBase>;

}  // namespace MEPPreferences
