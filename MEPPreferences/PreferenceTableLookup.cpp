/*
 * Lets callers look up entries by preference table instead of by shaped table. Each function
 * asserts its arguments, has CircularTableOf pick the circular table and passes the request to the
 * overload of the same name that takes a shaped table pointer. A failed assertion does not end the
 * call, so the overload is reached in every case.
 */
#include "Foundation/Report.hpp"
#include "PreferenceSizeLookup.hpp"
#include "PreferenceTable.hpp"

// The look-ups by preference table: they report a missing table or a request below zero and read the table's
// circular shaped table.
namespace PreferenceUtils {

using MEPPreferences::DNTableEntryBase;

namespace {

// A null reference becomes a null pointer here, so GetShapedPreferenceTable is not called with it.
const MEPPreferences::IShapedPreferenceTable* CircularTableOf(
    const ODB::ConstRef<MEPPreferences::PreferenceTable>& table) {
    if (table.IsNull()) {
        return nullptr;
    }
    return MEPPreferences::PreferenceTable::GetShapedPreferenceTable(
               table, MEPPreferences::PreferenceTableShape::Circular)
        .Get();
}

}  // namespace

const DNTableEntryBase* GetClosestPreferenceByDN(
    UInt32 dnNumber, const ODB::ConstRef<MEPPreferences::PreferenceTable>& preferenceTable) {
    // A DN number of zero fails this check too.
    QZ::Assert(dnNumber > 0 && !preferenceTable.IsNull(), "dnNumber > 0 && !preferenceTable.IsNull ()");
    return GetClosestPreferenceByDN(dnNumber, CircularTableOf(preferenceTable));
}

const DNTableEntryBase* GetClosestPreferenceByDiameter(
    double diameter, const ODB::ConstRef<MEPPreferences::PreferenceTable>& preferenceTable) {
    QZ::Assert(diameter > 0.0 && !preferenceTable.IsNull(), "diameter > 0.0 && !preferenceTable.IsNull ()");
    return GetClosestPreferenceByDiameter(diameter, CircularTableOf(preferenceTable));
}

const DNTableEntryBase* GetFirstValidDNTableEntry(
    const ODB::ConstRef<MEPPreferences::PreferenceTable>& preferenceTable) {
    QZ::Assert(!preferenceTable.IsNull(), "!preferenceTable.IsNull ()");
    return GetFirstValidDNTableEntry(CircularTableOf(preferenceTable));
}

}  // namespace PreferenceUtils
