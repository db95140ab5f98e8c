/*
 * Works across the preference tree: it gathers the DN keys that tables use, removes rows whose
 * keys are gone, merges containers, copies a domain between projects and imports tables from XML.
 * The key functions build on each other, from the rows of one shaped table up to a domain and its
 * reference set. ImportPreferenceTables joins most of the rest: it reads into a scratch container,
 * resolves that container's own conflicts, merges it into the target and then has the reference
 * set synchronized. CopyTable serves only merges from a stored source.
 */
#include "PreferenceTreeUtils.hpp"

#include "DNTableEntryBase.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/UniqueName.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "ObjectDatabase/Database.hpp"
#include "ObjectDatabase/Delta.hpp"
#include "ObjectDatabase/ObjectCopy.hpp"
#include "PreferencesRoot.hpp"

namespace PreferenceUtils {

using MEPPreferences::PreferencesRoot;
using MEPPreferences::PreferenceTable;
using MEPPreferences::PreferenceTableShape;
using MEPPreferences::ReferenceTableEntry;

namespace {

constexpr UInt32 MaxGeneratedNameNumber = 65535;

// A linear search; the key lists are plain arrays in the order in which keys were found.
bool Holds(const QZ::Array<UInt32>& keys, UInt32 key) {
    return std::ranges::find(keys, key) != keys.end();
}

/// The copy of a table with copies of its shaped tables, each under its original's id where that id is free
/// in the id space, else under a new one.
ODB::Ref<PreferenceTable> CopyTable(const ODB::ConstRef<PreferenceTable>& source, ODB::IdSpace* idSpace) {
    // On failure the result is a null reference, which MergeTwoContainers takes as a sign to skip
    // this table.
    const QZ::Result<ODB::CopiedObjects, QZ::ErrorStatus> copied = ODB::CopyWithOwned(source);
    if (!QZ::Assert(copied.IsOk(), "copiedTable.IsOK ()")) {
        return {};
    }
    for (const auto& [original, copy] : copied.Unwrap().copies) {
        // Without an id space there is nothing to register the copies in, so they are given no id
        // here.
        if (idSpace == nullptr) {
            continue;
        }
        // An original with id 7 gives a copy with id 7 if the target space has no 7 yet; otherwise
        // the copy gets a newly generated id. This is decided for each object by itself, so a
        // table may keep its id while one of its shaped tables changes.
        if (original.HasId() && !idSpace->Contains(original.GetId())) {
            copy.SetId(idSpace, original.GetId());
        } else {
            copy.GenerateId(idSpace);
        }
    }
    return ODB::DynamicCast<PreferenceTable>(copied.Unwrap().GetRoot());
}

}  // namespace

// Climbs from the shaped table through its preference table and container to the domain container,
// which holds the reference set. The result is null when the climb ends without a domain.
ODB::ConstRef<ReferenceSet> GetReferenceSetOfShapedTable(const ODB::ConstRef<IShapedPreferenceTable>& table) {
    const ODB::ConstRef<PreferenceTable> preferenceTable = PreferenceTable::GetPreferenceTable(table);
    const ODB::ConstRef<PreferenceTableContainer> container =
        PreferenceTableContainer::GetPreferenceTableContainer(preferenceTable);
    const ODB::ConstRef<DomainContainer> domain = DomainContainer::GetDomainContainer(container);
    return domain.IsNull() ? ODB::ConstRef<ReferenceSet>() : DomainContainer::GetReferenceSet(domain);
}

// The index is the position in the set's entry list, so it holds only until that list changes. The
// first match wins, and NoIndex means that no entry has the id.
UInt32 FindIndexOfReferenceId(const ODB::ConstRef<ReferenceSet>& set, UInt32 referenceId) {
    const ODB::ConstRefList<ReferenceTableEntry> entries = ReferenceSet::GetTableEntries(set);
    for (UInt32 index = 0; index < entries.GetSize(); ++index) {
        if (entries[index]->GetReferenceId() == referenceId) {
            return index;
        }
    }
    return NoIndex;
}

// Gathers the keys of the segment, elbow and branch containers into one list without duplicates.
// Containers that are null and tables without a circular shape are passed over.
QZ::Array<UInt32> CollectPreferenceTableDNKeys(const ODB::ConstRef<DomainContainer>& container) {
    QZ::Array<UInt32> keys;
    if (!QZ::Precondition(!container.IsNull(), "domainContainer != nullptr")) {
        return keys;
    }
    for (const ODB::ConstRef<PreferenceTableContainer>& tables :
         {DomainContainer::GetSegmentPreferenceContainer(container),
          DomainContainer::GetElbowPreferenceContainer(container),
          DomainContainer::GetBranchPreferenceContainer(container)}) {
        if (tables.IsNull()) {
            continue;
        }
        for (const ODB::ConstRef<PreferenceTable>& table :
             PreferenceTableContainer::GetPreferenceTables(tables)) {
            const ODB::ConstRef<IShapedPreferenceTable> circular =
                PreferenceTable::GetShapedPreferenceTable(table, PreferenceTableShape::Circular);
            if (!circular.IsNull()) {
                CollectUsedDNKeys(circular, keys);
            }
        }
    }
    return keys;
}

// Adds to the caller's list instead of replacing it, which lets CollectPreferenceTableDNKeys run
// it over many tables. Rows with the keys 100/50 and 100/80 add 100, 50 and 80, each once.
void CollectUsedDNKeys(const ODB::ConstRef<IShapedPreferenceTable>& table, QZ::Array<UInt32>& keys) {
    if (!QZ::Precondition(!table.IsNull(), "shapedTable != nullptr")) {
        return;
    }
    for (UInt32 index = 0; index < table->GetEntryCount(); ++index) {
        // Simple rows carry no DN key.
        const auto* row = dynamic_cast<const MEPPreferences::DNTableEntryBase*>(&table->GetEntry(index));
        // The pointer cast gives null for a row of another kind instead of throwing. An invalid
        // row adds neither of its keys.
        if (row == nullptr || !row->IsValid()) {
            continue;
        }
        if (!Holds(keys, row->GetDN())) {
            keys.push_back(row->GetDN());
        }
        if (const auto* twoKeys = dynamic_cast<const MEPPreferences::DoubleDNTableEntryBase*>(row);
            twoKeys != nullptr && !Holds(keys, twoKeys->GetDN2())) {
            keys.push_back(twoKeys->GetDN2());
        }
    }
}

// Compares the reference ids of the set with the keys in use in its domain and returns those not
// found there, in the order of the set.
QZ::Array<UInt32> CollectUnusedDNKeysForReferenceSet(const ODB::ConstRef<ReferenceSet>& set) {
    QZ::Array<UInt32> unused;
    const ODB::ConstRef<DomainContainer> domain = DomainContainer::GetDomainContainer(set);
    if (!QZ::Precondition(!domain.IsNull(), "domainContainer != nullptr")) {
        return unused;
    }
    const QZ::Array<UInt32> used = CollectPreferenceTableDNKeys(domain);
    for (const ODB::ConstRef<ReferenceTableEntry>& entry : ReferenceSet::GetTableEntries(set)) {
        if (!Holds(used, entry->GetReferenceId())) {
            unused.push_back(entry->GetReferenceId());
        }
    }
    return unused;
}

// Deletes the rows that use a key outside the given list; for a row with two keys, one missing key
// is enough. With the keys 50 and 80, the row 80/50 stays and 100/50 goes. Rows without DN keys
// are left alone, and an empty list removes all rows that have them.
void SyncronizePreferenceTableDNKeysToReferenceSet(const ODB::Ref<IShapedPreferenceTable>& table,
                                                   const QZ::Array<UInt32>& keys) {
    if (!QZ::Precondition(!table.IsNull(), "shapedTable != nullptr")) {
        return;
    }
    // From the last row down, so that a deletion moves no row still to be visited.
    for (UInt32 index = table->GetEntryCount(); index-- > 0;) {
        // Three rows are visited as 2, 1, 0. The condition tests the index before lowering it, so
        // an empty table never enters the loop although the index is unsigned.
        const auto* row = dynamic_cast<const MEPPreferences::DNTableEntryBase*>(&table->GetEntry(index));
        if (row == nullptr) {
            continue;
        }
        const auto* twoKeys = dynamic_cast<const MEPPreferences::DoubleDNTableEntryBase*>(row);
        if (!Holds(keys, row->GetDN()) || (twoKeys != nullptr && !Holds(keys, twoKeys->GetDN2()))) {
            table->DeleteEntry(index);
        }
    }
}

// Merging a container into itself does nothing. The source is a constant reference, yet one
// outside a database loses the merged tables to the target, and they may be renamed on the way.
void MergeTwoContainers(const ODB::Ref<PreferenceTableContainer>& target,
                        const ODB::ConstRef<PreferenceTableContainer>& source,
                        const PreferenceTableContainer::NameFilter& filter) {
    if (!QZ::Precondition(!target.IsNull() && !source.IsNull(), "target != nullptr && source != nullptr") ||
        target == source) {
        return;
    }
    const bool sourceIsStored = source.IsInDatabase();
    const ODB::ConstRefList<PreferenceTable> sourceTables =
        PreferenceTableContainer::GetPreferenceTables(source);
    const ODB::RefList<PreferenceTable> targetTables = PreferenceTableContainer::GetPreferenceTables(target);
    // Starts with the target's names and grows with each table added, so two source tables cannot
    // end up with the same name. The comparison is exact, so names that differ only in letter case
    // do not clash.
    QZ::Array<QZ::UniString> namesToAvoid;
    for (const ODB::Ref<PreferenceTable>& table : targetTables) {
        namesToAvoid.push_back(table->GetName());
    }
    const auto isFree = [&](const QZ::UniString& candidate) {
        return std::ranges::find(namesToAvoid, candidate) == namesToAvoid.end();
    };
    for (const ODB::ConstRef<PreferenceTable>& sourceTable : sourceTables) {
        const bool selected = filter.IsEmpty() || (filter.Find(sourceTable->GetName()) != nullptr &&
                                                   *filter.Find(sourceTable->GetName()));
        // Compared with all tables of the target, not only with one of the same name.
        if (!selected || std::ranges::any_of(targetTables, [&](const ODB::Ref<PreferenceTable>& targetTable) {
                return *sourceTable == *targetTable;
            })) {
            continue;
        }
        const QZ::Result<QZ::UniString, QZ::ErrorStatus> result = QZUtils::GenerateValidAndUniqueName(
            sourceTable->GetName(), isFree, nullptr, MaxGeneratedNameNumber);
        // A failure here ends the whole merge; tables added before it stay in the target.
        if (!QZ::Assert(result.IsOk(), "result.IsOK ()")) {
            return;
        }
        if (sourceIsStored) {
            const ODB::Ref<PreferenceTable> copy = CopyTable(sourceTable, target.GetIdSpace());
            if (copy.IsNull()) {
                continue;
            }
            copy->SetName(result.Unwrap());
            // The flag is set on the table and on each shaped table, as every one of them is a new
            // object.
            copy->SetClientCreated(true);
            for (const ODB::Ref<IShapedPreferenceTable>& shaped :
                 PreferenceTable::GetShapedPreferenceTables(copy)) {
                shaped->SetClientCreated(true);
            }
            PreferenceTableContainer::Connect(target, copy);
            namesToAvoid.push_back(copy->GetName());
        } else {
            // The table itself changes hands, so no copy is made. It still hangs in the source,
            // which is why Connect below moves its link rather than adding one.
            const ODB::Ref<PreferenceTable> taken = ODB::ConstCast(sourceTable);
            taken->SetName(result.Unwrap());
            if (ODB::IdSpace* targetSpace = target.GetIdSpace(); targetSpace != nullptr) {
                for (const ODB::Ref<ODB::Object>& object : ODB::Database::GetOwnedObjects(taken)) {
                    // An object keeps its id unless the target has it already; then it gets a new one there.
                    const bool keepsId =
                        object.HasId() && (object.GetIdSpace() == targetSpace ||
                                           !QZ::Failed(ODB::IdSpace::MoveObject(*object, *targetSpace)));
                    if (!keepsId) {
                        object.GenerateId(targetSpace);
                    }
                }
            }
            namesToAvoid.push_back(taken->GetName());
            PreferenceTableContainer::Connect(target, taken);
        }
    }
}

// Replaces the target's container for the domain with the one from the source project. Deleting
// the old container, adding the new objects and linking them to the target's root are all put into
// one delta and merged together. A transfer within one project succeeds without doing anything.
QZ::ErrorCode TransferDomainContainer(XQAttr::MEPDomain domain, const ODB::ConstRef<EDB::Project>& source,
                                      const ODB::Ref<EDB::Project>& target) {
    if (!QZ::Precondition(!source.IsNull() && !target.IsNull(), "source != nullptr && target != nullptr")) {
        return QZ::ErrorCode::InvalidArgument;
    }
    if (source == target) {
        return QZ::NoError;
    }
    const ODB::ConstRef<PreferencesRoot> sourceRoot = PreferencesRoot::FindPreferencesRoot(source);
    if (!QZ::Precondition(!sourceRoot.IsNull(), "sourceRoot != nullptr")) {
        return QZ::ErrorCode::BadParameter;
    }
    const ODB::ConstRef<DomainContainer> sourceContainer =
        PreferencesRoot::GetDomainContainer(sourceRoot, domain);
    // The id is needed below, where the link to the target's root is described by ids.
    if (!QZ::Precondition(!sourceContainer.IsNull() && sourceContainer.HasId(),
                          "sourceDomainContainer != nullptr")) {
        return QZ::ErrorCode::BadParameter;
    }
    ODB::IdSpace* targetSpace = target.GetIdSpace();
    if (!QZ::Precondition(targetSpace != nullptr, "targetIdSpace != nullptr")) {
        return QZ::ErrorCode::BadParameter;
    }

    // The delta is made in full before the target is touched, so that a failure leaves it as it was.
    ODB::Delta delta("PreferencesRootSettings::origObjSetDelta");
    const QZ::ErrorCode err = ODB::CreateDelta(delta, ODB::DetermineOwnedObjectSet({sourceContainer}),
                                               ODB::DeltaLinks::InnerAndOutgoing);
    if (!QZ::Assert(!QZ::Failed(err), "err == NoError")) {
        return err;
    }
    // Has to be asked before the next call, after which a root exists in either case and it could
    // no longer be told whether this transfer made it.
    const bool targetHadRoot = !PreferencesRoot::FindPreferencesRoot(target).IsNull();
    const ODB::Ref<PreferencesRoot> targetRoot = PreferencesRoot::FindOrCreatePreferencesRoot(target);
    if (!QZ::Precondition(!targetRoot.IsNull() && targetRoot.HasId(), "targetRoot != nullptr")) {
        return QZ::ErrorCode::BadParameter;
    }
    if (const ODB::Ref<DomainContainer> targetContainer =
            PreferencesRoot::GetDomainContainer(targetRoot, domain);
        !targetContainer.IsNull()) {
        delta.AddDeletedObject(targetContainer);
    }
    // The delta covers links inside the owned set and links going out of it, but not the one
    // coming in from the source's root. This link takes its place and hangs the container under
    // the target's root.
    delta.AddNewLink(PreferencesRoot::GetRootDomainContainerAssociationGuid(domain), targetRoot.GetId(),
                     sourceContainer.GetId());
    const QZ::ErrorStatus merged = ODB::MergeDelta(delta, *targetSpace);
    if (!QZ::Assert(merged.IsOk(), "mergeResult.IsOK ()")) {
        if (!targetHadRoot) {
            // The tree made for the transfer goes again, so that the target is as it was.
            targetRoot.Delete();
        }
        return merged.GetCode();
    }
    return QZ::NoError;
}

// The result is that of reading the document. After a failed read neither the target's tables nor
// its reference set are touched.
QZ::ErrorCode ImportPreferenceTables(const ODB::Ref<PreferenceTableContainer>& target, QZ::XMLIChannel& ix) {
    if (!QZ::Precondition(!target.IsNull(), "target != nullptr")) {
        return QZ::ErrorCode::InvalidArgument;
    }
    // The tables are read and resolved in a container of their own: resolving in the target would replace
    // tables that are in use, and a failure part way would leave half a document there.
    const ODB::Ref<PreferenceTableContainer> scratch = ODB::New<PreferenceTableContainer>();
    const QZ::ErrorCode code = scratch->ReadXML(ix, target.GetIdSpace());
    if (!QZ::Failed(code)) {
        // Must come before the merge, which compares the read tables with those of the target and
        // not with each other.
        scratch->ResolveConflictsXML();
        // The empty filter selects every table. The scratch container was never put into a
        // database, so its tables are taken over and not copied.
        MergeTwoContainers(target, scratch, {});
        // Runs after the merge, so that the new tables are already in the target. A container that
        // belongs to no domain has no reference set to bring up to date.
        if (const ODB::Ref<DomainContainer> domain = DomainContainer::GetDomainContainer(target);
            !domain.IsNull()) {
            DomainContainer::SynchronizeReferenceSetFromTables(domain);
        }
    }
    // What was not merged (tables equal to the target's, or all of a failed import) goes with the scratch
    // container.
    scratch.Delete();
    return code;
}

}  // namespace PreferenceUtils
