/*
 * Tests intersections between lines, planes and sectors, the latter being pieces of a line with
 * two ends. Intersect returns a variant: a point, an overlap (a line or a sector) or an empty
 * result, and the tests check which alternative is held before looking at its value. Most cases
 * sit just inside or just outside the distance or angle tolerance, where the alternative changes.
 */
#include <variant>

#include <gtest/gtest.h>

#include "Geometry/Intersection.hpp"

namespace {

using Geometry::DistanceTolerance;
using Geometry::EmptyIntersection3D;
using Geometry::Line3D;
using Geometry::Plane3D;
using Geometry::Sector3D;
using V = Geometry::Vector3<double>;

Line3D LineThrough(const V& from, const V& to) {
    // The result is dereferenced unchecked, so the two points must lie farther apart than the
    // tolerance.
    return *Line3D::CreateFromPoints(from, to, DistanceTolerance(1e-12));
}

void ExpectNear(const V& actual, const V& expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Works for any result variant that has a point alternative. When another one is held, the
// assertion ends just this helper and the calling test goes on; the printed index tells which
// alternative it was.
template <class Result>
void ExpectPoint(const Result& result, const V& expected, double tolerance = 1e-12) {
    const V* point = std::get_if<V>(&result);
    ASSERT_NE(point, nullptr) << "no single point; alternative " << result.index();
    ExpectNear(*point, expected, tolerance);
}

}  // namespace

TEST(IntersectionTest, SectorsClampToTheirEndsAndIncludeThem) {
    const Sector3D sector({0, 0, 0}, {4, 0, 0});
    ExpectNear(sector.GetNearestPointTo({1, 3, 0}), {1, 0, 0});
    EXPECT_EQ(sector.GetNearestPointTo({9, 1, 1}), (V{4, 0, 0}));
    EXPECT_EQ(sector.GetNearestPointTo({-2, 0, 0}), (V{0, 0, 0}));
    // The nearest point is the end at x = 4, which leaves offsets of 3 and 4 and so a distance of
    // 5.
    EXPECT_DOUBLE_EQ(sector.GetDistance({7, 4, 0}), 5);

    EXPECT_TRUE(sector.ContainsPoint({0, 0, 0}));
    EXPECT_TRUE(sector.ContainsPoint({4, 0, 0}));
    // The default tolerance takes in 9e-6 beyond the end but not 2e-5. It applies sideways as
    // well, as the last check shows.
    EXPECT_TRUE(sector.ContainsPoint({4 + 9e-6, 0, 0}));
    EXPECT_FALSE(sector.ContainsPoint({4 + 2e-5, 0, 0}));
    EXPECT_FALSE(sector.ContainsPoint({2, 2e-5, 0}));
}

TEST(IntersectionTest, AShortSectorIsAPoint) {
    // The ends are 1e-13 apart, less than the tolerance passed below. Such a sector has no usable
    // direction: it gives no line, and its start serves as the nearest point.
    const Sector3D sector({1, 1, 1}, {1, 1, 1 + 1e-13});
    EXPECT_TRUE(sector.IsZeroLength(DistanceTolerance(1e-12)));
    EXPECT_FALSE(sector.AsLine(DistanceTolerance(1e-12)));
    EXPECT_EQ(sector.GetNearestPointTo({5, 5, 5}, DistanceTolerance(1e-12)), (V{1, 1, 1}));

    // The square of 1e-170 would be 1e-340, below the smallest double, and becomes 0. Length and
    // projection therefore cannot rest on plain squares, or this sector would seem to have no
    // length.
    const Sector3D tiny({0, 0, 0}, {0, 0, 1e-170});  // squares of its length vanish
    EXPECT_FALSE(tiny.IsZeroLength(DistanceTolerance(0)));
    EXPECT_EQ(tiny.GetNearestPointTo({0, 0, 1}, DistanceTolerance(0)), (V{0, 0, 1e-170}));

    const Sector3D longer({0, 0, 0}, {0, 0, 2e-12});
    EXPECT_FALSE(longer.IsZeroLength(DistanceTolerance(1e-12)));
    // Even at twice the tolerance the direction comes out as an exact unit vector.
    EXPECT_EQ(longer.AsLine(DistanceTolerance(1e-12))->GetDirection(), (V{0, 0, 1}));
}

TEST(IntersectionTest, TwoLinesMeetInAPointOrNotAtAll) {
    const Line3D xAxis = LineThrough({0, 0, 0}, {1, 0, 0});
    ExpectPoint(Geometry::Intersect(xAxis, LineThrough({3, -1, 0}, {3, 1, 0})), {3, 0, 0});
    // The second line rises equally in x, y and z; going back two steps from (0, 2, 2) brings y
    // and z to 0 at x = -2.
    ExpectPoint(Geometry::Intersect(xAxis, LineThrough({0, 2, 2}, {1, 3, 3})), {-2, 0, 0});
    // Within the distance tolerance the lines meet midway between their nearest points.
    ExpectPoint(Geometry::Intersect(xAxis, LineThrough({3, -1, 8e-6}, {3, 1, 8e-6})), {3, 0, 4e-6});

    // The last line falls by 5e-8 per unit, so by plain arithmetic it would cross the x axis at x
    // = -2e7. The angle tolerance makes the pair parallel and rules out such a remote point.
    const struct {
        const char* name;
        Line3D other;
    } misses[] = {
        {"skew, 10 mm apart", LineThrough({3, -1, 0.01}, {3, 1, 0.01})},
        {"skew, 2e-5 apart", LineThrough({3, -1, 2e-5}, {3, 1, 2e-5})},
        {"parallel", LineThrough({0, 1, 0}, {1, 1, 0})},
        {"parallel within the angle tolerance", LineThrough({0, 1, 0}, {1, 1 + 5e-8, 0})},
    };
    for (const auto& [name, other] : misses) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::holds_alternative<EmptyIntersection3D>(Geometry::Intersect(xAxis, other)));
        EXPECT_TRUE(std::holds_alternative<EmptyIntersection3D>(Geometry::Intersect(other, xAxis)));
    }
}

