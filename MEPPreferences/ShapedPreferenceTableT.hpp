#pragma once

#include <string_view>

#include "BranchDNTableEntry.hpp"
#include "DEPRECATED_ReferenceTableEntry.hpp"
#include "ElbowDNTableEntry.hpp"
#include "Foundation/Containers.hpp"
#include "IShapedPreferenceTable.hpp"
#include "SegmentDNTableEntry.hpp"
#include "SimpleTableEntry.hpp"
#include "TransitionDNTableEntry.hpp"

namespace MEPPreferences {

/// The rows of one kind T, kept in ascending key order (T's `operator>=`) and unique by key (T's
/// `HasSameKey`). Indices are those of the sorted rows; `NoIndex` stands for no row.
///
/// The ten instances are those of the row classes included above; their bodies are compiled once, in the
/// module.
template <class T>
class MEP_API ShapedPreferenceTable final : public IShapedPreferenceTable {
public:
    using Entry = T;

    static ODB::DynamicClass dynamicClass;
    static const ODB::InternalField<QZ::Array<T>, 0> mTableContent;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ShapedPreferenceTable();
    explicit ShapedPreferenceTable(PreferenceTableShape shape);
    /// Copies the fields: shape, client-created flag and rows; no id, no links.
    ShapedPreferenceTable(const ShapedPreferenceTable& other);
    ShapedPreferenceTable& operator=(const ShapedPreferenceTable& other);
    ~ShapedPreferenceTable() override;

    /// "ShapedTable_" and the row's tag.
    static std::string_view GetXMLTag();

    /// The index at which the row now is; when a row with its key is present, that row's index, and the
    /// table is unchanged.
    UInt32 AddEntry(const T& entry);
    UInt32 AddEntry() override;
    /// Replaces the row at index and returns the row's place in key order. `NoIndex`, with nothing changed,
    /// when another row holds the new key or the index is past the end.
    UInt32 SetTableEntry(UInt32 index, const T& entry);
    void DeleteEntry(UInt32 index) override;
    bool DeleteInvalidRows() override;

    const TableEntryBase& GetEntry(UInt32 index) const override;
    const T& GetTableEntry(UInt32 index) const;
    const QZ::Array<T>& GetTableEntries() const;
    UInt32 GetEntryCount() const override;
    UInt32 GetValidEntryCount() const override;

    /// Same shape and the same valid rows in order, each within 1e-5; invalid rows do not count.
    bool IsEqual(const IShapedPreferenceTable& other) const override;
    void Merge(const IShapedPreferenceTable& other) override;

    /// The element "ShapedTable_<tag>": "Shape", then the valid rows. Returns the first failure.
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const override;
    /// Adds the rows read to those present, in key order; of rows with one key the first read stays. On
    /// failure the table keeps its shape and rows as they were.
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

private:
    static QZ::Owner<QZ::Object> ConstructorFunction();

