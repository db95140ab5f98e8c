/*
 * Checks whether a point is accepted as lying in a selected polygon, with and without its border,
 * and that an unknown kind of test or a polygon without area accepts nothing.
 */
#include <gtest/gtest.h>

#include "ModelElements/SelType.hpp"

TEST(SelTypeTest, AcceptsThePointsOfTheSelectedArea) {
    const SelType square{{{0.0, 0.0}, {2.0, 0.0}, {2.0, 2.0}, {0.0, 2.0}}};
    // The right edge lies at x = 2. A point at 2.000001 is 0.000001 outside: accepted when the
    // border is included, refused with flags 0.
    const struct {
        const char* name;
        Geometry::Point2<double> point;
        Int32 flags;
        bool accepted;
    } cases[] = {
        {"inside", {1.0, 1.0}, SelType::BorderIncluded, true},
        {"outside", {3.0, 1.0}, SelType::BorderIncluded, false},
        {"on the border", {2.0, 1.0}, SelType::BorderIncluded, true},
        {"just off the border, within the tolerance", {2.000001, 1.0}, SelType::BorderIncluded, true},
        {"just off the border, border not included", {2.000001, 1.0}, 0, false},
    };
    for (const auto& [name, point, flags, accepted] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(square.SelCoord(point, SelType::PointInArea, flags), accepted);
    }
}

TEST(SelTypeTest, AcceptsNothingForAnotherTestOrNoArea) {
    const SelType square{{{0.0, 0.0}, {2.0, 0.0}, {2.0, 2.0}, {0.0, 2.0}}};
    // The point is well inside the square, so only the different test number can cause the
    // refusal.
    EXPECT_FALSE(square.SelCoord({1.0, 1.0}, SelType::PointInArea + 1, SelType::BorderIncluded));
    // Two points enclose no area, so even a point on the line between them is refused with the
    // border included.
    const SelType line{{{0.0, 0.0}, {2.0, 0.0}}};
    EXPECT_FALSE(line.SelCoord({1.0, 0.0}, SelType::PointInArea, SelType::BorderIncluded));
}
