#pragma once

#include <concepts>
#include <cstddef>
#include <limits>
#include <new>
#include <string_view>
#include <type_traits>

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "ObjectDatabase/FieldType.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace ODB {

namespace Imp {

template <class T>
struct IsArray : std::false_type {};
template <class T>
struct IsArray<QZ::Array<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<QZ::Optional<T>> : std::true_type {};

/// A value type says that the database must not compare its values, though it has an equality of its own,
/// with `static constexpr bool comparedByDatabase = false;`.
template <class T>
constexpr bool NeverCompared = requires { requires !T::comparedByDatabase; };

template <class T>
constexpr bool HasEquality() {
    if constexpr (IsArray<T>::value || IsOptional<T>::value) {
        return HasEquality<typename T::value_type>();
    } else {
        return std::equality_comparable<T> && !NeverCompared<T>;
    }
}

/// Only plain values are ordered by default; a module orders its own types by specialising the traits.
template <class T>
constexpr bool HasOrdering() {
    return std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, QZ::UniString> ||
           std::same_as<T, QZ::Guid>;
}

template <class Outcome>
QZ::ErrorCode ToErrorCode(const Outcome& outcome) {
    if constexpr (std::same_as<Outcome, QZ::ErrorCode>) {
        return outcome;
    } else if constexpr (requires { outcome.GetCode(); }) {
        return outcome.GetCode();
    } else {
        return static_cast<QZ::ErrorCode>(outcome);
    }
}

template <class T>
concept StoresItself = requires(const T value, T target, QZ::ObjectState& os, const QZ::ObjectState& cos) {
    value.Store(os);
    target.Restore(cos);
};

/// An item of a list value: numbers, texts and classes that store themselves; nothing for other types.
template <class T>
QZ::Optional<QZ::ObjectState::Value> ToListValue(const T& item) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, QZ::UniString>) {
        return QZ::ObjectState::Value(item);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return QZ::ObjectState::Value(static_cast<Int64>(item));
    } else if constexpr (std::is_floating_point_v<T>) {
        return QZ::ObjectState::Value(static_cast<double>(item));
    } else if constexpr (StoresItself<T>) {
        QZ::ObjectState nested;
        if (Failed(ToErrorCode(item.Store(nested)))) {
            return std::nullopt;
        }
        return QZ::ObjectState::Value(std::move(nested));
    } else {
        return std::nullopt;
    }
}

template <class T>
bool FromListValue(const QZ::ObjectState::Value& value, T& item) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, QZ::UniString>) {
        const T* stored = value.As<T>();
        return stored != nullptr && (item = *stored, true);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        const Int64* stored = value.As<Int64>();
        return stored != nullptr && (item = static_cast<T>(*stored), true);
    } else if constexpr (std::is_floating_point_v<T>) {
        const double* real = value.As<double>();
        const Int64* integer = value.As<Int64>();
        if (real == nullptr && integer == nullptr) {
            return false;
        }
        item = real != nullptr ? static_cast<T>(*real) : static_cast<T>(*integer);
        return true;
    } else if constexpr (StoresItself<T>) {
        const QZ::ObjectState* nested = value.As<QZ::ObjectState>();
        return nested != nullptr && !Failed(ToErrorCode(item.Restore(*nested)));
    } else {
        return false;
    }
}

QZ::ErrorCode ReadCount(QZ::IChannel& ic, UInt32& count);
QZ::ErrorCode WriteCount(QZ::OChannel& oc, std::size_t count);
/// The object that a stored reference names, through the table of the load under way.
QZ::ErrorCode ReadObjectReference(QZ::IChannel& ic, Object*& object);
QZ::ErrorCode WriteObjectReference(QZ::OChannel& oc, const Object* object);

}  // namespace Imp

