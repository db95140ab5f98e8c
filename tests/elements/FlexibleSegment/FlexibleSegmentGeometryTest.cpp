/*
 * Checks how the centre line of a flexible segment, be it empty, a spline or a polyline, is
 * created, sampled, moved, compared, stored and read back. Spline and Polyline build well-formed
 * values through Create, while StoredSpline and StoredLines write records by hand, which
 * ReadStored turns into values that Create would refuse. Those ill-formed values then feed the
 * tests of sampling, moving and restoring. The same records are compared with the output of Write,
 * so a change of the stored layout has to be made in both places. The tests share no changing
 * state.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "FlexibleSegment/FlexibleSegment.hpp"
#include "FlexibleSegment/FlexibleSegmentGeometry.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Support/Host/ExpectedReports.hpp"

namespace {

using MEPElem::FlexibleSegmentGeometry;
using MEPElem::FlexibleSegmentPolylineGeometry;
using MEPElem::FlexibleSegmentSplineGeometry;
using V = Geometry::Vector3<double>;
using Points = QZ::Array<V>;
using Line = FlexibleSegmentPolylineGeometry::LinePart;
using SplinePart = FlexibleSegmentPolylineGeometry::SplinePart;
using Parts = QZ::Array<FlexibleSegmentPolylineGeometry::Part>;
using Orientation = FlexibleSegmentGeometry::Orientation;

// For computed vectors such as tangents and normals. Points that are just passed through are
// compared exactly.
constexpr double Near = 1e-9;
constexpr double Resolution = 8.0;

void ExpectNear(const V& actual, const V& expected, double tolerance = Near) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

FlexibleSegmentGeometry Spline(const Points& points) {
    QZ::Optional<FlexibleSegmentSplineGeometry> spline = FlexibleSegmentSplineGeometry::Create(points);
    EXPECT_TRUE(spline.has_value());
    return spline.has_value() ? FlexibleSegmentGeometry(*spline) : FlexibleSegmentGeometry();
}

FlexibleSegmentGeometry Polyline(const Parts& parts) {
    QZ::Optional<FlexibleSegmentPolylineGeometry> polyline = FlexibleSegmentPolylineGeometry::Create(parts);
    EXPECT_TRUE(polyline.has_value());
    return polyline.has_value() ? FlexibleSegmentGeometry(*polyline) : FlexibleSegmentGeometry();
}

/// Straight along x, a bend up to y = 1 and straight along x again.
Parts LineSplineLine() {
    // Neighbouring parts repeat their joint, here (1, 0, 0) and (3, 1, 0), so the parts hold seven
    // points but five distinct places.
    return {Line({0, 0, 0}, {1, 0, 0}), SplinePart({{1, 0, 0}, {2, 0.5, 0}, {3, 1, 0}}),
            Line({3, 1, 0}, {4, 1, 0})};
}

QZ::Bytes Bytes(const QZ::OChannel& oc) {
    return {oc.GetBytes().begin(), oc.GetBytes().end()};
}

// Hand-written records, to show the stored layout and to store what Create refuses.

void WritePoints(QZ::OChannel& oc, const Points& points, UInt32 count) {
    const QZ::OutputFrame frame(oc, &QZ::ArrayPrivate::classInfo);
    // The count is written as given and not taken from the points, so a record can claim more
    // points than follow.
    oc.Write(count);
    for (const V& point : points) {
        QZ::WriteAll(oc, point.x, point.y, point.z);
    }
}

/// A geometry record holding a spline record with `count` as the stored point count.
QZ::Bytes StoredSpline(const Points& points, UInt32 count, UInt16 alternative = 0) {
    QZ::OChannel oc;
    {
        // The frames nest in the order of the stored layout. They are destroyed innermost first at
        // the closing brace, before Bytes copies the channel.
        const QZ::OutputFrame geometry(oc, &FlexibleSegmentGeometry::classInfo);
        const QZ::OutputFrame variant(oc, &QZ::VariantExtensionsPrivate::classInfo);
        // In a geometry, 0 stands for a spline and 1 for a polyline.
        oc.Write(alternative);
        const QZ::OutputFrame spline(oc, &FlexibleSegmentSplineGeometry::classInfo);
        WritePoints(oc, points, count);
    }
    return Bytes(oc);
}

/// A geometry record holding a polyline of these line parts, with `index` as each part's alternative and
/// `count` as the stored part count when given.
QZ::Bytes StoredLines(const QZ::Array<Line>& lines, UInt16 index = 1, QZ::Optional<UInt32> count = {}) {
    QZ::OChannel oc;
    {
        const QZ::OutputFrame geometry(oc, &FlexibleSegmentGeometry::classInfo);
        const QZ::OutputFrame variant(oc, &QZ::VariantExtensionsPrivate::classInfo);
        oc.Write(UInt16{1});
        const QZ::OutputFrame polyline(oc, &FlexibleSegmentPolylineGeometry::classInfo);
        const QZ::OutputFrame array(oc, &QZ::ArrayPrivate::classInfo);
        oc.Write(count.value_or(QZ::Count(lines)));
        for (const Line& line : lines) {
            // Each part has a variant frame of its own, but the six numbers of a line follow its
            // index directly, with no frame around the line. Among parts, 0 is a spline and 1 a
            // line.
            const QZ::OutputFrame part(oc, &QZ::VariantExtensionsPrivate::classInfo);
            oc.Write(index);
            QZ::WriteAll(oc, line.start.x, line.start.y, line.start.z, line.end.x, line.end.y, line.end.z);
        }
    }
    return Bytes(oc);
}

// Leaves the geometry as the read left it, also on failure, so callers can check the error code
// and what was kept.
QZ::ErrorCode ReadInto(FlexibleSegmentGeometry& geometry, const QZ::Bytes& bytes) {
    QZ::IChannel ic(bytes);
    return geometry.Read(ic);
}

/// What a record holds, taken as stored.
FlexibleSegmentGeometry ReadStored(const QZ::Bytes& bytes) {
    FlexibleSegmentGeometry geometry;
    EXPECT_EQ(ReadInto(geometry, bytes), QZ::NoError);
    return geometry;
}

TEST(FlexibleSegmentGeometryTest, SplinesNeedTwoPointsApartByTheTolerance) {
    struct Case {
        Points points;
        bool valid;
    };
    // The limit of 1e-5 itself is accepted and half of it is refused. Two equal neighbours spoil a
    // longer spline as well, but the last case may return to its first point, since those two are
    // not neighbours.
    const Case cases[] = {
        {{}, false},
        {{{0, 0, 0}}, false},
        {{{0, 0, 0}, {0.5e-5, 0, 0}}, false},
        {{{0, 0, 0}, {1e-5, 0, 0}}, true},
        {{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false},
        {{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, true},
    };
    for (const Case& c : cases) {
        const QZ::Optional<FlexibleSegmentSplineGeometry> spline =
            FlexibleSegmentSplineGeometry::Create(c.points);
        // Stops at the first wrong case, so an unexpected refusal does not lead to a read of an
        // empty optional below.
        ASSERT_EQ(spline.has_value(), c.valid) << c.points.size() << " points";
        if (c.valid) {
            EXPECT_EQ(spline->GetControlPoints(), c.points);
        }
    }
}

TEST(FlexibleSegmentGeometryTest, PolylinesAlternateAndJoinTheirPartsExactly) {
    const V end{1, 0, 0};
    // Makes a bend whose first point can be moved off the end of the line before it, while its end
    // stays at (3, 1, 0), where the line called after begins.
    const auto bendFrom = [](const V& first) { return SplinePart({first, {2, 1, 0}, {3, 1, 0}}); };
    const Line after({3, 1, 0}, {4, 1, 0});
    struct Case {
        const char* what;
        Parts parts;
        bool valid;
    };
    // The joint tolerance lies between 1e-13 and 1e-11, far tighter than the 1e-5 that a spline
    // asks between its points. Two lines are refused although they meet, because neighbouring
    // parts must differ in kind. A line may have zero length, unlike a step between spline points.
    const Case cases[] = {
        {"no part", {}, false},
        {"one line", {Line({0, 0, 0}, {1, 2, 3})}, true},
        {"a line of zero length", {Line({0, 0, 0}, {0, 0, 0})}, true},
        {"one spline", {bendFrom(end)}, true},
        {"line, spline, line", LineSplineLine(), true},
        {"joined 1e-13 apart", {Line({0, 0, 0}, end), bendFrom({1 + 1e-13, 0, 0}), after}, true},
        {"joined 1e-11 apart", {Line({0, 0, 0}, end), bendFrom({1 + 1e-11, 0, 0}), after}, false},
        {"spline end apart from the next line",
         {Line({0, 0, 0}, end), bendFrom(end), Line({3, 1.1, 0}, {4, 1, 0})},
         false},
        {"two lines", {Line({0, 0, 0}, end), Line(end, {2, 0, 0})}, false},
        {"two splines", {bendFrom(end), SplinePart({{3, 1, 0}, {4, 1, 0}})}, false},
        {"spline part of one point", {Line({0, 0, 0}, end), SplinePart({end})}, false},
    };
    for (const Case& c : cases) {
        const QZ::Optional<FlexibleSegmentPolylineGeometry> polyline =
            FlexibleSegmentPolylineGeometry::Create(c.parts);
        ASSERT_EQ(polyline.has_value(), c.valid) << c.what;
        if (c.valid) {
            // The parts are kept as given: in the case joined 1e-13 apart the small gap is still
            // there and is not closed.
            EXPECT_EQ(polyline->GetPolyline(), c.parts) << c.what;
        }
    }
}

TEST(FlexibleSegmentGeometryTest, LinePartsPointOutwardAtBothEnds) {
    // The line runs by (0, 3, 4), which has length 5, so its unit direction is (0, 0.6, 0.8). At
    // the start, outward means against the run, hence the minus signs.
    const Line line({1, 1, 1}, {1, 4, 5});
    ExpectNear(line.GetDirectionVectorAtStart(), {0, -0.6, -0.8});
    ExpectNear(line.GetDirectionVectorAtEnd(), {0, 0.6, 0.8});

    // A line without length has no direction to take, so both ends fall back on the x axis. The
    // start is not negated here.
    const Line point({2, 2, 2}, {2, 2, 2});
    EXPECT_EQ(point.GetDirectionVectorAtStart(), (V{1, 0, 0}));
    EXPECT_EQ(point.GetDirectionVectorAtEnd(), (V{1, 0, 0}));
}

TEST(FlexibleSegmentGeometryTest, EndsOfEachKind) {
    const FlexibleSegmentGeometry spline = Spline({{1, 2, 3}, {4, 5, 6}, {7, 8, 8}});
    EXPECT_FALSE(spline.IsEmpty());
    EXPECT_EQ(spline.GetFirstPointPosition(), (V{1, 2, 3}));
    EXPECT_EQ(spline.GetLastPointPosition(), (V{7, 8, 8}));

    const FlexibleSegmentGeometry polyline = Polyline(LineSplineLine());
    EXPECT_EQ(polyline.GetFirstPointPosition(), (V{0, 0, 0}));
    EXPECT_EQ(polyline.GetLastPointPosition(), (V{4, 1, 0}));

    // Goes through Create directly because the fixed-direction queries below are asked of the
    // polyline type and not of the geometry around it.
    const auto splineFirst = FlexibleSegmentPolylineGeometry::Create(
        {SplinePart({{0, 0, 0}, {1, 1, 0}, {2, 1, 0}}), Line({2, 1, 0}, {3, 1, 0})});
    ASSERT_TRUE(splineFirst.has_value());
    EXPECT_EQ(splineFirst->GetFirstPointPosition(), (V{0, 0, 0}));
    EXPECT_EQ(splineFirst->GetLastPointPosition(), (V{3, 1, 0}));
    // This polyline begins with a spline part, which leaves its direction open, and ends with a
    // line, which settles it.
    EXPECT_FALSE(splineFirst->HasFixedDirectionVectorAtStart());
    EXPECT_TRUE(splineFirst->HasFixedDirectionVectorAtEnd());
}

TEST(FlexibleSegmentGeometryTest, EmptyAndIllFormedGeometriesHaveNoSegmentationAndEndAtTheOrigin) {
    // The lone point lies away from the origin, so the ends expected below cannot come from it by
    // chance.
    const FlexibleSegmentGeometry onePoint = ReadStored(StoredSpline({{5, 5, 5}}, 1));
    const FlexibleSegmentGeometry twoLines =
        ReadStored(StoredLines({Line({1, 0, 0}, {2, 0, 0}), Line({2, 0, 0}, {3, 0, 0})}));
    // Proves that both lines were read. Otherwise the empty results below could come from a record
    // that gave nothing.
    ASSERT_EQ(std::get<FlexibleSegmentPolylineGeometry>(twoLines.geometry).GetPolyline().size(), 2u);

    const FlexibleSegmentGeometry empty;
    EXPECT_TRUE(empty.IsEmpty());
    for (const FlexibleSegmentGeometry* geometry : {&empty, &onePoint, &twoLines}) {
        EXPECT_EQ(geometry->GetFirstPointPosition(), V{});
        EXPECT_EQ(geometry->GetLastPointPosition(), V{});
        // No points also means no tangents, so code that takes the front or back of a segmentation
        // has to check for an empty one first.
        const auto segmentation = geometry->GetSegmentation({}, {}, Resolution);
        EXPECT_TRUE(segmentation.interpolatedPoints.empty());
        EXPECT_TRUE(segmentation.tangents.empty());
        const auto ends = geometry->GetStartEndOrientation({}, {}, Resolution);
        EXPECT_EQ(ends.start, Orientation{});
        EXPECT_EQ(ends.end, Orientation{});
    }
}

TEST(FlexibleSegmentGeometryTest, ALineAloneRunsFromStartToEndWithAHorizontalNormal) {
    // The start orientation passed in disagrees with the line on purpose. The results below follow
    // the line and not this orientation.
    const auto segmentation = Polyline({Line({1, 1, 0}, {4, 5, 0})})
                                  .GetSegmentation(Orientation{{0, 0, 1}, {1, 0, 0}}, {}, Resolution);
    EXPECT_EQ(segmentation.controlPoints, (Points{{1, 1, 0}, {4, 5, 0}}));
    // A line adds no points between its ends, whatever the resolution.
    EXPECT_EQ(segmentation.interpolatedPoints, (Points{{1, 1, 0}, {4, 5, 0}}));
    ASSERT_EQ(segmentation.tangents.size(), 2u);
    ASSERT_EQ(segmentation.normals.size(), 2u);
    // The line runs by (3, 4, 0), length 5. Tangents follow the travel at both ends, unlike the
    // outward end directions of a line part, which differ in sign at the start.
    const V travel{0.6, 0.8, 0};
    for (int i = 0; i < 2; ++i) {
        ExpectNear(segmentation.tangents[i], travel);
        ExpectNear(segmentation.normals[i], {0.8, -0.6, 0});  // (t.y, -t.x, 0)
    }
}

TEST(FlexibleSegmentGeometryTest, FirstNormalOfAVerticalLineCrossesTheXAxis) {
    // Travel is (0, 0, 1), for which the horizontal rule (t.y, -t.x, 0) would give a zero vector.
    // The cross product of travel and the x axis gives (0, 1, 0) instead.
    const auto segmentation = Polyline({Line({0, 0, 0}, {0, 0, 2})}).GetSegmentation({}, {}, Resolution);
    ASSERT_EQ(segmentation.normals.size(), 2u);
    ExpectNear(segmentation.normals[0], {0, 1, 0});
    ExpectNear(segmentation.normals[1], {0, 1, 0});
}

TEST(FlexibleSegmentGeometryTest, AZeroLengthLineGivesFiniteNormals) {
    const auto segmentation = Polyline({Line({2, 2, 2}, {2, 2, 2})}).GetSegmentation({}, {}, Resolution);
    ASSERT_EQ(segmentation.normals.size(), 2u);
    // Both of its direction vectors are the x axis, so the travel directions at its ends are opposite.
    EXPECT_EQ(segmentation.tangents, (Points{{-1, 0, 0}, {1, 0, 0}}));
    // The first normal follows from the tangent (-1, 0, 0) as (t.y, -t.x, 0) = (0, 1, 0). The same
    // rule at the other end would give (0, -1, 0), so the second normal is carried over from the
    // first and not worked out anew.
    EXPECT_EQ(segmentation.normals, (Points{{0, 1, 0}, {0, 1, 0}}));
}

TEST(FlexibleSegmentGeometryTest, PolylineSegmentationJoinsItsPartsWithAContinuousFrame) {
    const FlexibleSegmentGeometry geometry = Polyline(LineSplineLine());
    // The lines fix both ends: the caller's orientations change nothing.
    const auto free = geometry.GetSegmentation({}, {}, Resolution);
    const auto given =
        geometry.GetSegmentation(Orientation{{0, 1, 0}, {0, 0, 1}}, Orientation{{0, -1, 0}, {}}, Resolution);
    EXPECT_EQ(free.interpolatedPoints, given.interpolatedPoints);
    EXPECT_EQ(free.normals, given.normals);

    // Each joint appears once here, though two parts hold it.
    EXPECT_EQ(free.controlPoints, (Points{{0, 0, 0}, {1, 0, 0}, {2, 0.5, 0}, {3, 1, 0}, {4, 1, 0}}));
    const Points& points = free.interpolatedPoints;
    // With five or more points, the indices 0, 1, size - 2 and size - 1 used below are all
    // different. The outer lines add no inner points, so the second point from either end is a
    // joint.
    ASSERT_GE(points.size(), 5u);
    ASSERT_EQ(free.tangents.size(), points.size());
    ASSERT_EQ(free.normals.size(), points.size());
    EXPECT_EQ(points.front(), (V{0, 0, 0}));
    EXPECT_EQ(points[1], (V{1, 0, 0}));
    EXPECT_EQ(points[points.size() - 2], (V{3, 1, 0}));
    EXPECT_EQ(points.back(), (V{4, 1, 0}));
    // The spline part leaves and meets the lines along them.
    ExpectNear(free.tangents[1], {1, 0, 0});
    ExpectNear(free.tangents[points.size() - 2], {1, 0, 0});
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Normals must be unit vectors at right angles to the tangent at every sample, also across
        // the joints, where one part hands its frame to the next.
        EXPECT_NEAR(free.normals[i].GetLength(), 1.0, Near) << i;
        EXPECT_NEAR(Geometry::Dot(free.normals[i], free.tangents[i]), 0.0, Near) << i;
        // A bend in the plane keeps the normal in the plane.
        EXPECT_NEAR(free.normals[i].z, 0.0, Near) << i;
    }

    // End directions point out of the segment: at the start that is -x although travel is +x. The
    // width vector there is (t.y, -t.x, 0) = (0, -1, 0) for t = (1, 0, 0), and the flat bend
    // brings it to the other end unchanged.
    const auto ends = geometry.GetStartEndOrientation({}, {}, Resolution);
    ExpectNear(ends.start.direction, {-1, 0, 0});
    ExpectNear(ends.end.direction, {1, 0, 0});
    ExpectNear(ends.start.widthVector, {0, -1, 0});
    ExpectNear(ends.end.widthVector, {0, -1, 0});
}

TEST(FlexibleSegmentGeometryTest, ASplineTakesTheGivenEndsAndReportsThemBack) {
    const FlexibleSegmentGeometry geometry = Spline({{0, 0, 0}, {1, 1, 0}, {2, 1, 1}, {3, 0, 1}});
    // Both orientations point outward and have a width vector at right angles to the direction, so
    // they can be met exactly and come back unaltered.
    const Orientation start{{0, -1, 0}, {0, 0, 1}};
    const Orientation end{{1, 0, 0}, {0, 1, 0}};
    const auto segmentation = geometry.GetSegmentation(start, end, Resolution);
    ASSERT_EQ(segmentation.controlPoints.size(), 4u);
    EXPECT_EQ(segmentation.interpolatedPoints.front(), (V{0, 0, 0}));
    EXPECT_EQ(segmentation.interpolatedPoints.back(), (V{3, 0, 1}));
    // More points than control points shows that the curve was sampled between them.
    EXPECT_GT(segmentation.interpolatedPoints.size(), 4u);

    const auto ends = geometry.GetStartEndOrientation(start, end, Resolution);
    ExpectNear(ends.start.direction, start.direction);
    ExpectNear(ends.start.widthVector, start.widthVector);
    ExpectNear(ends.end.direction, end.direction);
    ExpectNear(ends.end.widthVector, end.widthVector);
}

TEST(FlexibleSegmentGeometryTest, TransformMovesEveryPoint) {
    const auto shift = [](V& point) { point += V{10, 0, -1}; };
    FlexibleSegmentGeometry spline = Spline({{0, 0, 0}, {1, 1, 0}});
    spline.Transform(shift);
    EXPECT_EQ(spline, Spline({{10, 0, -1}, {11, 1, -1}}));

    // Parts in order; a line part's start before its end.
    FlexibleSegmentGeometry polyline = Polyline(LineSplineLine());
    Points visited;
    // The point is recorded before it is shifted, so visited holds the old positions. Joints are
    // visited twice, once for each part, so a transform has to give the same result for the same
    // point or the parts come apart.
    polyline.Transform([&](V& point) {
        visited.push_back(point);
        shift(point);
    });
    EXPECT_EQ(visited,
              (Points{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0.5, 0}, {3, 1, 0}, {3, 1, 0}, {4, 1, 0}}));
    EXPECT_EQ(polyline,
              Polyline({Line({10, 0, -1}, {11, 0, -1}), SplinePart({{11, 0, -1}, {12, 0.5, -1}, {13, 1, -1}}),
                        Line({13, 1, -1}, {14, 1, -1})}));

    int calls = 0;
    FlexibleSegmentGeometry empty;
    // An empty geometry has no points, so the function is not called.
    empty.Transform([&](V&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(FlexibleSegmentGeometryTest, TransformIntoInvalidPointsReportsAndKeepsThem) {
    // Brings spline points that were 1 apart to 1e-6, below the 1e-5 that Create asks for. In the
    // polyline, the spline part is what breaks: its first step shrinks to about 1.1e-6.
    const auto shrink = [](V& point) { point *= 1e-6; };
    FlexibleSegmentGeometry spline = Spline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    FlexibleSegmentGeometry polyline = Polyline(LineSplineLine());
    {
        // One report is expected from each of the two geometries, and the block keeps the
        // expectation to these two calls.
        const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion,
                                                "transformedGeometry.HasValue ()", 2);
        spline.Transform(shrink);
        polyline.Transform(shrink);
    }
    // The moved points are kept even though Create would refuse them; the geometry is neither
    // emptied nor put back.
    EXPECT_EQ(std::get<FlexibleSegmentSplineGeometry>(spline.geometry).GetControlPoints(),
              (Points{{0, 0, 0}, {1e-6, 0, 0}, {2e-6, 0, 0}}));
    EXPECT_EQ(polyline.GetLastPointPosition(), (V{4e-6, 1e-6, 0}));
    EXPECT_EQ(std::get<FlexibleSegmentPolylineGeometry>(polyline.geometry).GetPolyline().size(), 3u);
}

TEST(FlexibleSegmentGeometryTest, AnIllFormedStoredLineMovesWithoutAReport) {
    // Only a move that breaks a well-formed line is reported; a damaged file's line is moved quietly.
    const auto shift = [](V& point) { point += V{1, 0, 0}; };
    // Both values are ill-formed before the move: a spline of one point and two lines in a row.
    FlexibleSegmentGeometry onePoint = ReadStored(StoredSpline({{5, 5, 5}}, 1));
    FlexibleSegmentGeometry twoLines =
        ReadStored(StoredLines({Line({1, 0, 0}, {2, 0, 0}), Line({2, 0, 0}, {3, 0, 0})}));
    onePoint.Transform(shift);
    twoLines.Transform(shift);
    EXPECT_EQ(std::get<FlexibleSegmentSplineGeometry>(onePoint.geometry).GetControlPoints(),
              (Points{{6, 5, 5}}));
    const auto& parts = std::get<FlexibleSegmentPolylineGeometry>(twoLines.geometry).GetPolyline();
    ASSERT_EQ(parts.size(), 2u);
    // The second line ended at (3, 0, 0), so its end after the shift shows that later parts move
    // too.
    EXPECT_EQ(std::get<FlexibleSegmentPolylineGeometry::LinePart>(parts[1]).end, (V{4, 0, 0}));
}

TEST(FlexibleSegmentGeometryTest, EqualityIsExact) {
    const FlexibleSegmentGeometry spline = Spline({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(spline, Spline({{0, 0, 0}, {1, 0, 0}}));
    // Doubles near 1 lie about 2.2e-16 apart, so 1 + 1e-15 is a different number. Equality allows
    // no tolerance, although Create does for joints.
    EXPECT_NE(spline, Spline({{0, 0, 0}, {1 + 1e-15, 0, 0}}));
    EXPECT_NE(spline, Spline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    // The ends are the same but the kinds differ, and that is enough to be unequal.
    EXPECT_NE(spline, Polyline({Line({0, 0, 0}, {1, 0, 0})}));
    EXPECT_NE(Polyline(LineSplineLine()), Polyline({Line({0, 0, 0}, {1, 0, 0})}));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN is not equal to itself, so neither is a geometry that holds one. Code that looks for
    // changes by comparing would see such a geometry as changed each time.
    const FlexibleSegmentGeometry withNaN = Polyline({Line({0, 0, 0}, {nan, 0, 0})});
    EXPECT_NE(withNaN, withNaN);
}

TEST(FlexibleSegmentGeometryTest, BothKindsSurviveStoring) {
    // Values such as 0.1 and 3e-7 have no exact binary form, so they would show up any rounding on
    // the way through the channel.
    const FlexibleSegmentGeometry geometries[] = {
        FlexibleSegmentGeometry(), Spline({{0.1, -2, 3e-7}, {1, 1, 1}, {5, 0, 2}}),
        Polyline(LineSplineLine()), Polyline({SplinePart({{0, 0, 0}, {1, 1, 0}})})};
    for (const FlexibleSegmentGeometry& geometry : geometries) {
        QZ::OChannel oc;
        ASSERT_EQ(geometry.Write(oc), QZ::NoError);
        // Read over a geometry of the other kind, which must not leave anything behind.
        FlexibleSegmentGeometry read = Polyline({Line({9, 9, 9}, {8, 8, 8})});
        if (std::holds_alternative<FlexibleSegmentPolylineGeometry>(geometry.geometry)) {
            read = Spline({{9, 9, 9}, {8, 8, 8}});
        }
        const QZ::Bytes bytes = Bytes(oc);
        EXPECT_EQ(ReadInto(read, bytes), QZ::NoError);
        EXPECT_EQ(read, geometry);
    }
}

// The element's field type keeps the geometry in an object state under the field's name.
const ODB::FieldType& CentreLineField() {
    return *MEPElem::FlexibleSegment::mLocalGeometry.GetType();
}

QZ::ObjectState PointState(double x, double y, double z) {
    QZ::ObjectState point;
    point.Add("x", x);
    point.Add("y", y);
    point.Add("z", z);
    return point;
}

TEST(FlexibleSegmentGeometryTest, BothKindsSurviveAnObjectState) {
    const FlexibleSegmentGeometry geometries[] = {
        FlexibleSegmentGeometry(),
        Spline({{0.1, -2, 3e-7}, {1, 1, 1}, {5, 0, 2}}),
        Polyline(LineSplineLine()),
        FlexibleSegmentGeometry(FlexibleSegmentPolylineGeometry()),
        // Ill-formed values that a record may hold come back as they were.
        ReadStored(StoredSpline({{1, 2, 3}}, 1)),
        ReadStored(StoredLines({Line({1, 2, 3}, {4, 5, 6}), Line({4, 5, 6}, {4, 5, 6})})),
    };
    for (const FlexibleSegmentGeometry& geometry : geometries) {
        QZ::ObjectState os;
        ASSERT_EQ(CentreLineField().Store(os, "mLocalGeometry", &geometry), QZ::NoError);
        ASSERT_NE(os.FindState("mLocalGeometry"), nullptr);
        // Starts from other contents, and below from the other kind where needed, so a restore
        // that changes nothing cannot pass.
        FlexibleSegmentGeometry restored = Polyline({Line({9, 9, 9}, {8, 8, 8})});
        if (std::holds_alternative<FlexibleSegmentPolylineGeometry>(geometry.geometry)) {
            restored = Spline({{9, 9, 9}, {8, 8, 8}});
        }
        EXPECT_EQ(CentreLineField().Restore(os, "mLocalGeometry", &restored), QZ::NoError);
        EXPECT_EQ(restored, geometry);
    }
}

TEST(FlexibleSegmentGeometryTest, AnIllFormedObjectStateFailsAndChangesNothing) {
    // The kind numbers match the stored alternatives: at the top 0 needs control points and 1
    // needs parts, while within the parts 0 is a spline and 1 a line. That is why withKind(0) can
    // also serve as a part below.
    const auto withKind = [](Int32 kind) {
        QZ::ObjectState os;
        os.Add("kind", kind);
        return os;
    };
    const auto withParts = [&](QZ::ObjectState::List parts) {
        QZ::ObjectState os = withKind(1);
        os.Add("parts", std::move(parts));
        return os;
    };
    const auto lineWithout = [](const char* missing) {
        QZ::ObjectState line;
        line.Add("kind", 1);
        for (const char* key : {"start", "end"}) {
            // Compares the text. Comparing the two char pointers would test addresses, which need
            // not be equal for equal literals.
            if (std::string_view(key) != missing) {
                line.Add(key, PointState(1, 2, 3));
            }
        }
        return line;
    };
    QZ::ObjectState noKind;
    // The list of control points is there, so the missing kind is what is tested; the same holds
    // for the unknown kind below.
    noKind.Add("controlPoints", QZ::ObjectState::List{});
    QZ::ObjectState unknownKind = withKind(2);
    unknownKind.Add("controlPoints", QZ::ObjectState::List{});
    QZ::ObjectState pointWithoutZ = withKind(0);
    QZ::ObjectState flat;
    flat.Add("x", 1.0);
    flat.Add("y", 2.0);
    pointWithoutZ.Add("controlPoints", QZ::ObjectState::List{PointState(0, 0, 0), flat});
    QZ::ObjectState unknownPart;
    unknownPart.Add("kind", 7);

    // Two cases put a line part before the bad one, so the failure comes after a part has already
    // been gone through. The geometry must still be unchanged.
    const std::pair<const char*, QZ::ObjectState> cases[] = {
        {"no kind", noKind},
        {"an unknown kind", unknownKind},
        {"a spline without control points", withKind(0)},
        {"a control point without z", pointWithoutZ},
        {"a polyline without parts", withKind(1)},
        {"a part that is no state", withParts({QZ::ObjectState::Value(1.0)})},
        {"a part of an unknown kind", withParts({lineWithout(""), unknownPart})},
        {"a line without its end", withParts({lineWithout("end")})},
        {"a spline part without points", withParts({lineWithout(""), withKind(0)})},
    };
    for (const auto& [name, state] : cases) {
        SCOPED_TRACE(name);
        QZ::ObjectState os;
        os.Add("mLocalGeometry", state);
        // A polyline of three parts, so that a reset to empty or a half-finished restore would
        // show up in the comparison.
        const FlexibleSegmentGeometry before = Polyline(LineSplineLine());
        FlexibleSegmentGeometry geometry = before;
        EXPECT_EQ(CentreLineField().Restore(os, "mLocalGeometry", &geometry), QZ::ErrorCode::BadParameter);
        EXPECT_EQ(geometry, before);
        // The same state is tried again on the geometry itself, without the field around it.
        // Unlike a failed read from a channel, which keeps what it got, a failed restore leaves
        // the old value whole.
        EXPECT_FALSE(geometry.Restore(state).IsOk());
        EXPECT_EQ(geometry, before);
    }
}

TEST(FlexibleSegmentGeometryTest, StoredLayoutOfASpline) {
    QZ::OChannel oc;
    ASSERT_EQ(Spline({{1, 2, 3}, {4, 5, 6}}).Write(oc), QZ::NoError);
    // Compares whole records byte for byte, so a change in frame order, count or number width
    // fails here.
    EXPECT_EQ(Bytes(oc), StoredSpline({{1, 2, 3}, {4, 5, 6}}, 2));
}

TEST(FlexibleSegmentGeometryTest, StoredLayoutOfAPolyline) {
    QZ::OChannel oc;
    ASSERT_EQ(Polyline({Line({1, 2, 3}, {4, 5, 6})}).Write(oc), QZ::NoError);
    EXPECT_EQ(Bytes(oc), StoredLines({Line({1, 2, 3}, {4, 5, 6})}));
}

TEST(FlexibleSegmentGeometryTest, UnknownFormsAreRefused) {
    FlexibleSegmentGeometry geometry;
    // The geometry knows alternatives 0 and 1, so 2 is refused. The next check does the same for
    // the index of a part inside a polyline.
    EXPECT_EQ(ReadInto(geometry, StoredSpline({{1, 2, 3}, {4, 5, 6}}, 2, 2)), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(ReadInto(geometry, StoredLines({Line({1, 2, 3}, {4, 5, 6})}, 2)), QZ::ErrorCode::BadParameter);

    QZ::OChannel newer;
    // Writing is refused as well: a version that the class does not know gives an error and not a
    // record in the present layout.
    newer.RequestVersion(&FlexibleSegmentGeometry::classInfo, QZ::ClassVersion{2, 0});
    EXPECT_EQ(Spline({{1, 2, 3}, {4, 5, 6}}).Write(newer), QZ::ErrorCode::BadParameter);
    {
        // Writes a lone spline frame by hand, because Write itself refuses such a version. The
        // version is requested before the frame is opened.
        QZ::OChannel oc;
        oc.RequestVersion(&FlexibleSegmentSplineGeometry::classInfo, QZ::ClassVersion{2, 0});
        const QZ::OutputFrame frame(oc, &FlexibleSegmentSplineGeometry::classInfo);
        WritePoints(oc, {{1, 2, 3}}, 1);
        FlexibleSegmentSplineGeometry spline;
        const QZ::Bytes bytes = Bytes(oc);
        QZ::IChannel ic(bytes);
        EXPECT_EQ(spline.Read(ic), QZ::ErrorCode::BadParameter);
    }
}

TEST(FlexibleSegmentGeometryTest, AStoredCountBeyondTheDataFailsAndKeepsWhatWasRead) {
    FlexibleSegmentGeometry geometry;
    // The record claims 4294967295 points and holds two. Room for that many, at three doubles
    // each, would take about 103 GB, so the count cannot be taken at its word. Reading ends where
    // the data does, and the two points stay.
    EXPECT_EQ(ReadInto(geometry, StoredSpline({{1, 2, 3}, {4, 5, 6}}, std::numeric_limits<UInt32>::max())),
              QZ::ErrorCode::ReadFailed);
    EXPECT_EQ(std::get<FlexibleSegmentSplineGeometry>(geometry.geometry).GetControlPoints(),
              (Points{{1, 2, 3}, {4, 5, 6}}));

    FlexibleSegmentGeometry polyline;
    // The same with the part count: one line is there and is kept, and the error still reaches the
    // caller.
    const QZ::Bytes lines = StoredLines({Line({1, 2, 3}, {4, 5, 6})}, 1, std::numeric_limits<UInt32>::max());
    EXPECT_EQ(ReadInto(polyline, lines), QZ::ErrorCode::ReadFailed);
    EXPECT_EQ(std::get<FlexibleSegmentPolylineGeometry>(polyline.geometry).GetPolyline(),
              (Parts{Line({1, 2, 3}, {4, 5, 6})}));

    // A spline part whose points run out stays in the polyline with the points that were there.
    QZ::OChannel oc;
    {
        // Written out by hand since StoredLines makes line parts and this record needs a spline
        // part, alternative 0, inside the polyline.
        const QZ::OutputFrame outer(oc, &FlexibleSegmentGeometry::classInfo);
        const QZ::OutputFrame variant(oc, &QZ::VariantExtensionsPrivate::classInfo);
        oc.Write(UInt16{1});
        const QZ::OutputFrame polylineFrame(oc, &FlexibleSegmentPolylineGeometry::classInfo);
        const QZ::OutputFrame array(oc, &QZ::ArrayPrivate::classInfo);
        oc.Write(UInt32{1});
        const QZ::OutputFrame part(oc, &QZ::VariantExtensionsPrivate::classInfo);
        oc.Write(UInt16{0});
        // Five points are claimed and two follow, so the data ends inside the part and not between
        // parts.
        WritePoints(oc, {{1, 0, 0}, {2, 1, 0}}, 5);
    }
    FlexibleSegmentGeometry truncated;
    EXPECT_EQ(ReadInto(truncated, Bytes(oc)), QZ::ErrorCode::ReadFailed);
    EXPECT_EQ(std::get<FlexibleSegmentPolylineGeometry>(truncated.geometry).GetPolyline(),
              (Parts{SplinePart({{1, 0, 0}, {2, 1, 0}})}));
}

}  // namespace
