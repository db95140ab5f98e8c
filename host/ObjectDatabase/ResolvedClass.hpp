#pragma once

#include "ObjectDatabase/DynamicClass.hpp"

namespace ODB::Imp {

/// A field that a class's history added.
struct HistoryField {
    QZ::String name;
    const FieldType* type;
    UInt32 flags;
    FieldValue initialValue;
    FieldProperty property;
    const FieldBase* descriptor;
    const DynamicClass* owner;
    UInt32 addStep;                 ///< The index of its add step.
    UInt32 deleteStep = MaxUInt32;  ///< The index of its delete step; MaxUInt32 for a current field.
    UInt32 offset = 0;              ///< A current field's place among its class's own fields.

    bool IsCurrent() const { return deleteStep == MaxUInt32; }
    /// Whether an object stored after `steps` steps holds the field.
    bool IsStoredAt(UInt32 steps) const { return addStep < steps && deleteStep >= steps; }
    /// What a new object starts with: the descriptor's default, else the initial value.
    const FieldValue& GetStartValue() const {
        return descriptor != nullptr && descriptor->GetType() == type ? descriptor->GetDefaultValue()
                                                                      : initialValue;
    }
};

/// A field computed from the object: an external or an expression field.
struct ComputedField {
    const DynamicClass* owner;
    QZ::String name;
    const FieldType* type;
    DynamicClass::FieldKind kind;
    DynamicClass::Expression expression;
    FieldProperty property;
};

/// A current stored field at its place in the block of the class's objects.
struct FieldPlace {
    UInt32 offset;
    const HistoryField* field;
};

/// A class as the database lays it out once its bases are resolved: its chain, its block of fields in
/// bytes and its schema.
struct ResolvedClass {
    const DynamicClass* base = nullptr;
    QZ::Array<const DynamicClass*> chain;  ///< The bases from the root, then the class.
    UInt32 ownOffset = 0;                  ///< Where the class's own fields start in the block.
    UInt32 blockSize = 0;
    QZ::Array<FieldPlace> places;  ///< Every current stored field of the chain, bases first.
    QZ::Array<DynamicClass::SchemaField> schema;
};

}  // namespace ODB::Imp
