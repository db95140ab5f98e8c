#pragma once

#include "Export.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/HashTable.hpp"
#include "ObjectDatabase/FieldTypeFactory.hpp"

namespace MEPElem::FieldForms {

/// The logical segment ids of a run: in binary form the hash table's own frame; in object-state form a list
/// of nested states with "first" (the key) and "second" (the GUID).
struct MEP_API LogicalSegmentIdTableForm {
    using Table = QZ::HashTable<UInt32, QZ::Guid>;

    static constexpr bool hasEquality = true;
    static constexpr bool hasOrdering = false;
    static bool Equal(const Table& left, const Table& right) { return left == right; }
    static bool Less(const Table&, const Table&) { return false; }
    static QZ::ErrorCode Read(QZ::IChannel& ic, Table& table) { return table.Read(ic); }
    static QZ::ErrorCode Write(QZ::OChannel& oc, const Table& table) { return table.Write(oc); }
    /// BadParameter when the state holds the key already.
    static QZ::ErrorCode Store(QZ::ObjectState& os, std::string_view key, const Table& table);
    /// BadParameter, leaving the table as it was, when an entry lacks "first" or "second".
    static QZ::ErrorCode Restore(const QZ::ObjectState& os, std::string_view key, Table& table);
};

}  // namespace MEPElem::FieldForms

template <>
struct ODB::FieldValueTraits<QZ::HashTable<UInt32, QZ::Guid>>
    : MEPElem::FieldForms::LogicalSegmentIdTableForm {};
