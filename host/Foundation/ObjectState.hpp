#pragma once

#include <concepts>
#include <initializer_list>
#include <string_view>

#include "Foundation/Containers.hpp"
#include "Foundation/ErrorCode.hpp"
#include "Foundation/ErrorStatus.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/Property.hpp"
#include "Foundation/UniString.hpp"

namespace QZ {

/// A tree of named values: the readable, self-describing form of an object, used to exchange tool settings
/// with other modules. Keys are unique within one state and keep the order in which they were added.
///
/// Numbers are kept as Int64 or double. On reading they convert between each other (a real only to an integer
/// that it equals exactly) and to bool; a GUID is kept as its text. Reading a value of another kind, or a key
/// that is not there, fails with BadParameter and leaves the target as it was.
class ObjectState {
public:
    class Value;
    class Schema;
    using List = Array<Value>;

    /// How a schema field may be missing from a state.
    enum class Optionality { Required, Optional };

    /// The kinds of value that a schema names.
    enum class Type { Bool, Integer, Real, Text, State, List };

    /// One key of a class's schema.
    struct Field {
        String key;
        Type type;
        Optionality optionality = Optionality::Required;
        UniString description;
        /// For a nested state: the schema that it is checked against; null when any state will do.
        const Schema* schema = nullptr;
    };

    ObjectState();
    ObjectState(const ObjectState& other);
    ObjectState(ObjectState&&) noexcept;
    ObjectState& operator=(const ObjectState& other);
    ObjectState& operator=(ObjectState&&) noexcept;
    ~ObjectState();

    bool IsEmpty() const { return keys.empty(); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The keys in the order they were added.
    const Array<String>& GetKeys() const { return keys; }

    /// Adds a value under a new key; BadParameter, and no change, when the key is empty or there already.
    ErrorCode Add(std::string_view key, Value value);
    ErrorCode Add(std::string_view key, const Guid& value);
    /// A nested state that holds the number under "value" only when there is one. (A template, so that plain
    /// numbers do not convert to it.)
    template <std::same_as<Optional<UInt32>> T>
    ErrorCode Add(std::string_view key, const T& value) {
        return AddOptional(key, value);
    }

    /// Reads the value under a key into `value`; BadParameter, and `value` unchanged, when the key is missing
    /// or holds another kind of value (or a number out of the target's range).
    ErrorCode Get(std::string_view key, bool& value) const;
    ErrorCode Get(std::string_view key, Int16& value) const;
    ErrorCode Get(std::string_view key, Int32& value) const;
    ErrorCode Get(std::string_view key, UInt32& value) const;
    ErrorCode Get(std::string_view key, Int64& value) const;
    ErrorCode Get(std::string_view key, double& value) const;
    ErrorCode Get(std::string_view key, UniString& value) const;
    ErrorCode Get(std::string_view key, Guid& value) const;
    ErrorCode Get(std::string_view key, ObjectState& value) const;
    ErrorCode Get(std::string_view key, List& value) const;
    /// From the nested form that Add writes: empty when the state holds no "value".
    ErrorCode Get(std::string_view key, Optional<UInt32>& value) const;

    /// Reads the value under the field's key; false, and `value` unchanged, when that fails.
    template <class T>
    bool Get(const Field& field, T& value) const {
        return !Failed(Get(field.key, value));
    }

    /// Null when there is no such key.
    const Value* Find(std::string_view key) const;
    /// The nested state under a key without a copy; null when there is none.
    const ObjectState* FindState(std::string_view key) const;

    /// The same keys with equal values, in any order.
    friend bool operator==(const ObjectState& left, const ObjectState& right);

private:
    ErrorCode AddOptional(std::string_view key, const Optional<UInt32>& value);

    Array<String> keys;
    Array<Value> values;  // parallel to keys
};

/// One value of an object state or of a list.
class ObjectState::Value {
public:
    Value(bool value) : content(value) {}
    Value(Int32 value) : content(Int64{value}) {}
    Value(UInt32 value) : content(Int64{value}) {}
    Value(Int64 value) : content(value) {}
    Value(double value) : content(value) {}
    Value(const char* value) : content(UniString(value)) {}
    Value(UniString value) : content(std::move(value)) {}
    Value(ObjectState value) : content(std::move(value)) {}
    Value(List value) : content(std::move(value)) {}

    /// The kind of the value: a bool, an Int64 (Integer), a double (Real), a UniString, an ObjectState or a
    /// List.
    Type GetType() const { return static_cast<Type>(content.index()); }

    template <class T>
    const T* As() const {
        return std::get_if<T>(&content);
    }

    friend bool operator==(const Value&, const Value&) = default;

private:
    // In the order of Type.
    Variant<bool, Int64, double, UniString, ObjectState, List> content;
};

/// The keys that a class writes, in order. Restoring checks a state against it before the class sees it.
class ObjectState::Schema {
public:
    Schema() = default;
    Schema(std::initializer_list<Field> fields) : fields(fields) {}

    /// Adds a field at the end unless one of that key is there already; false then.
    bool Add(const Field& field);
    const Field* Find(std::string_view key) const;
    const Array<Field>& GetFields() const { return fields; }

    /// Success when every required key is there and every key of the schema holds a value of its type; nested
    /// states are checked against their own schema. Keys that the schema does not name are left to the class.
    /// A failure is BadParameter with a message that names the key.
    ErrorStatus Validate(const ObjectState& os) const;

private:
    ErrorStatus Validate(const ObjectState& os, const String& path) const;

    Array<Field> fields;
};

/// The class property that points at a class's object-state schema: `QZ::ObjectStateSchema(&schema)`.
/// The schema must outlive the registration; it may be filled after the class is registered.
inline constexpr PropertyKey<const ObjectState::Schema*> ObjectStateSchema{"ObjectStateSchema"};

}  // namespace QZ
