/*
 * Checks the geometry that reference lines derive from their points: directions, width and height
 * vectors, bends and turning angles. Most tests give a table of polylines to CoordRefLineAdapter,
 * which knows nothing but points. ConnectedLine adds width vectors at the two ends and a viewing
 * side by overriding the queries of RefLineAdapter, so that a line can be compared with its own
 * reverse. In all of them segment i runs from node i to node i + 1, and vertical or zero-length
 * segments take what they lack from other segments, an end connection or a fixed default.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "RouteGenerator/CoordRefLineAdapter.hpp"
#include "Support/Elements/PortCheckers.hpp"

using MEPElem::RouteCalculation::CoordRefLineAdapter;
using Testing::VectorsNear;
using Vector = Geometry::Vector3<double>;
using Points = QZ::Array<Vector>;

namespace {

constexpr double Pi = std::numbers::pi;

/// A polyline with width vectors at its connected ends, whose segments may all see it from their end nodes.
class ConnectedLine final : public MEPElem::RouteCalculation::RefLineAdapter {
public:
    // Inside the parentheses of each initializer the name means the parameter, which hides the
    // field of the same name. The points come in by value and are then moved into the field.
    ConnectedLine(Points points, QZ::Optional<Vector> begin, QZ::Optional<Vector> end, bool seenFromEnd)
        : points(std::move(points)), begin(begin), end(end), seenFromEnd(seenFromEnd) {}

    /// The same line drawn from its other end: points and connections swapped, every segment seen from its
    /// end.
    ConnectedLine Reversed() const { return {{points.rbegin(), points.rend()}, end, begin, !seenFromEnd}; }

    // Three points give segments 0 and 1 and nodes 0 to 2. A line needs at least two points,
    // because the unsigned subtraction would wrap around for fewer.
    unsigned GetLastSegmentIndex() const override { return static_cast<unsigned>(points.size()) - 2U; }
    unsigned GetLastNodeIndex() const override { return static_cast<unsigned>(points.size()) - 1U; }

private:
    Vector GetCoordOfNode(unsigned node) const override { return points[node]; }
    Vector GetBeginCoordOfSegment(unsigned segment) const override { return points[segment]; }
    Vector GetEndCoordOfSegment(unsigned segment) const override { return points[segment + 1]; }
    // The flag makes no difference here: the vector given to the constructor is the answer either
    // way, and an empty optional stands for an end without a connection.
    QZ::Optional<Vector> GetWidthVectorFromEndConnection(bool /*lookThroughTees*/) const override {
        return end;
    }
    QZ::Optional<Vector> GetWidthVectorFromBeginConnection(bool /*lookThroughTees*/) const override {
        return begin;
    }
    // One flag answers for the whole line, so Reversed only has to negate it.
    bool IsSeenFromEndNode(unsigned /*segment*/) const override { return seenFromEnd; }

    Points points;
    QZ::Optional<Vector> begin;
    QZ::Optional<Vector> end;
    bool seenFromEnd;
};

}  // namespace

// A segment shorter than 1e-12 has no usable direction of its own. It takes that of the last
// segment with length before it, else of the first one after it, else (0, 1, 0).
TEST(ReferenceLineTest, ZeroLengthSegmentsBorrowADirection) {
    struct Case {
        const char* name;
        Points points;
        unsigned segment;
        Vector direction;
    };
    // In the fourth case segment 2 joins two equal points and takes (0, 0, 1) from segment 0,
    // although segment 3 along x lies nearer. In the last case the points of segment 0 are 1e-13
    // apart in z, yet the answer is the y direction of segment 1.
    const Case cases[] = {
        {"slanted", {{0, 0, 0}, {3, 4, 0}}, 0, {0.6, 0.8, 0}},
        {"first has none: the first with length", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 0, {1, 0, 0}},
        {"none has any", {{0, 0, 0}, {0, 0, 0}}, 0, {0, 1, 0}},
        {"later ones: the last with length before",
         {{0, 0, 0}, {0, 0, 2}, {0, 0, 2}, {0, 0, 2}, {5, 0, 2}},
         2,
         {0, 0, 1}},
        {"below 1e-12 apart", {{1, 1, 1}, {1, 1, 1 + 1e-13}, {1, 2, 1}}, 0, {0, 1, 0}},
    };
    for (const auto& [name, points, segment, direction] : cases) {
        SCOPED_TRACE(name);
        const CoordRefLineAdapter line(points);
        EXPECT_TRUE(VectorsNear(line.GetDirectionVector(segment), direction));
    }
}

