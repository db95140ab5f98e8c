/*
 * Gathers an object with what it owns and makes a linked copy of that set. DetermineOwnedObjectSet
 * walks the ownership links, and its list tells CopyWithOwned what to clone and in which order.
 * The copying runs in passes: clones first, then links and field references, then ids. The second
 * pass looks partners up in a map from original to copy, so that map must be complete before it
 * starts.
 */
#include "ObjectDatabase/ObjectCopy.hpp"

#include <unordered_map>
#include <unordered_set>

#include "ObjectDatabase/DynamicAccess.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "ObjectDatabase/Links.hpp"

namespace ODB {

namespace {

using Imp::Link;
using Imp::LinkSlot;
using Imp::ObjectAccess;

// Used for collecting and for linking alike, so an excluded association adds neither objects nor
// links.
bool IsFollowed(const Association* association, const QZ::Array<const Association*>& excluded) {
    return !association->IsDerived() && std::ranges::find(excluded, association) == excluded.end();
}

// The side decides: if A owns B under LeftOwnsRight, A's left slot answers true and B's right slot
// false, so the walk goes from owner to owned and not back.
bool Owns(const LinkSlot& slot) {
    const Ownership ownership = slot.association->GetOwnership();
    return slot.isLeft ? ownership == Ownership::LeftOwnsRight : ownership == Ownership::RightOwnsLeft;
}

}  // namespace

ConstRefList<Object> DetermineOwnedObjectSet(const ConstRefList<Object>& roots,
                                             const QZ::Array<const Association*>& excluded) {
    ConstRefList<Object> owned;
    std::unordered_set<const Object*> seen;
    for (const ConstRef<Object>& root : roots) {
        // Null roots and repeated roots are dropped here; the first occurrence keeps its position.
        if (!root.IsNull() && seen.insert(root.Get()).second) {
            owned.push_back(root);
        }
    }
    // The list grows while it is walked, hence the index instead of iterators. With R owning A and
    // B, and A owning C, the result is R, A, B, C.
    for (std::size_t i = 0; i < owned.size(); ++i) {
        for (const LinkSlot& slot : ObjectAccess::GetSlots(*owned[i])) {
            if (!Owns(slot) || !IsFollowed(slot.association, excluded)) {
                continue;
            }
            for (const Link* link = slot.first; link != nullptr; link = Imp::NextInSlot(slot, link)) {
                const Object* partner = slot.isLeft ? link->right : link->left;
                // Marking a partner before its own slots are visited also ends the walk when
                // ownership runs in a circle.
                if (seen.insert(partner).second) {
                    owned.emplace_back(partner);
                }
            }
        }
    }
    return owned;
}

QZ::Result<CopiedObjects, QZ::ErrorStatus> CopyWithOwned(const ConstRef<Object>& root,
                                                         const CopyOptions& options) {
    if (root.IsNull()) {
        return QZ::ErrorStatus(QZ::ErrorCode::InvalidArgument, "There is no object to copy.");
    }
    const ConstRefList<Object> originals = DetermineOwnedObjectSet({root}, options.excluded);
    CopiedObjects result;
    std::unordered_map<const Object*, Object*> copyOf;
    // Deletes the copies made so far as one deletion. The references in `result` still hold them
    // meanwhile, so the raw pointers stay valid.
    const auto fail = [&](QZ::UniString message) {
        QZ::Array<Object*> made;
        for (const auto& [original, copy] : result.copies) {
            made.push_back(copy.GetPointer());
        }
        Imp::DeleteObjects(made);
        return QZ::ErrorStatus(QZ::ErrorCode::Error, std::move(message));
    };
    for (const ConstRef<Object>& original : originals) {
        QZ::Owner<QZ::Object> made = original->Clone();
        // `made` still has the clone at this point, so returning early does not leak it. Adopt
        // takes over the hold that an object starts with on the heap, which an object elsewhere
        // lacks.
        auto* copy = dynamic_cast<Object*>(made.get());
        if (copy == nullptr || !copy->IsOnHeap()) {
            return fail("An object of class \"" +
                        QZ::UniString(QZ::String(original->GetClassInfo()->GetName())) +
                        "\" cannot be copied.");
        }
        static_cast<void>(made.release());  // adopted on the next line
        result.copies.emplace_back(original, Adopt(copy));
        copyOf.emplace(original.Get(), copy);
    }
    // Links among the copies, each made from its left end in list order.
    for (const auto& [original, copy] : result.copies) {
        // A link hangs in a slot at both of its ends; taking the left slots alone makes it once.
        for (const LinkSlot& slot : ObjectAccess::GetSlots(*original)) {
            if (!slot.isLeft || !IsFollowed(slot.association, options.excluded)) {
                continue;
            }
            for (const Link* link = slot.first; link != nullptr; link = link->next) {
                const auto right = copyOf.find(link->right);
                if (right != copyOf.end()) {
                    slot.association->ConnectObjects(copy.GetPointer(), right->second);
                }
            }
        }
        // References in fields follow the copies.
        if (auto* dynamicCopy = dynamic_cast<DynamicObject*>(copy.GetPointer())) {
            std::byte* block = Imp::DynamicAccess::Block(*dynamicCopy);
            for (const Imp::FieldPlace& place : dynamicCopy->GetDynamicClass()->Resolve().places) {
                const FieldType* type = place.field->type;
                if (!type->HoldsReference()) {
                    continue;
                }
                // A null reference, or one to an object outside the set, is not in the map and
                // stays as Clone left it.
                const auto target = copyOf.find(type->GetReference(block + place.offset));
                if (target != copyOf.end()) {
                    type->SetReference(block + place.offset, target->second);
                }
            }
        }
    }
    // A failure here also goes through `fail`, which removes the copies that already have an id
    // along with the rest.
    if (options.idSpace != nullptr) {
        for (const auto& [original, copy] : result.copies) {
            if (Failed(options.idSpace->GenerateId(*copy))) {
                return fail("A copy could not be given an id.");
            }
        }
    }
    return result;
}

}  // namespace ODB
