#pragma once

#include <cstddef>
#include <string_view>
#include <typeinfo>

#include "Foundation/Containers.hpp"
#include "Foundation/ErrorCode.hpp"
#include "Foundation/Guid.hpp"

namespace QZ {
class IChannel;
class OChannel;
class ObjectState;
}  // namespace QZ

namespace ODB {

class Object;

/// How the database makes, copies, compares, writes and reads the values of one value type. A field type
/// is built once, on first use (FieldTypeFactory), and lives until its module unloads. Equality and
/// ordering are optional: without them Equal and Less answer false.
class FieldType {
public:
    /// The names under which a field type is registered.
    struct Names {
        Names() = default;
        explicit Names(QZ::String name) : name(std::move(name)) {}
        QZ::String name;
    };

    FieldType(std::size_t size, std::size_t alignment, const std::type_info& valueType);
    FieldType(const FieldType&) = delete;
    FieldType& operator=(const FieldType&) = delete;
    /// Tells the database, which forgets the type.
    virtual ~FieldType();

    std::size_t GetSize() const { return size; }
    std::size_t GetAlignment() const { return alignment; }
    const std::type_info& GetValueType() const { return *valueType; }

    /// The name and GUID of a named field type (Imp::RegisterSimpleFieldType); empty and null otherwise.
    QZ::String GetName() const;
    QZ::Guid GetGuid() const;

    virtual void Construct(void* target) const = 0;
    virtual void CopyConstruct(void* target, const void* source) const = 0;
    virtual void Destroy(void* target) const = 0;
    virtual void Assign(void* target, const void* source) const = 0;

    virtual bool HasEquality() const = 0;
    virtual bool Equal(const void* left, const void* right) const = 0;
    virtual bool HasOrdering() const = 0;
    virtual bool Less(const void* left, const void* right) const = 0;

    /// The binary form, used for saving.
    virtual QZ::ErrorCode Read(QZ::IChannel& ic, void* target) const = 0;
    virtual QZ::ErrorCode Write(QZ::OChannel& oc, const void* source) const = 0;

    /// The value under `key` of an object state. Storing under a key that is there already fails with
    /// BadParameter and changes nothing; so does restoring from a missing key or a value of another kind.
    virtual QZ::ErrorCode Store(QZ::ObjectState& os, std::string_view key, const void* source) const = 0;
    virtual QZ::ErrorCode Restore(const QZ::ObjectState& os, std::string_view key, void* target) const = 0;

    /// A field that holds a reference does not own its object; loading and copying point it at the loaded
    /// or copied object.
    virtual bool HoldsReference() const { return false; }
    virtual const Object* GetReference(const void* /*value*/) const { return nullptr; }
    virtual void SetReference(void* /*value*/, Object* /*object*/) const {}

private:
    std::size_t size;
    std::size_t alignment;
    const std::type_info* valueType;
};

/// One value of any field type, such as a field's default or the value of a deleted field. The empty value
/// has no type.
class FieldValue {
public:
    FieldValue() = default;
    /// The type's default-constructed value.
    explicit FieldValue(const FieldType* type);
    /// A copy of the value at `source`, which is of that type.
    FieldValue(const FieldType* type, const void* source);
    FieldValue(const FieldValue& other);
    FieldValue(FieldValue&& other) noexcept;
    FieldValue& operator=(const FieldValue& other);
    FieldValue& operator=(FieldValue&& other) noexcept;
    ~FieldValue();

    bool IsEmpty() const { return type == nullptr; }
    const FieldType* GetType() const { return type; }
    const void* GetData() const { return data; }
    void* GetData() { return data; }

    /// The value when it is a T; null otherwise.
    template <class T>
    const T* As() const {
        return type != nullptr && type->GetValueType() == typeid(T) ? static_cast<const T*>(data) : nullptr;
    }

    /// Equal when both are empty, or of one type that compares them equal.
    friend bool operator==(const FieldValue& left, const FieldValue& right);

private:
    const FieldType* type = nullptr;
    void* data = nullptr;
};

/// Registers the field type of a value type and returns the one registered first for it, which callers
/// keep: a value type has one field type however many modules build one.
const FieldType* RegisterFieldType(const std::type_info& valueType, const FieldType* type);
/// Null when none is registered.
const FieldType* FindFieldType(const std::type_info& valueType);
const FieldType* FindFieldType(const QZ::Guid& guid);

/// The database's table of field types.
struct StaticFieldValueContainer {
    /// Makes the table ready; harmless to call again.
    static void Init();
    /// Forgets a field type that is being destroyed.
    static void FieldTypeDeleted(const FieldType* type);
};

namespace Imp {
/// Gives a field type a name and a GUID, so that stored data can name it. BadParameter for a bad GUID text
/// or a GUID or name that another type has.
QZ::ErrorCode RegisterSimpleFieldType(const FieldType::Names& names, const char* guidText,
                                      const FieldType* type, const char* moduleName, bool isInternal);
}  // namespace Imp

}  // namespace ODB
