#pragma once

#include "Foundation/Types.hpp"

namespace XQElem {

/// How far below the cut plane an element is shown in the floor plan. Stored as a 32-bit integer.
enum class ElemViewDepthLimitations : Int32 {
    ToFloorPlanRange = 0,
    ToAbsoluteDisplayLimit = 1,
    Entire = 2,
};

}  // namespace XQElem
