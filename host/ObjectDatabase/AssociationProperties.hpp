#pragma once

#include "Foundation/Property.hpp"
#include "Foundation/Types.hpp"

namespace ODB {

// The properties of an association. Registrations pass them as numbers, `ODB::Ownership(1)`, or by name.

/// Whether links are saved with the project.
enum class Persistency : Int32 { Transient = 0, Persistent = 1 };

/// Which side owns the other: an owned object is deleted with its owner and copied with it.
enum class Ownership : Int32 { NoOwnership = 0, LeftOwnsRight = 1, RightOwnsLeft = 2 };

/// Which side is told through ObjectDeleted when its partner is deleted. It never deletes anything.
enum class Dependency : Int32 { NoDependency = 0, LeftIsTold = 1, RightIsTold = 2 };

/// How the right objects of a one-to-many association are ordered: as connected, or by the association's
/// comparison.
enum class Ordering : Int32 { Unordered = 0, ByConnection = 1, ByComparison = 2 };

/// The least number of partners an object must have: a deletion that leaves fewer deletes the object too.
/// MinLeftMultiplicity is the least number of left objects of a right object, MinRightMultiplicity that of
/// right objects of a left object.
enum class MinLeftMultiplicity : UInt32 { None = 0, One = 1 };
enum class MinRightMultiplicity : UInt32 { None = 0, One = 1 };

// Values that other layers give the association; the database only keeps them.
enum class OwnerUserPropagation : Int32 { NoPropagation = 0 };
enum class EventSending : Int32 { NoEvents = 0 };
enum class PersistentNavigation : Int32 { NotNavigable = 0 };

/// The links are derived from others and made again when needed: copying leaves them out.
inline constexpr QZ::Marker DerivedAssociation{"ODB::DerivedAssociation"};
/// Only kept; the association is navigable from both ends all the same.
inline constexpr QZ::Marker AssociationIsNotVisibleForLeft{"ODB::AssociationIsNotVisibleForLeft"};

}  // namespace ODB
