#pragma once

#include <variant>

#include "ObjectDatabase/Field.hpp"

namespace ODB {

class DynamicClass;

/// A history step that adds a field: its name, type, flags, the value that objects stored before the step
/// read it with, and its field property.
class AddFieldOperation {
public:
    AddFieldOperation(QZ::String name, const FieldType* type, UInt32 flags, FieldValue initialValue,
                      FieldProperty property = {});

    /// The descriptor through which the class reaches the field; a field without one is stored but has no
    /// accessor.
    void SetSourceFieldBase(const FieldBase* field) { source = field; }

    const QZ::String& GetName() const { return name; }
    const FieldType* GetType() const { return type; }
    UInt32 GetFlags() const { return flags; }
    const FieldValue& GetInitialValue() const { return initialValue; }
    const FieldProperty& GetFieldProperty() const { return property; }
    const FieldBase* GetSourceFieldBase() const { return source; }

private:
    QZ::String name;
    const FieldType* type;
    UInt32 flags;
    FieldValue initialValue;
    FieldProperty property;
    const FieldBase* source = nullptr;
};

/// A history step that deletes a field by name.
class DeleteFieldOperation {
public:
    explicit DeleteFieldOperation(QZ::String name) : name(std::move(name)) {}
    const QZ::String& GetName() const { return name; }

private:
    QZ::String name;
};

/// How the stored schema of a class evolved, step by step. The current schema is every field that was added
/// and not deleted afterwards, in the order of the add steps. A stored object records how many steps its
/// class had, so that reading it applies the steps it lacks. A class that never changed has an empty
/// history. It is handed to its class as a property.
class ClassHistory {
public:
    /// Names the base class; only addresses are kept.
    struct BaseClassStep {
        const DynamicClass* base;
    };
    using Step = std::variant<BaseClassStep, AddFieldOperation, DeleteFieldOperation>;

    ClassHistory() = default;

    ClassHistory& Add(const DynamicClass& base);
    ClassHistory& Add(AddFieldOperation operation);
    ClassHistory& Add(DeleteFieldOperation operation);

    friend ClassHistory operator+(ClassHistory history, const DynamicClass& base) {
        return std::move(history.Add(base));
    }
    friend ClassHistory operator+(ClassHistory history, AddFieldOperation operation) {
        return std::move(history.Add(std::move(operation)));
    }
    friend ClassHistory operator+(ClassHistory history, DeleteFieldOperation operation) {
        return std::move(history.Add(std::move(operation)));
    }

    const QZ::Array<Step>& GetSteps() const { return steps; }
    UInt32 GetStepCount() const { return QZ::Count(steps); }

private:
    QZ::Array<Step> steps;
};

/// The add step of a stored field, with its default as the initial value.
template <class T, int Flags>
AddFieldOperation MakeAddFieldOperation(const InternalField<T, Flags>& field) {
    AddFieldOperation operation(QZ::String(field.GetName()), field.GetType(), 0, field.GetDefaultValue(),
                                field.GetFieldProperty());
    operation.SetSourceFieldBase(&field);
    return operation;
}

}  // namespace ODB
