#include "SimpleTableEntry.hpp"

#include "RowClassForms.hpp"

namespace MEPPreferences {

const QZ::ClassInfo SimpleTableEntry::classInfo = MEPElem::BuildValueClassInfo(
    "MEPPreferences::SimpleTableEntry", QZ::Guid("{60D85436-17AC-49E2-BA94-221451890DE5}"),
    QZ::ClassVersion::FromPacked(1));

SimpleTableEntry::SimpleTableEntry(double value, const QZ::UniString& description)
    : value(value), description(description) {}

const RowLayout<SimpleTableEntry>& SimpleTableEntry::Layout() {
    static const RowLayout<SimpleTableEntry> layout{
        .xmlTag = XMLTag_SimpleTableEntry,
        .fields = {{&SimpleTableEntry::value, "value", XMLTag_Value,
                    RowField<SimpleTableEntry>::Unit::Metres},
                   {&SimpleTableEntry::description, "description", XMLTag_Description}},
        .quotesXMLNames = true,
        .tableClassName = "MEPPreferences::ShapedPreferenceTable<SimpleTableEntry>",
        .tableClassGuid = "{F37B5C7D-44A9-4EC4-926C-BABC4D828E35}",
    };
    return layout;
}

bool SimpleTableEntry::HasSameKey(const TableEntryBase& other) const {
    return IsEqual(other, RowEqualityTolerance);
}

template class RowLevel<SimpleTableEntry, TableEntryBase>;

}  // namespace MEPPreferences
