#pragma once

#include <vector>

#include "Export.hpp"
#include "Foundation/HashTable.hpp"
#include "ObjectDatabase/InterfaceRef.hpp"
#include "PreferenceTable.hpp"

namespace MEPPreferences {

/// The tables of one kind of generated element of a domain: segments, elbows, branches or transitions.
class MEP_API PreferenceTableContainer : public JZ::Object {
public:
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    /// Table names to a selected flag: empty selects every table, otherwise those that map to true.
    using NameFilter = QZ::HashTable<QZ::UniString, bool>;

    PreferenceTableContainer();
    PreferenceTableContainer(const PreferenceTableContainer& other);
    PreferenceTableContainer& operator=(const PreferenceTableContainer& other);
    ~PreferenceTableContainer() override;

    static ODB::ConstRefList<PreferenceTable> GetPreferenceTables(
        const ODB::ConstRef<PreferenceTableContainer>& container);
    static ODB::RefList<PreferenceTable> GetPreferenceTables(
        const ODB::Ref<PreferenceTableContainer>& container);
    static ODB::Ref<PreferenceTableContainer> GetPreferenceTableContainer(
        const ODB::Ref<PreferenceTable>& table);
    static ODB::ConstRef<PreferenceTableContainer> GetPreferenceTableContainer(
        const ODB::ConstRef<PreferenceTable>& table);

    /// A table without an id first gets a new one in the container's id space (none for a container outside
    /// a database); a table that hangs in another container moves here. Names are not looked at.
    static QZ::ErrorCode Connect(const ODB::Ref<PreferenceTableContainer>& container,
                                 const ODB::Ref<PreferenceTable>& table);
    static QZ::ErrorCode Disconnect(const ODB::Ref<PreferenceTable>& table);
    /// Disconnects every table of the container.
    static QZ::ErrorCode Disconnect(const ODB::Ref<PreferenceTableContainer>& container);

    static std::vector<QZ::UniString> CollectPreferenceTableNames(
        const ODB::ConstRef<PreferenceTableContainer>& container);
    /// Exact comparison: letter case counts.
    static bool ContainsPreferenceTableWithName(const ODB::ConstRef<PreferenceTableContainer>& container,
                                                const QZ::UniString& name);

    static QZ::Guid GetPreferenceTableContainerAssociationGuid();
    static const ODB::Association1N<PreferenceTableContainer, PreferenceTable>& GetTablesAssociation();
    static QZ::Array<QZ::Guid> GetAssociationsForModificationDetection();

    /// Writes the "PreferenceTable" elements of the tables that the filter selects, in table order, into the
    /// caller's element. Stops at the first failure and returns it.
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, const NameFilter& filter) const;
    /// Reads tables until no further element starts; they are client-created. A table with an empty shaped
    /// table is dropped. On failure the tables read before stay; the result is the first failure, or the
    /// channel's status when the document itself is broken.
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix, ODB::IdSpace* idSpace);
    /// After an import: of tables with one name and equal content only the last stays; a table whose name
    /// another one with other content carries gets a new name that no table of the container carries in any
    /// letter case.
    void ResolveConflictsXML();

    /// Adds the source's tables that the filter selects and that equal no table here, under names that
    /// clash with none here (exactly). A stored source is copied, one outside a database taken over.
    void MergeFromOtherContainer(const ODB::ConstRef<PreferenceTableContainer>& source,
                                 const NameFilter& filter);

    /// Renames the local new tables whose names clash, ignoring letter case, with a server table.
    static void ResolveConflicts(
        const QZ::Array<ODB::ConstIRef<JZ::IClientCreatableObject>>& serverObjects,
        const QZ::Array<ODB::IRef<JZ::IClientCreatableObject>>& localClientCreatedObjects);

private:
    static QZ::Owner<QZ::Object> ConstructorFunction();
    static void ResolveTableNames(const QZ::Array<ODB::ConstRef<PreferenceTable>>& serverTables,
                                  QZ::Array<ODB::Ref<PreferenceTable>>& newTables);
};

}  // namespace MEPPreferences
