/*
 * Tests the angle helpers: whether two vectors are parallel, the angle between them, reduction of
 * an angle to one turn, and an angle type that keeps its sign. The tables concentrate on values
 * just inside and just outside a tolerance, and the vector checks run in both argument orders
 * because the answer must not depend on it.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "Geometry/Angles.hpp"
#include "Geometry/SignedAngle.hpp"

namespace {

using V = Geometry::Vector3<double>;
constexpr double pi = std::numbers::pi;

}  // namespace

TEST(AnglesTest, ParallelHoldsInEitherSenseWithinTheAngleTolerance) {
    // For small offsets the angle is about the offset divided by the length. The long pair gives
    // 2e-4 / 1000 = 2e-7 rad and fails like the short one, so lengths must not affect the result.
    const struct {
        const char* name;
        V a;
        V b;
        bool parallel;
    } cases[] = {
        {"same", {1, 0, 0}, {3, 0, 0}, true},
        {"opposite", {1, 0, 0}, {-2, 0, 0}, true},
        {"apart by 5e-8 rad", {1, 0, 0}, {1, 5e-8, 0}, true},
        {"opposite, apart by 5e-8 rad", {1, 0, 0}, {-1, 5e-8, 0}, true},
        {"apart by 2e-7 rad", {1, 0, 0}, {1, 2e-7, 0}, false},
        {"long vectors apart by 2e-7 rad", {1000, 0, 0}, {1000, 2e-4, 0}, false},
        {"square", {0, 0, 1}, {1, 0, 0}, false},
    };
    for (const auto& [name, a, b, parallel] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Geometry::AreParallel(a, b), parallel);
        EXPECT_EQ(Geometry::AreParallel(b, a), parallel);
    }
    // The same 2e-7 rad that fails above passes with a wider tolerance.
    EXPECT_TRUE(Geometry::AreParallel({1, 0, 0}, {1, 2e-7, 0}, Geometry::AngleTolerance(1e-6)));
}

TEST(AnglesTest, TheAngleBetweenVectorsIsAccurateOverItsWholeRange) {
    // The cosine of 1e-9 differs from 1 by 5e-19, far less than a double can resolve near 1. A
    // zero vector has no direction and yields 0.
    const struct {
        V a;
        V b;
        double angle;
    } cases[] = {
        {{1, 0, 0}, {5, 0, 0}, 0},
        {{1, 0, 0}, {0, 0, 2}, pi / 2},
        {{1, 0, 0}, {-1, 0, 0}, pi},
        {{1, 1, 0}, {0, 1, 0}, pi / 4},
        {{0, 1, 0}, {-1, -1, 0}, 3 * pi / 4},
        {{1, 0, 0}, {1, 1e-9, 0}, 1e-9},        // an arc cosine would give 0 here
        {{1, 0, 0}, {-1, 1e-9, 0}, pi - 1e-9},  // and π here
        {{0, 0, 0}, {1, 0, 0}, 0},
    };
    for (const auto& [a, b, angle] : cases) {
        SCOPED_TRACE(testing::Message() << "expected " << angle);
        EXPECT_NEAR(Geometry::GetVectors3DAngle(a, b), angle, 1e-15);
        EXPECT_NEAR(Geometry::GetVectors3DAngle(b, a), angle, 1e-15);
    }
}

TEST(AnglesTest, NormalisedAnglesLieInZeroToTwoPi) {
    // Whole turns are added or removed: 5π - 4π = π, and -7π/2 + 4π = π/2. An angle a hair below a
    // full turn, or below zero, becomes 0 instead of nearly 2π.
    const struct {
        double angle;
        double normalised;
    } cases[] = {
        {0, 0},
        {1, 1},
        {-pi / 2, 3 * pi / 2},
        {5 * pi, pi},
        {-7 * pi / 2, pi / 2},
        {2 * pi, 0},
        {2 * pi - 5e-8, 0},  // within 1e-7 of a full turn
        {-5e-8, 0},
        {2 * pi - 2e-7, 2 * pi - 2e-7},
    };
    for (const auto& [angle, normalised] : cases) {
        SCOPED_TRACE(testing::Message() << angle);
        EXPECT_NEAR(Geometry::NormFi02Pi(angle, 1e-7), normalised, 1e-12);
    }
}

TEST(AnglesTest, ASignedAngleKeepsItsSenseWithinAFullTurn) {
    using Geometry::AngleUnit;
    using Geometry::SignedAngle;
    // A full turn either way is kept as it is. Beyond that, whole turns come off and the sign
    // stays: -3π becomes -π, not π.
    EXPECT_DOUBLE_EQ(SignedAngle(-0.3).Get(), -0.3);
    EXPECT_DOUBLE_EQ(SignedAngle(2 * pi).Get(), 2 * pi);
    EXPECT_DOUBLE_EQ(SignedAngle(-2 * pi).Get(), -2 * pi);
    EXPECT_NEAR(SignedAngle(-3 * pi).Get(), -pi, 1e-15);
    EXPECT_NEAR(SignedAngle(5 * pi / 2).Get(), pi / 2, 1e-15);
    EXPECT_DOUBLE_EQ(SignedAngle(90, AngleUnit::Degree).Get(AngleUnit::Radian), pi / 2);
    EXPECT_DOUBLE_EQ(SignedAngle(-pi / 4).Get(AngleUnit::Degree), -45);

    // Making a rotation positive: below zero by more than eps, add a full turn.
    SignedAngle rotation(-0.3);
    if (rotation < SignedAngle(-SignedAngle::eps)) {
        rotation = rotation + SignedAngle(2 * pi);
    }
    EXPECT_NEAR(rotation.Get(), 2 * pi - 0.3, 1e-15);
    // A value below zero by just half of eps counts as zero and would get no extra turn.
    EXPECT_EQ(SignedAngle(-0.5 * SignedAngle::eps) < SignedAngle(-SignedAngle::eps), false);
}
