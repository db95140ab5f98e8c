/*
 * Links preference tables to the container that owns them and keeps table names apart when tables
 * arrive from elsewhere. The links live in tablesAssoc alone: the getters read it, Connect and
 * Disconnect change it, and the container keeps no list of its own. An XML import calls ReadXML
 * first, which lets namesakes in, and then ResolveConflictsXML to drop or rename them. Merging
 * from another container is handed to PreferenceUtils, while clashes with server objects go
 * through ResolveConflicts to ResolveTableNames.
 */
#include "PreferenceTableContainer.hpp"

#include "Diagnostics.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/UniqueName.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ModelElements/Markers.hpp"
#include "PreferenceTreeUtils.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPPreferences {

namespace {

/// The bound that the name service's numbered candidates stop at.
constexpr UInt32 MaxGeneratedNameNumber = 65535;

}  // namespace

ODB::DynamicClass PreferenceTableContainer::dynamicClass("MEPPreferences::PreferenceTableContainer",
                                                         {QZ::Guid("{49574ED9-3E94-47C7-BDF6-6ED70D1608C0}"),
                                                          QZ::Constructor{ConstructorFunction},
                                                          XQUtil::ClassSinceVQ27, &JZ::Object::dynamicClass,
                                                          JZ::JZClass, MEPElem::RegisterEmptyClassHistory()});

namespace {

// Must stay below dynamicClass: objects with dynamic initialization in one source file are set up
// in the order of their definitions, and this one takes dynamicClass as an argument. The container
// is the left end and the table the right end, which is what GetLeft, DisconnectLeft and
// DisconnectRight refer to below.
const ODB::Association1N<PreferenceTableContainer, PreferenceTable> tablesAssoc(
    QZ::Guid("{38F35E42-2F61-4159-8871-C1A95315A1D8}"), PreferenceTableContainer::dynamicClass,
    PreferenceTable::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Dependency::LeftIsTold, ODB::PersistentNavigation(2),
     ODB::OwnerUserPropagation(2), JZ::RightLockPropagation, JZ::RightResolvableObjectSetPropagation,
     XQUtil::SinceVQ27});

// With the filter {A: true, B: false}, A is selected, while B and an unlisted C are not. A filter
// that holds only false entries therefore selects nothing, unlike an empty one.
bool IsSelected(const PreferenceTableContainer::NameFilter& filter, const QZ::UniString& name) {
    if (filter.IsEmpty()) {
        return true;
    }
    const bool* selected = filter.Find(name);
    return selected != nullptr && *selected;
}

}  // namespace

// The class has no data members, so the defaulted copy operations add nothing to what JZ::Object
// does.
PreferenceTableContainer::PreferenceTableContainer() : JZ::Object(&dynamicClass) {}
PreferenceTableContainer::PreferenceTableContainer(const PreferenceTableContainer& other) = default;
PreferenceTableContainer& PreferenceTableContainer::operator=(const PreferenceTableContainer& other) =
    default;
PreferenceTableContainer::~PreferenceTableContainer() = default;

QZ::Owner<QZ::Object> PreferenceTableContainer::ConstructorFunction() {
    return QZ::Construct<PreferenceTableContainer>();
}

ODB::ConstRefList<PreferenceTable> PreferenceTableContainer::GetPreferenceTables(
    const ODB::ConstRef<PreferenceTableContainer>& container) {
    return tablesAssoc(container);
}

ODB::RefList<PreferenceTable> PreferenceTableContainer::GetPreferenceTables(
    const ODB::Ref<PreferenceTableContainer>& container) {
    return tablesAssoc(container);
}

ODB::Ref<PreferenceTableContainer> PreferenceTableContainer::GetPreferenceTableContainer(
    const ODB::Ref<PreferenceTable>& table) {
    return tablesAssoc.GetLeft(table);
}

ODB::ConstRef<PreferenceTableContainer> PreferenceTableContainer::GetPreferenceTableContainer(
    const ODB::ConstRef<PreferenceTable>& table) {
    return tablesAssoc.GetLeft(table);
}

// A null argument gives InvalidArgument and changes nothing. The id comes before the link, and a
// table that has an id keeps it.
QZ::ErrorCode PreferenceTableContainer::Connect(const ODB::Ref<PreferenceTableContainer>& container,
                                                const ODB::Ref<PreferenceTable>& table) {
    if (container.IsNull() || table.IsNull()) {
        return QZ::ErrorCode::InvalidArgument;
    }
    if (!table.HasId() && container.IsInDatabase()) {
        table.GenerateId(container.GetIdSpace());
    }
    // A table has at most one container, so an existing link is moved with Reconnect instead of a
    // second one being added.
    if (!tablesAssoc.GetLeft(table).IsNull()) {
        return tablesAssoc.Reconnect(container, table);
    }
    return tablesAssoc.Connect(container, table);
}

