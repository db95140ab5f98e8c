/*
 * Checks how lines and planes are built from points and what they answer about projection,
 * distance, containment and colinearity. The factories return an empty result when the points are
 * too close or too nearly in line, so the tests either check for emptiness or dereference the
 * result at once. Tolerances appear as pairs of inputs just inside and just outside the limit.
 * Both helpers serve the tests below and hold no state, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "Geometry/Line3D.hpp"
#include "Geometry/Plane3D.hpp"
#include "Support/Host/ExpectedReports.hpp"

namespace {

using Geometry::DistanceTolerance;
using Geometry::Line3D;
using Geometry::Plane3D;
using Geometry::UnitVector3D;
using V = Geometry::Vector3<double>;

void ExpectNear(const V& actual, const V& expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The result is dereferenced unchecked, so callers must pass points more than 1e-12 apart. The
// tight tolerance also lets a test use points that the default one would refuse.
Line3D LineThrough(const V& from, const V& to) {
    return *Line3D::CreateFromPoints(from, to, DistanceTolerance(1e-12));
}

}  // namespace

TEST(LinePlaneTest, ALineNeedsTwoPointsApart) {
    EXPECT_FALSE(Line3D::CreateFromPoints({1, 2, 3}, {1, 2, 3}));
    // A gap of 1e-5 is too short for the default tolerance, while the same two points make a line
    // once the caller asks for 1e-12.
    EXPECT_FALSE(Line3D::CreateFromPoints({0, 0, 0}, {0, 0, 1e-5}));
    EXPECT_TRUE(Line3D::CreateFromPoints({0, 0, 0}, {0, 0, 1e-5}, DistanceTolerance(1e-12)));

    const Line3D line = *Line3D::CreateFromPoints({1, 1, 0}, {1, 5, 0});
    EXPECT_EQ(line.GetPoint(), (V{1, 1, 0}));
    EXPECT_EQ(line.GetDirection(), (V{0, 1, 0}));
}

TEST(LinePlaneTest, PointsProjectSquareOntoALine) {
    const Line3D line = LineThrough({1, 0, 0}, {3, 2, 0});  // along (1, 1, 0)
    // From (1, 0, 0) the offset is (0, 2, 5); its part along (1, 1, 0)/√2 is √2, which is a step
    // of (1, 1, 0) and lands on (2, 1, 0).
    ExpectNear(line.ProjectPoint({1, 2, 5}), {2, 1, 0});
    ExpectNear(line.ProjectPoint({-4, -5, 0}), {-4, -5, 0});
    EXPECT_NEAR(line.GetDistance({1, 2, 0}), std::sqrt(2.0), 1e-12);

    // (101, 100, 0) lies on the line, so z alone is the distance: 9e-6 is within the default
    // tolerance, 2e-5 is not.
    EXPECT_TRUE(line.ContainsPoint({101, 100, 9e-6}));  // beyond both given points too
    EXPECT_FALSE(line.ContainsPoint({101, 100, 2e-5}));
    EXPECT_TRUE(line.ContainsPoint({101, 100, 2e-5}, DistanceTolerance(1e-4)));
}

TEST(LinePlaneTest, ColinearLinesAreOneLineInEitherSense) {
    const Line3D base = LineThrough({0, 0, 0}, {1, 0, 0});
    const struct {
        const char* name;
        Line3D other;
        bool colinear;
    } cases[] = {
        {"same line, other points", LineThrough({5, 0, 0}, {7, 0, 0}), true},
        {"opposite sense", LineThrough({7, 0, 0}, {5, 0, 0}), true},
        {"within the distance tolerance", LineThrough({5, 5e-6, 0}, {7, 5e-6, 0}), true},
        {"parallel 1 mm apart", LineThrough({5, 0, 1e-3}, {7, 0, 1e-3}), false},
        {"through a common point, turned", LineThrough({0, 0, 0}, {1, 1e-3, 0}), false},
        {"turned by 5e-8 rad", LineThrough({0, 0, 0}, {1, 5e-8, 0}), true},
        {"turned by 5e-8 rad 1 km away: 5e-5 apart here", LineThrough({1000, 0, 0}, {1001, 5e-8, 0}), false},
    };
    // Each pair is asked in both orders, because the answer must be symmetric. In the last case
    // the other line's given point lies on the base line, and only the base's own point shows the
    // gap: 1000 × 5e-8 = 5e-5.
    for (const auto& [name, other, colinear] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(base.IsColinearWith(other), colinear);
        EXPECT_EQ(Line3D::AreColinear(other, base), colinear);
    }
}

TEST(LinePlaneTest, AVerticalLineRunsAlongZInEitherSense) {
    EXPECT_TRUE(Geometry::IsVerticalLine(LineThrough({1, 2, 0}, {1, 2, 3})));
    EXPECT_TRUE(Geometry::IsVerticalLine(LineThrough({1, 2, 3}, {1, 2, 0})));
    // The limit on the tilt lies between 5e-8 and 1e-6 rad.
    EXPECT_TRUE(Geometry::IsVerticalLine(LineThrough({0, 0, 0}, {5e-8, 0, 1})));
    EXPECT_FALSE(Geometry::IsVerticalLine(LineThrough({0, 0, 0}, {1e-6, 0, 1})));
    EXPECT_FALSE(Geometry::IsVerticalLine(LineThrough({0, 0, 0}, {1, 0, 0})));
}

TEST(LinePlaneTest, APlaneNeedsThreePointsOffOneLine) {
    EXPECT_FALSE(Plane3D::CreateFromPoints({0, 0, 0}, {0, 0, 0}, {0, 1, 0}));
    EXPECT_FALSE(Plane3D::CreateFromPoints({0, 0, 0}, {1, 0, 0}, {5, 0, 0}));
    // The third point is 5e-6 off the line through the first two, which still counts as on it;
    // 2e-5 off is enough for a plane.
    EXPECT_FALSE(Plane3D::CreateFromPoints({0, 0, 0}, {1, 0, 0}, {5, 5e-6, 0}));
    EXPECT_FALSE(Plane3D::CreateFromPoints({0, 0, 0}, {1, 0, 0}, {0, 0, 0}));
    EXPECT_TRUE(Plane3D::CreateFromPoints({0, 0, 0}, {1, 0, 0}, {5, 2e-5, 0}));
    // Nearly in line far from the origin (coordinates of a damaged file): the cross product is all rounding
    // and its direction is not square to the line, so there is no plane.
    EXPECT_FALSE(Plane3D::CreateFromPoints({-189168946.52222958, 138884756.9261878, 171961025.81817406},
                                           {-9207371010463.615, 9623911422177.156, -677260682635.9852},
                                           {-79303780413029.69, 82891922350157.94, -5834712414354.59}));
}

TEST(LinePlaneTest, APlaneFromPointsHasARightHandedFrame) {
    // The x axis runs from the first point to the second, (0, 2, 0) made unit. Crossing it with
    // the offset of the third point, (-1, 1, 0), gives the normal (0, 0, 1), and normal × x axis
    // gives (-1, 0, 0).
    const Plane3D plane = *Plane3D::CreateFromPoints({1, 1, 1}, {1, 3, 1}, {0, 2, 1});
    EXPECT_EQ(plane.GetOrigin(), (V{1, 1, 1}));
    ExpectNear(plane.GetXAxis(), {0, 1, 0});
    ExpectNear(plane.GetNormal(), {0, 0, 1});  // the points run counter-clockwise seen from above
    ExpectNear(plane.GetYAxis(), {-1, 0, 0});
    ExpectNear(Geometry::Cross(plane.GetXAxis(), plane.GetYAxis()), plane.GetNormal());
}

TEST(LinePlaneTest, WorldVectorsReadInThePlanesFrame) {
    // Normal D, x axis W, y axis D × W: a cross-section plane of a leg along (1, 0, 0).
    const V d{1, 0, 0};
    const V w{0, 1, 0};
    const Plane3D plane({2, 3, 4}, UnitVector3D(d), UnitVector3D(w));
    const V v{0.5, -0.2, 0.7};
    // The result holds the parts along the x axis, the y axis and the normal, in that order. Here
    // D × W is (0, 0, 1), so the world z of 0.7 becomes the plane's y.
    ExpectNear(plane.WorldToPlaneV(v), {Dot(v, w), Dot(v, Cross(d, w)), Dot(v, d)});
    ExpectNear(plane.WorldToPlaneV(v), {-0.2, 0.7, 0.5});

    ExpectNear(plane.ProjectToPlane({7, 1, 1}), {2, 1, 1});
    EXPECT_TRUE(plane.ContainsPoint({2 + 9e-6, 50, -50}));
    EXPECT_FALSE(plane.ContainsPoint({2 - 2e-5, 0, 0}));
    // The distance is negative on the side the normal points away from: the origin has x = 0 and
    // the plane x = 2.
    EXPECT_DOUBLE_EQ(plane.GetSignedDistance({0, 0, 0}), -2);
}

TEST(LinePlaneTest, AnXAxisIsMadeSquareToTheNormal) {
    // The given x axis (1, 0, 1)/√2 loses its part along the normal and is made unit again,
    // leaving (1, 0, 0).
    const Plane3D plane({0, 0, 0}, UnitVector3D(V{0, 0, 1}), UnitVector3D(V{1, 0, 1}));
    ExpectNear(plane.GetXAxis(), {1, 0, 0});
    ExpectNear(plane.GetYAxis(), {0, 1, 0});

    // An x axis opposite to the normal has nothing left once its part along the normal is removed.
    // The constructor reports the broken precondition, yet the plane must still get a unit,
    // square, right-handed frame; which x axis it picks is left open.
    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition,
                                            "xAxis is not parallel to normal");
    const Plane3D degenerate({0, 0, 0}, UnitVector3D(V{0, 0, 1}), UnitVector3D(V{0, 0, -1}));
    EXPECT_NEAR(Dot(degenerate.GetXAxis(), degenerate.GetNormal()), 0, 1e-15);
    EXPECT_NEAR(degenerate.GetXAxis().GetLength(), 1, 1e-15);
    ExpectNear(Geometry::Cross(degenerate.GetXAxis(), degenerate.GetYAxis()), {0, 0, 1});
}