// The expected width is the up vector crossed with the direction and scaled to length 1. For (0.6,
// 0.8, 0) that is (-0.8, 0.6, 0); for the sloping (0.6, 0, 0.8) the vertical part drops out and
// (0, 1, 0) remains. A vertical direction leaves nothing to scale, so the fixed answer (0, 1, 0)
// applies both upwards and downwards.
TEST(ReferenceLineTest, DefaultWidthVectorIsHorizontalToTheLeft) {
    const std::pair<Vector, Vector> cases[] = {
        {{1, 0, 0}, {0, 1, 0}},  {{0, 1, 0}, {-1, 0, 0}},         {{0, 0, 1}, {0, 1, 0}},
        {{0, 0, -1}, {0, 1, 0}}, {{1e-6, 0, 1}, {0, 1, 0}},       {{0.6, 0, 0.8}, {0, 1, 0}},
        {{0, -1, 0}, {1, 0, 0}}, {{0.6, 0.8, 0}, {-0.8, 0.6, 0}},
    };
    for (const auto& [direction, width] : cases) {
        EXPECT_TRUE(
            VectorsNear(MEPElem::RouteCalculation::CalculateRigidSegmentWidthVector(direction), width));
    }
}

TEST(ReferenceLineTest, RisersTakeTheWidthVectorOfTheNearestLevelSegment) {
    struct Case {
        const char* name;
        Points points;
        unsigned segment;
        Vector width;
        Vector height;
    };
    // The height vector is the direction crossed with the width vector. For a riser that follows a
    // leg along x, (0, 0, 1) x (0, 1, 0) = (-1, 0, 0). In the third case the leg after the riser
    // would give the width (-1, 0, 0), so the expected (0, 1, 0) shows that the leg before it has
    // priority.
    const Case cases[] = {
        {"level", {{0, 0, 0}, {2, 0, 0}}, 0, {0, 1, 0}, {0, 0, 1}},
        {"riser after a level segment", {{0, 0, 0}, {1, 0, 0}, {1, 0, 2}}, 1, {0, 1, 0}, {-1, 0, 0}},
        {"the one before wins", {{0, 0, 0}, {1, 0, 0}, {1, 0, 2}, {1, 5, 2}}, 1, {0, 1, 0}, {-1, 0, 0}},
        {"riser first: the one after", {{0, 0, 0}, {0, 0, 2}, {0, 3, 2}}, 0, {-1, 0, 0}, {0, -1, 0}},
        {"riser alone", {{0, 0, 0}, {0, 0, 1}}, 0, {0, 1, 0}, {-1, 0, 0}},
    };
    for (const auto& [name, points, segment, width, height] : cases) {
        SCOPED_TRACE(name);
        const CoordRefLineAdapter line(points);
        EXPECT_TRUE(VectorsNear(line.GetWidthVector(segment), width));
        EXPECT_TRUE(VectorsNear(line.GetHeightVector(segment), height));
        EXPECT_TRUE(line.IsOrthogonalWidthVector(segment, line.GetDirectionVector(segment)));
        // The width vector is not perpendicular to itself, so this is the counterpart that must
        // fail.
        EXPECT_FALSE(line.IsOrthogonalWidthVector(segment, width));
    }
}