/// The binary and object-state forms of a value type, and whether it compares and orders. A module
/// specialises it for a value type whose forms differ from these defaults:
/// - binary: the foundation's `QZ::Read` and `QZ::Write` (numbers, texts, GUIDs, classes with Read and Write
///   members); enumerations as Int32; arrays as a UInt32 count and the items; optionals as a bool and the
///   value when there is one;
/// - object state: numbers, texts and GUIDs as such; enumerations as Int32; classes with Store and Restore
///   members as a nested state; optionals as a nested state holding "value" when there is one; arrays of
///   numbers, texts or classes with Store and Restore as a list. Other types fail with BadParameter.
template <class T>
struct FieldValueTraits {
    static constexpr bool hasEquality = Imp::HasEquality<T>();
    static constexpr bool hasOrdering = Imp::HasOrdering<T>();

    static bool Equal(const T& left, const T& right) {
        if constexpr (hasEquality) {
            return left == right;
        } else {
            return false;
        }
    }

    static bool Less(const T& left, const T& right) {
        if constexpr (hasOrdering) {
            return left < right;
        } else {
            return false;
        }
    }

    static QZ::ErrorCode Read(QZ::IChannel& ic, T& value) {
        if constexpr (std::is_enum_v<T>) {
            return ic.ReadEnum<Int32>(value);
        } else if constexpr (Imp::IsArray<T>::value) {
            // The stored count bounds nothing: items are added one by one until the first error.
            UInt32 count = 0;
            value.clear();
            if (Failed(Imp::ReadCount(ic, count))) {
                return ic.GetStatus();
            }
            for (UInt32 i = 0; i < count; ++i) {
                typename T::value_type item{};
                // An item may fail without failing the channel, as one of an unknown version does.
                if (const QZ::ErrorCode code = FieldValueTraits<typename T::value_type>::Read(ic, item);
                    Failed(code)) {
                    value.clear();
                    return code;
                }
                value.push_back(std::move(item));
            }
            return QZ::NoError;
        } else if constexpr (Imp::IsOptional<T>::value) {
            bool present = false;
            if (Failed(QZ::Read(ic, present))) {
                return ic.GetStatus();
            }
            if (!present) {
                value.reset();
                return QZ::NoError;
            }
            typename T::value_type item{};
            if (const QZ::ErrorCode code = FieldValueTraits<typename T::value_type>::Read(ic, item);
                Failed(code)) {
                return code;
            }
            value = std::move(item);
            return QZ::NoError;
        } else {
            return QZ::Read(ic, value);
        }
    }

