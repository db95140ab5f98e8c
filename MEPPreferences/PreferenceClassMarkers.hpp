#pragma once

#include "Foundation/Property.hpp"

// The release markers that the size-table classes carry. They are the host's markers of those releases, by
// name.
namespace MEPPreferences::Markers {

inline constexpr QZ::Marker ClassSinceVQ27{"XQUtil::ClassSinceVQ27"};
inline constexpr QZ::Marker ClassSinceVQ28{"XQUtil::ClassSinceVQ28"};
inline constexpr QZ::Marker SinceVQ27{"XQUtil::SinceVQ27"};
inline constexpr QZ::Marker SinceVQ28{"XQUtil::SinceVQ28"};

}  // namespace MEPPreferences::Markers

namespace MEPPreferences::Markers {

/// The host's undo keeps no record of the association's links.
inline constexpr QZ::Marker NotUndoableAssociation{"Undo::NotUndoableAssociation"};

}  // namespace MEPPreferences::Markers
