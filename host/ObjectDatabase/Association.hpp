#pragma once

#include <functional>
#include <type_traits>

#include "Foundation/ClassInfo.hpp"
#include "Foundation/ErrorCode.hpp"
#include "Foundation/Property.hpp"
#include "ObjectDatabase/AssociationProperties.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace ODB {

namespace Imp {
struct Link;
void Unlink(Link* link, QZ::Array<Object*>* release);
}  // namespace Imp

/// How a sorted association's comparison places a second right object against a first one.
enum class OrderRelation : Int32 { SecondIsSmaller = 0, Equal = 1, SecondIsLarger = 2 };

/// A kind of link between objects of a left and a right class: one static registration with a GUID, the
/// registrations of both classes (only their addresses are kept) and a list of properties.
///
/// Links are persistent unless marked otherwise and navigable from both ends. A right object has at most
/// one left object; in a one-to-one association a left object has at most one right object too. The right
/// objects of a left one keep the order in which they were connected (or the comparison's order), through
/// saving and copying. Navigating, counting, testing and unlinking take constant time; lists are snapshots.
/// Connecting an end that is taken, or a pair that is linked, fails with BadParameter and reports nothing;
/// a null or deleted object, or one of the wrong class, gives InvalidArgument.
class Association {
public:
    /// One right object per left one, or any number of them, in connection order or sorted.
    enum class Kind : UInt8 { OneToOne, OneToMany, OrderedOneToMany };
    using Comparison = std::function<OrderRelation(const Object& first, const Object& second)>;

    Association(Kind kind, const Id& id, const QZ::ClassInfo& left, const QZ::ClassInfo& right,
                QZ::PropertyList properties, Comparison comparison = {});
    Association(const Association&) = delete;
    Association& operator=(const Association&) = delete;
    /// The objects linked through the association must be gone by then, as when a module unloads.
    virtual ~Association();

    /// Null when no association has that id.
    static const Association* Find(const Id& id);
    static QZ::Array<const Association*> GetAll();
    /// Changes whenever an association is registered or taken away, so that a caller may keep what it drew
    /// from GetAll (an association's properties never change) until then.
    static UInt64 GetRegistryVersion();

    const Id& GetId() const { return id; }
    const QZ::ClassInfo* GetLeftClass() const { return leftClass; }
    const QZ::ClassInfo* GetRightClass() const { return rightClass; }
    const QZ::PropertyList& GetProperties() const { return properties; }

    bool IsPersistent() const { return persistency != Persistency::Transient; }
    Ownership GetOwnership() const { return ownership; }
    Dependency GetDependency() const { return dependency; }
    UInt32 GetMinLeftMultiplicity() const { return minLeft; }
    UInt32 GetMinRightMultiplicity() const { return minRight; }
    bool IsDerived() const { return derived; }
    bool IsSorted() const { return ordering == Ordering::ByComparison && comparison != nullptr; }

    // The untyped operations; the typed associations below forward to them.
    QZ::ErrorCode ConnectObjects(Object* left, Object* right) const;
    /// Puts the right object at a place in the left one's list (at the end for a place past it).
    QZ::ErrorCode ConnectObjectsAt(Object* left, Object* right, UInt32 index) const;
    /// Links the pair, first unlinking what stands in the way on either end.
    QZ::ErrorCode ReconnectObjects(Object* left, Object* right) const;
    QZ::ErrorCode DisconnectObjects(Object* left, Object* right) const;
    /// Unlinks all right objects of a left one.
    QZ::ErrorCode DisconnectLeftObject(Object* left) const;
    /// Unlinks a right object from its left one.
    QZ::ErrorCode DisconnectRightObject(Object* right) const;

    bool AreConnected(const Object* left, const Object* right) const;
    UInt32 CountRights(const Object* left) const;
    Object* GetLeftObject(const Object* right) const;
    Object* GetFirstRightObject(const Object* left) const;
    Object* GetNextRightObject(const Object* right) const;
    Object* GetPreviousRightObject(const Object* right) const;
    QZ::Array<Object*> GetRightObjects(const Object* left) const;
    /// MaxUInt32 when the object is no right object.
    UInt32 GetIndexOfRightObject(const Object* right) const;

    /// Puts a right object in its place again after it changed (see Object::SignalChange).
    void SortAgain(Object* right) const;

    /// Whether `side` of a link may hold objects of that class.
    bool Accepts(const Object* left, const Object* right) const;

