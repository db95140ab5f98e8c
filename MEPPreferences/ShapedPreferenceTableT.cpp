/*
 * Implements the size tables for each row type and registers them with the object database. The
 * rows live in one database field; an edit copies the array, changes the copy and sets the field
 * again. Adding a row with a key keeps the rows in ascending order and each key single, and
 * replacing, merging and XML reading go through that same method. Rows that are not valid may
 * stand in a table while it is edited, but comparison and XML output pass over them.
 */
#include "ShapedPreferenceTableT.hpp"

#include <algorithm>
#include <string>

#include "Diagnostics.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ModelElements/Markers.hpp"
#include "ObjectDatabase/DynamicObject.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/ValueClassForms.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPPreferences {

using MEPElem::Warned;

namespace {

// Part of the element name in written documents, so a table saved under another prefix would no
// longer be found by ReadXML.
constexpr std::string_view ShapedTableTagPrefix = "ShapedTable_";

// The history takes in the base class first and then the table's one field of its own.
template <class T>
ODB::ClassHistory BuildTableHistory(const ODB::InternalField<QZ::Array<T>, 0>& tableContent) {
    ODB::ClassHistory history = MEPElem::RegisterEmptyClassHistory() + IShapedPreferenceTable::dynamicClass;
    MEPElem::AddFieldToClassHistory(history, tableContent);
    return history;
}

// Name and GUID come from the row type, so two row types must not return the same ones.
template <class T>
ODB::DynamicClass BuildTableClass(MEPElem::ConstructorFunction constructor,
                                  const ODB::InternalField<QZ::Array<T>, 0>& tableContent) {
    // The base is named as a property too: the database tells a class's bases by it, not by the history.
    return ODB::DynamicClass(T::GetParentTableClassName(),
                             {T::GetParentTableClassGuid(), QZ::Constructor{constructor},
                              IShapedPreferenceTable::GetClassInfoStatic(),
                              QZ::PropertyList{JZ::JZClass, JZ::ClientCreatableObject},
                              XQUtil::ClassSinceVQ28, BuildTableHistory(tableContent)});
}

}  // namespace

template <class T>
ShapedPreferenceTable<T>::ShapedPreferenceTable() : IShapedPreferenceTable(&dynamicClass) {}

template <class T>
ShapedPreferenceTable<T>::ShapedPreferenceTable(PreferenceTableShape shape)
    : IShapedPreferenceTable(&dynamicClass, shape) {}

template <class T>
ShapedPreferenceTable<T>::ShapedPreferenceTable(const ShapedPreferenceTable& other) = default;

template <class T>
ShapedPreferenceTable<T>& ShapedPreferenceTable<T>::operator=(const ShapedPreferenceTable& other) = default;

template <class T>
ShapedPreferenceTable<T>::~ShapedPreferenceTable() = default;

template <class T>
QZ::Owner<QZ::Object> ShapedPreferenceTable<T>::ConstructorFunction() {
    return QZ::Construct<ShapedPreferenceTable>();
}

template <class T>
std::string_view ShapedPreferenceTable<T>::GetXMLTag() {
    // The string is static because the method returns a view of it, which must outlive the call.
    // Each row type has its own instance.
    static const std::string tag = std::string(ShapedTableTagPrefix) + std::string(T::GetXMLTag());
    return tag;
}

template <class T>
const QZ::Array<T>& ShapedPreferenceTable<T>::Rows() const {
    return GetField(mTableContent);
}

template <class T>
const ShapedPreferenceTable<T>* ShapedPreferenceTable<T>::AsSameClass(const IShapedPreferenceTable& other) {
    // The comparison of the dynamic classes asks for exactly this table type; a table of other
    // rows gives null.
    return other.GetDynamicClass() == &dynamicClass ? dynamic_cast<const ShapedPreferenceTable*>(&other)
                                                    : nullptr;
}

// Finds the first row that is not below the entry and inserts before it. With DNs 15, 20 and 32,
// adding 25 stops at 32 and returns index 2; adding 40 finds no such row and appends at index 3.
// The search relies on the rows being in order, since only the row it stops at is checked for the
// same key.
template <class T>
UInt32 ShapedPreferenceTable<T>::AddEntry(const T& entry) {
    const QZ::Array<T>& rows = Rows();
    const auto place = std::ranges::find_if(rows, [&](const T& row) { return row >= entry; });
    const auto index = static_cast<UInt32>(place - rows.begin());
    // A key that is already there keeps its stored row: the entry's other values are dropped and
    // the caller gets the existing index.
    if (place != rows.end() && place->HasSameKey(entry)) {
        return index;
    }
    QZ::Array<T> changed = rows;
    changed.insert(changed.begin() + index, entry);
    SetField(mTableContent, changed);
    return index;
}

// Appends a default row without looking at order or keys. SetTableEntry moves it to its place once
// it is given a key of its own.
template <class T>
UInt32 ShapedPreferenceTable<T>::AddEntry() {
    QZ::Array<T> changed = Rows();
    changed.emplace_back();
    SetField(mTableContent, changed);
    return QZ::Count(changed) - 1;
}