TEST(ReferenceLineTest, LookingAlongTheRunStopsAtTheFirstLevelSegment) {
    const CoordRefLineAdapter line({{0, 0, 0}, {1, 0, 0}, {1, 0, 2}, {1, 0, 4}});
    // From segment 2 the search passes the riser 1 and stops at the level segment 0. A search that
    // starts on a level segment ends there at once, whichever way it looks.
    EXPECT_EQ(line.GetWidthVectorLookBackwards(2), (Vector{0, 1, 0}));
    EXPECT_EQ(line.GetWidthVectorLookBackwards(0), (Vector{0, 1, 0}));
    // Past the last riser there is only the end connection, and a bare list of points has none.
    EXPECT_FALSE(line.GetWidthVectorLookForwards(1).has_value());
    EXPECT_EQ(line.GetWidthVectorLookForwards(0), (Vector{0, 1, 0}));
}

TEST(ReferenceLineTest, SegmentsOfNoLengthAreNeitherLongNorVertical) {
    // The three segments are 1e-13, about 9.9e-12 and about 3 long, which puts the first below the
    // 1e-12 limit and the second just above it. The first does not count as vertical even though
    // its points differ only in z.
    const CoordRefLineAdapter line({{0, 0, 0}, {0, 0, 1e-13}, {0, 0, 1e-11}, {0, 0, 3}});
    EXPECT_TRUE(line.IsZeroLengthSegment(0));
    EXPECT_FALSE(line.IsVerticalSegment(0));
    EXPECT_FALSE(line.IsZeroLengthSegment(1));
    EXPECT_TRUE(line.IsVerticalSegment(2));
    const Geometry::Line3D segmentLine = line.GetSegmentLine(2);
    // The line starts at the segment's begin node, and its direction has length 1 rather than the
    // segment's length.
    EXPECT_EQ(segmentLine.GetPoint(), (Vector{0, 0, 1e-11}));
    EXPECT_TRUE(VectorsNear(segmentLine.GetDirection(), {0, 0, 1}));
}

TEST(ReferenceLineTest, BendsAreNeededWhereAnInnerNodeTurns) {
    struct Case {
        const char* name;
        Points points;
        unsigned node;
        bool needed;
        double angle;
    };
    // A fold back turns by Pi but gets no bend. With the repeated point, the leg arriving at node
    // 2 has no length, so the angle there is 0, although the legs with length on either side of it
    // stand at a right angle.
    const Case cases[] = {
        {"straight", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, false, 0},
        {"right angle", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 1, true, Pi / 2},
        {"riser", {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}}, 1, true, Pi / 2},
        {"forty-five degrees", {{0, 0, 0}, {3, 0, 0}, {6, -3, 0}}, 1, true, Pi / 4},
        {"fold back onto itself", {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}}, 1, false, Pi},
        {"oblique in space", {{0, 0, 0}, {1, 1, 0}, {1, 1, std::sqrt(2.0)}}, 1, true, Pi / 2},
        {"repeated point before", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 2, false, 0},
    };
    for (const auto& [name, points, node, needed, angle] : cases) {
        SCOPED_TRACE(name);
        const CoordRefLineAdapter line(points);
        EXPECT_EQ(line.IsBendNeeded(node), needed);
        // The first and last nodes have a leg on one side only, so there is no turn to bend,
        // whatever shape the line has.
        EXPECT_FALSE(line.IsBendNeeded(0));
        EXPECT_FALSE(line.IsBendNeeded(line.GetLastNodeIndex()));
        if (needed || angle == 0 || angle == Pi) {
            EXPECT_NEAR(line.CalculateTurningAngle(node), angle, 1e-12);
        }
    }
}

