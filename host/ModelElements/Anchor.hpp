#pragma once

#include "Foundation/Types.hpp"

namespace XQElem {

/// The point of a cross section that lies on a reference line, in three rows of three: across the width from
/// left to right, and along the height from bottom to top. Stored as a 32-bit integer.
enum class Anchor : Int32 {
    LeftBottom = 0,
    CenterBottom = 1,
    RightBottom = 2,
    LeftCenter = 3,
    Center = 4,
    RightCenter = 5,
    LeftTop = 6,
    CenterTop = 7,
    RightTop = 8,
};

/// The anchor's place across the width (-1 left, 0 centre, +1 right) and along the height (-1 bottom, 0
/// centre, +1 top): the centre of a cross section of width w and height h lies (x w/2, y h/2) from the
/// anchor. Both are 0 for a value outside the nine anchors.
struct AnchorFactors {
    Int32 x = 0;
    Int32 y = 0;
};

constexpr bool IsValidAnchor(Anchor anchor) {
    return anchor >= Anchor::LeftBottom && anchor <= Anchor::RightTop;
}

constexpr AnchorFactors GetAnchorFactors(Anchor anchor) {
    if (!IsValidAnchor(anchor)) {
        return {};
    }
    constexpr Int32 PerRow = 3;
    const auto value = static_cast<Int32>(anchor);
    return {value % PerRow - 1, value / PerRow - 1};
}

}  // namespace XQElem