    static QZ::ErrorCode Write(QZ::OChannel& oc, const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return oc.WriteEnum<Int32>(value);
        } else if constexpr (Imp::IsArray<T>::value) {
            if (Failed(Imp::WriteCount(oc, value.size()))) {
                return oc.GetStatus();
            }
            for (const auto& item : value) {
                if (Failed(FieldValueTraits<typename T::value_type>::Write(oc, item))) {
                    return oc.GetStatus();
                }
            }
            return QZ::NoError;
        } else if constexpr (Imp::IsOptional<T>::value) {
            if (Failed(QZ::Write(oc, value.has_value())) || !value.has_value()) {
                return oc.GetStatus();
            }
            return FieldValueTraits<typename T::value_type>::Write(oc, *value);
        } else {
            return QZ::Write(oc, value);
        }
    }

    static QZ::ErrorCode Store(QZ::ObjectState& os, std::string_view key, const T& value) {
        if (os.Contains(key)) {
            return QZ::ErrorCode::BadParameter;
        }
        if constexpr (std::is_enum_v<T> || std::same_as<T, Int16> || std::same_as<T, Int8> ||
                      std::same_as<T, UInt8> || std::same_as<T, UInt16>) {
            return os.Add(key, static_cast<Int32>(value));
        } else if constexpr (std::same_as<T, float>) {
            return os.Add(key, static_cast<double>(value));
        } else if constexpr (std::same_as<T, bool> || std::same_as<T, Int32> || std::same_as<T, UInt32> ||
                             std::same_as<T, Int64> || std::same_as<T, double> ||
                             std::same_as<T, QZ::UniString> || std::same_as<T, QZ::Guid>) {
            return os.Add(key, value);
        } else if constexpr (Imp::IsOptional<T>::value) {
            QZ::ObjectState nested;
            if (value.has_value()) {
                const QZ::ErrorCode code =
                    FieldValueTraits<typename T::value_type>::Store(nested, "value", *value);
                if (Failed(code)) {
                    return code;
                }
            }
            return os.Add(key, std::move(nested));
        } else if constexpr (Imp::IsArray<T>::value) {
            QZ::ObjectState::List list;
            for (const auto& item : value) {
                QZ::Optional<QZ::ObjectState::Value> listItem = Imp::ToListValue(item);
                if (!listItem) {
                    return QZ::ErrorCode::BadParameter;
                }
                list.push_back(std::move(*listItem));
            }
            return os.Add(key, std::move(list));
        } else if constexpr (Imp::StoresItself<T>) {
            QZ::ObjectState nested;
            const QZ::ErrorCode code = Imp::ToErrorCode(value.Store(nested));
            if (Failed(code)) {
                return code;
            }
            return os.Add(key, std::move(nested));
        } else {
            return QZ::ErrorCode::BadParameter;
        }
    }

    static QZ::ErrorCode Restore(const QZ::ObjectState& os, std::string_view key, T& value) {
        if constexpr (std::is_enum_v<T>) {
            Int32 stored = 0;
            const QZ::ErrorCode code = os.Get(key, stored);
            if (!Failed(code)) {
                value = static_cast<T>(stored);
            }
            return code;
        } else if constexpr (std::same_as<T, Int8> || std::same_as<T, UInt8> || std::same_as<T, UInt16>) {
            Int32 stored = 0;
            if (Failed(os.Get(key, stored)) || stored < std::numeric_limits<T>::min() ||
                stored > std::numeric_limits<T>::max()) {
                return QZ::ErrorCode::BadParameter;
            }
            value = static_cast<T>(stored);
            return QZ::NoError;
        } else if constexpr (std::same_as<T, float>) {
            double stored = 0;
            const QZ::ErrorCode code = os.Get(key, stored);
            if (!Failed(code)) {
                value = static_cast<float>(stored);
            }
            return code;
        } else if constexpr (std::same_as<T, bool> || std::same_as<T, Int16> || std::same_as<T, Int32> ||
                             std::same_as<T, UInt32> || std::same_as<T, Int64> || std::same_as<T, double> ||
                             std::same_as<T, QZ::UniString> || std::same_as<T, QZ::Guid>) {
            return os.Get(key, value);
        } else if constexpr (Imp::IsOptional<T>::value) {
            const QZ::ObjectState* nested = os.FindState(key);
            if (nested == nullptr) {
                return QZ::ErrorCode::BadParameter;
            }
            if (!nested->Contains("value")) {
                value.reset();
                return QZ::NoError;
            }
            typename T::value_type item = value.value_or(typename T::value_type{});
            if (Failed(FieldValueTraits<typename T::value_type>::Restore(*nested, "value", item))) {
                return QZ::ErrorCode::BadParameter;
            }
            value = std::move(item);
            return QZ::NoError;
        } else if constexpr (Imp::IsArray<T>::value) {
            QZ::ObjectState::List list;
            if (Failed(os.Get(key, list))) {
                return QZ::ErrorCode::BadParameter;
            }
            T items(list.size());
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (!Imp::FromListValue(list[i], items[i])) {
                    return QZ::ErrorCode::BadParameter;
                }
            }
            value = std::move(items);
            return QZ::NoError;
        } else if constexpr (Imp::StoresItself<T>) {
            const QZ::ObjectState* nested = os.FindState(key);
            if (nested == nullptr) {
                return QZ::ErrorCode::BadParameter;
            }
            return Imp::ToErrorCode(value.Restore(*nested));
        } else {
            return QZ::ErrorCode::BadParameter;
        }
    }
};