TEST(ReferenceLineTest, AnglesStayExactForNearlyParallelVectors) {
    struct Case {
        Vector a;
        Vector b;
        double angle;
    };
    // For an angle of 1e-9 the cosine differs from 1 by about 5e-19, which a double cannot hold,
    // so a result taken from the cosine alone would be 0. The vectors need not have unit length:
    // (0, 1e-8, 5) against (0, 0, 5) gives 1e-8 / 5 = 2e-9. A zero vector gives the angle 0.
    const Case cases[] = {
        {{1, 0, 0}, {1, 1e-9, 0}, 1e-9}, {{0, 0, 5}, {0, 1e-8, 5}, 2e-9}, {{1, 2, 3}, {-1, -2, -3}, Pi},
        {{1, 0, 0}, {0, 0, 2}, Pi / 2},  {{1, 1, 0}, {1, 0, 0}, Pi / 4},  {{0, 0, 0}, {1, 0, 0}, 0},
    };
    for (const auto& [a, b, angle] : cases) {
        // The fixed part of the tolerance lets the zero angle pass and allows the angle of 1e-9 an
        // error of only about a millionth of itself. The relative part leaves room for rounding at
        // large angles.
        EXPECT_NEAR(MEPElem::RouteCalculation::AngleBetweenVectors(a, b), angle, 1e-15 + angle * 1e-12);
        EXPECT_NEAR(MEPElem::RouteCalculation::AngleBetweenVectors(b, a), angle, 1e-15 + angle * 1e-12);
    }
}

TEST(ReferenceLineTest, BendWidthVectorPointsIntoTheTurn) {
    using MEPElem::RouteCalculation::CalculateBendWidthVector;
    // The arguments are a point, the direction of the run there and a point to reach. The result
    // is the part of the way to that point that is square to the direction, scaled to length 1.
    EXPECT_TRUE(VectorsNear(CalculateBendWidthVector({0, 0, 0}, {1, 0, 0}, {1, 1, 0}), {0, 1, 0}));
    // The way is (5, 0, 3); without its part along x, (0, 0, 3) is left, which scales to (0, 0,
    // 1). The direction (2, 0, 0) need not have unit length.
    EXPECT_TRUE(VectorsNear(CalculateBendWidthVector({0, 0, 0}, {2, 0, 0}, {5, 0, 3}), {0, 0, 1}));
    // The end of a bend at (2, 0, 0) from (0, 0, 0) to (2, 2, 0), seen from the far node.
    EXPECT_TRUE(VectorsNear(CalculateBendWidthVector({2, 2, 0}, {0, 1, 0}, {0, 0, 0}), {-1, 0, 0}));
    // The target lies straight ahead, so nothing square to the direction is left and a fixed
    // perpendicular is returned.
    EXPECT_TRUE(VectorsNear(CalculateBendWidthVector({1, 1, 1}, {0, 0, 1}, {1, 1, 7}), {1, 0, 0}));
}

TEST(ReferenceLineTest, AnswersWorkedOutAtOnceEqualThoseAskedOneByOne) {
    // The shapes are chosen for the searches that one pass over the line has to reproduce:
    // zero-length segments at the start, middle and end, stacks of risers between level legs, and
    // lines with no level leg at all.
    const Points polylines[] = {
        {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 2, 0}},
        {{0, 0, 0}, {0, 0, 3}, {0, 0, 6}, {4, 0, 6}, {4, 0, 9}, {4, 0, 12}, {4, 5, 12}, {4, 5, 15}},
        {{1, 1, 0}, {1, 1, 3}, {1, 1, 3}, {1, 1, 6}},
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 0, 0}, {3, 4, 0}, {3, 4, 0}},
    };
    for (const Points& points : polylines) {
        SCOPED_TRACE(points.size());
        const CoordRefLineAdapter line(points);
        const MEPElem::RouteCalculation::RefLineAnswers answers = line.CalculateAnswers();
        // The sizes must match before the loop indexes both arrays, so a mismatch ends the test
        // here.
        ASSERT_EQ(answers.directions.size(), points.size() - 1);
        ASSERT_EQ(answers.widthVectors.size(), points.size() - 1);
        for (unsigned index = 0; index + 1 < points.size(); ++index) {
            SCOPED_TRACE(index);
            // These comparisons are exact, so both ways of asking must arrive at the very same
            // doubles.
            EXPECT_EQ(answers.directions[index], line.GetDirectionVector(index));
            EXPECT_EQ(answers.widthVectors[index], line.GetWidthVector(index));
        }
    }
    // A single point has no segment, so there is nothing to answer for.
    EXPECT_TRUE(CoordRefLineAdapter({{1, 1, 1}}).CalculateAnswers().directions.empty());
}

