#pragma once

#include "Foundation/Property.hpp"

namespace Undo {

/// The undo service keeps no record of the association's links: undoing a step neither makes nor breaks
/// them.
inline constexpr QZ::Marker NotUndoableAssociation{"Undo::NotUndoableAssociation"};

}  // namespace Undo
