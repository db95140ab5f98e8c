/*
 * Connects left and right objects through link nodes and keeps the register of associations. One
 * node serves both ends: the left object's slot heads a list of its links, while the right
 * object's slot points at its single link, so a right object has at most one left per association.
 * Connecting adds holders according to ownership, and Imp::Unlink gives the same holds back, at
 * once or through a list that the caller releases later. Changes are counted on both objects and
 * on the association.
 */
#include "ObjectDatabase/Association.hpp"

#include <algorithm>

#include "Foundation/Report.hpp"
#include "ObjectDatabase/Links.hpp"

namespace ODB {

namespace {

// A local static is built on first use, so associations that are themselves statics of other files
// can register whatever the order of initialisation.
QZ::Array<const Association*>& GetRegistry() {
    static QZ::Array<const Association*> registry;
    return registry;
}

UInt64& RegistryVersion() {
    static UInt64 version = 0;
    return version;
}

using Imp::Link;
using Imp::LinkSlot;
using Imp::ObjectAccess;

bool IsUsable(const Object* object) {
    return object != nullptr && !object->IsDeleted();
}

// The flag picks the side, since an object can be left in one link and right in another link of
// the same association.
LinkSlot* FindLeftSlot(const Object* left, const Association* association) {
    return left != nullptr ? ObjectAccess::FindSlot(*left, association, true) : nullptr;
}

Link* FindRightLink(const Object* right, const Association* association) {
    const LinkSlot* slot = right != nullptr ? ObjectAccess::FindSlot(*right, association, false) : nullptr;
    return slot != nullptr ? slot->first : nullptr;
}

/// Puts the link after `after`, or first for null.
void InsertAfter(LinkSlot& slot, Link* link, Link* after) {
    // The first link's previous points at the last link, which gives the end without a walk; the
    // last link's next is null. With A and B in the list, adding C after B sets C.previous = B and
    // A.previous = C.
    Link* const first = slot.first;
    if (first == nullptr) {
        link->previous = link;
        link->next = nullptr;
        slot.first = link;
    } else if (after == nullptr) {
        // The new first link takes over the pointer to the last one before the old first link is
        // pointed back at it.
        link->previous = first->previous;
        link->next = first;
        first->previous = link;
        slot.first = link;
    } else {
        link->previous = after;
        link->next = after->next;
        (after->next != nullptr ? after->next : first)->previous = link;
        after->next = link;
    }
    ++slot.count;
}

void RemoveFromList(LinkSlot& slot, Link* link) {
    Link* const first = slot.first;
    if (link == first) {
        slot.first = link->next;
    } else {
        link->previous->next = link->next;
    }
    // The one after takes the link's previous; when the link was the last, the first learns its new last.
    if (link->next != nullptr) {
        link->next->previous = link->previous;
    } else if (link != first) {
        first->previous = link->previous;
    }
    // The node is only detached, not deleted: SortAgain inserts it again, and Unlink deletes it.
    link->previous = link->next = nullptr;
    --slot.count;
}

/// The link after which a right object goes in a sorted list: after every one that is not larger.
Link* SortedPlace(const LinkSlot& slot, const Object& right, const Association::Comparison& comparison) {
    // The search runs from the end, so equal objects stay in the order they were connected. For 1,
    // 3, 3, 5 and a new 3, it passes 5 and stops at the second 3. Null means that the new object
    // goes first.
    Link* after = Imp::LastLink(slot);
    while (after != nullptr && comparison(*after->right, right) == OrderRelation::SecondIsSmaller) {
        after = Imp::PreviousLink(after);
    }
    return after;
}

}  // namespace

Association::Association(Kind kind, const Id& id, const QZ::ClassInfo& left, const QZ::ClassInfo& right,
                         QZ::PropertyList properties, Comparison comparison)
    : kind(kind),
      id(id),
      leftClass(&left),
      rightClass(&right),
      properties(std::move(properties)),
      comparison(std::move(comparison)) {
    // The lookups go through the member because the parameter of the same name has been moved
    // from. A property that is absent leaves the member's default.
    if (const auto* found = this->properties.Find<Persistency>()) {
        persistency = *found;
    }
    if (const auto* found = this->properties.Find<Ownership>()) {
        ownership = *found;
    }
    if (const auto* found = this->properties.Find<Dependency>()) {
        dependency = *found;
    }
    if (const auto* found = this->properties.Find<Ordering>()) {
        ordering = *found;
    } else if (kind == Kind::OrderedOneToMany) {
        ordering = Ordering::ByConnection;
    }
    if (const auto* found = this->properties.Find<MinLeftMultiplicity>()) {
        minLeft = static_cast<UInt32>(*found);
    }
    if (const auto* found = this->properties.Find<MinRightMultiplicity>()) {
        minRight = static_cast<UInt32>(*found);
    }
    derived = this->properties.Has(DerivedAssociation);
    // The register keeps the address, so the association must stay where it was built until its
    // destructor takes it out.
    GetRegistry().push_back(this);
    ++RegistryVersion();
    Imp::CountChange();
}

Association::~Association() {
    std::erase(GetRegistry(), this);
    ++RegistryVersion();
    Imp::CountChange();
}

const Association* Association::Find(const Id& id) {
    for (const Association* association : GetRegistry()) {
        if (association->id == id) {
            return association;
        }
    }
    return nullptr;
}

QZ::Array<const Association*> Association::GetAll() {
    // The caller gets a copy, so its loop is not upset when the register itself changes.
    return GetRegistry();
}

UInt64 Association::GetRegistryVersion() {
    return RegistryVersion();
}

// Both objects must be non-null; the connecting methods check that before they ask.
bool Association::Accepts(const Object* left, const Object* right) const {
    const auto accepts = [](const Object* object, const QZ::ClassInfo* expected) {
        const QZ::ClassInfo* info = object->GetClassInfo();
        return info != nullptr && info->IsCompatibleWith(expected);
    };
    return accepts(left, leftClass) && accepts(right, rightClass);
}

QZ::ErrorCode Association::ConnectObjects(Object* left, Object* right) const {
    // No count exceeds the largest index, so an unsorted list takes the object at its end.
    return ConnectObjectsAt(left, right, MaxUInt32);
}

QZ::ErrorCode Association::ConnectObjectsAt(Object* left, Object* right, UInt32 index) const {
    // All checks come before the first change, so a refused call leaves both objects as they were.
    if (!IsUsable(left) || !IsUsable(right) || !Accepts(left, right)) {
        return QZ::ErrorCode::InvalidArgument;
    }
    // A right object that already has a left one is refused, even when it is the same;
    // ReconnectObjects is the way to move it.
    if (FindRightLink(right, this) != nullptr) {
        return QZ::ErrorCode::BadParameter;
    }
    if (kind == Kind::OneToOne) {
        const LinkSlot* slot = FindLeftSlot(left, this);
        if (slot != nullptr && slot->count > 0) {
            return QZ::ErrorCode::BadParameter;
        }
    }
    auto* link = new Link{this, left, right};
    {
        // Getting a slot may move the object's slots, so each is used before the next is got.
        LinkSlot& leftSlot = ObjectAccess::GetSlot(*left, this, true);
        Link* after = Imp::LastLink(leftSlot);
        // A sorted list ignores the index, since the comparison alone sets the place.
        if (IsSorted()) {
            after = SortedPlace(leftSlot, *right, comparison);
        } else if (index < leftSlot.count) {
            // Index 0 leaves `after` null, which puts the link first. Index 2 in A, B, C ends with
            // `after` at B, so the new link goes between B and C.
            after = nullptr;
            for (Link* next = leftSlot.first; index > 0; --index, next = next->next) {
                after = next;
            }
        }
        InsertAfter(leftSlot, link, after);
    }
    LinkSlot& rightSlot = ObjectAccess::GetSlot(*right, this, false);
    rightSlot.first = link;
    rightSlot.count = 1;

    // The owned side is held; when neither side owns the other, both are. Unlink must mirror these
    // conditions exactly, or holds would be lost or left over.
    if (ownership != Ownership::RightOwnsLeft) {
        right->AddHolder();
    }
    if (ownership != Ownership::LeftOwnsRight) {
        left->AddHolder();
    }
    // Unlink does not clear this flag, so it still tells of the ownership after the link has gone.
    if (ownership == Ownership::LeftOwnsRight) {
        ObjectAccess::Flags(*right) |= ObjectAccess::EverOwnedFlag;
    } else if (ownership == Ownership::RightOwnsLeft) {
        ObjectAccess::Flags(*left) |= ObjectAccess::EverOwnedFlag;
    }
    ObjectAccess::CountLinkChange(*left);
    ObjectAccess::CountLinkChange(*right);
    ++linkChanges;
    return QZ::NoError;
}

QZ::ErrorCode Association::ReconnectObjects(Object* left, Object* right) const {
    if (!IsUsable(left) || !IsUsable(right) || !Accepts(left, right)) {
        return QZ::ErrorCode::InvalidArgument;
    }
    // A pair that is already linked keeps its place in the list, and no change is counted.
    if (AreConnected(left, right)) {
        return QZ::NoError;
    }
    // The released objects wait for their holds until the new link holds what it must.
    QZ::Array<Object*> release;
    const Ref<Object> keepLeft(left);
    const Ref<Object> keepRight(right);
    // Old links must go first, because ConnectObjects refuses a taken right object and, for one to
    // one, a taken left one. With A-B and C-D linked one to one, reconnecting A to D removes C-D,
    // then A-B, and then links A-D.
    if (Link* link = FindRightLink(right, this)) {
        Imp::Unlink(link, &release);
    }
    if (kind == Kind::OneToOne) {
        if (const LinkSlot* slot = FindLeftSlot(left, this); slot != nullptr && slot->first != nullptr) {
            Imp::Unlink(slot->first, &release);
        }
    }
    const QZ::ErrorCode code = ConnectObjects(left, right);
    Imp::Release(release);
    return code;
}

QZ::ErrorCode Association::DisconnectObjects(Object* left, Object* right) const {
    if (left == nullptr || right == nullptr) {
        return QZ::ErrorCode::InvalidArgument;
    }
    Link* link = FindRightLink(right, this);
    // The right object may be linked to a different left one; that link is left alone.
    if (link == nullptr || link->left != left) {
        return QZ::ErrorCode::BadParameter;
    }
    Imp::Unlink(link, nullptr);
    return QZ::NoError;
}

QZ::ErrorCode Association::DisconnectLeftObject(Object* left) const {
    if (left == nullptr) {
        return QZ::ErrorCode::InvalidArgument;
    }
    QZ::Array<Object*> release;
    const Ref<Object> keep(left);
    // The slot is looked up afresh for each link, and the holds are given back only after the
    // loop, so releasing an object cannot disturb the list being emptied. Having no links counts
    // as success here, unlike in DisconnectRightObject.
    while (LinkSlot* slot = FindLeftSlot(left, this)) {
        if (slot->first == nullptr) {
            break;
        }
        Imp::Unlink(slot->first, &release);
    }
    Imp::Release(release);
    return QZ::NoError;
}

QZ::ErrorCode Association::DisconnectRightObject(Object* right) const {
    if (right == nullptr) {
        return QZ::ErrorCode::InvalidArgument;
    }
    Link* link = FindRightLink(right, this);
    if (link == nullptr) {
        return QZ::ErrorCode::BadParameter;
    }
    Imp::Unlink(link, nullptr);
    return QZ::NoError;
}

bool Association::AreConnected(const Object* left, const Object* right) const {
    // Asking from the right side needs one lookup, however many objects the left one has.
    const Link* link = FindRightLink(right, this);
    return left != nullptr && link != nullptr && link->left == left;
}

UInt32 Association::CountRights(const Object* left) const {
    const LinkSlot* slot = FindLeftSlot(left, this);
    return slot != nullptr ? slot->count : 0;
}

Object* Association::GetLeftObject(const Object* right) const {
    const Link* link = FindRightLink(right, this);
    return link != nullptr ? link->left : nullptr;
}

Object* Association::GetFirstRightObject(const Object* left) const {
    const LinkSlot* slot = FindLeftSlot(left, this);
    return slot != nullptr && slot->first != nullptr ? slot->first->right : nullptr;
}

Object* Association::GetNextRightObject(const Object* right) const {
    const Link* link = FindRightLink(right, this);
    return link != nullptr && link->next != nullptr ? link->next->right : nullptr;
}

Object* Association::GetPreviousRightObject(const Object* right) const {
    const Link* link = FindRightLink(right, this);
    // The raw previous of the first link is the last link, so PreviousLink is needed to get null
    // at the start of the list.
    const Link* previous = link != nullptr ? Imp::PreviousLink(link) : nullptr;
    return previous != nullptr ? previous->right : nullptr;
}

// Returns the objects in list order as a separate array, so a caller may disconnect them while it
// loops. The plain pointers hold nothing.
QZ::Array<Object*> Association::GetRightObjects(const Object* left) const {
    QZ::Array<Object*> objects;
    if (const LinkSlot* slot = FindLeftSlot(left, this)) {
        objects.reserve(slot->count);
        for (const Link* link = slot->first; link != nullptr; link = link->next) {
            objects.push_back(link->right);
        }
    }
    return objects;
}

UInt32 Association::GetIndexOfRightObject(const Object* right) const {
    const Link* link = FindRightLink(right, this);
    if (link == nullptr) {
        return MaxUInt32;
    }
    UInt32 index = 0;
    // The position is not stored but counted back to the start, so the cost grows with the index.
    for (const Link* previous = Imp::PreviousLink(link); previous != nullptr;
         previous = Imp::PreviousLink(previous)) {
        ++index;
    }
    return index;
}

void Association::SortAgain(Object* right) const {
    Link* link = FindRightLink(right, this);
    if (link == nullptr || !IsSorted()) {
        return;
    }
    LinkSlot* slot = FindLeftSlot(link->left, this);
    // The link comes out before the search, so that the object is not compared with itself and the
    // rest of the list is still in order. The holders stay as they are, as the pair remains
    // connected.
    RemoveFromList(*slot, link);
    InsertAfter(*slot, link, SortedPlace(*slot, *right, comparison));
    ObjectAccess::CountLinkChange(*link->left);
    ObjectAccess::CountLinkChange(*right);
    ++linkChanges;
}

RefList<Object> GetConnectionsOnRight(const ConstRef<Object>& object) {
    RefList<Object> rights;
    if (object.IsNull()) {
        return rights;
    }
    // Covers the slots of all associations in which the object is on the left; an object linked
    // through two of them appears twice.
    for (const LinkSlot& slot : ObjectAccess::GetSlots(*object)) {
        if (slot.isLeft) {
            for (const Link* link = slot.first; link != nullptr; link = link->next) {
                rights.emplace_back(link->right);
            }
        }
    }
    return rights;
}

namespace Imp {

void Unlink(Link* link, QZ::Array<Object*>* release) {
    // What is needed later is copied out first, because the link is deleted before the holds are
    // dealt with.
    const Association* association = link->association;
    Object* left = link->left;
    Object* right = link->right;
    RemoveFromList(*ObjectAccess::FindSlot(*left, association, true), link);
    LinkSlot* rightSlot = ObjectAccess::FindSlot(*right, association, false);
    // The slot stays with the object but empty, which is why lookups test `first` as well as the
    // slot.
    rightSlot->first = nullptr;
    rightSlot->count = 0;
    ObjectAccess::CountLinkChange(*left);
    ObjectAccess::CountLinkChange(*right);
    ++association->linkChanges;
    delete link;

    QZ::Array<Object*> now;
    // With a list from the caller, `now` stays empty and the Release below does nothing; without
    // one, the holds are given back here, after the link is out of both slots.
    QZ::Array<Object*>& target = release != nullptr ? *release : now;
    if (association->GetOwnership() != Ownership::RightOwnsLeft) {
        target.push_back(right);
    }
    if (association->GetOwnership() != Ownership::LeftOwnsRight) {
        target.push_back(left);
    }
    Release(now);
}

void Release(const QZ::Array<Object*>& objects) {
    // Each entry stands for one hold, so an object that is listed twice gives back two.
    for (Object* object : objects) {
        object->RemoveHolder();
    }
}

}  // namespace Imp

}  // namespace ODB