// Reversing a run swaps its ends and makes every leg measure from its end node. A section must stay where it
// was: each leg's width vector keeps its line and turns its sense, as a level leg's does with its direction.
TEST(ReferenceLineTest, AReversedLineTurnsOnlyTheSenseOfItsWidthVectors) {
    struct Case {
        const char* name;
        Points points;
        QZ::Optional<Vector> begin;
        QZ::Optional<Vector> end;
        Points widths;
    };
    // The widths are those of the line as drawn. In the first case the riser takes (0, 1, 0) from
    // the leg along x and not (-1, 0, 0) from the leg along y. With connections at both ends of a
    // stack of risers, the begin's vector wins; the end's is used when the begin has none.
    const Case cases[] = {
        {"riser between legs at a right angle",
         {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {4, 4, 4}},
         {},
         {},
         {{0, 1, 0}, {0, 1, 0}, {-1, 0, 0}}},
        {"stack of risers between parallel legs",
         {{0, 0, 0}, {0, 2, 0}, {0, 2, 3}, {0, 2, 6}, {0, 5, 6}},
         {},
         {},
         {{-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}},
        {"riser first", {{0, 0, 0}, {0, 0, 2}, {3, 0, 2}}, {}, {}, {{0, 1, 0}, {0, 1, 0}}},
        {"riser alone", {{0, 0, 0}, {0, 0, 3}}, {}, {}, {{0, 1, 0}}},
        {"risers from a connected begin",
         {{0, 0, 0}, {0, 0, 3}, {0, 0, 5}},
         Vector{1, 0, 0},
         Vector{0, 1, 0},
         {{1, 0, 0}, {1, 0, 0}}},
        {"riser to a connected end", {{0, 0, 0}, {0, 0, -3}}, {}, Vector{0.6, 0.8, 0}, {{0.6, 0.8, 0}}},
    };
    for (const auto& [name, points, begin, end, widths] : cases) {
        SCOPED_TRACE(name);
        const ConnectedLine drawn(points, begin, end, false);
        // On the reversed line the leg that came before a riser comes after it. Seeing every
        // segment from its end node is what lets the riser still take its width from that same
        // leg.
        const ConnectedLine reversed = drawn.Reversed();
        const MEPElem::RouteCalculation::RefLineAnswers answers = reversed.CalculateAnswers();
        ASSERT_EQ(answers.widthVectors.size(), widths.size());
        for (unsigned index = 0; index < widths.size(); ++index) {
            SCOPED_TRACE(index);
            // Leg index of the drawn line is leg back of the reversed one: with three legs, 0
            // pairs with 2 and 1 with itself.
            const unsigned back = static_cast<unsigned>(widths.size()) - 1U - index;
            EXPECT_TRUE(VectorsNear(drawn.GetWidthVector(index), widths[index]));
            EXPECT_TRUE(VectorsNear(reversed.GetWidthVector(back), -1.0 * widths[index]));
            // Direction and width vector both change sign, so their cross product, the height
            // vector, stays the same.
            EXPECT_TRUE(VectorsNear(reversed.GetHeightVector(back), drawn.GetHeightVector(index)));
            EXPECT_EQ(answers.widthVectors[back], reversed.GetWidthVector(back));
            // Reversing twice restores the points, the connections and the viewing side, so the
            // match must be exact.
            EXPECT_EQ(reversed.Reversed().GetWidthVector(index), drawn.GetWidthVector(index));
        }
    }
}