/// Ids are GUIDs in both forms.
template <>
struct FieldValueTraits<Id> {
    static constexpr bool hasEquality = true;
    static constexpr bool hasOrdering = true;
    static bool Equal(const Id& left, const Id& right) { return left == right; }
    static bool Less(const Id& left, const Id& right) { return left < right; }
    static QZ::ErrorCode Read(QZ::IChannel& ic, Id& id) { return id.Read(ic); }
    static QZ::ErrorCode Write(QZ::OChannel& oc, const Id& id) { return id.Write(oc); }
    static QZ::ErrorCode Store(QZ::ObjectState& os, std::string_view key, const Id& id) {
        return os.Contains(key) ? QZ::ErrorCode::BadParameter : os.Add(key, id.ToGuid());
    }
    static QZ::ErrorCode Restore(const QZ::ObjectState& os, std::string_view key, Id& id) {
        QZ::Guid guid;
        const QZ::ErrorCode code = os.Get(key, guid);
        if (!Failed(code)) {
            id = guid;
        }
        return code;
    }
};

/// A reference held in a field names its object in stored data by the object's place in the saved file;
/// an object that was not saved with it reads back as null. Its object-state form is the object's id, and
/// restoring it fails: an object state names no id space.
template <class T>
struct FieldValueTraits<CommonRef<T>> {
    static constexpr bool hasEquality = true;
    static constexpr bool hasOrdering = false;
    static bool Equal(const CommonRef<T>& left, const CommonRef<T>& right) { return left == right; }
    static bool Less(const CommonRef<T>&, const CommonRef<T>&) { return false; }
    static QZ::ErrorCode Read(QZ::IChannel& ic, CommonRef<T>& ref) {
        Object* object = nullptr;
        if (Failed(Imp::ReadObjectReference(ic, object))) {
            return ic.GetStatus();
        }
        T* typed = object != nullptr ? dynamic_cast<T*>(object) : nullptr;
        if (object != nullptr && typed == nullptr) {
            return ic.Fail(QZ::ErrorCode::ReadFailed, "A stored reference names an object of another class.");
        }
        ref = typed;
        return QZ::NoError;
    }
    static QZ::ErrorCode Write(QZ::OChannel& oc, const CommonRef<T>& ref) {
        return Imp::WriteObjectReference(oc, ref.Get());
    }
    static QZ::ErrorCode Store(QZ::ObjectState& os, std::string_view key, const CommonRef<T>& ref) {
        return os.Contains(key) ? QZ::ErrorCode::BadParameter : os.Add(key, ref.GetId().ToGuid());
    }
    static QZ::ErrorCode Restore(const QZ::ObjectState&, std::string_view, CommonRef<T>&) {
        return QZ::ErrorCode::BadParameter;
    }
};

/// The generated field type of T. `Stored` is the type of the stored forms, such as Int32 for an
/// enumeration; T converts to it and back.
template <class T, class Stored = T>
class FieldTypeDefaultImp final : public FieldType {
public:
    using Traits = FieldValueTraits<Stored>;

    FieldTypeDefaultImp() : FieldType(sizeof(T), alignof(T), typeid(T)) {}

    void Construct(void* target) const override { new (target) T(); }
    void CopyConstruct(void* target, const void* source) const override { new (target) T(Cast(source)); }
    void Destroy(void* target) const override { Cast(target).~T(); }
    void Assign(void* target, const void* source) const override { Cast(target) = Cast(source); }

    bool HasEquality() const override { return Traits::hasEquality; }
    bool Equal(const void* left, const void* right) const override {
        return Traits::Equal(ToStored(Cast(left)), ToStored(Cast(right)));
    }
    bool HasOrdering() const override { return Traits::hasOrdering; }
    bool Less(const void* left, const void* right) const override {
        return Traits::Less(ToStored(Cast(left)), ToStored(Cast(right)));
    }