TEST(IntersectionTest, ColinearLinesOverlap) {
    const Line3D xAxis = LineThrough({0, 0, 0}, {1, 0, 0});
    // The second line runs the opposite way and lies 3e-6 to the side, within the tolerance. The
    // overlap returned is exactly the first line.
    const auto overlap = Geometry::Intersect(xAxis, LineThrough({9, 3e-6, 0}, {5, 3e-6, 0}));
    ASSERT_TRUE(std::holds_alternative<Line3D>(overlap));
    EXPECT_EQ(std::get<Line3D>(overlap), xAxis);
}

TEST(IntersectionTest, ALineMeetsAPlaneUnlessParallelToIt) {
    // The plane z = 1.
    const Plane3D ground = *Plane3D::CreateFromPoints({0, 0, 1}, {1, 0, 1}, {0, 1, 1});
    ExpectPoint(Geometry::Intersect(ground, LineThrough({2, 3, 5}, {2, 3, 4})), {2, 3, 1});
    ExpectPoint(Geometry::Intersect(LineThrough({0, 0, 0}, {1, 1, 1}), ground), {1, 1, 1});

    EXPECT_TRUE(std::holds_alternative<EmptyIntersection3D>(
        Geometry::Intersect(ground, LineThrough({0, 0, 2}, {1, 0, 2}))));
    // Parallel within the angle tolerance, and far off: no point at a great distance.
    EXPECT_TRUE(std::holds_alternative<EmptyIntersection3D>(
        Geometry::Intersect(ground, LineThrough({0, 0, 2}, {1, 0, 2 + 5e-8}))));

    // Lies 5e-6 above the plane, which counts as lying in it. The line comes back unchanged, not
    // projected onto the plane.
    const Line3D inPlane = LineThrough({0, 0, 1 + 5e-6}, {1, 1, 1 + 5e-6});
    const auto overlap = Geometry::Intersect(ground, inPlane);
    ASSERT_TRUE(std::holds_alternative<Line3D>(overlap));
    EXPECT_EQ(std::get<Line3D>(overlap), inPlane);
}

TEST(IntersectionTest, ALineMeetsASectorOnlyWithinIt) {
    const Sector3D sector({0, 0, 0}, {4, 0, 0});
    // A line parallel to the z axis, which crosses the sector's own line at right angles when y is
    // 0.
    const auto vertical = [](double x, double y) { return LineThrough({x, y, 0}, {x, y, 1}); };

    ExpectPoint(Geometry::Intersect(sector, vertical(1, 0)), {1, 0, 0});
    ExpectPoint(Geometry::Intersect(vertical(4, 0), sector), {4, 0, 0});
    // A crossing just beyond an end is moved onto it.
    ExpectPoint(Geometry::Intersect(sector, vertical(4 + 5e-6, 0)), {4, 0, 0}, 0);
    // The first line crosses the extension of the sector, half a unit past its end; the second
    // passes 0.1 to the side of it.
    EXPECT_TRUE(std::holds_alternative<EmptyIntersection3D>(Geometry::Intersect(sector, vertical(4.5, 0))));
    EXPECT_TRUE(std::holds_alternative<EmptyIntersection3D>(Geometry::Intersect(sector, vertical(2, 0.1))));

    // The line points the other way and is defined by points outside the sector, yet the overlap
    // is the whole sector with its own ends in their own order.
    const auto along = Geometry::Intersect(sector, LineThrough({-5, 0, 0}, {-6, 0, 0}));
    ASSERT_TRUE(std::holds_alternative<Sector3D>(along));
    EXPECT_EQ(std::get<Sector3D>(along), sector);
    EXPECT_TRUE(std::holds_alternative<EmptyIntersection3D>(
        Geometry::Intersect(sector, LineThrough({0, 1, 0}, {1, 1, 0}))));

    // Both ends coincide, so there is no line to intersect with; the sector is treated as a point
    // that the other line either passes through or misses. The zero tolerance asks for that very
    // point back.
    const Sector3D point({2, 2, 2}, {2, 2, 2});
    ExpectPoint(Geometry::Intersect(point, vertical(2, 2)), {2, 2, 2}, 0);
    EXPECT_TRUE(std::holds_alternative<EmptyIntersection3D>(Geometry::Intersect(point, vertical(2, 3))));
}
