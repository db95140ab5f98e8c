/*
 * Brings a client's objects in line with a server's, pairing the two sides by id. Receive checks
 * classes first, then copies states and clones new objects, deletes what the server dropped,
 * adjusts links, and finally lets the resolving sets settle their conflicts. The order matters: a
 * link needs both of its objects on the client, and the sets are to find states and links already
 * in place. The two JZOperations queries walk ownership and separate out the objects that can be
 * client-created.
 */
#include "SharedProjects/Receiving.hpp"

#include <unordered_map>

#include "ObjectDatabase/Links.hpp"
#include "ObjectDatabase/ObjectCopy.hpp"
#include "SharedProjects/IsolatedState.hpp"
#include "SharedProjects/Object.hpp"
#include "SharedProjects/ResolvingObjectSet.hpp"

namespace JZ {

namespace {

using ODB::Imp::Link;
using ODB::Imp::LinkSlot;
using ODB::Imp::ObjectAccess;

// An object without the interface counts as not client-created, so Receive deletes it when the
// server lacks it.
bool IsClientCreated(const ODB::Object& object) {
    const auto* creatable = dynamic_cast<const IClientCreatableObject*>(&object);
    return creatable != nullptr && creatable->IsClientCreated();
}

void MarkReceived(ODB::Object& object) {
    if (auto* creatable = dynamic_cast<IClientCreatableObject*>(&object)) {
        creatable->SetClientCreated(false);
    }
}

// Links of derived or non-persistent associations are neither cut nor made by Receive.
bool IsFollowed(const ODB::Association& association) {
    return association.IsPersistent() && !association.IsDerived();
}

/// The object of the same id on the other side; null when there is none.
ODB::Object* Counterpart(const ODB::Object* object, const ODB::IdSpace& other) {
    // An object without an id has no counterpart, so the link passes leave its links alone.
    return object != nullptr && object->HasId() ? other.FindObject(object->GetId()) : nullptr;
}

// The state goes through a byte buffer in the isolated form, so the reference fields of `to` keep
// their values; links are handled later in Receive.
QZ::ErrorCode CopyState(const JZ::Object& from, JZ::Object& to) {
    QZ::OChannel oc;
    if (QZ::Failed(WriteIsolatedState(from, oc))) {
        return oc.GetStatus();
    }
    const QZ::Bytes bytes(oc.GetBytes().begin(), oc.GetBytes().end());
    QZ::IChannel ic(bytes);
    return ReadIsolatedState(to, ic);
}

}  // namespace

QZ::Array<ODB::ConstIRef<IClientCreatableObject>> JZOperations::GetObjectsInServer(
    const ODB::ConstRef<ODB::Object>& serverObject) {
    QZ::Array<ODB::ConstIRef<IClientCreatableObject>> objects;
    for (const ODB::ConstRef<ODB::Object>& owned : ODB::DetermineOwnedObjectSet({serverObject})) {
        const ODB::ConstIRef<IClientCreatableObject> creatable(owned);
        if (owned != serverObject && !creatable.IsNull()) {
            objects.push_back(creatable);
        }
    }
    return objects;
}

QZ::Array<ODB::IRef<IClientCreatableObject>> JZOperations::GetClientCreatedObjects(
    const ODB::Ref<ODB::Object>& localObject) {
    QZ::Array<ODB::IRef<IClientCreatableObject>> objects;
    for (const ODB::ConstRef<ODB::Object>& owned : ODB::DetermineOwnedObjectSet({localObject})) {
        // The owned set yields const references; the cast restores the write access that the
        // caller already had through `localObject`.
        const ODB::IRef<IClientCreatableObject> creatable(ODB::ConstCast(owned));
        if (owned != localObject && !creatable.IsNull() && creatable->IsClientCreated()) {
            objects.push_back(creatable);
        }
    }
    return objects;
}

QZ::ErrorStatus Receive(const ODB::IdSpace& server, ODB::IdSpace& client) {
    const ODB::RefList<ODB::Object> serverObjects = server.GetObjects();
    // This pass only compares, so a class mismatch returns with the client untouched. A read
    // failure in the next pass returns after earlier objects have been updated.
    for (const ODB::Ref<ODB::Object>& serverObject : serverObjects) {
        const ODB::Object* local = Counterpart(serverObject.Get(), client);
        if (local != nullptr && local->GetClassInfo() != serverObject->GetClassInfo()) {
            return QZ::ErrorStatus(QZ::ErrorCode::BadParameter,
                                   "An object of the server and the client's object of the same id are of "
                                   "different classes; the project cannot be received.");
        }
    }

    // States of common objects, and the objects that only the server has.
    for (const ODB::Ref<ODB::Object>& serverObject : serverObjects) {
        const auto* shared = dynamic_cast<const JZ::Object*>(serverObject.Get());
        if (shared == nullptr) {
            continue;
        }
        if (auto* local = dynamic_cast<JZ::Object*>(Counterpart(shared, client))) {
            if (QZ::Failed(CopyState(*shared, *local))) {
                return QZ::ErrorStatus(QZ::ErrorCode::ReadFailed,
                                       "The state of a shared object could not be read from the server.");
            }
            // The server knows the object now; clearing the mark keeps GetClientCreatedObjects
            // from returning it and lets a later receive delete it once the server drops it.
            MarkReceived(*local);
            continue;
        }
        QZ::Owner<QZ::Object> made = shared->Clone();
        // The cast is tested before the release, so a clone of another kind is still destroyed by
        // its owner.
        auto* copy = dynamic_cast<ODB::Object*>(made.get());
        if (copy == nullptr) {
            continue;
        }
        // The reference takes over the hold.
        const ODB::Ref<ODB::Object> held = ODB::Adopt(dynamic_cast<ODB::Object*>(made.release()));
        MarkReceived(*copy);
        // The clone comes without id and links. Under the server's id, Counterpart finds it in the
        // link passes below.
        client.SetId(*copy, shared->GetId());
    }

    // Objects that the server no longer has.
    QZ::Array<ODB::Ref<ODB::Object>> gone;
    // Objects are gathered first and deleted afterwards, so nothing is removed while the client's
    // objects are being walked.
    for (const ODB::Ref<ODB::Object>& local : client.GetObjects()) {
        if (dynamic_cast<const JZ::Object*>(local.Get()) != nullptr && !server.Contains(local->GetId()) &&
            !IsClientCreated(*local)) {
            gone.push_back(local);
        }
    }
    for (const ODB::Ref<ODB::Object>& object : gone) {
        object.Delete();
    }

    // Links: those that the server lacks between common objects go, then the server's are made.
    QZ::Array<Link> cut;
    for (const ODB::Ref<ODB::Object>& local : client.GetObjects()) {
        const ODB::Object* serverLeft = Counterpart(local.Get(), server);
        if (serverLeft == nullptr) {
            continue;
        }
        for (const LinkSlot& slot : ObjectAccess::GetSlots(*local)) {
            // Each link hangs on both of its ends; following it from the left end only handles it
            // once.
            if (!slot.isLeft || !IsFollowed(*slot.association)) {
                continue;
            }
            for (const Link* link = slot.first; link != nullptr; link = link->next) {
                const ODB::Object* serverRight = Counterpart(link->right, server);
                // A right end that the server lacks keeps its link. If the client links A to B and
                // A to a new N, and the server has A and B unlinked, then A–B is cut and A–N
                // stays.
                if (serverRight != nullptr && !slot.association->AreConnected(serverLeft, serverRight)) {
                    // The link is copied because disconnecting during the walk would alter the
                    // chain that `next` follows.
                    cut.push_back(*link);
                }
            }
        }
    }
    for (const Link& link : cut) {
        link.association->DisconnectObjects(link.left, link.right);
    }
    for (const ODB::Ref<ODB::Object>& serverObject : serverObjects) {
        ODB::Object* left = Counterpart(serverObject.Get(), client);
        if (left == nullptr) {
            continue;
        }
        for (const LinkSlot& slot : ObjectAccess::GetSlots(*serverObject)) {
            if (!slot.isLeft || !IsFollowed(*slot.association)) {
                continue;
            }
            for (const Link* link = slot.first; link != nullptr; link = link->next) {
                ODB::Object* right = Counterpart(link->right, client);
                // Existing links are skipped, so links that already agree are left alone.
                // ReconnectObjects is used only when the plain connect fails.
                if (right != nullptr && !slot.association->AreConnected(left, right) &&
                    QZ::Failed(slot.association->ConnectObjects(left, right))) {
                    slot.association->ReconnectObjects(left, right);
                }
            }
        }
    }

    for (const ODB::Ref<ODB::Object>& local : client.GetObjects()) {
        auto* resolving = dynamic_cast<IResolvingObjectSet*>(local.Get());
        const ODB::Ref<ODB::Object> serverSet = Counterpart(local.Get(), server);
        // A set that only the client has gets no call, since there is no server version to compare
        // it with.
        if (resolving != nullptr && !serverSet.IsNull()) {
            resolving->ResolveConflicts(
                ODB::ConstIRef<IResolvableObjectSet>(ODB::ConstRef<ODB::Object>(serverSet)));
        }
    }
    return {};
}

}  // namespace JZ
