#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <utility>

#include "Foundation/Containers.hpp"
#include "ObjectDatabase/FieldTypeFactory.hpp"

namespace ODB {

class DynamicClass;
class DynamicObject;
class FieldBase;

/// An opaque value that a field carries for other layers, such as the group of element parameters that it
/// belongs to. The database only keeps it.
class FieldProperty {
public:
    FieldProperty() = default;
    template <class T>
        requires(!std::same_as<std::decay_t<T>, FieldProperty>)
    FieldProperty(T value) : value(std::move(value)) {}

    bool IsEmpty() const { return !value.has_value(); }
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&value);
    }

private:
    std::any value;
};

namespace Imp {
struct HistoryField;
inline constexpr UInt32 UnresolvedOffset = MaxUInt32;
}  // namespace Imp

/// A field of a class as its history knows it, whether it is stored now or was deleted: what
/// CalculateNewField and CalculateDeletedField are asked for.
class FieldId {
public:
    FieldId() = default;
    explicit FieldId(const Imp::HistoryField* field) : field(field) {}

    bool IsNull() const { return field == nullptr; }
    std::string_view GetName() const;
    const FieldType* GetType() const;
    const DynamicClass* GetClass() const;
    /// True when the id names the field of that descriptor.
    bool Is(const FieldBase& descriptor) const;
    const Imp::HistoryField* GetHistoryField() const { return field; }

    friend bool operator==(const FieldId&, const FieldId&) = default;

private:
    const Imp::HistoryField* field = nullptr;
};

/// The descriptor of a stored field: one static object per field, built before its class. The class's
/// history names it (AddFieldOperation::SetSourceFieldBase), which gives it its place in the objects.
class FieldBase {
public:
    FieldBase(QZ::String name, FieldValue defaultValue, FieldProperty property);
    FieldBase(const FieldBase&) = delete;
    FieldBase& operator=(const FieldBase&) = delete;
    virtual ~FieldBase();

    std::string_view GetName() const { return name; }
    const FieldType* GetType() const { return defaultValue.GetType(); }
    const FieldValue& GetDefaultValue() const { return defaultValue; }
    const FieldProperty& GetFieldProperty() const { return property; }

    /// The class whose history adds the field; null until that class is built.
    const DynamicClass* GetClass() const { return owner; }
    /// The field's place in the field block of an object of its class or of a derived one.
    UInt32 GetOffset() const { return offset != Imp::UnresolvedOffset ? offset : ResolveOffset(); }

private:
    friend class DynamicClass;

    UInt32 ResolveOffset() const;

    QZ::String name;
    FieldValue defaultValue;
    FieldProperty property;
    const DynamicClass* owner = nullptr;
    mutable UInt32 offset = Imp::UnresolvedOffset;
};

/// What a stored field is built from: a name, a default and an optional field property.
template <class T, int Flags>
struct Field {
    Field(QZ::String name, const T& defaultValue) : name(std::move(name)), defaultValue(defaultValue) {}
    Field(QZ::String name, const T& defaultValue, FieldProperty property)
        : name(std::move(name)), defaultValue(defaultValue), property(std::move(property)) {}

    QZ::String name;
    T defaultValue;
    FieldProperty property;
};

/// The descriptor of a stored field of value type T.
template <class T, int Flags>
class InternalField : public FieldBase {
public:
    InternalField(const Field<T, Flags>& field)
        : FieldBase(field.name, FieldValue(GetFieldType<T>(), &field.defaultValue), field.property) {}
    InternalField(QZ::String name, const T& defaultValue, FieldProperty property = {})
        : FieldBase(std::move(name), FieldValue(GetFieldType<T>(), &defaultValue), std::move(property)) {}

    const T& GetDefault() const { return *GetDefaultValue().template As<T>(); }

    /// The value in an object; the default when the object's class does not have the field.
    const T& Get(const DynamicObject& object) const;
    void Set(DynamicObject& object, const T& value) const;
};

/// A field whose value the database reads through a getter of the class, such as a value derived from
/// other fields. It is not stored. Building it adds it to the class; destroying it takes it away.
template <class T, int Flags>
class ExternalField {
public:
    template <class Class, class Result>
    ExternalField(const DynamicClass& dynamicClass, QZ::String name, Result (Class::*getter)() const,
                  FieldProperty property = {});
    template <class Class, class Result>
    ExternalField(QZ::String name, Result (Class::*getter)() const, FieldProperty property = {})
        : ExternalField(Class::dynamicClass, std::move(name), getter, std::move(property)) {}
    ExternalField(const ExternalField&) = delete;
    ExternalField& operator=(const ExternalField&) = delete;
    ~ExternalField();

    /// The value for an object of the class.
    T Get(const DynamicObject& object) const;

private:
    const DynamicClass* dynamicClass;
    QZ::String name;
};

/// Names a field that the class's history deleted, whose value an old object still carries.
template <class T, int Flags>
class DeletedField {
public:
    explicit DeletedField(QZ::String name) : name(std::move(name)) {}
    std::string_view GetName() const { return name; }

private:
    QZ::String name;
};

}  // namespace ODB
