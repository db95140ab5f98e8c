#pragma once

#include "Foundation/Types.hpp"

namespace XQElem {

/// How an element is drawn in the floor plan. Stored as a 32-bit integer; the numbers are shared with
/// library parts and stored files, and the gaps are kept for options that other elements use.
enum class ElemDisplayOptions : Int32 {
    Projected = 0,
    ProjectedWithOverhead = 1,
    CutOnly = 2,
    Outlines = 3,
    Symbolic = 4,
    OverheadAll = 5,
};

}  // namespace XQElem
