#include "ObjectDatabase/Object.hpp"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>
#include <unordered_map>

#include "Foundation/Report.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "ObjectDatabase/Links.hpp"

namespace ODB {

namespace {

/// Allocations made by Object::operator new whose object is not built yet. Arguments of one `new` may make
/// other objects before the first is built, so there can be several, though never many. A fixed array, since
/// objects may still be made and freed while the program ends, after the thread's own variables are
/// destroyed.
struct PendingAllocation {
    const std::byte* begin;
    std::size_t size;
};
constexpr std::size_t MaxPendingAllocations = 64;
thread_local std::array<PendingAllocation, MaxPendingAllocations> pendingAllocations;
thread_local std::size_t pendingCount = 0;

void AddPendingAllocation(const void* memory, std::size_t size) {
    // Past the limit the object is taken as one not on the heap: never freed, rather than freed wrongly.
    if (QZ::Assert(pendingCount < MaxPendingAllocations, "pendingCount < MaxPendingAllocations",
                   "objects are nested too deeply in one construction")) {
        pendingAllocations[pendingCount++] = {static_cast<const std::byte*>(memory), size};
    }
}

bool TakePendingAllocation(const void* object) {
    const auto* address = static_cast<const std::byte*>(object);
    for (std::size_t index = pendingCount; index-- > 0;) {
        const PendingAllocation& pending = pendingAllocations[index];
        if (address >= pending.begin && address < pending.begin + pending.size) {
            std::copy(pendingAllocations.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                      pendingAllocations.begin() + static_cast<std::ptrdiff_t>(pendingCount),
                      pendingAllocations.begin() + static_cast<std::ptrdiff_t>(index));
            --pendingCount;
            return true;
        }
    }
    return false;
}

/// The owner users other than 0, by object: few objects have one, so it is not a member of every object.
/// Never destroyed, since objects may be freed while the program ends.
struct OwnerUsers {
    std::mutex mutex;
    std::unordered_map<const Object*, UInt32> users;
};

OwnerUsers& GetOwnerUsers() {
    static auto* ownerUsers = new OwnerUsers();
    return *ownerUsers;
}

}  // namespace

void* Object::operator new(std::size_t size) {
    void* memory = ::operator new(size);
    AddPendingAllocation(memory, size);
    return memory;
}

void Object::operator delete(void* memory) noexcept {
    TakePendingAllocation(memory);  // the constructor threw
    ::operator delete(memory);
}

Object::Object() {
    if (TakePendingAllocation(this)) {
        flags = HeapFlag;
        holders = 1;  // the hold that New or Adopt takes over
    }
}

Object::Object(const Object& other) : QZ::Object(other) {
    if (TakePendingAllocation(this)) {
        flags = HeapFlag;
        holders = 1;
    }
}

Object& Object::operator=(const Object& other) {
    if (this != &other) {
        QZ::Object::operator=(other);  // identity and links stay
    }
    return *this;
}

Object::~Object() {
    if (!IsDeleted()) {
        Imp::UnlinkDestroyed(*this);
    }
    ::operator delete(static_cast<void*>(slots));
    SetOwnerUser(0);
}

UInt32 Object::GetOwnerUser() const {
    if ((flags & OwnerUserFlag) == 0) {
        return 0;
    }
    OwnerUsers& owners = GetOwnerUsers();
    const std::lock_guard lock(owners.mutex);
    return owners.users.at(this);
}

void Object::SetOwnerUser(UInt32 user) {
    if (user == 0 && (flags & OwnerUserFlag) == 0) {
        return;
    }
    OwnerUsers& owners = GetOwnerUsers();
    const std::lock_guard lock(owners.mutex);
    if (user == 0) {
        owners.users.erase(this);
        flags &= ~OwnerUserFlag;
    } else {
        owners.users[this] = user;
        flags |= OwnerUserFlag;
    }
}

void Object::Delete() {
    if (IsDeleted() || (flags & DeletingFlag) != 0) {
        return;
    }
    Imp::DeleteObjects({this});
}

void Object::SignalChange(UInt32 /*what*/, const void* /*modification*/) {
    Imp::CountChange();
    for (const Imp::LinkSlot& slot : Imp::ObjectAccess::GetSlots(*this)) {
        if (!slot.isLeft && slot.count > 0 && slot.association->IsSorted()) {
            slot.association->SortAgain(this);
        }
    }
}

void Object::ObjectDeleted(const Association& /*association*/, const Object& /*deletedPartner*/) {}

EventReceptionLock::EventReceptionLock(const Object& object) : EventReceptionLock(&object) {}

EventReceptionLock::EventReceptionLock(const Object* object) : object(object) {
    if (object != nullptr) {
        auto& target = const_cast<Object&>(*object);
        object->AddHolder();
        UInt8& locks = Imp::ObjectAccess::LockCount(target);
        if (QZ::Assert(locks < 255, "eventLocks < 255")) {
            ++locks;
        }
    }
}

EventReceptionLock::~EventReceptionLock() {
    if (object != nullptr) {
        UInt8& locks = Imp::ObjectAccess::LockCount(const_cast<Object&>(*object));
        if (locks > 0) {
            --locks;
        }
        object->RemoveHolder();
    }
}

namespace Imp {

void ThrowNullReference() {
    throw NullReferenceException();
}

QZ::ErrorCode SetId(Object* object, IdSpace* space, const Id& id) {
    if (object == nullptr || space == nullptr) {
        return QZ::ErrorCode::InvalidArgument;
    }
    return space->SetId(*object, id);
}

QZ::ErrorCode GenerateId(Object* object, IdSpace* space) {
    if (object == nullptr) {
        return QZ::ErrorCode::InvalidArgument;
    }
    IdSpace* target = space != nullptr ? space : object->GetIdSpace();
    if (target == nullptr) {
        return QZ::ErrorCode::InvalidArgument;
    }
    return target->GenerateId(*object);
}

LinkSlot& ObjectAccess::GetSlot(Object& object, const Association* association, bool isLeft) {
    if (LinkSlot* found = FindSlot(object, association, isLeft)) {
        return *found;
    }
    // Reuse a slot that an earlier link left empty.
    for (UInt8 i = 0; i < object.slotCount; ++i) {
        LinkSlot& slot = object.slots[i];
        if (slot.count == 0) {
            slot = LinkSlot{association, isLeft};
            return slot;
        }
    }
    if (object.slotCount == object.slotCapacity) {
        // Most objects take part in only a few associations and each one is added once, so the slots grow
        // one at a time: doubling left about a quarter of them unused in every object, and the copy is short.
        const UInt8 capacity = static_cast<UInt8>(std::min(255, object.slotCapacity + 1));
        if (!QZ::Assert(capacity > object.slotCapacity, "slotCapacity < 255")) {
            throw std::length_error("An object takes part in too many associations.");
        }
        auto* grown = static_cast<LinkSlot*>(::operator new(capacity * sizeof(LinkSlot)));
        std::uninitialized_copy_n(object.slots, object.slotCount, grown);
        ::operator delete(static_cast<void*>(object.slots));
        object.slots = grown;
        object.slotCapacity = capacity;
    }
    return *new (&object.slots[object.slotCount++]) LinkSlot{association, isLeft};
}

void ObjectAccess::ForgetAssociation(Object& object, const Association* association) {
    for (UInt8 i = 0; i < object.slotCount; ++i) {
        if (object.slots[i].association == association) {
            object.slots[i] = LinkSlot{nullptr, false};
        }
    }
}

}  // namespace Imp

}  // namespace ODB
