/*
 * Keeps an object with a shape, a sorted list of simple rows and a client-created flag, and links
 * such objects to the PreferenceTable that owns them. The fields, the class record and the
 * associations are statics that build on each other, so their order of definition matters.
 * AddEntry copies the row list, changes the copy and stores it back as one field. A second
 * association leads from a DomainContainer to its PreferenceTable and is read through
 * GetReferenceSet.
 */
#include "DeprecatedShapedPreferenceTable.hpp"

#include <algorithm>
#include <cmath>

#include "DomainContainer.hpp"
#include "ModelElements/Markers.hpp"
#include "ObjectDatabase/AssociationProperties.hpp"
#include "ObjectDatabase/DynamicObject.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PreferenceTable.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/ValueClassForms.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "Undo/Markers.hpp"

namespace MEPPreferences {

namespace {

/// Rows closer than this, in metres, count as one.
constexpr double DuplicateValueTolerance = 1e-5;
// Shared by both associations below, so a change affects the two of them.
constexpr auto PropagateToOwnerUser = static_cast<ODB::OwnerUserPropagation>(2);

// Registers the three fields, starting from an empty history. It runs while dynamicClass is being
// initialised, so the fields must be defined above that object.
ODB::ClassHistory BuildHistory() {
    ODB::ClassHistory history = MEPElem::RegisterEmptyClassHistory();
    MEPElem::AddFieldToClassHistory(history, DeprecatedShapedPreferenceTable::mShape);
    MEPElem::AddFieldToClassHistory(history, DeprecatedShapedPreferenceTable::mTableContent);
    MEPElem::AddFieldToClassHistory(history, DeprecatedShapedPreferenceTable::mIsClientCreated);
    return history;
}

}  // namespace

// The quoted names identify the fields separately from the C++ member names. A new object starts
// as rectangular, with no rows and not marked as client-created.
const ODB::InternalField<PreferenceTableShape, 0> DeprecatedShapedPreferenceTable::mShape(
    ODB::Field<PreferenceTableShape, 0>("shape", PreferenceTableShape::Rectangular));
const ODB::InternalField<QZ::Array<SimpleTableEntry>, 0> DeprecatedShapedPreferenceTable::mTableContent(
    ODB::Field<QZ::Array<SimpleTableEntry>, 0>("tableContent", QZ::Array<SimpleTableEntry>{}));
const ODB::InternalField<bool, 0> DeprecatedShapedPreferenceTable::mIsClientCreated(
    ODB::Field<bool, 0>("isClientCreated", false));

// Stands after the fields, which BuildHistory uses, and before the associations, which take this
// class record as an argument.
ODB::DynamicClass DeprecatedShapedPreferenceTable::dynamicClass(
    "MEPPreferences::DeprecatedShapedPreferenceTable",
    {QZ::Guid("{F1CE17B6-3DCD-4F06-A1ED-B382029C6FC1}"), QZ::Constructor{ConstructorFunction},
     JZ::Object::GetClassInfoStatic(), QZ::PropertyList{JZ::JZClass, JZ::ClientCreatableObject},
     XQUtil::ClassSinceVQ27, BuildHistory()});

namespace {

// One PreferenceTable owns any number of these tables, while each table has a single owner.
const ODB::Association1N<PreferenceTable, DeprecatedShapedPreferenceTable> deprecatedTablesAssociation(
    QZ::Guid("{8F81D99F-9524-4E09-BF14-1C01CE5DD483}"), PreferenceTable::dynamicClass,
    DeprecatedShapedPreferenceTable::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Dependency::LeftIsTold, PropagateToOwnerUser,
     JZ::RightLockPropagation, JZ::RightResolvableObjectSetPropagation, XQUtil::SinceVQ27});

// Pairs one DomainContainer with one PreferenceTable, which the container owns. Unlike the
// association above, it is marked as not undoable.
const ODB::Association11<DomainContainer, PreferenceTable> legacyReferenceSetAssociation(
    QZ::Guid("{7F6DFBAB-7AE0-4FB2-B9C0-E640EBF49D06}"), DomainContainer::dynamicClass,
    PreferenceTable::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Persistency::Persistent, PropagateToOwnerUser,
     JZ::RightResolvableObjectSetPropagation, XQUtil::SinceVQ28, Undo::NotUndoableAssociation});

}  // namespace

