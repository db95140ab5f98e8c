/*
 * Picks rows from a shaped table with one linear search, FindClosest, to which the three look-ups
 * pass different tests. The results point at rows inside the table, so the caller must not delete
 * them. The first row that reaches a size is the nearest larger one only while the rows ascend in
 * that size.
 */
#include "PreferenceSizeLookup.hpp"

#include "DNTableEntryBase.hpp"
#include "Foundation/Report.hpp"
#include "IShapedPreferenceTable.hpp"

namespace PreferenceUtils {

using MEPPreferences::DNTableEntryBase;
using MEPPreferences::IShapedPreferenceTable;

namespace {

/// The DN row at index; null for a row of another kind.
const DNTableEntryBase* ValidDNRowAt(const IShapedPreferenceTable& table, UInt32 index) {
    const auto* row = dynamic_cast<const DNTableEntryBase*>(&table.GetEntry(index));
    return row != nullptr && row->IsValid() ? row : nullptr;
}

/// The first valid row that `reaches` accepts, else the last valid row.
template <class Reaches>
const DNTableEntryBase* FindClosest(const IShapedPreferenceTable* table, Reaches reaches) {
    if (table == nullptr) {
        return nullptr;
    }
    const DNTableEntryBase* result = nullptr;
    for (UInt32 index = 0; index < table->GetEntryCount(); ++index) {
        if (const DNTableEntryBase* row = ValidDNRowAt(*table, index)) {
            // Remembered before the test, which provides the fallback. With valid DNs 50 and 100
            // and an invalid 80 between them, asking for 70 gives 100, and so does asking for 120.
            result = row;
            if (reaches(*row)) {
                break;
            }
        }
    }
    return result;
}

}  // namespace

const DNTableEntryBase* GetClosestPreferenceByDN(UInt32 dnNumber,
                                                 const IShapedPreferenceTable* circularTable) {
    return FindClosest(circularTable, [&](const DNTableEntryBase& row) { return row.GetDN() >= dnNumber; });
}

const DNTableEntryBase* GetClosestPreferenceByDiameter(double diameter,
                                                       const IShapedPreferenceTable* circularTable) {
    // A NaN diameter compares false with each row and so gives the last valid row.
    return FindClosest(circularTable,
                       [&](const DNTableEntryBase& row) { return row.GetDiameter() >= diameter; });
}

const DNTableEntryBase* GetFirstValidDNTableEntry(const IShapedPreferenceTable* circularTable) {
    return FindClosest(circularTable, [](const DNTableEntryBase&) { return true; });
}

bool IsEntryEmptiable(const ODB::ConstRef<IShapedPreferenceTable>& table, UInt32 index) {
    if (table.IsNull()) {
        return false;
    }
    for (UInt32 other = 0; other < table->GetEntryCount(); ++other) {
        // Valid rows of any kind count here, not only DN rows. An index past the end excludes no
        // row.
        if (other != index && table->GetEntry(other).IsValid()) {
            return true;
        }
    }
    return false;
}

}  // namespace PreferenceUtils
