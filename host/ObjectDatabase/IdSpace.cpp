/*
 * Keeps the objects of an id space in a dense array, with a hash table of positions beside it for
 * finding them by id. Giving an id goes through SetIdCopy, which checks everything before it
 * changes anything, then Erase in the former space and Insert in the new one. The space has one
 * hold on each object in it; Erase leaves that hold alone, so callers must pass it on or release
 * it.
 */
#include "ObjectDatabase/IdSpace.hpp"

#include <algorithm>
#include <functional>

#include "ObjectDatabase/Links.hpp"

namespace ODB {

namespace {

using Imp::ObjectAccess;

constexpr UInt32 Free = 0;
// Must be a power of two, which doubling in Grow preserves: Mask gives 15 for 16 slots, so hash 35
// lands in slot 3.
constexpr std::size_t InitialTableSize = 16;

UInt32 Mask(const QZ::Array<UInt32>& table) {
    return static_cast<UInt32>(table.size() - 1);
}

UInt32 HomeOf(const Id& id, const QZ::Array<UInt32>& table) {
    return static_cast<UInt32>(std::hash<Id>{}(id)) & Mask(table);
}

}  // namespace

namespace {

/// Every id space that exists, in the order they were made.
QZ::Array<const IdSpace*>& GetIdSpaces() {
    static QZ::Array<const IdSpace*> spaces;
    return spaces;
}

}  // namespace

IdSpace::IdSpace() : table(InitialTableSize, Free) {
    GetIdSpaces().push_back(this);
}

QZ::Array<const IdSpace*> IdSpace::GetAll() {
    return GetIdSpaces();
}

IdSpace::~IdSpace() {
    std::erase(GetIdSpaces(), this);
    QZ::Array<Object*> release;
    while (!objects.empty()) {
        // Taking the last object avoids moving another into its place. Holds are released only
        // once the space is empty.
        release.push_back(Detach(*objects.back()));
    }
    Imp::Release(release);
}

// Returns the slot of the id or the free slot where it would go. The loop ends because Insert
// keeps at least half the table free.
UInt32 IdSpace::FindSlot(const Id& id) const {
    for (UInt32 slot = HomeOf(id, table);; slot = (slot + 1) & Mask(table)) {
        const UInt32 entry = table[slot];
        if (entry == Free || objects[entry - 1]->GetId() == id) {
            return slot;
        }
    }
}

Object* IdSpace::FindObject(const Id& id) const {
    if (id.IsNull()) {
        return nullptr;
    }
    const UInt32 entry = table[FindSlot(id)];
    return entry != Free ? objects[entry - 1] : nullptr;
}

RefList<Object> IdSpace::GetObjects() const {
    return RefList<Object>(objects.begin(), objects.end());
}

void IdSpace::Grow() {
    QZ::Array<UInt32> old(table.size() * 2, Free);
    table.swap(old);
    for (UInt32 entry : old) {
        if (entry != Free) {
            table[FindSlot(objects[entry - 1]->GetId())] = entry;
        }
    }
}

void IdSpace::Insert(Object& object, const Id& id) {
    // Eight objects fit in 16 slots; the ninth gives 18 > 16 and doubles the table first.
    if ((objects.size() + 1) * 2 > table.size()) {
        Grow();
    }
    ObjectAccess::SetIdentity(object, this, id);
    ObjectAccess::SpaceIndex(object) = QZ::Count(objects);
    objects.push_back(&object);
    table[FindSlot(id)] = QZ::Count(objects);
}

void IdSpace::Erase(Object& object) {
    UInt32 slot = FindSlot(object.GetId());
    // Backward-shift deletion keeps every probe sequence unbroken without tombstones.
    for (UInt32 next = (slot + 1) & Mask(table);; next = (next + 1) & Mask(table)) {
        const UInt32 entry = table[next];
        if (entry == Free) {
            break;
        }
        const UInt32 home = HomeOf(objects[entry - 1]->GetId(), table);
        // An entry may fill the hole only if its home is not cyclically after the hole, up to its
        // own slot. With the hole at 14 and the entry at 1, home 14 moves, but homes 15 and 0
        // stay.
        const bool movable = (next > slot) ? (home <= slot || home > next) : (home <= slot && home > next);
        if (movable) {
            table[slot] = entry;
            slot = next;
        }
    }
    table[slot] = Free;

    const UInt32 index = ObjectAccess::SpaceIndex(object);
    Object* last = objects.back();
    if (last != &object) {
        objects[index] = last;
        ObjectAccess::SpaceIndex(*last) = index;
        // FindSlot still reads the last object through its old position, so the array may shrink
        // only after this.
        table[FindSlot(last->GetId())] = index + 1;
    }
    objects.pop_back();
    ObjectAccess::SetIdentity(object, nullptr, NullId);
}

QZ::ErrorCode IdSpace::SetId(Object& object, const Id& id) {
    return SetIdCopy(object, id);
}

QZ::ErrorCode IdSpace::SetIdCopy(Object& object, const Id id) {
    if (id.IsNull() || object.IsDeleted() || !object.IsOnHeap()) {
        return QZ::ErrorCode::InvalidArgument;
    }
    if (Object* holder = FindObject(id)) {
        return holder == &object ? QZ::NoError : QZ::ErrorCode::BadParameter;
    }
    if (object.GetIdSpace() != nullptr) {
        object.GetIdSpace()->Erase(object);
    } else {
        // An object coming from another space, or changing its id here, brings its existing hold
        // along.
        object.AddHolder();
    }
    Insert(object, id);
    return QZ::NoError;
}

QZ::ErrorCode IdSpace::GenerateId(Object& object) {
    Id id = Id::Generate();
    while (Contains(id)) {
        id = Id::Generate();
    }
    return SetId(object, id);
}

QZ::ErrorCode IdSpace::MoveObject(Object& object, IdSpace& target) {
    if (!object.HasId()) {
        return QZ::ErrorCode::InvalidArgument;
    }
    return target.SetId(object, object.GetId());
}

void IdSpace::RemoveId(Object& object) {
    if (object.GetIdSpace() != nullptr) {
        Detach(object)->RemoveHolder();
    }
}

Object* IdSpace::Detach(Object& object) {
    object.GetIdSpace()->Erase(object);
    return &object;
}

void IdSpace::Swap(IdSpace& other) {
    objects.swap(other.objects);
    table.swap(other.table);
    // Holds move with the arrays, so only each object's pointer to its space needs renewing.
    for (Object* object : objects) {
        ObjectAccess::SetIdentity(*object, this, object->GetId());
    }
    for (Object* object : other.objects) {
        ObjectAccess::SetIdentity(*object, &other, object->GetId());
    }
}

}  // namespace ODB
