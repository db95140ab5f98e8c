#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "MEPMath/Spline.hpp"

namespace {

using V = Geometry::Vector3<double>;
using Points = QZ::Array<V>;

constexpr double Near = 1e-9;

void ExpectNear(const V& actual, const V& expected, double tolerance = Near) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Every result array has one entry per point; the tangents and normals form unit, perpendicular pairs.
void ExpectUnitFrames(const MEPMath::Spline& spline, const Points& path) {
    ASSERT_EQ(spline.GetTangents().size(), path.size());
    ASSERT_EQ(spline.GetNormals().size(), path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        const V& t = spline.GetTangents()[i];
        const V& n = spline.GetNormals()[i];
        EXPECT_NEAR(t.GetLength(), 1.0, Near) << "point " << i;
        EXPECT_NEAR(n.GetLength(), 1.0, Near) << "point " << i;
        EXPECT_NEAR(Geometry::Dot(t, n), 0.0, Near) << "point " << i;
    }
}

}  // namespace

TEST(SplineTest, StraightPointsGiveAStraightPathWithOneTangent) {
    const Points points{{0, 0, 0}, {1, 1, 0}, {3, 3, 0}, {4, 4, 0}};
    MEPMath::Spline spline;
    spline.UseControlPoints(&points);
    const Points& path = spline.CalculatePath(4.0);

    ASSERT_EQ(path.size(), 3u * 4u + 1u);
    EXPECT_EQ(path.front(), points.front());
    EXPECT_EQ(path.back(), points.back());
    const V along = V{1, 1, 0} / std::sqrt(2.0);
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_NEAR(path[i].x, path[i].y, Near) << "point " << i;
        EXPECT_NEAR(path[i].z, 0.0, Near) << "point " << i;
        if (i > 0) {
            EXPECT_GT(path[i].x, path[i - 1].x) << "point " << i;
        }
        ExpectNear(spline.GetTangents()[i], along);
    }
    // Equal steps of the parameter on a span between inner knots land at the quarter points.
    ExpectNear(path[6], V{2, 2, 0});
    ExpectUnitFrames(spline, path);
}

TEST(SplineTest, ThreePointsOfAQuarterCircleStayNearTheCircle) {
    const double h = std::numbers::sqrt2 / 2.0;
    const Points points{{1, 0, 0}, {h, h, 0}, {0, 1, 0}};
    struct Case {
        bool givenEnds;
        double radiusTolerance;
    };
    // Chord-length derivatives are a little shorter than a circle needs, so the path sags inward slightly;
    // free ends take their chords, which miss the circle's tangent by 22.5 degrees.
    for (const Case& c : {Case{true, 5e-3}, Case{false, 5e-2}}) {
        MEPMath::Spline spline;
        spline.UseControlPoints(&points);
        if (c.givenEnds) {
            spline.AddDirectionAndWidthVector(MEPMath::Spline::StartEnd, V{0, -1, 0}, V{});
            spline.AddDirectionAndWidthVector(MEPMath::Spline::EndEnd, V{-1, 0, 0}, V{});
        }
        const Points& path = spline.CalculatePath(16.0);
        ASSERT_EQ(path.size(), 33u);
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_NEAR(path[i].GetLength(), 1.0, c.radiusTolerance) << "point " << i;
            EXPECT_NEAR(path[i].z, 0.0, Near);
        }
        // The inner knot's tangent bisects its chords: the circle's own tangent there.
        ExpectNear(spline.GetTangents()[16], V{-h, h, 0});
        ExpectUnitFrames(spline, path);
    }
}

TEST(SplineTest, GivenEndDirectionsPointOutward) {
    const Points points{{0, 0, 0}, {2, 0, 0}};
    MEPMath::Spline spline;
    spline.UseControlPoints(&points);
    // Outward at the start is -y, so the path leaves along +y; outward at the end is +y as well.
    spline.AddDirectionAndWidthVector(MEPMath::Spline::StartEnd, V{0, -3, 0}, V{});
    spline.AddDirectionAndWidthVector(MEPMath::Spline::EndEnd, V{0, 2, 0}, V{});
    const Points& path = spline.CalculatePath(10.0);

    ExpectNear(spline.GetTangents().front(), V{0, 1, 0});
    ExpectNear(spline.GetTangents().back(), V{0, 1, 0});
    EXPECT_GT(path[1].y, 0.0);
    EXPECT_LT(path[path.size() - 2].y, 0.0);
    // An S-shaped cubic with these end derivatives is symmetric about its middle, which lies on the chord.
    ExpectNear(path[5], V{1, 0, 0});
    ExpectUnitFrames(spline, path);
}

