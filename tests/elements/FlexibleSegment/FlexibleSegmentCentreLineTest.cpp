/*
 * Checks that the centre line's point list follows a flexible segment's geometry in order, whether
 * that geometry is empty, a spline or a polyline of several parts. A table pairs each geometry
 * with its expected points, and one loop compares them exactly.
 */
#include <gtest/gtest.h>

#include "FlexibleSegment/FlexibleSegmentCentreLine.hpp"

namespace {

using MEPElem::FlexibleSegmentGeometry;
using Polyline = MEPElem::FlexibleSegmentPolylineGeometry;
using Points = QZ::Array<Geometry::Vector3<double>>;

// Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. Refused
// parts give an empty geometry, so the test goes on and fails again at the comparison.
FlexibleSegmentGeometry PolylineOf(QZ::Array<Polyline::Part> parts) {
    const QZ::Optional<Polyline> polyline = Polyline::Create(std::move(parts));
    EXPECT_TRUE(polyline.has_value());
    return polyline.has_value() ? FlexibleSegmentGeometry(*polyline) : FlexibleSegmentGeometry();
}

TEST(FlexibleSegmentCentreLineTest, ThePointsFollowThePartsAndTakeEachJointOnce) {
    const QZ::Optional<MEPElem::FlexibleSegmentSplineGeometry> spline =
        MEPElem::FlexibleSegmentSplineGeometry::Create({{0, 0, 0}, {1, 1, 0}, {2, 0, 3}});
    ASSERT_TRUE(spline.has_value());
    struct Case {
        const char* name;
        FlexibleSegmentGeometry geometry;
        Points points;
    };
    // The three-part case lists 2 + 3 + 2 = 7 points, but the two joints at x = 1 and x = 3 are
    // shared, so 5 remain.
    const Case cases[] = {
        {"empty", FlexibleSegmentGeometry(), {}},
        {"spline", FlexibleSegmentGeometry(*spline), {{0, 0, 0}, {1, 1, 0}, {2, 0, 3}}},
        {"line", PolylineOf({Polyline::LinePart({0, 0, 0}, {0, 0, 2})}), {{0, 0, 0}, {0, 0, 2}}},
        {"line, spline, line",
         PolylineOf({Polyline::LinePart({0, 0, 0}, {1, 0, 0}),
                     Polyline::SplinePart({{1, 0, 0}, {2, 1, 0}, {3, 0, 0}}),
                     Polyline::LinePart({3, 0, 0}, {4, 0, 0})}),
         {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {4, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MEPElem::FlexibleSegmentCentreLine::Points(c.geometry), c.points);
    }
}

}  // namespace
