#pragma once

#include "Foundation/ErrorStatus.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "ObjectDatabase/InterfaceRef.hpp"
#include "SharedProjects/IClientCreatableObject.hpp"

namespace JZ {

/// The shared-project operations that the objects of a project call while conflicts are resolved. The server
/// is a second project whose objects carry the same ids as the client's.
struct JZOperations {
    /// The objects of the server's version that `serverObject` owns, directly or not, that may be client
    /// created; `serverObject` itself is not among them.
    static QZ::Array<ODB::ConstIRef<IClientCreatableObject>> GetObjectsInServer(
        const ODB::ConstRef<ODB::Object>& serverObject);
    /// The objects that `localObject` owns, directly or not, that this client created and the server does
    /// not have yet.
    static QZ::Array<ODB::IRef<IClientCreatableObject>> GetClientCreatedObjects(
        const ODB::Ref<ODB::Object>& localObject);
};

/// Brings the client's shared objects (`JZ::Object`) up to the server's state:
/// 1. each object that both have takes the server's isolated state and is no longer client-created;
/// 2. each object that only the server has is made on the client under its id;
/// 3. each object that only the client has is deleted, unless it is client-created;
/// 4. links between objects that both have follow the server's (links to client-created objects stay);
/// 5. each resolvable object set (IResolvingObjectSet) of the client resolves its conflicts with its server
///    version.
/// Fails, before anything changes, when an object of one id is of different classes on the two sides.
QZ::ErrorStatus Receive(const ODB::IdSpace& server, ODB::IdSpace& client);

}  // namespace JZ
