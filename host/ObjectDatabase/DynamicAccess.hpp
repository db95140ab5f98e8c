#pragma once

#include "ObjectDatabase/DynamicObject.hpp"
#include "ObjectDatabase/ResolvedClass.hpp"

namespace ODB::Imp {

/// The values of deleted fields that an object read from old data carried.
struct DeletedValues {
    QZ::Array<QZ::Pair<const HistoryField*, FieldValue>> values;
};

/// The database's access to the field block of objects, for reading, writing and copying.
struct DynamicAccess {
    /// The block to write: counts as a change of the object.
    static std::byte* Block(DynamicObject& object) {
        CountChange();
        return object.fieldBlock;
    }
    static const std::byte* Block(const DynamicObject& object) { return object.fieldBlock; }
    static void KeepDeletedValue(DynamicObject& object, const HistoryField* field, FieldValue value);
    static FieldValue CalculateNewField(const DynamicObject& object, const FieldId& field) {
        return object.CalculateNewField(field);
    }
    static FieldValue CalculateDeletedField(const DynamicObject& object, const FieldId& field) {
        return object.CalculateDeletedField(field);
    }
};

}  // namespace ODB::Imp
