#pragma once

#include <cstddef>

#include "Foundation/Object.hpp"
#include "ObjectDatabase/Id.hpp"

namespace ODB {

class Association;
class IdSpace;

namespace Imp {
struct LinkSlot;
struct ObjectAccess;
}  // namespace Imp

/// An object of the object database.
///
/// Life cycle:
/// - Made on the heap (`ODB::New<T>(...)`, or a fresh `new T` handed to `ODB::Adopt`), an object lives while
///   something holds it: a reference, its id space, the owner's link, and, for an object that never had an
///   owner, any link of a live object. When the last holder lets go the object is abandoned: it is deleted
///   as by `Delete` and then freed. A group of unowned objects that only link to each other lives until one
///   of them is deleted, so whoever makes such a group deletes it.
/// - Made on the stack (or as a member), it gets no id, marks nothing as changed, and unlinks from every
///   association when it is destroyed. It is never freed by the database.
/// - A new object has no id and no id space. `IdSpace::GenerateId` or `IdSpace::SetId` give it one, and the
///   id space then holds it until it is deleted or its id is removed.
/// - `Delete` unlinks the object from every association, frees its id and cascades: along ownership to what
///   it owns, and to each partner whose minimum multiplicity the lost link breaks. Objects that depend on a
///   deleted one are told through `ObjectDeleted` once the links are gone. References to a deleted object
///   test as null; its memory is freed when the last of them goes.
/// - Disconnecting, releasing and reconnecting delete nothing, tell nothing and check no minimum.
class Object : public QZ::Object {
public:
    ~Object() override;

    bool IsDeleted() const { return (flags & DeletedFlag) != 0; }
    bool IsOnHeap() const { return (flags & HeapFlag) != 0; }

    /// A new object has the null id and no id space.
    bool HasId() const { return !id.IsNull(); }
    const Id& GetId() const { return id; }
    IdSpace* GetIdSpace() const { return idSpace; }

    /// Deletes the object and what the deletion takes with it. Deleting twice, or a stack object, only
    /// unlinks it again.
    void Delete();

    /// Tells the database that the object changed: a sorted association that holds it sorts it again.
    /// `what` and `modification` describe the change for listeners and may be 0 and null.
    void SignalChange(UInt32 what = 0, const void* modification = nullptr);

    /// Grows whenever a link of this object is made, removed or moved, so that a caller can keep what it
    /// derived from the links until the counter moves.
    UInt32 GetLinkChangeCount() const { return linkChanges; }

    /// The shared-project user who owns the object; only stored.
    UInt32 GetOwnerUser() const;
    void SetOwnerUser(UInt32 user);

    /// Called on an object whose partner through `association` was deleted, after the link is gone, when
    /// the association's dependency names this side and no EventReceptionLock is held on the object.
    virtual void ObjectDeleted(const Association& association, const Object& deletedPartner);

    /// The intrusive count. References and the database hold objects through it.
    void AddHolder() const noexcept { ++holders; }
    void RemoveHolder() const noexcept {
        if (--holders == 0) {
            Abandon();
        }
    }

    /// Marks objects made by `new` as heap objects, so that the database may free them.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory) noexcept;

protected:
    /// A copy has the fields of its source (in derived classes) and nothing else: no id, no links.
    Object();
    Object(const Object& other);
    Object& operator=(const Object& other);

private:
    friend struct Imp::ObjectAccess;

    enum : UInt8 {
        HeapFlag = 1,
        DeletedFlag = 2,
        EverOwnedFlag = 4,    ///< An owning link held the object once.
        DeletingFlag = 8,     ///< The object is part of a deletion that is under way.
        QueuedFlag = 16,      ///< The object waits to be freed.
        OwnerUserFlag = 32,   ///< The object has an owner user other than 0, kept aside.
        KeptValuesFlag = 64,  ///< A derived class keeps values aside for the object (DynamicObject).
    };

    void Abandon() const;

    // Laid out without padding: every object of a project pays for each byte here. What few objects have
    // (an owner user, values of deleted fields) is kept aside, marked by a flag.
    mutable UInt32 holders = 0;
    UInt32 spaceIndex = 0;  ///< The object's position in its id space.
    UInt32 linkChanges = 0;
    UInt8 flags = 0;
    UInt8 eventLocks = 0;
    UInt8 slotCount = 0;
    UInt8 slotCapacity = 0;
    IdSpace* idSpace = nullptr;
    Id id;
    Imp::LinkSlot* slots = nullptr;  ///< One per association and side in which the object takes part.
};

/// While it lives, the object is not told of deleted partners through ObjectDeleted. Locks nest.
class EventReceptionLock {
public:
    explicit EventReceptionLock(const Object& object);
    template <class RefType>
        requires requires(const RefType& ref) { ref.GetPointer(); }
    explicit EventReceptionLock(const RefType& ref) : EventReceptionLock(ref.GetPointer()) {}
    EventReceptionLock(const EventReceptionLock&) = delete;
    EventReceptionLock& operator=(const EventReceptionLock&) = delete;
    ~EventReceptionLock();

private:
    explicit EventReceptionLock(const Object* object);

    const Object* object;
};

}  // namespace ODB
