#pragma once

#include "Export.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/UniString.hpp"
#include "IShapedPreferenceTable.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/IdSpace.hpp"

namespace QZ {
class XMLIChannel;
class XMLOChannel;
}  // namespace QZ

namespace MEPPreferences {

/// A named size table of one kind of generated element: it owns one shaped table per cross-section shape.
/// Its container (PreferenceTableContainer) owns it.
class MEP_API PreferenceTable : public JZ::Object, public JZ::IClientCreatableObject {
public:
    static ODB::DynamicClass dynamicClass;
    static const ODB::InternalField<QZ::UniString, 0> mName;
    static const ODB::InternalField<bool, 0> mIsClientCreated;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    PreferenceTable();
    explicit PreferenceTable(const QZ::UniString& name);
    PreferenceTable(const PreferenceTable& other);
    PreferenceTable& operator=(const PreferenceTable& other);
    ~PreferenceTable() override;

    const QZ::UniString& GetName() const;
    void SetName(const QZ::UniString& name);

    bool IsClientCreated() const override;
    void SetClientCreated(bool clientCreated) override;
    /// The fields as the shared-project server sent them; the table is then no longer client-created.
    QZ::ErrorCode ReadJZIsolatedState(QZ::IChannel& ic);

    /// Same name (exactly) and, for each shape, either no shaped table on both sides or equal first shaped
    /// tables. Client-created flags and ids do not count.
    bool operator==(const PreferenceTable& other) const;
    bool operator!=(const PreferenceTable& other) const { return !(*this == other); }

    /// The first shaped table of that shape; null when there is none.
    static ODB::ConstRef<IShapedPreferenceTable> GetShapedPreferenceTable(
        const ODB::ConstRef<PreferenceTable>& table, PreferenceTableShape shape);
    static ODB::Ref<IShapedPreferenceTable> GetShapedPreferenceTable(const ODB::Ref<PreferenceTable>& table,
                                                                     PreferenceTableShape shape);
    static ODB::ConstRefList<IShapedPreferenceTable> GetShapedPreferenceTables(
        const ODB::ConstRef<PreferenceTable>& table);
    static ODB::RefList<IShapedPreferenceTable> GetShapedPreferenceTables(
        const ODB::Ref<PreferenceTable>& table);
    /// The table that owns a shaped table.
    static ODB::Ref<PreferenceTable> GetPreferenceTable(const ODB::Ref<IShapedPreferenceTable>& shapedTable);
    static ODB::ConstRef<PreferenceTable> GetPreferenceTable(
        const ODB::ConstRef<IShapedPreferenceTable>& shapedTable);

    static QZ::ErrorCode Connect(const ODB::Ref<PreferenceTable>& table,
                                 const ODB::Ref<IShapedPreferenceTable>& shapedTable);
    static QZ::ErrorCode Disconnect(const ODB::Ref<IShapedPreferenceTable>& shapedTable);
    /// Disconnects every shaped table of the table.
    static QZ::ErrorCode Disconnect(const ODB::Ref<PreferenceTable>& table);

    static QZ::Guid GetShapedPreferenceTableContainerAssociationGuid();
    static const ODB::Association1N<PreferenceTable, IShapedPreferenceTable>& GetShapedTablesAssociation();

    /// The element "PreferenceTable": "Name", "Guid", then one element per shaped table. Returns the first
    /// failure, the element closed.
    virtual QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const;
    /// Reads a "PreferenceTable" element, or its children in place when the next element has another name.
    /// The stored GUID becomes the table's id when `idSpace` is given and the id is free there. The shaped
    /// tables read are client-created. An unknown child element fails with BadParameter.
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix, ODB::IdSpace* idSpace);

private:
    static QZ::Owner<QZ::Object> ConstructorFunction();
};

}  // namespace MEPPreferences