    /// Grows whenever any link of the association is made, broken or moved in its list, by whatever
    /// path (connecting, merging, reading, deleting); a cache over the links compares it to stay true.
    UInt64 GetLinkChangeCount() const { return linkChanges; }

private:
    friend void Imp::Unlink(Imp::Link* link, QZ::Array<Object*>* release);

    Kind kind;
    Id id;
    const QZ::ClassInfo* leftClass;
    const QZ::ClassInfo* rightClass;
    QZ::PropertyList properties;
    Comparison comparison;
    Persistency persistency = Persistency::Persistent;
    Ownership ownership = Ownership::NoOwnership;
    Dependency dependency = Dependency::NoDependency;
    Ordering ordering = Ordering::Unordered;
    UInt32 minLeft = 0;
    UInt32 minRight = 0;
    bool derived = false;
    mutable UInt64 linkChanges = 0;
};

namespace Imp {

/// The reference type that navigation from a `Source` reference gives: const stays const.
template <class Target, class Source>
using NavigatedRef = CommonRef<std::conditional_t<std::is_const_v<Source>, const Target, Target>>;

template <class Target, class Source>
NavigatedRef<Target, Source> Navigated(Object* object) {
    return static_cast<typename NavigatedRef<Target, Source>::ObjectType*>(static_cast<Target*>(object));
}

template <class Target, class Source>
CommonRefList<NavigatedRef<Target, Source>> NavigatedList(const QZ::Array<Object*>& objects) {
    CommonRefList<NavigatedRef<Target, Source>> list;
    list.reserve(objects.size());
    for (Object* object : objects) {
        list.push_back(Navigated<Target, Source>(object));
    }
    return list;
}

template <class Given, class Expected>
concept WritableAs = !std::is_const_v<Given> && std::convertible_to<Given*, Expected*>;
template <class Given, class Expected>
concept ReadableAs = std::convertible_to<Given*, const Expected*>;

/// The operations that all typed associations share.
template <class L, class R>
class TypedAssociation : public Association {
public:
    using Association::Association;

    template <WritableAs<L> U, WritableAs<R> V>
    QZ::ErrorCode Connect(const CommonRef<U>& left, const CommonRef<V>& right) const {
        return ConnectObjects(left.Get(), right.Get());
    }
    template <WritableAs<L> U, WritableAs<R> V>
    QZ::ErrorCode Reconnect(const CommonRef<U>& left, const CommonRef<V>& right) const {
        return ReconnectObjects(left.Get(), right.Get());
    }
    template <WritableAs<L> U, WritableAs<R> V>
    QZ::ErrorCode Disconnect(const CommonRef<U>& left, const CommonRef<V>& right) const {
        return DisconnectObjects(left.Get(), right.Get());
    }
    /// Unlinks every right object of the left one.
    template <WritableAs<L> U>
    QZ::ErrorCode DisconnectLeft(const CommonRef<U>& left) const {
        return DisconnectLeftObject(left.Get());
    }
    /// Unlinks the right object from its left one.
    template <WritableAs<R> V>
    QZ::ErrorCode DisconnectRight(const CommonRef<V>& right) const {
        return DisconnectRightObject(right.Get());
    }
    /// Releasing is disconnecting: the released object lives while something holds it.
    template <WritableAs<L> U>
    QZ::ErrorCode ReleaseAsLeft(const CommonRef<U>& left) const {
        return DisconnectLeftObject(left.Get());
    }
    template <WritableAs<R> V>
    QZ::ErrorCode ReleaseAsRight(const CommonRef<V>& right) const {
        return DisconnectRightObject(right.Get());
    }

    template <ReadableAs<L> U, ReadableAs<R> V>
    bool IsConnected(const CommonRef<U>& left, const CommonRef<V>& right) const {
        return AreConnected(left.Get(), right.Get());
    }
    /// The left object of a right one; null when there is none.
    template <ReadableAs<R> V>
    NavigatedRef<L, V> GetLeft(const CommonRef<V>& right) const {
        return Navigated<L, V>(GetLeftObject(right.Get()));
    }
};

}  // namespace Imp

/// Each left object has at most one right object and each right object at most one left object.
template <class L, class R>
class Association11 : public Imp::TypedAssociation<L, R> {
public:
    Association11(const Id& id, const QZ::ClassInfo& left, const QZ::ClassInfo& right,
                  QZ::PropertyList properties = {})
        : Imp::TypedAssociation<L, R>(Association::Kind::OneToOne, id, left, right, std::move(properties)) {}

