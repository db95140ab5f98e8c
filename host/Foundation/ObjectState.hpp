#pragma once

#include <initializer_list>
#include <string_view>

#include "Foundation/Containers.hpp"
#include "Foundation/ErrorCode.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/UniString.hpp"

namespace QZ {

/// A tree of named values: the readable, self-describing form of an object, used to exchange tool settings with
/// other modules. Keys are unique within one state and keep the order in which they were added.
///
/// Numbers are kept as Int64 or double and convert between each other and to bool on reading; a GUID is kept as
/// its text. Reading a value of another kind, or a key that is not there, fails with BadParameter and leaves the
/// target as it was.
class ObjectState {
public:
    class Value;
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
        String description;
    };

    /// The keys that a class writes, in order. Restoring checks a state against it before the class sees it.
    class Schema {
    public:
        Schema() = default;
        Schema(std::initializer_list<Field> fields) : fields(fields) {}

        /// Adds a field unless one of that key is there already.
        void Add(const Field& field);
        const Field* Find(std::string_view key) const;
        const Array<Field>& GetFields() const { return fields; }

        /// Success when every required key is there and every known key holds a value of its type.
        ErrorCode Validate(const ObjectState& os) const;

    private:
        Array<Field> fields;
    };

    ObjectState();
    ObjectState(const ObjectState& other);
    ObjectState(ObjectState&&) noexcept;
    ObjectState& operator=(const ObjectState& other);
    ObjectState& operator=(ObjectState&&) noexcept;
    ~ObjectState();

    bool IsEmpty() const;
    bool Contains(std::string_view key) const;
    /// The keys in the order they were added.
    Array<String> GetKeys() const;

    /// Adds a value under a new key; BadParameter, and no change, when the key is there already.
    ErrorCode Add(std::string_view key, bool value);
    ErrorCode Add(std::string_view key, Int32 value);
    ErrorCode Add(std::string_view key, UInt32 value);
    ErrorCode Add(std::string_view key, Int64 value);
    ErrorCode Add(std::string_view key, double value);
    ErrorCode Add(std::string_view key, const UniString& value);
    ErrorCode Add(std::string_view key, const char* value) { return Add(key, UniString(value)); }
    ErrorCode Add(std::string_view key, const Guid& value);
    ErrorCode Add(std::string_view key, ObjectState value);
    ErrorCode Add(std::string_view key, List value);

    /// Reads the value under a key into `value`; BadParameter, and `value` unchanged, when the key is missing or
    /// holds another kind of value (or a number out of the target's range).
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

    /// The nested state under a key without a copy; null when there is none.
    const ObjectState* FindState(std::string_view key) const;

    friend bool operator==(const ObjectState& left, const ObjectState& right);

private:
    struct Entries;
    Owner<Entries> entries;
};

/// One value of an object state or of a list.
class ObjectState::Value {
public:
    Value(bool value) : content(value) {}
    Value(Int64 value) : content(value) {}
    Value(double value) : content(value) {}
    Value(UniString value) : content(std::move(value)) {}
    Value(ObjectState value) : content(std::move(value)) {}
    Value(List value) : content(std::move(value)) {}

    template <class T>
    const T* As() const {
        return std::get_if<T>(&content);
    }

    friend bool operator==(const Value&, const Value&) = default;

private:
    Variant<bool, Int64, double, UniString, ObjectState, List> content;
};

}  // namespace QZ