// Only the link goes; the table itself lives on without a container, so the caller has to connect
// it again or delete it, as ResolveConflictsXML does.
QZ::ErrorCode PreferenceTableContainer::Disconnect(const ODB::Ref<PreferenceTable>& table) {
    return tablesAssoc.DisconnectRight(table);
}

QZ::ErrorCode PreferenceTableContainer::Disconnect(const ODB::Ref<PreferenceTableContainer>& container) {
    return tablesAssoc.DisconnectLeft(container);
}

// Names come in table order, and a name that two tables share appears twice.
std::vector<QZ::UniString> PreferenceTableContainer::CollectPreferenceTableNames(
    const ODB::ConstRef<PreferenceTableContainer>& container) {
    std::vector<QZ::UniString> names;
    for (const ODB::ConstRef<PreferenceTable>& table : GetPreferenceTables(container)) {
        names.push_back(table->GetName());
    }
    return names;
}

bool PreferenceTableContainer::ContainsPreferenceTableWithName(
    const ODB::ConstRef<PreferenceTableContainer>& container, const QZ::UniString& name) {
    for (const ODB::ConstRef<PreferenceTable>& table : GetPreferenceTables(container)) {
        if (table->GetName() == name) {
            return true;
        }
    }
    return false;
}

// Taken from tablesAssoc itself, so the Guid is written down only once.
QZ::Guid PreferenceTableContainer::GetPreferenceTableContainerAssociationGuid() {
    return tablesAssoc.GetId().ToGuid();
}

const ODB::Association1N<PreferenceTableContainer, PreferenceTable>&
PreferenceTableContainer::GetTablesAssociation() {
    return tablesAssoc;
}

QZ::Array<QZ::Guid> PreferenceTableContainer::GetAssociationsForModificationDetection() {
    return {GetPreferenceTableContainerAssociationGuid()};
}

QZ::ErrorCode PreferenceTableContainer::WriteXML(QZ::XMLOChannel& ox, const NameFilter& filter) const {
    for (const ODB::ConstRef<PreferenceTable>& table :
         GetPreferenceTables(ODB::ConstRef<PreferenceTableContainer>(this))) {
        if (!IsSelected(filter, table->GetName())) {
            continue;
        }
        // The first table that fails ends the loop; the elements written before it stay in the
        // channel.
        if (const QZ::ErrorCode code = table->WriteXML(ox); QZ::Failed(code)) {
            return MEPElem::Warned(code, "preferenceTableRef->WriteXML (ox)");
        }
    }
    return ox.GetStatus();
}

QZ::ErrorCode PreferenceTableContainer::ReadXML(QZ::XMLIChannel& ix, ODB::IdSpace* idSpace) {
    const ODB::Ref<PreferenceTableContainer> self(this);
    // Each start element is taken for a table and handed to its ReadXML; the first token of
    // another kind, such as the end of the enclosing element, ends the loop.
    while (ix.GetNextToken() == QZ::XMLToken::StartElement) {
        const ODB::Ref<PreferenceTable> table = ODB::New<PreferenceTable>();
        table->SetClientCreated(true);
        if (const QZ::ErrorCode code = table->ReadXML(ix, idSpace); QZ::Failed(code)) {
            // The table may have taken an id already; deleting it frees the id with its shaped tables.
            table.Delete();
            return MEPElem::Warned(code, "preferenceTableRef()->ReadXML (ix, idSpace)");
        }
        // One shaped table without rows is enough to drop the whole table: 3 rectangular rows and
        // 0 circular ones make it unusable. A table with no shaped tables at all passes, since the
        // loop then has nothing to object to.
        bool usable = true;
        for (const ODB::Ref<IShapedPreferenceTable>& shaped :
             PreferenceTable::GetShapedPreferenceTables(table)) {
            usable = usable && shaped->GetEntryCount() != 0;
        }
        if (!usable) {
            table.Delete();
            continue;
        }
        // Linked only once it is read and found usable, so the failure paths above can delete the
        // table without touching the container.
        Connect(self, table);
    }
    // A document that could not be read at all shows only as the channel's failure.
    return ix.GetStatus();
}

