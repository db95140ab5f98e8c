/*
 * Checks the x and y factors of the nine anchors, which run from -1 to 1 from left to right and
 * from bottom to top, and that the raw value 9 yields 0, 0 just as Center does.
 */
#include <gtest/gtest.h>

#include "ModelElements/Anchor.hpp"

TEST(AnchorTest, TheNineAnchorsLieInThreeRowsOfThree) {
    using enum XQElem::Anchor;
    struct Case {
        XQElem::Anchor anchor;
        Int32 x;
        Int32 y;
    };
    for (const auto& [anchor, x, y] :
         {Case{LeftBottom, -1, -1}, Case{CenterBottom, 0, -1}, Case{RightBottom, 1, -1},
          Case{LeftCenter, -1, 0}, Case{Center, 0, 0}, Case{RightCenter, 1, 0}, Case{LeftTop, -1, 1},
          Case{CenterTop, 0, 1}, Case{RightTop, 1, 1}, Case{static_cast<XQElem::Anchor>(9), 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(anchor));
        EXPECT_EQ(XQElem::GetAnchorFactors(anchor).x, x);
        EXPECT_EQ(XQElem::GetAnchorFactors(anchor).y, y);
    }
}
