#include "Foundation/ObjectState.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QZ {

namespace {

constexpr std::string_view OptionalValueKey = "value";

/// The integer that a stored number stands for exactly; none for a fraction, a real out of range or NaN.
Optional<Int64> ToInteger(const ObjectState::Value& value) {
    if (const Int64* integer = value.As<Int64>()) {
        return *integer;
    }
    if (const double* real = value.As<double>()) {
        // 2^63 is the first double above the Int64 range; every double below it and not below -2^63 fits.
        constexpr double Limit = 9223372036854775808.0;
        if (std::isfinite(*real) && std::trunc(*real) == *real && *real >= -Limit && *real < Limit) {
            return static_cast<Int64>(*real);
        }
    }
    return std::nullopt;
}

template <class T>
ErrorCode GetInteger(const ObjectState::Value* stored, T& value) {
    if (stored == nullptr) {
        return ErrorCode::BadParameter;
    }
    const Optional<Int64> integer = ToInteger(*stored);
    if (!integer || *integer < std::numeric_limits<T>::min() || *integer > std::numeric_limits<T>::max()) {
        return ErrorCode::BadParameter;
    }
    value = static_cast<T>(*integer);
    return NoError;
}

template <class T>
ErrorCode GetExact(const ObjectState::Value* stored, T& value) {
    const T* held = stored != nullptr ? stored->As<T>() : nullptr;
    if (held == nullptr) {
        return ErrorCode::BadParameter;
    }
    value = *held;
    return NoError;
}

/// Whether a value can be read as the schema's type, with the conversions that Get makes.
bool IsOfType(const ObjectState::Value& value, ObjectState::Type type) {
    using Type = ObjectState::Type;
    const Type held = value.GetType();
    const bool isNumber = held == Type::Integer || held == Type::Real;
    switch (type) {
        case Type::Bool: return held == Type::Bool || isNumber;
        case Type::Integer: return ToInteger(value).has_value();
        case Type::Real: return isNumber;
        case Type::Text:
        case Type::State:
        case Type::List: return held == type;
    }
    return false;
}

std::string_view DescribeType(ObjectState::Type type) {
    using Type = ObjectState::Type;
    switch (type) {
        case Type::Bool: return "true or false";
        case Type::Integer: return "a whole number";
        case Type::Real: return "a number";
        case Type::Text: return "a text";
        case Type::State: return "a nested set of values";
        case Type::List: return "a list";
    }
    return "a value";
}

}  // namespace

ObjectState::ObjectState() = default;
ObjectState::ObjectState(const ObjectState& other) = default;
ObjectState::ObjectState(ObjectState&&) noexcept = default;
ObjectState& ObjectState::operator=(const ObjectState& other) = default;
ObjectState& ObjectState::operator=(ObjectState&&) noexcept = default;
ObjectState::~ObjectState() = default;

ErrorCode ObjectState::Add(std::string_view key, Value value) {
    if (key.empty() || Contains(key)) {
        return ErrorCode::BadParameter;
    }
    keys.emplace_back(key);
    values.push_back(std::move(value));
    return NoError;
}

ErrorCode ObjectState::Add(std::string_view key, const Guid& value) {
    return Add(key, Value(value.ToUniString()));
}

ErrorCode ObjectState::AddOptional(std::string_view key, const Optional<UInt32>& value) {
    if (Contains(key)) {
        return ErrorCode::BadParameter;
    }
    ObjectState nested;
    if (value.has_value()) {
        nested.Add(OptionalValueKey, Value(*value));
    }
    return Add(key, std::move(nested));
}

ErrorCode ObjectState::Get(std::string_view key, bool& value) const {
    const Value* stored = Find(key);
    if (stored == nullptr) {
        return ErrorCode::BadParameter;
    }
    if (const bool* flag = stored->As<bool>()) {
        value = *flag;
    } else if (const Int64* integer = stored->As<Int64>()) {
        value = *integer != 0;
    } else if (const double* real = stored->As<double>()) {
        value = *real != 0;
    } else {
        return ErrorCode::BadParameter;
    }
    return NoError;
}

ErrorCode ObjectState::Get(std::string_view key, Int16& value) const {
    return GetInteger(Find(key), value);
}

