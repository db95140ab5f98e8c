#pragma once

#include "ObjectDatabase/ChangeStamp.hpp"
#include "ObjectDatabase/DynamicClass.hpp"
#include "ObjectDatabase/Object.hpp"

namespace ODB {

namespace Imp {
struct DeletedValues;
struct DynamicAccess;
}  // namespace Imp

/// An object whose stored fields its class's schema lays out: one block, each field at the place its
/// descriptor knows, so no field is looked up by name. Fields start at their defaults.
class DynamicObject : public Object {
public:
    explicit DynamicObject(const DynamicClass* dynamicClass);
    /// Copies the fields, nothing else.
    DynamicObject(const DynamicObject& other);
    DynamicObject& operator=(const DynamicObject& other);
    ~DynamicObject() override;

    const QZ::ClassInfo* GetClassInfo() const override { return dynamicClass; }
    const DynamicClass* GetDynamicClass() const { return dynamicClass; }

    /// A new object of the same class with the same field values, made by the class's constructor; no id,
    /// no links. Null for an abstract class.
    QZ::Owner<QZ::Object> Clone() const override;

    template <class T, int Flags>
    const T& GetField(const InternalField<T, Flags>& field) const {
        const void* data = FindFieldData(field);
        return data != nullptr ? *static_cast<const T*>(data) : field.GetDefault();
    }
    template <class T, int Flags>
    void SetField(const InternalField<T, Flags>& field, const T& value) {
        if (void* data = FindFieldData(field)) {
            *static_cast<T*>(data) = value;
            Imp::CountChange();
        }
    }

    /// Any field of the schema by name; empty when there is none.
    FieldValue GetFieldValue(std::string_view name) const;
    /// BadParameter for a name that is no stored field or a value of another type.
    QZ::ErrorCode SetFieldValue(std::string_view name, const FieldValue& value);

    /// True when both are of one class and every stored field compares equal (fields without equality
    /// count as equal).
    bool HasEqualFields(const DynamicObject& other) const;

protected:
    /// The value of a field that an object read from old data lacks; by default the initial value of the
    /// field's add step.
    virtual FieldValue CalculateNewField(const FieldId& field) const;
    /// The value of a deleted field, for writing the object as of an earlier step; by default the value
    /// read from old data, else the initial value of the field's add step.
    virtual FieldValue CalculateDeletedField(const FieldId& field) const;

private:
    friend struct Imp::DynamicAccess;
    friend class DynamicClass;

    const void* FindFieldData(const FieldBase& field) const;
    void* FindFieldData(const FieldBase& field);

    /// Values of deleted fields read from old data; null for most objects, which keep none.
    const Imp::DeletedValues* GetDeletedValues() const;
    void SetDeletedValues(const Imp::DeletedValues* values);

    const DynamicClass* dynamicClass;
    std::byte* fieldBlock = nullptr;
};

template <class T, int Flags>
const T& InternalField<T, Flags>::Get(const DynamicObject& object) const {
    return object.GetField(*this);
}

template <class T, int Flags>
void InternalField<T, Flags>::Set(DynamicObject& object, const T& value) const {
    object.SetField(*this, value);
}

}  // namespace ODB
