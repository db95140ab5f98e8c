#include "DEPRECATED_ReferenceTableEntry.hpp"

#include "RowClassForms.hpp"

namespace MEPPreferences {

const QZ::ClassInfo DEPRECATED_ReferenceTableEntry::classInfo = MEPElem::BuildValueClassInfo(
    "MEPPreferences::DEPRECATED_ReferenceTableEntry", QZ::Guid("{9A39FB87-1411-4F21-89ED-7A05538D640C}"),
    QZ::ClassVersion::FromPacked(1));

DEPRECATED_ReferenceTableEntry::DEPRECATED_ReferenceTableEntry(UInt32 value) : value(value) {}

const RowLayout<DEPRECATED_ReferenceTableEntry>& DEPRECATED_ReferenceTableEntry::Layout() {
    static const RowLayout<DEPRECATED_ReferenceTableEntry> layout{
        .xmlTag = XMLTag_DEPRECATED_ReferenceTableEntry,
        .fields = {{&DEPRECATED_ReferenceTableEntry::value, "value", XMLTag_Value}},
        .tableClassName = "MEPPreferences::ShapedPreferenceTable<DEPRECATED_ReferenceTableEntry>",
        .tableClassGuid = "{4FBBEB39-E661-4D6F-9EEC-3D9DDBB8CAEA}",
    };
    return layout;
}

bool DEPRECATED_ReferenceTableEntry::HasSameKey(const TableEntryBase& other) const {
    const auto* row = AsSameClass<DEPRECATED_ReferenceTableEntry>(other);
    return row != nullptr && value == row->value;
}

template class RowLevel<DEPRECATED_ReferenceTableEntry, TableEntryBase>;

}  // namespace MEPPreferences
