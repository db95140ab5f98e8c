#pragma once

#include <span>

#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/ChangeStamp.hpp"
#include "ObjectDatabase/Object.hpp"

namespace ODB::Imp {

/// One connection of a left and a right object through an association. The links of a left object in one
/// association form a list in the association's order. The first link's `previous` is the last link, so
/// that a slot need not keep the end of its list.
struct Link {
    const Association* association;
    Object* left;
    Object* right;
    Link* previous = nullptr;
    Link* next = nullptr;
};

/// Whether the link is the first of its left object's list.
inline bool IsFirstLink(const Link* link) {
    return link->previous->next != link;
}

/// The link before `link` in its list, null for the first one.
inline Link* PreviousLink(const Link* link) {
    return IsFirstLink(link) ? nullptr : link->previous;
}

/// Where an object keeps its links of one association on one side. On the right side there is at most
/// one link.
struct LinkSlot {
    const Association* association;
    bool isLeft;
    UInt32 count = 0;
    Link* first = nullptr;
};

/// The last link of the slot's list, null when it has none.
inline Link* LastLink(const LinkSlot& slot) {
    return slot.first != nullptr ? slot.first->previous : nullptr;
}

/// The link after `link` among those of the slot: a right slot has only one, so its link's neighbours
/// belong to the left object's list.
inline Link* NextInSlot(const LinkSlot& slot, const Link* link) {
    return slot.isLeft ? link->next : nullptr;
}

/// The database's access to the private state of objects.
struct ObjectAccess {
    static LinkSlot* FindSlot(const Object& object, const Association* association, bool isLeft) {
        for (UInt8 i = 0; i < object.slotCount; ++i) {
            LinkSlot& slot = object.slots[i];
            if (slot.association == association && slot.isLeft == isLeft) {
                return &slot;
            }
        }
        return nullptr;
    }
    static LinkSlot& GetSlot(Object& object, const Association* association, bool isLeft);
    static std::span<LinkSlot> GetSlots(const Object& object) { return {object.slots, object.slotCount}; }
    static void ForgetAssociation(Object& object, const Association* association);

    static UInt8& Flags(Object& object) { return object.flags; }
    static UInt8 Flags(const Object& object) { return object.flags; }
    static void CountLinkChange(Object& object) {
        ++object.linkChanges;
        CountChange();
    }
    static UInt32& SpaceIndex(Object& object) { return object.spaceIndex; }
    static void SetIdentity(Object& object, IdSpace* space, const Id& id) {
        CountChange();
        object.idSpace = space;
        object.id = id;
    }
    static UInt8 EventLocks(const Object& object) { return object.eventLocks; }
    static UInt8& LockCount(Object& object) { return object.eventLocks; }

    static constexpr UInt8 HeapFlag = Object::HeapFlag;
    static constexpr UInt8 DeletedFlag = Object::DeletedFlag;
    static constexpr UInt8 EverOwnedFlag = Object::EverOwnedFlag;
    static constexpr UInt8 DeletingFlag = Object::DeletingFlag;
    static constexpr UInt8 QueuedFlag = Object::QueuedFlag;
    static constexpr UInt8 KeptValuesFlag = Object::KeptValuesFlag;
    /// The flag bit that Object leaves free, for a walk over objects that marks those it met and clears
    /// them when it ends.
    static constexpr UInt8 MetFlag = 128;
    static void DropHolderQuietly(const Object& object) { --object.holders; }
};

/// Removes a link from both ends. The holds that the link had are handed to `release`, or let go at once
/// when it is null.
void Unlink(Link* link, QZ::Array<Object*>* release);

/// Deletes the objects together, as one deletion: no object of the set is told of another.
void DeleteObjects(const QZ::Array<Object*>& objects);

/// Unlinks an object that is being destroyed without being deleted: a stack object, or a heap object freed
/// directly.
void UnlinkDestroyed(Object& object);

/// Lets go of the holds, in order.
void Release(const QZ::Array<Object*>& objects);

}  // namespace ODB::Imp
