/*
 * Deletes objects together with those that ownership or a minimum multiplicity takes along.
 * Abandon deals with objects that have no holders left and passes them to DeleteObjects, which
 * gathers the cascade, unlinks it, tells dependent partners and lets go of its holds last. Flags
 * on the objects record how far each has come, so cycles and nested calls meet no object twice.
 * UnlinkDestroyed only clears the links and id of an object, without cascade or notification.
 */
#include "ObjectDatabase/IdSpace.hpp"
#include "ObjectDatabase/Links.hpp"

namespace ODB {

namespace {

using Imp::Link;
using Imp::LinkSlot;
using Imp::ObjectAccess;

/// Objects abandoned while an outer Abandon frees others wait in that call's queue, so that freeing a long
/// chain of them takes no recursion. Only a plain pointer is thread-local: objects may still be let go of
/// while the program ends, after the thread's own variables are destroyed.
thread_local QZ::Array<Object*>* abandoned = nullptr;

bool IsInDeletion(const Object& object) {
    return (ObjectAccess::Flags(object) & (ObjectAccess::DeletingFlag | ObjectAccess::DeletedFlag)) != 0;
}

/// Whether deleting `object`, which is on one side of the link, takes `partner` with it.
bool Cascades(const LinkSlot& slot, const Object& partner) {
    const Association& association = *slot.association;
    if (slot.isLeft) {
        // A right object has at most one left object, so losing it leaves none and no count is
        // needed.
        return association.GetOwnership() == Ownership::LeftOwnsRight ||
               association.GetMinLeftMultiplicity() > 0;
    }
    if (association.GetOwnership() == Ownership::RightOwnsLeft) {
        return true;
    }
    const UInt32 minimum = association.GetMinRightMultiplicity();
    if (minimum == 0) {
        return false;
    }
    // Links are still whole while the cascade is gathered, so rights already in deletion must not
    // count. With a minimum of 1 and rights A and B, deleting A alone leaves B and the left object
    // stays; deleting both leaves 0 and it goes too.
    const LinkSlot* partnerSlot = ObjectAccess::FindSlot(partner, &association, true);
    UInt32 remaining = 0;
    for (const Link* link = partnerSlot->first; link != nullptr && remaining < minimum; link = link->next) {
        remaining += IsInDeletion(*link->right) ? 0 : 1;
    }
    return remaining < minimum;
}

bool IsTold(const Association& association, bool partnerIsLeft) {
    return association.GetDependency() == (partnerIsLeft ? Dependency::LeftIsTold : Dependency::RightIsTold);
}

// Plain pointers: DeleteObjects holds both objects until the handlers have run.
struct Notification {
    Object* told;
    const Association* association;
    Object* deleted;
};

}  // namespace

void Object::Abandon() const {
    auto& object = const_cast<Object&>(*this);
    if (!IsOnHeap() || (flags & QueuedFlag) != 0) {
        return;
    }
    object.flags |= QueuedFlag;
    if (abandoned != nullptr) {
        abandoned->push_back(&object);
        return;
    }
    QZ::Array<Object*> queue;
    std::size_t head = 0;
    abandoned = &queue;
    for (Object* next = &object; next != nullptr; next = head < queue.size() ? queue[head++] : nullptr) {
        // Cleared first, so that the object can be queued again if it survives this turn.
        next->flags &= ~QueuedFlag;
        // Something took hold of the object while it waited.
        if (next->holders != 0) {
            continue;
        }
        if (!next->IsDeleted()) {
            // Keeps the count above zero while DeleteObjects adds and drops its own holder. If
            // holders remain afterwards, the object stays in memory, marked deleted, and a later
            // Abandon goes straight to freeing it.
            next->AddHolder();
            Imp::DeleteObjects({next});
            ObjectAccess::DropHolderQuietly(*next);
            if (next->holders != 0) {
                continue;
            }
        }
        delete next;
    }
    // The queue is a local variable, so the pointer must not outlive it.
    abandoned = nullptr;
}

namespace Imp {

void DeleteObjects(const QZ::Array<Object*>& objects) {
    CountChange();
    QZ::Array<Object*> doomed;
    const auto take = [&](Object* object) {
        // Set at once, so that an object given twice or reached again through a cycle is taken
        // once.
        ObjectAccess::Flags(*object) |= ObjectAccess::DeletingFlag;
        object->AddHolder();
        doomed.push_back(object);
    };
    for (Object* object : objects) {
        if (object != nullptr && !IsInDeletion(*object)) {
            take(object);
        }
    }
    // Gather the cascade breadth first, so that a long chain takes no recursion.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        for (const LinkSlot& slot : ObjectAccess::GetSlots(*doomed[i])) {
            for (const Link* link = slot.first; link != nullptr; link = Imp::NextInSlot(slot, link)) {
                Object* partner = slot.isLeft ? link->right : link->left;
                if (!IsInDeletion(*partner) && Cascades(slot, *partner)) {
                    take(partner);
                }
            }
        }
    }
    // Every object is marked before the first link goes, so none of them looks alive to its
    // partners.
    for (Object* object : doomed) {
        ObjectAccess::Flags(*object) |= ObjectAccess::DeletedFlag;
    }

    // Collects objects to let go of at the end, so that none is freed while slots are being
    // walked.
    QZ::Array<Object*> release;
    QZ::Array<Notification> notifications;
    for (Object* object : doomed) {
        for (LinkSlot& slot : ObjectAccess::GetSlots(*object)) {
            while (slot.first != nullptr) {
                Link* link = slot.first;
                // Partner and association are read before Unlink takes the link away.
                Object* partner = slot.isLeft ? link->right : link->left;
                if (!IsInDeletion(*partner) && IsTold(*link->association, !slot.isLeft)) {
                    partner->AddHolder();
                    notifications.push_back({partner, link->association, object});
                }
                Unlink(link, &release);
            }
        }
        if (object->GetIdSpace() != nullptr) {
            release.push_back(IdSpace::Detach(*object));
        }
    }

    // Handlers run when all links and ids are gone. One handler may delete an object that a later
    // entry would tell, so that is tested just before each call.
    for (const Notification& notification : notifications) {
        if (!notification.told->IsDeleted() && ObjectAccess::EventLocks(*notification.told) == 0) {
            notification.told->ObjectDeleted(*notification.association, *notification.deleted);
        }
    }
    for (Object* object : doomed) {
        // DeletedFlag stays, so IsInDeletion remains true for these objects.
        ObjectAccess::Flags(*object) &= ~ObjectAccess::DeletingFlag;
    }
    for (const Notification& notification : notifications) {
        notification.told->RemoveHolder();
    }
    Release(release);
    Release(doomed);
}

void UnlinkDestroyed(Object& object) {
    QZ::Array<Object*> release;
    for (LinkSlot& slot : ObjectAccess::GetSlots(object)) {
        while (slot.first != nullptr) {
            Unlink(slot.first, &release);
        }
    }
    if (object.GetIdSpace() != nullptr) {
        IdSpace::Detach(object);
    }
    // The object is already being destroyed, so its own holds must not be released; the pointer
    // that Detach returns is dropped for the same reason.
    std::erase(release, &object);
    Release(release);
}

}  // namespace Imp

}  // namespace ODB