// Each table is compared with the namesakes still connected, so earlier tables give way to later
// ones. With three equal tables of one name, the first and second are dropped and the third stays;
// with two that differ, the first is renamed and the second keeps the name.
void PreferenceTableContainer::ResolveConflictsXML() {
    const ODB::Ref<PreferenceTableContainer> self(this);
    const ODB::RefList<PreferenceTable> initial = GetPreferenceTables(self);
    ODB::RefList<PreferenceTable> dropped;
    // Reads the current names through the initial list, so a name given earlier in this run counts
    // as taken, and so does the table's own. Letter case is ignored here but not in the search for
    // namesakes: "Steel" and "STEEL" both keep their names, yet neither spelling can be given to a
    // third table.
    const auto isFree = [&](const QZ::UniString& candidate) {
        for (const ODB::Ref<PreferenceTable>& table : initial) {
            if (table->GetName().IsEqualIgnoringCase(candidate)) {
                return false;
            }
        }
        return true;
    };
    for (const ODB::Ref<PreferenceTable>& table : initial) {
        // Collected anew for each table, because earlier rounds may have disconnected or renamed
        // some. They go into a list of their own since the loop below changes names and links.
        ODB::RefList<PreferenceTable> namesakes;
        for (const ODB::Ref<PreferenceTable>& other : GetPreferenceTables(self)) {
            if (other->GetName() == table->GetName()) {
                namesakes.push_back(other);
            }
        }
        for (const ODB::Ref<PreferenceTable>& other : namesakes) {
            if (other == table) {
                continue;
            }
            if (*table == *other) {
                // Disconnected at once, so that later tables no longer find it as a namesake and
                // the last of several equal ones survives. Deletion has to wait, as isFree still
                // reads the names of all initial tables.
                Disconnect(table);
                dropped.push_back(table);
                break;
            }
            const QZ::Result<QZ::UniString, QZ::ErrorStatus> result = QZUtils::GenerateValidAndUniqueName(
                table->GetName(), isFree, nullptr, MaxGeneratedNameNumber);
            // If no name could be made, the assertion reports it and the table keeps its old name.
            if (QZ::Assert(result.IsOk(), "result.IsOK ()")) {
                table->SetName(result.Unwrap());
            }
        }
    }
    // Dropped tables still counted as names to avoid; now they go, so that none is left without a container.
    for (const ODB::Ref<PreferenceTable>& table : dropped) {
        table.Delete();
    }
}

void PreferenceTableContainer::MergeFromOtherContainer(const ODB::ConstRef<PreferenceTableContainer>& source,
                                                       const NameFilter& filter) {
    PreferenceUtils::MergeTwoContainers(ODB::Ref<PreferenceTableContainer>(this), source, filter);
}

// Both arrays may hold client-creatable objects of other classes; the casts pick out the
// preference tables and pass over the rest.
void PreferenceTableContainer::ResolveConflicts(
    const QZ::Array<ODB::ConstIRef<JZ::IClientCreatableObject>>& serverObjects,
    const QZ::Array<ODB::IRef<JZ::IClientCreatableObject>>& localClientCreatedObjects) {
    QZ::Array<ODB::ConstRef<PreferenceTable>> serverTables;
    for (const ODB::ConstIRef<JZ::IClientCreatableObject>& object : serverObjects) {
        if (const ODB::ConstRef<PreferenceTable> table = ODB::DynamicCast<PreferenceTable>(object);
            !table.IsNull()) {
            serverTables.push_back(table);
        }
    }
    QZ::Array<ODB::Ref<PreferenceTable>> newTables;
    for (const ODB::IRef<JZ::IClientCreatableObject>& object : localClientCreatedObjects) {
        if (const ODB::Ref<PreferenceTable> table = ODB::DynamicCast<PreferenceTable>(object);
            !table.IsNull()) {
            newTables.push_back(table);
        }
    }
    ResolveTableNames(serverTables, newTables);
}

// Server tables are only read; new names go to the local ones, hence the setter for them alone.
// The name getter is generic because it is given constant references as well as changeable ones.
void PreferenceTableContainer::ResolveTableNames(
    const QZ::Array<ODB::ConstRef<PreferenceTable>>& serverTables,
    QZ::Array<ODB::Ref<PreferenceTable>>& newTables) {
    const QZ::ErrorCode err = QZUtils::ResolveNewObjectsByIDs(
        serverTables, newTables, QZUtils::IDComparison::CaseInsensitive,
        [](const auto& table) { return table->GetName(); },
        [](const ODB::Ref<PreferenceTable>& table, const QZ::UniString& name) { table->SetName(name); },
        [](const QZ::UniString& name, const auto& isAccepted) {
            return QZUtils::GenerateValidAndUniqueName(name, isAccepted, nullptr, MaxGeneratedNameNumber);
        });
    QZ::Assert(!QZ::Failed(err), "err == NoError");
}

}  // namespace MEPPreferences
