#pragma once

#include <type_traits>

#include "ObjectDatabase/Ref.hpp"

namespace ODB {

/// A counted reference to an object of the database seen through an interface that its class implements
/// (one that is no database class itself). `IRef<I>` gives write access, `ConstIRef<I>` read access. It
/// tests as null when the object is null, deleted or does not implement the interface.
template <class I>
class CommonIRef {
public:
    using Interface = I;
    using ObjectRef = CommonRef<std::conditional_t<std::is_const_v<I>, const Object, Object>>;

    CommonIRef() = default;
    CommonIRef(NullRefType) {}
    template <class T>
        requires std::convertible_to<T*, typename ObjectRef::ObjectType*>
    CommonIRef(const CommonRef<T>& ref) : object(ref), face(dynamic_cast<I*>(ref.Get())) {
        if (face == nullptr) {
            object = NullRef;
        }
    }
    template <class J>
        requires(!std::same_as<J, I> && std::convertible_to<J*, I*>)
    CommonIRef(const CommonIRef<J>& other) : object(other.GetObject()), face(other.GetInterface()) {}

    explicit operator bool() const { return !object.IsNull(); }
    bool IsNull() const { return object.IsNull(); }

    I* operator->() const { return &**this; }
    I& operator*() const {
        if (IsNull()) {
            Imp::ThrowNullReference();
        }
        return *face;
    }
    /// The interface, or null when the reference tests as null.
    I* GetInterface() const { return IsNull() ? nullptr : face; }
    const ObjectRef& GetObject() const { return object; }

    friend bool operator==(const CommonIRef& left, const CommonIRef& right) {
        return left.object == right.object;
    }

private:
    ObjectRef object;
    I* face = nullptr;
};

template <class I>
using IRef = CommonIRef<I>;
template <class I>
using ConstIRef = CommonIRef<const I>;

/// The object behind an interface reference as a database class; null when it is not one.
template <class T, class I>
CommonRef<std::conditional_t<std::is_const_v<I>, const T, T>> DynamicCast(const CommonIRef<I>& ref) {
    return DynamicCast<T>(ref.GetObject());
}

}  // namespace ODB
