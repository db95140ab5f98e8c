/*
 * Checks rotations, inverses, line and point transformations, and the TRANMAT record with its
 * status and plan angles. Matrices act on column vectors, while RowVectorsMatrix stores a frame as
 * rows, so several tests read a product row by row or transpose it before applying it. Most
 * results are compared within 1e-12 because the angles go through sine and cosine. The record
 * tests build on the matrix conventions fixed by the first tests: a wrong sense of rotation there
 * would show up again in the points and angles here.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "Geometry/Angles.hpp"
#include "Geometry/Matrix33.hpp"
#include "Geometry/OrthogonalTransformation3D.hpp"
#include "Geometry/TRANMAT.hpp"
#include "Geometry/Transformation3D.hpp"

namespace {

using Geometry::Matrix33;
using Geometry::Matrix34;
using Geometry::UnitVector3D;
using V = Geometry::Vector3<double>;
constexpr double pi = std::numbers::pi;

void ExpectNear(const V& actual, const V& expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Goes row by row so that a failure names the row as well as the component.
void ExpectNear(const Matrix33& actual, const Matrix33& expected) {
    for (std::size_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        ExpectNear(actual.GetRowVectors3d()[row], expected.GetRowVectors3d()[row]);
    }
}

}  // namespace

TEST(TransformationTest, RotationsAreRightHanded) {
    // Axes need not be unit, since UnitVector3D normalises them, as with (2, 0, 0). A third of a
    // turn about (1, 1, 1) carries x to y, y to z and z to x, which catches a wrong sense that a
    // half turn cannot show.
    const struct {
        const char* name;
        V axis;
        double angle;
        V from;
        V to;
    } cases[] = {
        {"z: x to y", {0, 0, 1}, pi / 2, {1, 0, 0}, {0, 1, 0}},
        {"x: y to z", {2, 0, 0}, pi / 2, {0, 1, 0}, {0, 0, 1}},
        {"y: z to x", {0, 1, 0}, pi / 2, {0, 0, 1}, {1, 0, 0}},
        {"-z: x to -y", {0, 0, -1}, pi / 2, {1, 0, 0}, {0, -1, 0}},
        {"diagonal: x to y", {1, 1, 1}, 2 * pi / 3, {1, 0, 0}, {0, 1, 0}},
        {"z, half turn", {0, 0, 1}, pi, {1, 2, 3}, {-1, -2, 3}},
    };
    for (const auto& [name, axis, angle, from, to] : cases) {
        SCOPED_TRACE(name);
        // The vector function and the matrix must agree, so each case goes through both.
        ExpectNear(Geometry::TMRotateVect(from, UnitVector3D(axis), angle), to);
        ExpectNear(Matrix33::RotationMatrix(UnitVector3D(axis), angle) * from, to);
    }
    ExpectNear(Matrix33::RotationXMatrix(0.4), Matrix33::RotationMatrix(UnitVector3D(V{1, 0, 0}), 0.4));
}

TEST(TransformationTest, TurningAFrameAboutItsFirstAxis) {
    const V d = V{1, 1, 0}.GetNormalized();
    const V w = V{-1, 1, 0}.GetNormalized();
    const double angle = 0.7;
    // A matrix on the left mixes the rows of the frame. The first row, d, stays, and the negated
    // angle makes the second row cos · w + sin · (d × w), a right-handed turn of w about d.
    const auto turned =
        (Matrix33::RotationXMatrix(-angle) * Matrix33::RowVectorsMatrix(d, w)).GetRowVectors3d();
    ExpectNear(turned[0], d);
    ExpectNear(turned[1], w * std::cos(angle) + Cross(d, w) * std::sin(angle));
    // Only two rows are given; the third is filled in as their cross product.
    ExpectNear(Matrix33::RowVectorsMatrix(d, w).GetRowVectors3d()[2], {0, 0, 1});
}

TEST(TransformationTest, AnInverseUndoesTheMatrix) {
    const Matrix33 general({{{2, 1, 0}, {0, 1, 3}, {1, 0, 1}}});
    Matrix33 inverse = general;
    // InvMatrix works in place and returns whether it succeeded, so the original is kept to
    // multiply with. The determinant here is 2 · 1 + 1 · 3 = 5.
    ASSERT_TRUE(inverse.InvMatrix());
    ExpectNear(inverse * general, Matrix33());
    ExpectNear(general * inverse, Matrix33());

    // The placement of a port: M = P⁻¹ · T turns the port's frame into the target frame, Mᵀ · pd = d.
    const V pd{0, 1, 0};
    const V pw{0, 0, 1};
    const V d = V{1, 1, 0}.GetNormalized();
    const V w{0, 0, -1};
    Matrix33 p = Matrix33::RowVectorsMatrix(pd, pw);
    ASSERT_TRUE(p.InvMatrix());
    // Since P · M = T, transposing gives Mᵀ · Pᵀ = Tᵀ. The columns of Pᵀ are the port's vectors
    // and those of Tᵀ the target's, so Mᵀ carries pd to d and pw to w.
    const Matrix33 m = p * Matrix33::RowVectorsMatrix(d, w);
    ExpectNear(m.GetTransposed() * pd, d);
    ExpectNear(m.GetTransposed() * pw, w);
}

TEST(TransformationTest, ASingularMatrixStaysAsItWas) {
    // In the third case the last row reduces the determinant to 1 · 4 − 2 · 2 = 0, whatever the
    // small addition to the 6.
    const Matrix33 cases[] = {
        Matrix33::RowVectorsMatrix({1, 0, 0}, {2, 0, 0}),  // parallel rows: the third is zero
        Matrix33::RowVectorsMatrix({0, 0, 0}, {0, 1, 0}),
        Matrix33({{{1, 2, 3}, {2, 4, 6 + 1e-14}, {0, 0, 1}}}),
    };
    for (const Matrix33& singular : cases) {
        Matrix33 copy = singular;
        EXPECT_FALSE(copy.InvMatrix());
        // A caller may go on using the matrix after a failed inversion, so it must not be left
        // half reduced.
        EXPECT_EQ(copy, singular);
    }
}

TEST(TransformationTest, ARotationAboutALineKeepsTheLine) {
    const Geometry::Line3D axis(V{1, 1, 0}, UnitVector3D(V{0, 0, 1}));
    const auto rotation = Geometry::Transformation3D::CreateRotation(axis, pi / 2);
    // Relative to the axis the point is (1, 0, 0), which turns to (0, 1, 0) and lands on (1, 2,
    // 0). A vector has no position, so TransformVector ignores where the axis lies.
    ExpectNear(rotation.TransformPoint({2, 1, 0}), {1, 2, 0});
    ExpectNear(rotation.TransformPoint({1, 1, 5}), {1, 1, 5});
    ExpectNear(rotation.TransformVector({1, 0, 0}), {0, 1, 0});

    // A width vector turned a quarter about its leg becomes the height vector d × w.
    const V d = V{1, 2, 2} / 3.0;
    // w is square to d, as −2 + 2 + 0 = 0, so a quarter turn gives exactly d × w with no part left
    // along d.
    const V w = V{-2, 1, 0}.GetNormalized();
    const auto leg = *Geometry::Line3D::CreateFromPoints({0, 0, 0}, d, Geometry::DistanceTolerance(1e-12));
    ExpectNear(Geometry::Transformation3D::CreateRotation(leg, pi / 2).TransformVector(w), Cross(d, w));
    ExpectNear(Geometry::Transformation3D::CreateRotation(leg, 0).TransformVector(w), w);
}

TEST(TransformationTest, ATranslationMovesALineAndKeepsItsDirection) {
    const Geometry::OrthogonalTransformation3D shift(V{0, 0.5, -1});
    const Geometry::Line3D line(V{1, 2, 3}, UnitVector3D(V{1, 0, 0}));
    const Geometry::Line3D moved = shift.TransformLine(line);
    // Exact comparison works because 0.5 and the whole numbers have exact binary forms.
    EXPECT_EQ(moved.GetPoint(), (V{1, 2.5, 2}));
    EXPECT_EQ(moved.GetDirection(), (V{1, 0, 0}));
}

TEST(TransformationTest, TheStatusOfARecordFollowsItsMatrix) {
    const Matrix33 mirrorX({{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
    EXPECT_EQ(TRANMAT().status, TRANMAT::Identity);
    EXPECT_EQ(TRANMAT::FromMatrix(Matrix34()).status, TRANMAT::Identity);
    // A shift alone and a proper rotation both give status 0. The mirror has determinant −1, which
    // no rotation can have, and is told apart from the identity.
    EXPECT_EQ(TRANMAT::FromMatrix(Matrix34(Matrix33(), {0, 0, 1})).status, 0);
    EXPECT_EQ(TRANMAT::FromMatrix(Matrix34(Matrix33::RotationXMatrix(1), {})).status, 0);
    EXPECT_TRUE(TRANMAT::FromMatrix(Matrix34(mirrorX, {})).IsMirroring());
    EXPECT_FALSE(TRANMAT::FromMatrix(Matrix34(mirrorX, {})).IsIdentity());
}

TEST(TransformationTest, ARecordMovesPointsAndPlanAngles) {
    const TRANMAT turn =
        TRANMAT::FromMatrix(Matrix34(Matrix33::RotationMatrix(UnitVector3D(V{0, 0, 1}), pi / 2), {1, 2, 3}));
    // (1, 0, 1) turns to (0, 1, 1) and then moves by (1, 2, 3). The plan version gives the same x
    // and y without a height.
    ExpectNear(Geometry::TransformPoint(turn, {1, 0, 1}), {1, 3, 4});
    const Geometry::Point2<double> plan = Geometry::Transform2dPoint(turn, {1, 0});
    EXPECT_NEAR(plan.x, 1, 1e-12);
    EXPECT_NEAR(plan.y, 3, 1e-12);
    EXPECT_EQ(turn.matrix.GetOffsetVector3d().z, 3);

    // The turn adds π/2 to an angle and the offset plays no part. Results are brought into one
    // turn from 0, so −π/4 gives π/4.
    EXPECT_NEAR(Geometry::TranAngle(turn, pi), 3 * pi / 2, 1e-12);
    EXPECT_NEAR(Geometry::TranAngle(turn, 3 * pi / 2), 0, 1e-12);  // a full turn wraps to 0
    EXPECT_NEAR(Geometry::TranAngle(turn, -pi / 4), pi / 4, 1e-12);

    // Mirrored in the y axis, a direction at b points at π − b; a reflected element adds π to that.
    const TRANMAT mirror =
        TRANMAT::FromMatrix(Matrix34(Matrix33({{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}), {5, 0, 0}));
    // The mirror takes (cos b, sin b) to (−cos b, sin b), the direction at π − b. With b = 0 the
    // sum on the last line is a full turn, and it must come out as 0 and not as just under 2π.
    EXPECT_NEAR(Geometry::TranAngle(mirror, 0.5), pi - 0.5, 1e-12);
    EXPECT_NEAR(Geometry::NormFi02Pi(Geometry::TranAngle(mirror, 0.5) + pi, 1e-7), 2 * pi - 0.5, 1e-12);
    EXPECT_NEAR(Geometry::NormFi02Pi(Geometry::TranAngle(mirror, 0) + pi, 1e-7), 0, 1e-12);
}

TEST(TransformationTest, APlanAngleTurnedOutOfPlanStays) {
    const TRANMAT tilt = TRANMAT::FromMatrix(Matrix34(Matrix33::RotationXMatrix(pi / 2), {}));
    // The tilt takes the plan direction y to world z, which has no plan part to measure an angle
    // from, so the given angle is kept. The x direction is the tilt's own axis and does not move.
    EXPECT_NEAR(Geometry::TranAngle(tilt, pi / 2), pi / 2, 1e-12);
    EXPECT_NEAR(Geometry::TranAngle(tilt, 0), 0, 1e-12);
}