    QZ::ErrorCode Read(QZ::IChannel& ic, void* target) const override {
        if constexpr (std::same_as<T, Stored>) {
            return Traits::Read(ic, Cast(target));
        } else {
            Stored stored{};
            if (!Failed(Traits::Read(ic, stored))) {
                Cast(target) = static_cast<T>(stored);
            }
            return ic.GetStatus();
        }
    }
    QZ::ErrorCode Write(QZ::OChannel& oc, const void* source) const override {
        return Traits::Write(oc, ToStored(Cast(source)));
    }
    QZ::ErrorCode Store(QZ::ObjectState& os, std::string_view key, const void* source) const override {
        return Traits::Store(os, key, ToStored(Cast(source)));
    }
    QZ::ErrorCode Restore(const QZ::ObjectState& os, std::string_view key, void* target) const override {
        if constexpr (std::same_as<T, Stored>) {
            return Traits::Restore(os, key, Cast(target));
        } else {
            Stored stored = ToStored(Cast(target));
            const QZ::ErrorCode code = Traits::Restore(os, key, stored);
            if (!Failed(code)) {
                Cast(target) = static_cast<T>(stored);
            }
            return code;
        }
    }

    bool HoldsReference() const override { return IsReference; }
    const Object* GetReference(const void* value) const override {
        if constexpr (IsReference) {
            return Cast(value).GetPointer();
        } else {
            return nullptr;
        }
    }
    void SetReference(void* value, Object* object) const override {
        if constexpr (IsReference) {
            Cast(value) = object != nullptr ? dynamic_cast<typename T::ObjectType*>(object) : nullptr;
        }
    }

private:
    static constexpr bool IsReference = requires { typename T::ObjectType; } && std::same_as<T, Stored>;

    static T& Cast(void* value) { return *static_cast<T*>(value); }
    static const T& Cast(const void* value) { return *static_cast<const T*>(value); }
    static decltype(auto) ToStored(const T& value) {
        if constexpr (std::same_as<T, Stored>) {
            return (value);
        } else {
            return static_cast<Stored>(value);
        }
    }
};

namespace Imp {

/// Keeps a field type in the registry while the library or program that made it is loaded.
class FieldTypeRegistration {
public:
    FieldTypeRegistration(const std::type_info& valueType, const FieldType* type)
        : type(type), registered(RegisterFieldType(valueType, type)) {}
    FieldTypeRegistration(const FieldTypeRegistration&) = delete;
    FieldTypeRegistration& operator=(const FieldTypeRegistration&) = delete;
    ~FieldTypeRegistration() { StaticFieldValueContainer::FieldTypeDeleted(type); }

    /// The type registered first for the value type: this one, or one that another library made before.
    const FieldType* Get() const { return registered; }

private:
    const FieldType* type;
    const FieldType* registered;
};

/// The field type of T as this library or program knows it. Hidden, so that each library and program keeps
/// its own and none replaces another's at load time. The type object is never destroyed: the classes of a
/// library may still destroy values of the type while the library's static objects go, in any order. Leaving
/// the library only takes the type out of the registry, which hands out the one registered first.
template <class T>
[[gnu::visibility("hidden")]] const FieldType* GetRegisteredFieldType() {
    static const FieldType* const registered = [] {
        StaticFieldValueContainer::Init();
        alignas(FieldTypeDefaultImp<T>) static std::byte storage[sizeof(FieldTypeDefaultImp<T>)];
        const FieldType* type = new (storage) FieldTypeDefaultImp<T>();
        static const FieldTypeRegistration registration(typeid(T), type);
        return registration.Get();
    }();
    return registered;
}

}  // namespace Imp

/// The field type of T: built and registered on the first call, and the same one afterwards.
template <class T>
struct FieldTypeFactory {
    static const FieldType* Get() { return Imp::GetRegisteredFieldType<T>(); }
};

/// The field type of a value type: the host's for its own values, the generated one for others.
template <class T>
const FieldType* GetFieldType() {
    return FieldTypeFactory<T>::Get();
}

}  // namespace ODB
