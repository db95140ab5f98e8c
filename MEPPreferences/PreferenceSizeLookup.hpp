#pragma once

#include "Export.hpp"
#include "Foundation/Types.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPPreferences {
class DNTableEntryBase;
class IShapedPreferenceTable;
class PreferenceTable;
}  // namespace MEPPreferences

// The size look-ups of a preference table. They read its circular shaped table only and return the row held
// there, valid while that table is unchanged, or null for no row. Rows that are not DN rows are skipped.
namespace PreferenceUtils {

/// The first valid row whose DN reaches `dnNumber`, else the last valid row. Asks for DN > 0.
MEP_API const MEPPreferences::DNTableEntryBase* GetClosestPreferenceByDN(
    UInt32 dnNumber, const ODB::ConstRef<MEPPreferences::PreferenceTable>& preferenceTable);
/// The first valid row whose diameter reaches `diameter` (metres, no tolerance), else the last valid row.
MEP_API const MEPPreferences::DNTableEntryBase* GetClosestPreferenceByDiameter(
    double diameter, const ODB::ConstRef<MEPPreferences::PreferenceTable>& preferenceTable);
MEP_API const MEPPreferences::DNTableEntryBase* GetFirstValidDNTableEntry(
    const ODB::ConstRef<MEPPreferences::PreferenceTable>& preferenceTable);

/// The same on a circular shaped table itself; null gives no row.
MEP_API const MEPPreferences::DNTableEntryBase* GetClosestPreferenceByDN(
    UInt32 dnNumber, const MEPPreferences::IShapedPreferenceTable* circularTable);
MEP_API const MEPPreferences::DNTableEntryBase* GetClosestPreferenceByDiameter(
    double diameter, const MEPPreferences::IShapedPreferenceTable* circularTable);
MEP_API const MEPPreferences::DNTableEntryBase* GetFirstValidDNTableEntry(
    const MEPPreferences::IShapedPreferenceTable* circularTable);

/// Whether a row other than the one at index is valid, so that the one at index may be emptied.
MEP_API bool IsEntryEmptiable(const ODB::ConstRef<MEPPreferences::IShapedPreferenceTable>& table,
                              UInt32 index);

}  // namespace PreferenceUtils
