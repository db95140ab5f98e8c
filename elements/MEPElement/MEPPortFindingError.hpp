#pragma once

#include "Foundation/Types.hpp"

namespace MEPUtils {

/// Why a search for a free port at a coordinate found none. The numbers are shared with other modules.
enum class MEPPortFindingError : Int32 {
    AllPortsConnected = 0,  ///< Ports lie at the coordinate, but every one of them is connected.
    NoPortOfDomain = 1,     ///< Free ports lie at the coordinate, but none of the requested domain.
    NoPortAtPosition = 2,   ///< No port of the element lies at the coordinate.
};

}  // namespace MEPUtils
