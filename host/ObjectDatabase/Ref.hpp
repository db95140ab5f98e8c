#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ObjectDatabase/Object.hpp"

namespace ODB {

/// Thrown when a null reference, or one to a deleted object, is dereferenced.
class NullReferenceException : public std::logic_error {
public:
    NullReferenceException() : std::logic_error("A null or deleted object reference was dereferenced.") {}
};

/// The null reference: `ref == ODB::NullRef`, `ref = ODB::NullRef`.
struct NullRefType {
    explicit constexpr NullRefType(int) {}
};
inline constexpr NullRefType NullRef{0};

namespace Imp {
[[noreturn]] void ThrowNullReference();
}

/// A counted reference to an object of the database. `Ref<T>` gives write access and `ConstRef<T>` read
/// access; both are this one template, with T const for the latter.
///
/// References compare and hash by object, never by id. One to a deleted object tests as null, equals
/// NullRef and throws NullReferenceException when dereferenced, as a null one does; it still keeps the
/// object's memory until it goes. An object may make references to itself, in its constructor too.
template <class T>
class CommonRef {
public:
    using ObjectType = T;

    constexpr CommonRef() = default;
    constexpr CommonRef(NullRefType) {}
    CommonRef(T* object) : object(object) { Hold(); }
    CommonRef(const CommonRef& other) : object(other.object) { Hold(); }
    CommonRef(CommonRef&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    CommonRef(const CommonRef<U>& other) : object(other.GetPointer()) {
        Hold();
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    CommonRef(CommonRef<U>&& other) noexcept : object(other.Release()) {}
    ~CommonRef() { Drop(); }

    CommonRef& operator=(CommonRef other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    CommonRef& operator=(NullRefType) {
        Drop();
        object = nullptr;
        return *this;
    }

    /// False for a null reference and for one to a deleted object.
    explicit operator bool() const { return object != nullptr && !object->IsDeleted(); }
    bool IsNull() const { return !static_cast<bool>(*this); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (IsNull()) {
            Imp::ThrowNullReference();
        }
        return *object;
    }

    /// The object, or null when the reference tests as null.
    T* Get() const { return IsNull() ? nullptr : object; }
    /// The object even when it is deleted; for comparing and for the database itself.
    T* GetPointer() const { return object; }

    bool HasId() const { return !IsNull() && object->HasId(); }
    Id GetId() const { return IsNull() ? NullId : object->GetId(); }
    IdSpace* GetIdSpace() const { return IsNull() ? nullptr : object->GetIdSpace(); }
    /// True when the object has an id in an id space.
    bool IsInDatabase() const { return GetIdSpace() != nullptr; }

    /// Gives the object that id in that id space; BadParameter when another object has it there, and
    /// InvalidArgument for a null reference or id space.
    QZ::ErrorCode SetId(IdSpace* space, const Id& newId) const;
    /// Gives the object a new random id in that id space, or in its own when `space` is null.
    QZ::ErrorCode GenerateId(IdSpace* space = nullptr) const;

    /// Deletes the object (Object::Delete); nothing for a null reference.
    void Delete() const {
        if (!IsNull()) {
            const_cast<std::remove_const_t<T>*>(object)->Delete();
        }
    }

    /// Hands the held object over without letting go of it.
    T* Release() noexcept { return std::exchange(object, nullptr); }

private:
    void Hold() const {
        if (object != nullptr) {
            object->AddHolder();
        }
    }
    void Drop() const {
        if (object != nullptr) {
            object->RemoveHolder();
        }
    }

    T* object = nullptr;
};

/// Two references are equal when they name the same object, deleted or not.
template <class A, class B>
bool operator==(const CommonRef<A>& left, const CommonRef<B>& right) {
    return static_cast<const Object*>(left.GetPointer()) == static_cast<const Object*>(right.GetPointer());
}

/// True for a null reference and for one to a deleted object.
template <class T>
bool operator==(const CommonRef<T>& ref, NullRefType) {
    return ref.IsNull();
}

template <class T>
using Ref = CommonRef<T>;
template <class T>
using ConstRef = CommonRef<const T>;

/// A list of references handed out by the database: a snapshot that later changes do not touch.
template <class RefType>
class CommonRefList : public std::vector<RefType> {
public:
    using std::vector<RefType>::vector;
    CommonRefList() = default;
    template <class Other>
        requires(!std::same_as<Other, RefType> && std::convertible_to<Other, RefType>)
    CommonRefList(const CommonRefList<Other>& other) : std::vector<RefType>(other.begin(), other.end()) {}

    UInt32 GetSize() const { return static_cast<UInt32>(this->size()); }
    bool Contains(const RefType& ref) const {
        for (const RefType& item : *this) {
            if (item == ref) {
                return true;
            }
        }
        return false;
    }
};

template <class T>
using RefList = CommonRefList<Ref<T>>;
template <class T>
using ConstRefList = CommonRefList<ConstRef<T>>;

/// Makes a heap object and returns the first reference to it.
template <class T, class... Arguments>
Ref<T> New(Arguments&&... arguments);

/// Takes over a fresh heap object (from `new T` or a class's constructor function): the returned reference
/// replaces the hold that every heap object is born with.
template <class T>
Ref<T> Adopt(T* fresh) {
    Ref<T> ref(fresh);
    if (fresh != nullptr) {
        fresh->RemoveHolder();
    }
    return ref;
}

template <class T, class... Arguments>
Ref<T> New(Arguments&&... arguments) {
    return Adopt(new T(std::forward<Arguments>(arguments)...));
}

namespace Imp {

/// Where the Target part of an object of one dynamic type lies from its Source part, if it has one.
struct CastMemo {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool fits = false;
};

/// `dynamic_cast<Target*>(object)`, remembering the last few dynamic types it met for this pair of classes:
/// a cast between libraries compares type names as text at each step up the hierarchy, and a caller meets
/// the same few classes again and again. For one dynamic type the Target part always lies at one offset.
template <class Target, class Source>
Target* RememberedDynamicCast(Source* object) {
    if (object == nullptr) {
        return nullptr;
    }
    const auto* bytes = reinterpret_cast<const char*>(object);
    constexpr std::size_t MemoCount = 4;
    thread_local CastMemo memos[MemoCount];
    thread_local std::size_t nextMemo = 0;
    const std::type_info* type = &typeid(*object);
    for (const CastMemo& memo : memos) {
        if (memo.type == type) {
            return memo.fits ? const_cast<Target*>(reinterpret_cast<const Target*>(bytes + memo.offset))
                             : nullptr;
        }
    }
    Target* result = dynamic_cast<Target*>(object);
    CastMemo& memo = memos[nextMemo];
    memo.type = type;
    memo.fits = result != nullptr;
    memo.offset = result != nullptr ? reinterpret_cast<const char*>(result) - bytes : 0;
    nextMemo = (nextMemo + 1) % MemoCount;
    return result;
}

}  // namespace Imp

/// The same object seen as another class; null when it is not one.
template <class T, class U>
CommonRef<std::conditional_t<std::is_const_v<U>, const T, T>> DynamicCast(const CommonRef<U>& ref) {
    return Imp::RememberedDynamicCast<std::conditional_t<std::is_const_v<U>, const T, T>>(ref.Get());
}
template <class T, class U>
CommonRef<std::conditional_t<std::is_const_v<U>, const T, T>> StaticCast(const CommonRef<U>& ref) {
    return static_cast<std::conditional_t<std::is_const_v<U>, const T, T>*>(ref.GetPointer());
}
template <class T>
Ref<T> ConstCast(const ConstRef<T>& ref) {
    return const_cast<T*>(ref.GetPointer());
}

/// True when the reference is not null and its object is a T.
template <class T, class U>
bool IsType(const CommonRef<U>& ref) {
    return Imp::RememberedDynamicCast<const T>(static_cast<const U*>(ref.Get())) != nullptr;
}

namespace Imp {
QZ::ErrorCode SetId(Object* object, IdSpace* space, const Id& id);
QZ::ErrorCode GenerateId(Object* object, IdSpace* space);
}  // namespace Imp

template <class T>
QZ::ErrorCode CommonRef<T>::SetId(IdSpace* space, const Id& newId) const {
    return Imp::SetId(const_cast<std::remove_const_t<T>*>(Get()), space, newId);
}

template <class T>
QZ::ErrorCode CommonRef<T>::GenerateId(IdSpace* space) const {
    return Imp::GenerateId(const_cast<std::remove_const_t<T>*>(Get()), space);
}

}  // namespace ODB

template <class T>
struct std::hash<ODB::CommonRef<T>> {
    std::size_t operator()(const ODB::CommonRef<T>& ref) const noexcept {
        return std::hash<const ODB::Object*>{}(ref.GetPointer());
    }
};
