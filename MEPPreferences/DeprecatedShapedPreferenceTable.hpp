#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/UniString.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/Field.hpp"
#include "PreferenceTableShape.hpp"
#include "SharedProjects/IClientCreatableObject.hpp"
#include "SharedProjects/Object.hpp"
#include "SimpleTableEntry.hpp"

namespace ODB {
class IdSpace;
}

namespace MEPPreferences {

class DomainContainer;
class PreferenceTable;

/// A table of simple lengths from an earlier layout, hung under a preference table. Stored projects that
/// hold one load it as it is; nothing converts it.
class MEP_API DeprecatedShapedPreferenceTable : public JZ::Object, public JZ::IClientCreatableObject {
public:
    static ODB::DynamicClass dynamicClass;
    static const ODB::InternalField<PreferenceTableShape, 0> mShape;
    static const ODB::InternalField<QZ::Array<SimpleTableEntry>, 0> mTableContent;
    static const ODB::InternalField<bool, 0> mIsClientCreated;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    DeprecatedShapedPreferenceTable();
    /// Copies the fields, no id and no links; a move copies as well.
    DeprecatedShapedPreferenceTable(const DeprecatedShapedPreferenceTable& other);
    ~DeprecatedShapedPreferenceTable() override;

    /// Hangs the table under the preference table; a table without an id first gets a new one in `idSpace`.
    static QZ::ErrorCode Connect(const ODB::Ref<PreferenceTable>& preferenceTable,
                                 const ODB::Ref<DeprecatedShapedPreferenceTable>& table,
                                 ODB::IdSpace* idSpace);
    static void Disconnect(const ODB::Ref<DeprecatedShapedPreferenceTable>& table);
    static ODB::RefList<DeprecatedShapedPreferenceTable> GetDeprecatedShapedPreferenceTables(
        const ODB::Ref<PreferenceTable>& preferenceTable);

    PreferenceTableShape GetShape() const;
    void SetShape(PreferenceTableShape shape);
    const QZ::Array<SimpleTableEntry>& GetTableEntries() const;

    bool IsClientCreated() const override;
    void SetClientCreated(bool clientCreated) override;

    /// Inserts a row in ascending order of value. Nothing happens for a value of 0 or less, one that is no
    /// finite number, or one within 1e-5 m of a present row.
    void AddEntry(double value, const QZ::UniString& description);

private:
    static QZ::Owner<QZ::Object> ConstructorFunction();
};

/// The legacy link from a domain container to one whole preference table.
MEP_API ODB::Ref<PreferenceTable> GetReferenceSet(const ODB::Ref<DomainContainer>& domainContainer);

}  // namespace MEPPreferences
