#pragma once

#include "Foundation/Types.hpp"

namespace MEPElem {

/// Where a run's floor-plan cut plane lies. Stored as a 32-bit integer.
enum class CutPlanePosition : Int32 {
    Story = 0,
    Element = 1,
};

}  // namespace MEPElem
