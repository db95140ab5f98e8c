/*
 * Keeps a project's objects by their ids: Add walks the ownership links from one object, gives ids
 * to what it finds and then announces each object, while Clear hands whatever has an id to the
 * shared deletion code.
 */
#include "ObjectDatabase/Database.hpp"

#include "ObjectDatabase/Links.hpp"

namespace ODB {

Database::Database() = default;

Database::~Database() {
    // Must run while idSpace still exists, because deleting an object detaches it from there.
    Clear();
}

void Database::ObjectAdded(Object& /*object*/) {}

RefList<Object> Database::GetOwnedObjects(const Ref<Object>& object) {
    RefList<Object> owned;
    if (object.IsNull()) {
        return owned;
    }
    // Objects met are marked with a flag rather than kept in a set: the walk is on every element added.
    const auto meet = [&](Object* partner) {
        UInt8& flags = Imp::ObjectAccess::Flags(*partner);
        if ((flags & Imp::ObjectAccess::MetFlag) != 0) {
            return;
        }
        flags |= Imp::ObjectAccess::MetFlag;
        owned.emplace_back(partner);
    };
    meet(object.Get());
    // Goes by index because meet appends to the list during the walk. If A owns B and B owns C,
    // the list grows from A to A, B and then A, B, C.
    for (std::size_t i = 0; i < owned.size(); ++i) {
        for (const Imp::LinkSlot& slot : Imp::ObjectAccess::GetSlots(*owned[i])) {
            const Ownership ownership = slot.association->GetOwnership();
            if ((slot.isLeft && ownership != Ownership::LeftOwnsRight) ||
                (!slot.isLeft && ownership != Ownership::RightOwnsLeft)) {
                continue;
            }
            for (const Imp::Link* link = slot.first; link != nullptr; link = Imp::NextInSlot(slot, link)) {
                meet(slot.isLeft ? link->right : link->left);
            }
        }
    }
    for (const Ref<Object>& item : owned) {
        // A mark left behind would make the next walk skip the object.
        Imp::ObjectAccess::Flags(*item.GetPointer()) &= ~Imp::ObjectAccess::MetFlag;
    }
    return owned;
}

QZ::ErrorCode Database::Add(const Ref<Object>& object) {
    if (object.IsNull() || !object->IsOnHeap()) {
        return QZ::ErrorCode::InvalidArgument;
    }
    const RefList<Object> owned = GetOwnedObjects(object);
    for (const Ref<Object>& item : owned) {
        if (item->GetIdSpace() == &idSpace || !item->IsOnHeap()) {
            continue;
        }
        // An object that comes with an id already taken here gets a new one.
        const QZ::ErrorCode code = item->HasId() && !idSpace.Contains(item->GetId())
                                       ? idSpace.SetId(*item, item->GetId())
                                       : idSpace.GenerateId(*item);
        if (Failed(code)) {
            return code;
        }
    }
    // Runs only once every object has its id. An earlier ObjectAdded may delete a later object,
    // hence the null test.
    for (const Ref<Object>& item : owned) {
        if (!item.IsNull()) {
            ObjectAdded(*item);
        }
    }
    return QZ::NoError;
}

void Database::Clear() {
    // Repeats because ObjectDeleted handlers may add objects during a round.
    while (idSpace.GetCount() > 0) {
        const RefList<Object> objects = idSpace.GetObjects();
        QZ::Array<Object*> all;
        all.reserve(objects.size());
        for (const Ref<Object>& object : objects) {
            all.push_back(object.GetPointer());
        }
        Imp::DeleteObjects(all);
    }
}

}  // namespace ODB
