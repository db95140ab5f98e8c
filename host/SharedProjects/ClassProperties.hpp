#pragma once

#include "Foundation/ClassInfo.hpp"
#include "Foundation/Property.hpp"
#include "ObjectDatabase/Association.hpp"

// How the shared-project layer treats a class or an association. Registrations list these among their
// properties; the host keeps them, and nothing else changes with them.
namespace JZ {

/// The class's objects are shared between the server and the clients of a shared project.
inline constexpr QZ::Marker JZClass{"JZ::JZClass"};
/// The class's objects exist on a client only and are never sent to the server.
inline constexpr QZ::Marker ClientOnlyClass{"JZ::ClientOnlyClass"};
/// The class's objects may own objects that are reserved by another user.
inline constexpr QZ::Marker ViolatesOwnershipRules{"JZ::ViolatesOwnershipRules"};
/// A client may create objects of the class without reserving their owner first.
inline constexpr QZ::Marker ClientCreatableObject{"JZ::ClientCreatableObject"};

/// The permission that a user needs to change the class's objects: `JZ::ObjectPermissionProperty(1102u)`.
inline constexpr QZ::PropertyKey<UInt32> ObjectPermissionProperty{"JZ::ObjectPermissionProperty"};

/// The association's links exist on a client only.
inline constexpr QZ::Marker ClientOnlyAssociation{"JZ::ClientOnlyAssociation"};
/// Reserving the left object reserves its right objects too.
inline constexpr QZ::Marker RightLockPropagation{"JZ::RightLockPropagation"};
/// The right objects take part in the conflict resolution of the left one's object set.
inline constexpr QZ::Marker RightResolvableObjectSetPropagation{"JZ::RightResolvableObjectSetPropagation"};

}  // namespace JZ
