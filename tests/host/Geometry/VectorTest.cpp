/*
 * Checks the vector and plan point types: products, lengths, nearness, unit vectors, and storing a
 * point. The numeric tests use inputs at the edges of double or of a tolerance, where a plain
 * formula would overflow, vanish or divide by zero. The storage tests write a point and read it
 * back, through a byte channel and through a keyed object state. They also require that a failed
 * read, restore or store leaves its target as it was.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Geometry/Point2.hpp"
#include "Geometry/UnitVector3D.hpp"
#include "Geometry/Vector3.hpp"

namespace {

using Geometry::Vector3;
using V = Vector3<double>;

}  // namespace

TEST(VectorTest, CrossProductIsRightHanded) {
    EXPECT_EQ(Geometry::Cross(V{1, 0, 0}, V{0, 1, 0}), (V{0, 0, 1}));
    EXPECT_EQ(Geometry::Cross(V{0, 1, 0}, V{0, 0, 1}), (V{1, 0, 0}));
    EXPECT_EQ(Geometry::Cross(V{0, 1, 0}, V{1, 0, 0}), (V{0, 0, -1}));
    EXPECT_EQ(Geometry::Dot(V{1, 2, 3}, V{4, -5, 6}), 12.0);
}

TEST(VectorTest, LengthNeitherOverflowsNorVanishes) {
    // Squaring 3e200 would overflow to infinity and squaring 3e-200 would underflow to zero, so a
    // plain square root of the sum of squares fails both lines.
    EXPECT_DOUBLE_EQ((V{3e200, 4e200, 0}).GetLength(), 5e200);
    EXPECT_DOUBLE_EQ((V{0, 3e-200, 4e-200}).GetLength(), 5e-200);
    EXPECT_DOUBLE_EQ(Geometry::Dist3D(V{1, 1, 1}, V{1, 4, 5}), 5.0);
}

TEST(VectorTest, NormalisingTheZeroVectorGivesNoNaN) {
    // Dividing by a zero length would give NaN; the zero vector comes back unchanged instead. A
    // tiny vector is not treated as zero and still gets its full direction.
    EXPECT_EQ(V{}.GetNormalized(), V{});
    const V tiny = V{0, 3e-200, 4e-200}.GetNormalized();
    EXPECT_DOUBLE_EQ(tiny.y, 0.6);
    EXPECT_DOUBLE_EQ(tiny.z, 0.8);
}

TEST(VectorTest, NearnessIsADistance) {
    // No single component differs by more than 6e-6, so a test by component would accept both;
    // only the true distance tells them apart. A distance equal to the tolerance still counts as
    // near.
    EXPECT_TRUE((V{1, 1, 1}).IsNear(V{1 + 6e-6, 1 + 6e-6, 1}));          // 8.5e-6 apart
    EXPECT_FALSE((V{1, 1, 1}).IsNear(V{1 + 6e-6, 1 + 6e-6, 1 + 6e-6}));  // 1.04e-5 apart
    EXPECT_TRUE((V{1, 1, 1}).IsNear(V{1, 1, 1.5}, Geometry::DistanceTolerance(0.5)));

    const Geometry::Point2<double> p{2, 3};
    EXPECT_TRUE(p.IsNear({2 + 6e-6, 3 - 6e-6}));
    EXPECT_FALSE(p.IsNear({2 + 8e-6, 3 - 8e-6}));
}

TEST(VectorTest, AUnitVectorNeedsALengthAboveTheTolerance) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // The length must be strictly greater than the tolerance: 1e-12 at 1e-12 is refused, and so is
    // zero at a tolerance of zero. NaN and infinity are refused as well, since they give no usable
    // direction.
    const struct {
        V vector;
        double tolerance;
        bool made;
    } cases[] = {
        {{0, 0, 1e-13}, 1e-12, false}, {{0, 0, 1e-12}, 1e-12, false},    {{0, 0, 2e-12}, 1e-12, true},
        {{0, 0, 2}, 1e-12, true},      {{0, 1e-5, 0}, 1e-5, false},      {{0, 0, 0}, 0, false},
        {{nan, 0, 1}, 1e-12, false},   {{infinity, 0, 0}, 1e-12, false},
    };
    for (const auto& [vector, tolerance, made] : cases) {
        SCOPED_TRACE(testing::Message()
                     << vector.x << " " << vector.y << " " << vector.z << " @ " << tolerance);
        const Geometry::DistanceTolerance within(tolerance);
        const auto unit = Geometry::UnitVector3D::Create(vector, within);
        EXPECT_EQ(unit.has_value(), made);
        if (made) {
            EXPECT_DOUBLE_EQ(unit->Get().GetLength(), 1.0);
            // The dot product equals the length only if the unit vector points the same way as the
            // input.
            EXPECT_DOUBLE_EQ(Geometry::Dot(unit->Get(), vector), vector.GetLength());
            EXPECT_NO_THROW(Geometry::UnitVector3D(vector, within));
        } else {
            // The constructor follows the same rule as Create, but throws where Create returns an
            // empty result.
            EXPECT_THROW(Geometry::UnitVector3D(vector, within), Geometry::UnitVectorCreationError);
        }
    }
    EXPECT_EQ(Geometry::UnitVector3D(V{0, 0, 2}).Get(), (V{0, 0, 1}));
    EXPECT_EQ((-Geometry::UnitVector3D(V{0, 0, 2})).Get(), (V{0, 0, -1}));
}

TEST(VectorTest, APlanPointRoundTripsThroughAChannel) {
    QZ::OChannel oc;
    ASSERT_EQ((Geometry::Point2<double>{1.25, -3e-7}).Write(oc), QZ::NoError);
    // The point is just its two doubles, with no header or tag.
    ASSERT_EQ(oc.GetBytes().size(), 2 * sizeof(double));

    QZ::IChannel ic(oc.GetBytes());
    Geometry::Point2<double> read;
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_EQ(read, (Geometry::Point2<double>{1.25, -3e-7}));
}

TEST(VectorTest, ATruncatedPlanPointLeavesThePointAsItWas) {
    QZ::OChannel oc;
    oc.Write(7.5);  // x without y
    QZ::IChannel ic(oc.GetBytes());
    Geometry::Point2<double> point{1, 2};
    // The x value is there to be read, so it must be held back until y has been read too;
    // otherwise the point would end up as (7.5, 2).
    EXPECT_EQ(point.Read(ic), QZ::ErrorCode::ReadFailed);
    EXPECT_EQ(point, (Geometry::Point2<double>{1, 2}));
}

TEST(VectorTest, APlanPointRoundTripsThroughAnObjectState) {
    QZ::ObjectState os;
    ASSERT_TRUE((Geometry::Point2<double>{0.1, -2}).Store(os).IsOk());
    EXPECT_EQ(os.GetKeys(), (QZ::Array<QZ::String>{"x", "y"}));
    double y = 0;
    ASSERT_EQ(os.Get("y", y), QZ::NoError);
    EXPECT_EQ(y, -2.0);

    Geometry::Point2<double> restored;
    ASSERT_TRUE(restored.Restore(os).IsOk());
    EXPECT_EQ(restored, (Geometry::Point2<double>{0.1, -2}));
}

TEST(VectorTest, AFailedObjectStateChangesNothing) {
    QZ::ObjectState onlyX;
    onlyX.Add("x", 4.0);
    Geometry::Point2<double> point{1, 2};
    // Same rule for a missing key: the x of 4 is found but must not reach the point without its y.
    const QZ::ErrorStatus restored = point.Restore(onlyX);
    EXPECT_EQ(restored.GetCode(), QZ::ErrorCode::BadParameter);
    EXPECT_FALSE(restored.GetMessage().IsEmpty());
    EXPECT_EQ(point, (Geometry::Point2<double>{1, 2}));

    QZ::ObjectState taken;
    taken.Add("y", 7.0);
    // The key y is taken, so the store fails. The free key x must not be left behind, or the state
    // would hold half a point beside a foreign y.
    EXPECT_EQ(point.Store(taken).GetCode(), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(taken.GetKeys(), (QZ::Array<QZ::String>{"y"}));
}
