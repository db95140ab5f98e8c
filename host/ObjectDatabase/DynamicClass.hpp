#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "Foundation/ClassInfo.hpp"
#include "ObjectDatabase/ClassHistory.hpp"

namespace ODB {

class DynamicObject;

/// A class property: the class's objects take their defaults from a derived source. Only kept.
inline constexpr QZ::Marker DerivedClass{"ODB::DerivedClass"};

namespace Imp {
struct ComputedField;
struct ResolvedClass;
}  // namespace Imp

/// The registration of a class of database objects: one static object beside its class,
/// `static ODB::DynamicClass dynamicClass;`.
///
/// The properties may hold a Guid, a ClassVersion, the base class's DynamicClass, a Constructor and a
/// ClassHistory, besides any others, which are only kept. Only addresses are kept, so registrations may be
/// built in any order: bases, merged schemas and field places are worked out on first use after the class
/// registry changed. The fields of an object form one block in which the fields of the base classes come
/// first, so a field's place is the same in every derived class.
class DynamicClass : public QZ::ClassInfo {
public:
    using Expression = std::function<FieldValue(const DynamicObject&)>;

    /// Thrown by GetDeletedField when the stored value is not of the type asked for.
    class FieldPropertyConversionError : public std::runtime_error {
    public:
        FieldPropertyConversionError()
            : std::runtime_error("A deleted field holds a value of another type.") {}
    };

    enum class FieldKind { Stored, External, Expression };

    /// One field of a class's schema.
    struct SchemaField {
        std::string_view name;
        const FieldType* type = nullptr;
        FieldKind kind = FieldKind::Stored;
        const FieldProperty* property = nullptr;
        const FieldBase* descriptor = nullptr;  ///< For a stored field that has one.
        const DynamicClass* owner = nullptr;
        FieldId id;         ///< For a stored field.
        UInt32 offset = 0;  ///< For a stored field: its place in the field block.
    };

    DynamicClass(std::string_view name, QZ::PropertyList properties);
    ~DynamicClass() override;

    /// Null when no database class has that GUID.
    static const DynamicClass* Find(const QZ::Guid& guid);

    const DynamicClass* GetBaseDynamicClass() const;
    const ClassHistory& GetHistory() const { return history; }
    UInt32 GetHistoryStepCount() const { return history.GetStepCount(); }
    bool IsAbstract() const { return GetProperties().Find<QZ::Constructor>() == nullptr; }

    /// The fields of the class and its bases: its own first, then the nearest base's, and so on; of fields
    /// with the same name the first wins. Stored fields in history order, then external and expression
    /// fields in the order they were added.
    QZ::Array<SchemaField> GetSchema() const;
    /// Nothing when the schema has no field of that name.
    QZ::Optional<SchemaField> FindField(std::string_view name) const;

    /// Adds a field whose value is computed from the object; not stored. Returns the class, for an
    /// ExpressionFieldStatic to name.
    DynamicClass& AddNewField(QZ::String name, const FieldType* type, UInt32 flags, Expression expression,
                              FieldProperty property = {});
    template <class Class, class T>
    DynamicClass& AddNewField(QZ::String name, T (*expression)(const Class&), FieldProperty property = {}) {
        return AddNewField(
            std::move(name), GetFieldType<T>(), 0,
            [expression](const DynamicObject& object) {
                const T value = expression(static_cast<const Class&>(object));
                return FieldValue(GetFieldType<T>(), &value);
            },
            std::move(property));
    }

    /// The value that an object read from old data carried for a field that the history deleted since;
    /// null when it carried none.
    const FieldValue* GetDeletedField(const DynamicObject& object, std::string_view name) const;
    template <class T, int Flags>
    const T* GetDeletedField(const DynamicObject& object, const DeletedField<T, Flags>& field) const {
        const FieldValue* value = GetDeletedField(object, field.GetName());
        if (value == nullptr) {
            return nullptr;
        }
        if (value->As<T>() == nullptr) {
            throw FieldPropertyConversionError();
        }
        return value->As<T>();
    }

    /// The resolved form, rebuilt on first use after the class registry changed.
    const Imp::ResolvedClass& Resolve() const;

    /// Every field the history ever added, in step order.
    const QZ::Array<QZ::Owner<Imp::HistoryField>>& GetHistoryFields() const { return historyFields; }

private:
    ClassHistory history;
    QZ::Array<QZ::Owner<Imp::HistoryField>> historyFields;
    UInt32 ownSize = 0;       ///< The bytes of the class's own stored fields.
    UInt32 ownAlignment = 1;  ///< The largest alignment among them.
    mutable bool resolving = false;
    mutable QZ::Owner<Imp::ResolvedClass> resolved;
    mutable UInt64 resolvedGeneration = 0;
    mutable UInt64 resolvedComputedGeneration = 0;
};

/// The registration of an expression field: names a field that AddNewField added to the class, and takes
/// it away again when destroyed.
class ExpressionFieldStatic {
public:
    ExpressionFieldStatic(const DynamicClass& dynamicClass, QZ::String name);
    ExpressionFieldStatic(const ExpressionFieldStatic&) = delete;
    ExpressionFieldStatic& operator=(const ExpressionFieldStatic&) = delete;
    ~ExpressionFieldStatic();

    /// The field's value for an object of the class; empty when the class has no such field.
    FieldValue GetValue(const DynamicObject& object) const;

private:
    const DynamicClass* dynamicClass;
    QZ::String name;
};

namespace Imp {
/// Adds or removes a computed field of a class; only the class's address is kept.
void AddComputedField(const DynamicClass* owner, QZ::String name, const FieldType* type,
                      DynamicClass::FieldKind kind, DynamicClass::Expression expression,
                      FieldProperty property);
void RemoveComputedField(const DynamicClass* owner, std::string_view name);
FieldValue GetComputedField(const DynamicClass* owner, std::string_view name, const DynamicObject& object);
}  // namespace Imp

template <class T, int Flags>
template <class Class, class Result>
ExternalField<T, Flags>::ExternalField(const DynamicClass& dynamicClass, QZ::String name,
                                       Result (Class::*getter)() const, const FieldProperty& property)
    : dynamicClass(&dynamicClass), name(std::move(name)) {
    Imp::AddComputedField(
        &dynamicClass, this->name, GetFieldType<T>(), DynamicClass::FieldKind::External,
        [getter](const DynamicObject& object) {
            const T value = (static_cast<const Class&>(object).*getter)();
            return FieldValue(GetFieldType<T>(), &value);
        },
        property);
}

template <class T, int Flags>
ExternalField<T, Flags>::~ExternalField() {
    Imp::RemoveComputedField(dynamicClass, name);
}

template <class T, int Flags>
T ExternalField<T, Flags>::Get(const DynamicObject& object) const {
    const FieldValue value = Imp::GetComputedField(dynamicClass, name, object);
    const T* typed = value.template As<T>();
    return typed != nullptr ? *typed : T{};
}

}  // namespace ODB
