#include <cmath>

#include <gtest/gtest.h>

#include "RouteGenerator/RouteCalculation.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Host/ExpectedReports.hpp"

using namespace MEPElem::RouteGeneration;
using Testing::VectorsNear;
using XQElem::Anchor;
using Vector = Geometry::Vector3<double>;

TEST(CentreLineTest, AnchorsPlaceTheCentreLineBesideTheReferenceLine) {
    struct Case {
        Anchor anchor;
        Geometry::Vector2<double> offset;
        Vector alignment;
    };
    // A 0.4 x 0.2 section along x: the width vector is y and the height vector z.
    const Case cases[] = {
        {Anchor::Center, {0, 0}, {0, 0, 0}},           {Anchor::LeftBottom, {0, 0}, {0, -0.2, -0.1}},
        {Anchor::RightTop, {0.05, 0}, {0, 0.25, 0.1}}, {Anchor::CenterBottom, {0, 0.3}, {0, 0, 0.2}},
        {Anchor::LeftCenter, {0, 0}, {0, -0.2, 0}},    {Anchor::CenterTop, {-0.1, 0}, {0, -0.1, 0.1}},
    };
    for (const auto& [anchor, offset, alignment] : cases) {
        SCOPED_TRACE(static_cast<int>(anchor));
        EXPECT_TRUE(VectorsNear(CalculateAnchorOffsetVector(anchor, offset, {0, 1, 0}, {0, 0, 1}, 0.4, 0.2),
                                alignment));
        // The centre offsets tell where the reference line lies seen from the centre.
        EXPECT_NEAR(CalculateAnchorCenterY(anchor, offset.x, 0.4), -alignment.y, 1e-12);
        EXPECT_NEAR(CalculateAnchorCenterZ(anchor, offset.y, 0.2), -alignment.z, 1e-12);
    }
}

TEST(CentreLineTest, BendCentreFollowsTheDominantCentreLine) {
    const Vector n{0, 0, 1};
    struct Case {
        const char* name;
        Vector a1, a2, b1, b2;
        Vector centre;
    };
    const Case cases[] = {
        {"crossing in one plane", {2, 0.1, 0}, {0, 0.1, 0}, {1.9, 0, 0}, {1.9, 2, 0}, {1.9, 0.1, 0}},
        {"other line raised out of the plane",
         {2, 0.1, 0},
         {0, 0.1, 0},
         {1.9, 0, 0.05},
         {1.9, 2, 0.05},
         {1.9, 0.1, 0}},
        {"crossing behind the far end", {2, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {-1, 2, 0}, {2, 0, 0}},
        {"crossing beyond the node", {2, 0, 0}, {0, 0, 0}, {2.5, 0, 0}, {2.5, 2, 0}, {2.5, 0, 0}},
        // A crossing at the far end is on neither side, whichever way the dominant line runs.
        {"crossing at the far end", {1.2, 1.6, 0}, {0, 0, 0}, {-0.8, 0.6, 0}, {-1.6, 1.2, 0}, {1.2, 1.6, 0}},
        {"crossing at the far end, reversed",
         {-1.2, -1.6, 0},
         {0, 0, 0},
         {0.8, -0.6, 0},
         {1.6, -1.2, 0},
         {-1.2, -1.6, 0}},
    };
    for (const auto& [name, a1, a2, b1, b2, centre] : cases) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(VectorsNear(GetValidIntersectionOrDominantEndCoord(a1, a2, b1, b2, n), centre));
    }
}

TEST(CentreLineTest, BendCentreHoldsFarFromTheOrigin) {
    // The same corner, turned by 30 degrees and 100 km away: rounding must not move the bend to the node.
    const Vector origin{1e5, 1e5, 0};
    const Vector along{std::cos(0.5236), std::sin(0.5236), 0};
    const Vector across{-along.y, along.x, 0};
    const Vector crossing = origin + along * 1.5;
    const Vector centre = GetValidIntersectionOrDominantEndCoord(origin + along * 2.0, origin, crossing,
                                                                 crossing + across * 2.0, {0, 0, 1});
    EXPECT_TRUE(VectorsNear(centre, crossing, 1e-7));
}

TEST(CentreLineTest, BendCentreOfParallelLinesIsTheDominantEnd) {
    const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion, "intersection.Is<Point3D> ()");
    EXPECT_EQ(GetValidIntersectionOrDominantEndCoord({2, 0, 0}, {0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {0, 0, 1}),
              (Vector{2, 0, 0}));
}
