#pragma once

#include "DomainContainer.hpp"
#include "ElementDatabase/Project.hpp"
#include "Export.hpp"

// Walks, merges and transfers of the preference tree.
namespace PreferenceUtils {

using MEPPreferences::DomainContainer;
using MEPPreferences::IShapedPreferenceTable;
using MEPPreferences::PreferenceTableContainer;
using MEPPreferences::ReferenceSet;

/// No entry, in the results of the table operations.
inline constexpr UInt32 NoIndex = 0xFFFFFFFF;

/// The reference set of the domain that owns the shaped table; null for one of a transition table.
MEP_API ODB::ConstRef<ReferenceSet> GetReferenceSetOfShapedTable(
    const ODB::ConstRef<IShapedPreferenceTable>& table);
/// The position of the first entry with that id; NoIndex when there is none.
MEP_API UInt32 FindIndexOfReferenceId(const ODB::ConstRef<ReferenceSet>& set, UInt32 referenceId);

/// The DN keys of the valid rows of the circular shaped tables of the segment, elbow and branch tables, in
/// the order found, each once.
MEP_API QZ::Array<UInt32> CollectPreferenceTableDNKeys(const ODB::ConstRef<DomainContainer>& container);
/// Appends the DN (and DN2) of the table's valid rows that the list lacks. Rows that are no DN rows add
/// nothing.
MEP_API void CollectUsedDNKeys(const ODB::ConstRef<IShapedPreferenceTable>& table, QZ::Array<UInt32>& keys);
/// The set's ids that no table of its domain uses, in the set's order.
MEP_API QZ::Array<UInt32> CollectUnusedDNKeysForReferenceSet(const ODB::ConstRef<ReferenceSet>& set);
/// Deletes the DN rows whose DN or DN2 is not among the keys.
MEP_API void SyncronizePreferenceTableDNKeysToReferenceSet(const ODB::Ref<IShapedPreferenceTable>& table,
                                                           const QZ::Array<UInt32>& keys);

/// Reads the "PreferenceTable" elements that follow in the channel and adds them to the target: tables of
/// one name and content in the document come in once, tables equal to one of the target's not at all, and
/// the others under names that clash with none of the target's. Then the reference set of the target's
/// domain gains the DN keys that its tables use. On a failure of the document the target is as it was and
/// the result is the failure.
MEP_API QZ::ErrorCode ImportPreferenceTables(const ODB::Ref<PreferenceTableContainer>& target,
                                             QZ::XMLIChannel& ix);

/// The merge of one container into another (PreferenceTableContainer::MergeFromOtherContainer).
void MergeTwoContainers(const ODB::Ref<PreferenceTableContainer>& target,
                        const ODB::ConstRef<PreferenceTableContainer>& source,
                        const PreferenceTableContainer::NameFilter& filter);

/// Replaces the target project's tree of the domain by a copy of the source project's, with the source's
/// ids. On failure (no source tree, a failed copy) the failure is reported and returned and the target is as
/// it was. From a project to itself nothing happens.
MEP_API QZ::ErrorCode TransferDomainContainer(XQAttr::MEPDomain domain,
                                              const ODB::ConstRef<EDB::Project>& source,
                                              const ODB::Ref<EDB::Project>& target);

}  // namespace PreferenceUtils