ErrorCode ObjectState::Get(std::string_view key, Int32& value) const {
    return GetInteger(Find(key), value);
}

ErrorCode ObjectState::Get(std::string_view key, UInt32& value) const {
    return GetInteger(Find(key), value);
}

ErrorCode ObjectState::Get(std::string_view key, Int64& value) const {
    return GetInteger(Find(key), value);
}

ErrorCode ObjectState::Get(std::string_view key, double& value) const {
    const Value* stored = Find(key);
    if (stored == nullptr) {
        return ErrorCode::BadParameter;
    }
    if (const double* real = stored->As<double>()) {
        value = *real;
    } else if (const Int64* integer = stored->As<Int64>()) {
        value = static_cast<double>(*integer);
    } else {
        return ErrorCode::BadParameter;
    }
    return NoError;
}

ErrorCode ObjectState::Get(std::string_view key, UniString& value) const {
    return GetExact(Find(key), value);
}

ErrorCode ObjectState::Get(std::string_view key, Guid& value) const {
    UniString text;
    if (Failed(Get(key, text))) {
        return ErrorCode::BadParameter;
    }
    const Optional<Guid> parsed = Guid::TryParse(text.ToUtf8());
    if (!parsed) {
        return ErrorCode::BadParameter;
    }
    value = *parsed;
    return NoError;
}

ErrorCode ObjectState::Get(std::string_view key, ObjectState& value) const {
    return GetExact(Find(key), value);
}

ErrorCode ObjectState::Get(std::string_view key, List& value) const {
    return GetExact(Find(key), value);
}

ErrorCode ObjectState::Get(std::string_view key, Optional<UInt32>& value) const {
    const ObjectState* nested = FindState(key);
    if (nested == nullptr) {
        return ErrorCode::BadParameter;
    }
    if (!nested->Contains(OptionalValueKey)) {
        value.reset();
        return NoError;
    }
    UInt32 number = 0;
    if (Failed(nested->Get(OptionalValueKey, number))) {
        return ErrorCode::BadParameter;
    }
    value = number;
    return NoError;
}

const ObjectState::Value* ObjectState::Find(std::string_view key) const {
    const auto found = std::find(keys.begin(), keys.end(), key);
    return found != keys.end() ? &values[static_cast<std::size_t>(found - keys.begin())] : nullptr;
}

const ObjectState* ObjectState::FindState(std::string_view key) const {
    const Value* value = Find(key);
    return value != nullptr ? value->As<ObjectState>() : nullptr;
}

bool operator==(const ObjectState& left, const ObjectState& right) {
    if (left.keys.size() != right.keys.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.keys.size(); ++i) {
        const ObjectState::Value* other = right.Find(left.keys[i]);
        if (other == nullptr || !(*other == left.values[i])) {
            return false;
        }
    }
    return true;
}

bool ObjectState::Schema::Add(const Field& field) {
    if (Find(field.key) != nullptr) {
        return false;
    }
    fields.push_back(field);
    return true;
}

const ObjectState::Field* ObjectState::Schema::Find(std::string_view key) const {
    const auto found =
        std::find_if(fields.begin(), fields.end(), [&](const Field& field) { return field.key == key; });
    return found != fields.end() ? &*found : nullptr;
}

ErrorStatus ObjectState::Schema::Validate(const ObjectState& os) const {
    return Validate(os, {});
}

ErrorStatus ObjectState::Schema::Validate(const ObjectState& os, const String& path) const {
    for (const Field& field : fields) {
        const String name = path + field.key;
        const Value* value = os.Find(field.key);
        if (value == nullptr) {
            if (field.optionality == Optionality::Required) {
                return {ErrorCode::BadParameter, "The required value \"" + name + "\" is missing."};
            }
            continue;
        }
        if (!IsOfType(*value, field.type)) {
            return {ErrorCode::BadParameter,
                    "The value \"" + name + "\" must be " + String(DescribeType(field.type)) + "."};
        }
        if (field.type == Type::State && field.schema != nullptr) {
            if (ErrorStatus nested = field.schema->Validate(*value->As<ObjectState>(), name + "/");
                !nested.IsOk()) {
                return nested;
            }
        }
    }
    return {};
}

}  // namespace QZ
