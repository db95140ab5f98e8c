#pragma once

#include "Foundation/Types.hpp"

namespace MEPPreferences {

/// The cross-section shape of a shaped table; stored as a 32-bit integer.
enum class PreferenceTableShape : Int32 { Rectangular = 0, Circular = 1 };

}  // namespace MEPPreferences
