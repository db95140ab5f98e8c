#pragma once

#include <string_view>

#include "Export.hpp"
#include "Foundation/ErrorCode.hpp"
#include "Foundation/Types.hpp"
#include "ObjectDatabase/Field.hpp"
#include "PreferenceTableShape.hpp"
#include "SharedProjects/IClientCreatableObject.hpp"
#include "SharedProjects/Object.hpp"

namespace QZ {
class IChannel;
class XMLIChannel;
class XMLOChannel;
}  // namespace QZ

namespace MEPPreferences {

class TableEntryBase;

/// The rows of one cross-section shape of a preference table, sorted by their key: the base of the shaped
/// tables, one class per kind of row. A preference table owns its shaped tables.
class MEP_API IShapedPreferenceTable : public JZ::Object, public JZ::IClientCreatableObject {
public:
    static ODB::DynamicClass dynamicClass;

    /// No row, in the results of the table operations.
    static constexpr UInt32 NoIndex = 0xFFFFFFFF;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ~IShapedPreferenceTable() override;

    PreferenceTableShape GetShape() const;
    void SetShape(PreferenceTableShape shape);

    bool IsClientCreated() const override;
    void SetClientCreated(bool clientCreated) override;

    /// The element "Shape": "Rectangular" or "Circular". Reading takes any text but "Rectangular" as
    /// Circular.
    virtual QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const;
    virtual QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix);

    /// The fields as the shared-project server sent them; the table is then no longer client-created.
    virtual QZ::ErrorCode ReadJZIsolatedState(QZ::IChannel& ic);

    /// Adds the other table's rows whose keys this one lacks; the whole content when this one is empty.
    /// Nothing happens for a table of another shape or class.
    virtual void Merge(const IShapedPreferenceTable& other) = 0;
    /// Appends a blank row (key 0, not valid) and returns its index.
    virtual UInt32 AddEntry() = 0;
    /// An index past the end is reported and changes nothing.
    virtual void DeleteEntry(UInt32 index) = 0;
    /// True when rows were removed.
    virtual bool DeleteInvalidRows() = 0;
    /// An index past the end is reported and gives a blank row.
    virtual const TableEntryBase& GetEntry(UInt32 index) const = 0;
    virtual UInt32 GetEntryCount() const = 0;
    virtual UInt32 GetValidEntryCount() const = 0;
    /// Here: same shape. The tables also compare their valid rows, and a table of another class is unequal.
    virtual bool IsEqual(const IShapedPreferenceTable& other) const;

    bool operator==(const IShapedPreferenceTable& other) const { return IsEqual(other); }
    bool operator!=(const IShapedPreferenceTable& other) const { return !IsEqual(other); }

    /// The stored fields.
    static const ODB::InternalField<PreferenceTableShape, 0> mShape;
    static const ODB::InternalField<bool, 0> mIsClientCreated;

protected:
    explicit IShapedPreferenceTable(const ODB::DynamicClass* dynamicClass);
    IShapedPreferenceTable(const ODB::DynamicClass* dynamicClass, PreferenceTableShape shape);
    IShapedPreferenceTable(const IShapedPreferenceTable& other);
    IShapedPreferenceTable& operator=(const IShapedPreferenceTable& other);
};

}  // namespace MEPPreferences