// Returns the row's index after the change, which may differ from the one passed in. With DNs 15,
// 20 and 25, setting index 0 to DN 32 leaves 20, 25 and 32 and returns 2. NoIndex means that
// nothing was changed.
template <class T>
UInt32 ShapedPreferenceTable<T>::SetTableEntry(UInt32 index, const T& entry) {
    const QZ::Array<T>& rows = Rows();
    if (!QZ::Precondition(index < rows.size(), "index < Get (mTableContent).GetSize ()")) {
        return NoIndex;
    }
    // An unchanged key cannot disturb the order, so the row is replaced where it stands.
    if (rows[index].HasSameKey(entry)) {
        QZ::Array<T> changed = rows;
        changed[index] = entry;
        SetField(mTableContent, changed);
        return index;
    }
    // Must come before the removal. Otherwise AddEntry would stop at the other row with this key,
    // and the edited row would be lost.
    if (std::ranges::any_of(rows, [&](const T& row) { return row.HasSameKey(entry); })) {
        return NoIndex;
    }
    QZ::Array<T> changed = rows;
    changed.erase(changed.begin() + index);
    SetField(mTableContent, changed);
    return AddEntry(entry);
}

template <class T>
void ShapedPreferenceTable<T>::DeleteEntry(UInt32 index) {
    if (!QZ::Precondition(index < Rows().size(), "index < Get (mTableContent).GetSize ()")) {
        return;
    }
    QZ::Array<T> changed = Rows();
    changed.erase(changed.begin() + index);
    SetField(mTableContent, changed);
}

// Returns whether rows were removed. The field is not set when all rows are valid, and the rows
// that stay keep their order.
template <class T>
bool ShapedPreferenceTable<T>::DeleteInvalidRows() {
    const QZ::Array<T>& rows = Rows();
    if (std::ranges::all_of(rows, [](const T& row) { return row.IsValid(); })) {
        return false;
    }
    QZ::Array<T> kept;
    std::ranges::copy_if(rows, std::back_inserter(kept), [](const T& row) { return row.IsValid(); });
    SetField(mTableContent, kept);
    return true;
}

template <class T>
const TableEntryBase& ShapedPreferenceTable<T>::GetEntry(UInt32 index) const {
    return GetTableEntry(index);
}

template <class T>
const T& ShapedPreferenceTable<T>::GetTableEntry(UInt32 index) const {
    const QZ::Array<T>& rows = Rows();
    if (!QZ::Precondition(index < rows.size(), "index < tableContent.GetSize ()")) {
        // The result is a reference, so an index out of range needs an object that lives on after
        // the call; all such calls for one row type share this blank row.
        static const T blank;
        return blank;
    }
    return rows[index];
}

template <class T>
const QZ::Array<T>& ShapedPreferenceTable<T>::GetTableEntries() const {
    return Rows();
}

template <class T>
UInt32 ShapedPreferenceTable<T>::GetEntryCount() const {
    return QZ::Count(Rows());
}

// Can be lower than GetEntryCount, which also counts the rows that are not valid, so it is no
// upper bound for indices.
template <class T>
UInt32 ShapedPreferenceTable<T>::GetValidEntryCount() const {
    return static_cast<UInt32>(std::ranges::count_if(Rows(), [](const T& row) { return row.IsValid(); }));
}

template <class T>
bool ShapedPreferenceTable<T>::IsEqual(const IShapedPreferenceTable& other) const {
    const ShapedPreferenceTable* table = AsSameClass(other);
    if (table == nullptr || !IShapedPreferenceTable::IsEqual(other)) {
        return false;
    }
    // Pairs up the valid rows only, by pointer to avoid copying them. A table with DN 15, an
    // invalid row and DN 20 thus matches one with just 15 and 20, if their values agree.
    QZ::Array<const T*> mine;
    QZ::Array<const T*> theirs;
    for (const T& row : Rows()) {
        if (row.IsValid()) {
            mine.push_back(&row);
        }
    }
    for (const T& row : table->Rows()) {
        if (row.IsValid()) {
            theirs.push_back(&row);
        }
    }
    return std::ranges::equal(mine, theirs, [](const T* left, const T* right) {
        return left->IsEqual(*right, RowEqualityTolerance);
    });
}

// Adds the rows whose keys are missing here; on a shared key this table's row wins. Merging 20 and
// 25 into 15 and 20 gives 15, 20 and 25 with the own row for 20. Tables of another row type or
// shape are ignored without a message.
template <class T>
void ShapedPreferenceTable<T>::Merge(const IShapedPreferenceTable& other) {
    const ShapedPreferenceTable* table = AsSameClass(other);
    // A table is not merged with itself, as the loop below would walk over the very rows that
    // AddEntry changes.
    if (table == nullptr || GetShape() != other.GetShape() || table == this) {
        return;
    }
    // An empty table takes over the rows as they are, in one change of the field.
    if (GetEntryCount() == 0) {
        SetField(mTableContent, table->Rows());
        return;
    }
    for (const T& row : table->Rows()) {
        AddEntry(row);
    }
}