    /// The right object of a left one; null when there is none.
    template <Imp::ReadableAs<L> U>
    Imp::NavigatedRef<R, U> GetRight(const CommonRef<U>& left) const {
        return Imp::Navigated<R, U>(this->GetFirstRightObject(left.Get()));
    }
    template <Imp::ReadableAs<L> U>
    Imp::NavigatedRef<R, U> operator()(const CommonRef<U>& left) const {
        return GetRight(left);
    }
};

/// Each left object has any number of right objects; each right object at most one left object.
template <class L, class R>
class Association1N : public Imp::TypedAssociation<L, R> {
public:
    Association1N(const Id& id, const QZ::ClassInfo& left, const QZ::ClassInfo& right,
                  QZ::PropertyList properties = {})
        : Imp::TypedAssociation<L, R>(Association::Kind::OneToMany, id, left, right, std::move(properties)) {}

    /// The right objects of a left one, in connection order.
    template <Imp::ReadableAs<L> U>
    CommonRefList<Imp::NavigatedRef<R, U>> GetRights(const CommonRef<U>& left) const {
        return Imp::NavigatedList<R, U>(this->GetRightObjects(left.Get()));
    }
    template <Imp::ReadableAs<L> U>
    CommonRefList<Imp::NavigatedRef<R, U>> operator()(const CommonRef<U>& left) const {
        return GetRights(left);
    }
    template <Imp::ReadableAs<L> U>
    UInt32 GetRightCount(const CommonRef<U>& left) const {
        return this->CountRights(left.Get());
    }

protected:
    Association1N(Association::Kind kind, const Id& id, const QZ::ClassInfo& left, const QZ::ClassInfo& right,
                  QZ::PropertyList properties, Association::Comparison comparison)
        : Imp::TypedAssociation<L, R>(kind, id, left, right, std::move(properties), std::move(comparison)) {}
};

/// A one-to-many association whose right objects stand in an order: that of connection, or, with
/// `ODB::Ordering::ByComparison` and a comparison, sorted (equal ones in connection order).
template <class L, class R>
class OrderedAssociation1N : public Association1N<L, R> {
public:
    using TypedComparison = std::function<OrderRelation(const ConstRef<R>& first, const ConstRef<R>& second)>;

    OrderedAssociation1N(const Id& id, const QZ::ClassInfo& left, const QZ::ClassInfo& right,
                         QZ::PropertyList properties = {}, TypedComparison comparison = {})
        : Association1N<L, R>(Association::Kind::OrderedOneToMany, id, left, right, std::move(properties),
                              Untyped(std::move(comparison))) {}

    /// Puts the right object at a place in the list; at the end for a place past it.
    template <Imp::WritableAs<L> U, Imp::WritableAs<R> V>
    QZ::ErrorCode ConnectAt(const CommonRef<U>& left, const CommonRef<V>& right, UInt32 index) const {
        return this->ConnectObjectsAt(left.Get(), right.Get(), index);
    }
    /// Null for a place past the end. Takes as many steps as the place.
    template <Imp::ReadableAs<L> U>
    Imp::NavigatedRef<R, U> GetRightAt(const CommonRef<U>& left, UInt32 index) const {
        Object* object = this->GetFirstRightObject(left.Get());
        for (; object != nullptr && index > 0; --index) {
            object = this->GetNextRightObject(object);
        }
        return Imp::Navigated<R, U>(object);
    }
    template <Imp::ReadableAs<R> V>
    Imp::NavigatedRef<R, V> GetNextRight(const CommonRef<V>& right) const {
        return Imp::Navigated<R, V>(this->GetNextRightObject(right.Get()));
    }
    template <Imp::ReadableAs<R> V>
    Imp::NavigatedRef<R, V> GetPreviousRight(const CommonRef<V>& right) const {
        return Imp::Navigated<R, V>(this->GetPreviousRightObject(right.Get()));
    }
    /// The place of a right object in its left one's list; MaxUInt32 when it has no left object.
    template <Imp::ReadableAs<R> V>
    UInt32 GetIndexOfRight(const CommonRef<V>& right) const {
        return this->GetIndexOfRightObject(right.Get());
    }

private:
    static Association::Comparison Untyped(TypedComparison comparison) {
        if (!comparison) {
            return {};
        }
        return [comparison = std::move(comparison)](const Object& first, const Object& second) {
            return comparison(ConstRef<R>(static_cast<const R*>(&first)),
                              ConstRef<R>(static_cast<const R*>(&second)));
        };
    }
};

/// Every right object of every association in which the object is on the left, association by
/// association, each in its list order.
RefList<Object> GetConnectionsOnRight(const ConstRef<Object>& object);

}  // namespace ODB