TEST(SplineTest, NormalsMeetTheGivenEndWidthVectors) {
    const Points points{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, 2, 1}};
    struct Case {
        V startWidth;
        V endWidth;
    };
    // Width vectors need not be unit or across the tangent: the part across it counts.
    for (const Case& c :
         {Case{{0, 0, 1}, {1, 0, 0}}, Case{{0, 2, 0}, {-1, 0, 0}}, Case{{1, 0, 5}, {0, 1, 1}}}) {
        MEPMath::Spline spline;
        spline.UseControlPoints(&points);
        spline.AddDirectionAndWidthVector(MEPMath::Spline::StartEnd, V{-1, 0, 0}, c.startWidth);
        spline.AddDirectionAndWidthVector(MEPMath::Spline::EndEnd, V{0, 1, 0}, c.endWidth);
        const Points& path = spline.CalculatePath(20.0);

        const auto across = [](const V& v, const V& t) {
            return (v - Geometry::Dot(v, t) * t).GetNormalized();
        };
        ExpectNear(spline.GetNormals().front(), across(c.startWidth, V{1, 0, 0}));
        ExpectNear(spline.GetNormals().back(), across(c.endWidth, V{0, 1, 0}));
        ExpectUnitFrames(spline, path);
        // The twist is spread: no normal turns abruptly between neighbouring points.
        for (size_t i = 1; i < path.size(); ++i) {
            EXPECT_GT(Geometry::Dot(spline.GetNormals()[i], spline.GetNormals()[i - 1]), 0.9)
                << "point " << i;
        }
    }
}

TEST(SplineTest, FreeNormalsOfAPlanarCurveStayOutOfItsPlane) {
    // A rotation-minimising frame on a planar curve keeps a normal that starts across the plane.
    const Points points{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 2, 0}};
    MEPMath::Spline spline;
    spline.UseControlPoints(&points);
    spline.AddDirectionAndWidthVector(MEPMath::Spline::StartEnd, V{-1, 0, 0}, V{0, 0, 1});
    const Points& path = spline.CalculatePath(12.0);
    for (const V& normal : spline.GetNormals()) {
        ExpectNear(normal, V{0, 0, 1}, 1e-6);
    }
    ExpectUnitFrames(spline, path);
}

TEST(SplineTest, CoincidentPointsGiveFiniteValues) {
    const Points cases[] = {
        {{1, 1, 1}, {1, 1, 1}},
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}},
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}},
    };
    for (const Points& points : cases) {
        MEPMath::Spline spline;
        spline.UseControlPoints(&points);
        spline.AddDirectionAndWidthVector(MEPMath::Spline::EndEnd, V{}, V{0, 1, 0});
        const Points& path = spline.CalculatePath(5.0);
        ASSERT_EQ(path.size(), (points.size() - 1) * 5 + 1);
        EXPECT_EQ(path.front(), points.front());
        EXPECT_EQ(path.back(), points.back());
        for (size_t i = 0; i < path.size(); ++i) {
            const V values[] = {path[i], spline.GetTangents()[i], spline.GetNormals()[i]};
            for (const V& v : values) {
                EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << "point " << i;
            }
        }
        ExpectUnitFrames(spline, path);
    }
}

TEST(SplineTest, FewPointsAndOddResolutions) {
    const Points one{{3, 2, 1}};
    MEPMath::Spline single;
    single.UseControlPoints(&one);
    single.AddDirectionAndWidthVector(MEPMath::Spline::StartEnd, V{0, 0, 1}, V{});
    ASSERT_EQ(single.CalculatePath(10.0).size(), 1u);
    ExpectNear(single.GetTangents().front(), V{0, 0, -1});
    ExpectUnitFrames(single, single.CalculatePath(10.0));

    const Points none;
    MEPMath::Spline empty;
    empty.UseControlPoints(&none);
    EXPECT_TRUE(empty.CalculatePath(10.0).empty());
    EXPECT_TRUE(empty.GetNormals().empty());

    // A resolution that is not a positive number gives one step per span.
    const Points two{{0, 0, 0}, {1, 0, 0}};
    for (const double resolution : {0.0, -4.0, std::nan(""), 1.4}) {
        MEPMath::Spline spline;
        spline.UseControlPoints(&two);
        EXPECT_EQ(spline.CalculatePath(resolution), two) << resolution;
    }
}