template <class T>
QZ::ErrorCode ShapedPreferenceTable<T>::WriteXML(QZ::XMLOChannel& ox) const {
    QZ::ErrorCode code = QZ::NoError;
    {
        // The inner block ends the element: the tag closes it in its destructor, so the channel's
        // status tells about the closing only after the block.
        const QZ::XMLTag tag(ox, GetXMLTag());
        code = QZ::FirstError([&] { return Warned(tag.GetStatus(), "ox.WriteStartElement (GetXMLTag ())"); },
                              [&] {
                                  return Warned(IShapedPreferenceTable::WriteXML(ox),
                                                "IShapedPreferenceTable::WriteXML (ox)");
                              });
        // A failure to open the element or to write the base's part also ends this loop before its
        // first row.
        for (auto row = Rows().begin(); row != Rows().end() && !QZ::Failed(code); ++row) {
            if (row->IsValid()) {
                code = Warned(row->WriteXML(ox), "preferenceTableEntry.WriteXML (ox)");
            }
        }
    }
    // Closing the element may be what fails.
    return QZ::Failed(code) ? code : ox.GetStatus();
}

template <class T>
QZ::ErrorCode ShapedPreferenceTable<T>::ReadXML(QZ::XMLIChannel& ix) {
    // Copies, not references, because reading the content changes the field and may change the
    // shape.
    const QZ::Array<T> rowsBefore = Rows();
    const PreferenceTableShape shapeBefore = GetShape();
    const QZ::ErrorCode code = ReadXMLContent(ix);
    if (QZ::Failed(code)) {
        // A document that fails part way leaves the table as it was.
        SetField(mTableContent, rowsBefore);
        SetShape(shapeBefore);
    }
    return code;
}

template <class T>
QZ::ErrorCode ShapedPreferenceTable<T>::ReadXMLContent(QZ::XMLIChannel& ix) {
    const std::string_view tag = GetXMLTag();
    if (const QZ::ErrorCode code =
            Warned(ix.ReadStartElement(tag), "ix.ReadStartElement (GetXMLTag ().ToCStr ().Get ())");
        QZ::Failed(code)) {
        return code;
    }
    if (const QZ::ErrorCode code =
            Warned(IShapedPreferenceTable::ReadXML(ix), "IShapedPreferenceTable::ReadXML (ix)");
        QZ::Failed(code)) {
        return code;
    }
    // Any element that starts here is read as a row, and the first other token ends the loop and
    // must be the table's end element.
    while (ix.GetNextToken() == QZ::XMLToken::StartElement) {
        // A fresh row for each element, so that no value carries over from the one before.
        T preferenceTableEntry;
        if (const QZ::ErrorCode code =
                Warned(preferenceTableEntry.ReadXML(ix), "preferenceTableEntry.ReadXML (ix)");
            QZ::Failed(code)) {
            return code;
        }
        // The rows end up in key order whatever their order in the document, and a repeated key
        // keeps its first row.
        AddEntry(preferenceTableEntry);
    }
    if (const QZ::ErrorCode code =
            Warned(ix.ReadEndElement(tag), "ix.ReadEndElement (GetXMLTag ().ToCStr ().Get ())");
        QZ::Failed(code)) {
        return code;
    }
    return ix.GetStatus();
}

// The registrations, in the order in which the module builds them: each class after its field.
#define MEP_REGISTER_SHAPED_TABLE(Entry)                                                                 \
    template <>                                                                                          \
    const ODB::InternalField<QZ::Array<Entry>, 0> ShapedPreferenceTable<Entry>::mTableContent(           \
        ODB::Field<QZ::Array<Entry>, 0>("tableContent", QZ::Array<Entry>{}));                            \
    template <>                                                                                          \
    ODB::DynamicClass ShapedPreferenceTable<Entry>::dynamicClass = BuildTableClass<Entry>(               \
        ShapedPreferenceTable<Entry>::ConstructorFunction, ShapedPreferenceTable<Entry>::mTableContent); \
    template class ShapedPreferenceTable<Entry>;

// A new row type needs a line here, which defines its table's field and class and instantiates the
// members. The two definitions must precede the instantiation, because C++ requires a
// specialisation to be declared before its first implicit use.
MEP_REGISTER_SHAPED_TABLE(SimpleTableEntry)
MEP_REGISTER_SHAPED_TABLE(PipeSegmentDNTableEntry)
MEP_REGISTER_SHAPED_TABLE(PipeElbowDNTableEntry)
MEP_REGISTER_SHAPED_TABLE(PipeBranchDNTableEntry)
MEP_REGISTER_SHAPED_TABLE(DuctCircularSegmentDNTableEntry)
MEP_REGISTER_SHAPED_TABLE(DuctElbowDNTableEntry)
MEP_REGISTER_SHAPED_TABLE(DuctBranchDNTableEntry)
MEP_REGISTER_SHAPED_TABLE(PipeTransitionDNTableEntry)
MEP_REGISTER_SHAPED_TABLE(DuctTransitionDNTableEntry)
MEP_REGISTER_SHAPED_TABLE(DEPRECATED_ReferenceTableEntry)

#undef MEP_REGISTER_SHAPED_TABLE

}  // namespace MEPPreferences