    QZ::ErrorCode ReadXMLContent(QZ::XMLIChannel& ix);
    const QZ::Array<T>& Rows() const;
    /// The other table as one of this class, or null.
    static const ShapedPreferenceTable* AsSameClass(const IShapedPreferenceTable& other);
};

// Each instance's registration is defined once, in the module.
template <>
const ODB::InternalField<QZ::Array<SimpleTableEntry>, 0>
    ShapedPreferenceTable<SimpleTableEntry>::mTableContent;
template <>
ODB::DynamicClass ShapedPreferenceTable<SimpleTableEntry>::dynamicClass;
extern template class ShapedPreferenceTable<SimpleTableEntry>;

template <>
const ODB::InternalField<QZ::Array<PipeSegmentDNTableEntry>, 0>
    ShapedPreferenceTable<PipeSegmentDNTableEntry>::mTableContent;
template <>
ODB::DynamicClass ShapedPreferenceTable<PipeSegmentDNTableEntry>::dynamicClass;
extern template class ShapedPreferenceTable<PipeSegmentDNTableEntry>;

template <>
const ODB::InternalField<QZ::Array<PipeElbowDNTableEntry>, 0>
    ShapedPreferenceTable<PipeElbowDNTableEntry>::mTableContent;
template <>
ODB::DynamicClass ShapedPreferenceTable<PipeElbowDNTableEntry>::dynamicClass;
extern template class ShapedPreferenceTable<PipeElbowDNTableEntry>;

template <>
const ODB::InternalField<QZ::Array<PipeBranchDNTableEntry>, 0>
    ShapedPreferenceTable<PipeBranchDNTableEntry>::mTableContent;
template <>
ODB::DynamicClass ShapedPreferenceTable<PipeBranchDNTableEntry>::dynamicClass;
extern template class ShapedPreferenceTable<PipeBranchDNTableEntry>;

template <>
const ODB::InternalField<QZ::Array<DuctCircularSegmentDNTableEntry>, 0>
    ShapedPreferenceTable<DuctCircularSegmentDNTableEntry>::mTableContent;
template <>
ODB::DynamicClass ShapedPreferenceTable<DuctCircularSegmentDNTableEntry>::dynamicClass;
extern template class ShapedPreferenceTable<DuctCircularSegmentDNTableEntry>;

template <>
const ODB::InternalField<QZ::Array<DuctElbowDNTableEntry>, 0>
    ShapedPreferenceTable<DuctElbowDNTableEntry>::mTableContent;
template <>
ODB::DynamicClass ShapedPreferenceTable<DuctElbowDNTableEntry>::dynamicClass;
extern template class ShapedPreferenceTable<DuctElbowDNTableEntry>;

template <>
const ODB::InternalField<QZ::Array<DuctBranchDNTableEntry>, 0>
    ShapedPreferenceTable<DuctBranchDNTableEntry>::mTableContent;
template <>
ODB::DynamicClass ShapedPreferenceTable<DuctBranchDNTableEntry>::dynamicClass;
extern template class ShapedPreferenceTable<DuctBranchDNTableEntry>;

template <>
const ODB::InternalField<QZ::Array<PipeTransitionDNTableEntry>, 0>
    ShapedPreferenceTable<PipeTransitionDNTableEntry>::mTableContent;
template <>
ODB::DynamicClass ShapedPreferenceTable<PipeTransitionDNTableEntry>::dynamicClass;
extern template class ShapedPreferenceTable<PipeTransitionDNTableEntry>;

template <>
const ODB::InternalField<QZ::Array<DuctTransitionDNTableEntry>, 0>
    ShapedPreferenceTable<DuctTransitionDNTableEntry>::mTableContent;
template <>
ODB::DynamicClass ShapedPreferenceTable<DuctTransitionDNTableEntry>::dynamicClass;
extern template class ShapedPreferenceTable<DuctTransitionDNTableEntry>;

template <>
const ODB::InternalField<QZ::Array<DEPRECATED_ReferenceTableEntry>, 0>
    ShapedPreferenceTable<DEPRECATED_ReferenceTableEntry>::mTableContent;
template <>
ODB::DynamicClass ShapedPreferenceTable<DEPRECATED_ReferenceTableEntry>::dynamicClass;
extern template class ShapedPreferenceTable<DEPRECATED_ReferenceTableEntry>;

using SimpleTable = ShapedPreferenceTable<SimpleTableEntry>;
using PipeSegmentTable = ShapedPreferenceTable<PipeSegmentDNTableEntry>;
using PipeElbowTable = ShapedPreferenceTable<PipeElbowDNTableEntry>;
using PipeBranchTable = ShapedPreferenceTable<PipeBranchDNTableEntry>;
using DuctCircularSegmentTable = ShapedPreferenceTable<DuctCircularSegmentDNTableEntry>;
using DuctElbowTable = ShapedPreferenceTable<DuctElbowDNTableEntry>;
using DuctBranchTable = ShapedPreferenceTable<DuctBranchDNTableEntry>;
using PipeTransitionTable = ShapedPreferenceTable<PipeTransitionDNTableEntry>;
using DuctTransitionTable = ShapedPreferenceTable<DuctTransitionDNTableEntry>;
using DEPRECATED_ReferenceTable = ShapedPreferenceTable<DEPRECATED_ReferenceTableEntry>;

}  // namespace MEPPreferences