DeprecatedShapedPreferenceTable::DeprecatedShapedPreferenceTable() : JZ::Object(&dynamicClass) {}
DeprecatedShapedPreferenceTable::DeprecatedShapedPreferenceTable(
    const DeprecatedShapedPreferenceTable& other) = default;
DeprecatedShapedPreferenceTable::~DeprecatedShapedPreferenceTable() = default;

QZ::Owner<QZ::Object> DeprecatedShapedPreferenceTable::ConstructorFunction() {
    return QZ::Construct<DeprecatedShapedPreferenceTable>();
}

// Gives the table an id, if it has none and an id space was passed, before linking it to its
// owner. If that fails, the error is returned and no link is made.
QZ::ErrorCode DeprecatedShapedPreferenceTable::Connect(const ODB::Ref<PreferenceTable>& preferenceTable,
                                                       const ODB::Ref<DeprecatedShapedPreferenceTable>& table,
                                                       ODB::IdSpace* idSpace) {
    // The null test comes first because the next one reads through table. Without an id space the
    // table is connected as it is.
    if (!table.IsNull() && !table->HasId() && idSpace != nullptr) {
        if (const QZ::ErrorCode code = idSpace->GenerateId(*table); QZ::Failed(code)) {
            return code;
        }
    }
    return deprecatedTablesAssociation.Connect(preferenceTable, table);
}

// Needs only the table, since a right-hand object has at most one owner to be parted from.
void DeprecatedShapedPreferenceTable::Disconnect(const ODB::Ref<DeprecatedShapedPreferenceTable>& table) {
    deprecatedTablesAssociation.DisconnectRight(table);
}

ODB::RefList<DeprecatedShapedPreferenceTable>
DeprecatedShapedPreferenceTable::GetDeprecatedShapedPreferenceTables(
    const ODB::Ref<PreferenceTable>& preferenceTable) {
    return deprecatedTablesAssociation.GetRights(preferenceTable);
}

PreferenceTableShape DeprecatedShapedPreferenceTable::GetShape() const {
    return GetField(mShape);
}

void DeprecatedShapedPreferenceTable::SetShape(PreferenceTableShape shape) {
    SetField(mShape, shape);
}

// Returns a reference to the stored rows, not a copy, so changes have to go through AddEntry.
const QZ::Array<SimpleTableEntry>& DeprecatedShapedPreferenceTable::GetTableEntries() const {
    return GetField(mTableContent);
}

bool DeprecatedShapedPreferenceTable::IsClientCreated() const {
    return GetField(mIsClientCreated);
}

void DeprecatedShapedPreferenceTable::SetClientCreated(bool clientCreated) {
    SetField(mIsClientCreated, clientCreated);
}

// Inserts a row so that values stay in ascending order, in metres. A value that is already present
// within the tolerance is skipped: with 0.1 stored, 0.100005 is only 0.000005 away and is not
// added.
void DeprecatedShapedPreferenceTable::AddEntry(double value, const QZ::UniString& description) {
    const QZ::Array<SimpleTableEntry>& rows = GetTableEntries();
    const bool present = std::ranges::any_of(rows, [&](const SimpleTableEntry& row) {
        return IsWithin(row.GetValue(), value, DuplicateValueTolerance);
    });
    // Only a finite length above 0 is a row: NaN and infinity would break the order and size nothing.
    if (present || !(value > 0.0) || !std::isfinite(value)) {
        // Returns without a sign to the caller, and the stored rows stay untouched.
        return;
    }
    // Finds the first larger row. If there is none, the search gives the end position and the new
    // row is appended.
    const auto place =
        std::ranges::find_if(rows, [&](const SimpleTableEntry& row) { return row.GetValue() > value; });
    // The stored array is const, so the insertion is made in a copy.
    QZ::Array<SimpleTableEntry> changed = rows;
    // The position belongs to the stored array, so it is turned into an index before use on the
    // copy. With rows 0.1 and 0.3, the value 0.2 gets index 1 and lands between them.
    changed.insert(changed.begin() + (place - rows.begin()), SimpleTableEntry(value, description));
    SetField(mTableContent, changed);
}

// Looks up the container's side of the one-to-one association and changes nothing.
ODB::Ref<PreferenceTable> GetReferenceSet(const ODB::Ref<DomainContainer>& domainContainer) {
    return legacyReferenceSetAssociation.GetRight(domainContainer);
}

}  // namespace MEPPreferences
