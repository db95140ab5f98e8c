#pragma once

#include "Foundation/Types.hpp"

namespace XQElem {

/// What an adjuster of library-part parameters did with the parameters that it was given.
enum class AdjustAddParResult : Int32 {
    NotAdjusted = 0,  ///< The parameters are as they were.
    Adjusted = 1,     ///< The adjuster wrote its derived data into them.
};

}  // namespace XQElem
