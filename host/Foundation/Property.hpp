#pragma once

#include <any>
#include <concepts>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace QZ {

class ClassInfo;

/// A property that only is or is not there, such as the release that introduced a class.
struct Marker {
    std::string_view name;
};

template <class T>
struct CustomPropertyValue;

/// A property that carries a value. Calling the key makes the list item: `EDB::DefaultDrawIndexValue(8)`.
template <class T>
struct PropertyKey {
    std::string_view key;

    constexpr CustomPropertyValue<T> operator()(T value, std::string_view name = {}) const;
};

/// The value that a registration gives for a PropertyKey, with an optional name for people.
template <class T>
struct CustomPropertyValue {
    constexpr CustomPropertyValue(std::string_view key, T value, std::string_view name = {})
        : key(key), value(std::move(value)), name(name) {}
    constexpr CustomPropertyValue(PropertyKey<T> key, T value, std::string_view name = {})
        : CustomPropertyValue(key.key, std::move(value), name) {}

    std::string_view key;
    T value;
    std::string_view name;
};

/// The same, spelt as a value kept in a static of its own: `CustomClassPropertyValueStatic(key, &typeId,
/// "id")`.
template <class T>
using CustomClassPropertyValueStatic = CustomPropertyValue<T>;

template <class T>
constexpr CustomPropertyValue<T> PropertyKey<T>::operator()(T value, std::string_view name) const {
    return {key, std::move(value), name};
}

/// One item of a registration: a marker, a keyed value, the address of a base class's registration, or any
/// value whose type says what it means (a Guid, a ClassVersion, an ODB::Ownership).
class Property {
public:
    template <class T>
        requires(!std::same_as<T, Property> && !std::is_pointer_v<T>)
    Property(T item) : value(std::move(item)) {}
    Property(const ClassInfo* baseClass) : value(baseClass) {}

    template <class T>
    const T* As() const {
        return std::any_cast<T>(&value);
    }

private:
    std::any value;
};

/// The properties of a class or an association, in registration order.
class PropertyList {
public:
    PropertyList() = default;
    PropertyList(std::initializer_list<Property> properties) : items(properties) {}

    bool Has(Marker marker) const;

    /// The item of type T; null when there is none.
    template <class T>
    const T* Find() const {
        return FindIf<T>([](const T&) { return true; });
    }

    /// The value given for a key; null when there is none.
    template <class T>
    const CustomPropertyValue<T>* Find(PropertyKey<T> key) const {
        return FindIf<CustomPropertyValue<T>>([&](const auto& item) { return item.key == key.key; });
    }

    friend PropertyList operator+(PropertyList head, const PropertyList& tail);

private:
    template <class T, class Predicate>
    const T* FindIf(Predicate matches) const {
        for (const Property& property : items) {
            if (const T* item = property.As<T>(); item != nullptr && matches(*item)) {
                return item;
            }
        }
        return nullptr;
    }

    std::vector<Property> items;
};

}  // namespace QZ
