/*
 * Snapshots objects and their links by id and writes them into an id space. CreateDelta copies
 * each object, swaps its reference fields for ids and notes links from their left ends; the delta
 * is touched only once all of that has worked. MergeDelta first sorts the ids into replaced,
 * deleted and new and checks the links, then cuts links, deletes, writes values, fills in
 * references and connects. References and links come last because they need the objects to exist.
 */
#include "ObjectDatabase/Delta.hpp"

#include <unordered_map>
#include <unordered_set>

#include "ObjectDatabase/DynamicAccess.hpp"
#include "ObjectDatabase/Links.hpp"
#include "ObjectDatabase/ObjectCopy.hpp"

namespace ODB {

namespace {

using Imp::Link;
using Imp::LinkSlot;
using Imp::ObjectAccess;

// The kinds are bits: InnerAndOutgoing (3) matches both Inner (1) and Outgoing (2), while None (0)
// matches neither.
bool Includes(DeltaLinks chosen, DeltaLinks kind) {
    return (static_cast<Int32>(chosen) & static_cast<Int32>(kind)) != 0;
}

bool IsRecorded(const Association& association) {
    return association.IsPersistent() && !association.IsDerived();
}

/// Calls `visit(place index, place)` for each field of the object that holds a reference.
template <class Visit>
void ForEachReferenceField(const Object& object, Visit visit) {
    // Objects that are not a DynamicObject get no visit, so visitors may use BlockOf, whose cast
    // is unchecked.
    const auto* dynamic = dynamic_cast<const DynamicObject*>(&object);
    if (dynamic == nullptr) {
        return;
    }
    const QZ::Array<Imp::FieldPlace>& places = dynamic->GetDynamicClass()->Resolve().places;
    // The index counts all places, not just those with references; CreateDelta stores it and
    // MergeDelta uses it to find the same place again.
    for (UInt32 index = 0; index < QZ::Count(places); ++index) {
        if (places[index].field->type->HoldsReference()) {
            visit(index, places[index]);
        }
    }
}

std::byte* BlockOf(Object& object) {
    return Imp::DynamicAccess::Block(static_cast<DynamicObject&>(object));
}

const std::byte* BlockOf(const Object& object) {
    return Imp::DynamicAccess::Block(static_cast<const DynamicObject&>(object));
}

// Gives an empty reference when the clone is not an Object or not on the heap; the clone is then
// freed with its owner.
Ref<Object> CopyValues(const Object& source) {
    QZ::Owner<QZ::Object> made = source.Clone();
    auto* copy = dynamic_cast<Object*>(made.get());
    if (copy == nullptr || !copy->IsOnHeap()) {
        return {};
    }
    // The reference takes over the hold.
    return Adopt(dynamic_cast<Object*>(made.release()));
}

}  // namespace

Delta::Delta(QZ::UniString name) : name(std::move(name)) {}

Delta::~Delta() = default;

QZ::ErrorCode Delta::AddDeletedObject(const ConstRef<Object>& object) {
    if (!object.HasId()) {
        return QZ::ErrorCode::InvalidArgument;
    }
    deleted.push_back(object.GetId());
    return QZ::NoError;
}

QZ::ErrorCode Delta::AddNewLink(const Id& associationId, const Id& left, const Id& right) {
    const Association* association = Association::Find(associationId);
    if (association == nullptr) {
        return QZ::ErrorCode::BadParameter;
    }
    if (left.IsNull() || right.IsNull()) {
        return QZ::ErrorCode::InvalidArgument;
    }
    links.push_back({association, left, right});
    return QZ::NoError;
}

QZ::ErrorCode CreateDelta(Delta& delta, const ConstRefList<Object>& objects, DeltaLinks links) {
    // The set must be complete before links are sorted, or a link to an object later in the list
    // would count as outgoing.
    std::unordered_set<const Object*> inSet;
    for (const ConstRef<Object>& object : objects) {
        if (!object.HasId()) {
            return QZ::ErrorCode::InvalidArgument;
        }
        inSet.insert(object.Get());
    }
    QZ::Array<Delta::Snapshot> snapshots;
    QZ::Array<Delta::LinkRecord> records;
    for (const ConstRef<Object>& object : objects) {
        Delta::Snapshot snapshot{object.GetId(), CopyValues(*object), {}};
        if (snapshot.values.IsNull()) {
            return QZ::ErrorCode::BadParameter;
        }
        ForEachReferenceField(*object, [&](UInt32 index, const Imp::FieldPlace& place) {
            const Object* referenced = place.field->type->GetReference(BlockOf(*object) + place.offset);
            // A reference to a deleted object or to one without an id leaves no record, so it
            // comes out of a merge cleared.
            if (referenced != nullptr && !referenced->IsDeleted() && referenced->HasId()) {
                snapshot.references.emplace_back(index, referenced->GetId());
            }
            // Cleared whether or not an id was recorded, so that the snapshot does not point at
            // source objects.
            place.field->type->SetReference(BlockOf(*snapshot.values) + place.offset, nullptr);
        });
        for (const LinkSlot& slot : ObjectAccess::GetSlots(*object)) {
            // A link hangs in the slots of both its ends; taking it from the left one records it
            // once. Links that reach the set from an outside left end are therefore not recorded.
            if (!slot.isLeft || !IsRecorded(*slot.association)) {
                continue;
            }
            for (const Link* link = slot.first; link != nullptr; link = link->next) {
                // With A and B in the set, A to B is inner and A to an outside C is outgoing;
                // asking for Inner alone records just the first.
                const bool inner = inSet.contains(link->right);
                if (!Includes(links, inner ? DeltaLinks::Inner : DeltaLinks::Outgoing)) {
                    continue;
                }
                if (!link->right->HasId()) {
                    return QZ::ErrorCode::InvalidArgument;
                }
                records.push_back({slot.association, object.GetId(), link->right->GetId()});
            }
        }
        snapshots.push_back(std::move(snapshot));
    }
    // Nothing is refused from here on. The results are appended, so repeated calls gather in one
    // delta.
    for (Delta::Snapshot& snapshot : snapshots) {
        delta.objects.push_back(std::move(snapshot));
    }
    for (const Delta::LinkRecord& record : records) {
        delta.links.push_back(record);
    }
    return QZ::NoError;
}

QZ::ErrorStatus MergeDelta(const Delta& delta, IdSpace& target) {
    // What the merge will do is worked out first, so that a failure changes nothing.
    std::unordered_map<Id, const Delta::Snapshot*> inDelta;
    QZ::Array<Object*> replaced;
    std::unordered_set<const Object*> replacedSet;
    for (const Delta::Snapshot& snapshot : delta.GetObjects()) {
        inDelta[snapshot.id] = &snapshot;
        if (Object* existing = target.FindObject(snapshot.id)) {
            // The classes must match exactly, as the values are assigned across and recorded
            // references are found by their place index.
            if (existing->GetClassInfo() != snapshot.values->GetClassInfo()) {
                return QZ::ErrorStatus(
                    QZ::ErrorCode::BadParameter,
                    "The delta holds an object of another class than the object it replaces.");
            }
            replaced.push_back(existing);
            replacedSet.insert(existing);
        }
    }
    ConstRefList<Object> deletedRoots;
    for (const Id& id : delta.GetDeletedIds()) {
        if (Object* object = target.FindObject(id)) {
            deletedRoots.emplace_back(object);
        }
    }
    QZ::Array<Object*> doomed;
    std::unordered_set<const Object*> doomedSet;
    for (const ConstRef<Object>& object : DetermineOwnedObjectSet(deletedRoots)) {
        // An object in the delta is spared even when a deleted object owns it, so doomed and
        // replaced never overlap.
        if (!replacedSet.contains(object.Get())) {
            doomed.push_back(const_cast<Object*>(object.Get()));
            doomedSet.insert(object.Get());
        }
    }
    const auto survives = [&](const Id& id) {
        const Object* object = target.FindObject(id);
        return object != nullptr && !doomedSet.contains(object);
    };
    // New objects do not exist yet, so their snapshot copies stand in for the association's check.
    const auto classOf = [&](const Id& id) -> const Object* {
        if (const auto found = inDelta.find(id); found != inDelta.end()) {
            return found->second->values.Get();
        }
        return target.FindObject(id);
    };
    for (const Delta::LinkRecord& link : delta.GetLinks()) {
        if ((!inDelta.contains(link.left) && !survives(link.left)) ||
            (!inDelta.contains(link.right) && !survives(link.right))) {
            return QZ::ErrorStatus(QZ::ErrorCode::BadParameter,
                                   "A link of the delta names an object that the project does not hold.");
        }
        if (!link.association->Accepts(classOf(link.left), classOf(link.right))) {
            return QZ::ErrorStatus(QZ::ErrorCode::BadParameter,
                                   "A link of the delta joins objects that its association does not accept.");
        }
    }

    // Links of replaced objects to each other and to doomed ones go; their links to the rest stay.
    QZ::Array<Link> cut;
    for (Object* object : replaced) {
        for (const LinkSlot& slot : ObjectAccess::GetSlots(*object)) {
            for (const Link* link = slot.first; link != nullptr; link = link->next) {
                const Object* partner = slot.isLeft ? link->right : link->left;
                if (replacedSet.contains(partner) || doomedSet.contains(partner)) {
                    // Copied out first, because disconnecting changes the chains being walked. A
                    // link between two replaced objects is collected twice, once from each end.
                    cut.push_back(*link);
                }
            }
        }
    }
    for (const Link& link : cut) {
        link.association->DisconnectObjects(link.left, link.right);
    }
    Imp::DeleteObjects(doomed);

    std::unordered_map<Id, Object*> made;
    for (const Delta::Snapshot& snapshot : delta.GetObjects()) {
        Object* existing = target.FindObject(snapshot.id);
        if (existing != nullptr) {
            if (auto* dynamic = dynamic_cast<DynamicObject*>(existing)) {
                *dynamic = static_cast<const DynamicObject&>(*snapshot.values);
            }
            made[snapshot.id] = existing;
            continue;
        }
        Ref<Object> copy = CopyValues(*snapshot.values);
        target.SetId(*copy, snapshot.id);
        made[snapshot.id] = copy.Get();
    }
    const auto resolve = [&](const Id& id) -> Object* {
        if (const auto found = made.find(id); found != made.end()) {
            return found->second;
        }
        return target.FindObject(id);
    };
    // A second pass, because an object may refer to one later in the list, which the first pass
    // had not made yet.
    for (const Delta::Snapshot& snapshot : delta.GetObjects()) {
        Object* object = made[snapshot.id];
        // Stays null for objects without a field block; they have no recorded references, so the
        // loop below does not use it.
        const QZ::Array<Imp::FieldPlace>* places = nullptr;
        if (auto* dynamic = dynamic_cast<DynamicObject*>(object)) {
            places = &dynamic->GetDynamicClass()->Resolve().places;
        }
        for (const auto& [index, id] : snapshot.references) {
            const Imp::FieldPlace& place = (*places)[index];
            place.field->type->SetReference(BlockOf(*object) + place.offset, resolve(id));
        }
    }
    for (const Delta::LinkRecord& link : delta.GetLinks()) {
        Object* left = resolve(link.left);
        Object* right = resolve(link.right);
        // Say P is linked to an outside Q and the delta links P to R: if P's end takes one link
        // only, connecting fails and reconnecting puts R in Q's place.
        if (!link.association->AreConnected(left, right) &&
            Failed(link.association->ConnectObjects(left, right))) {
            link.association->ReconnectObjects(left, right);
        }
    }
    return {};
}

}  // namespace ODB
