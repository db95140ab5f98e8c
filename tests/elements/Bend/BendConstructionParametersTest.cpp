/*
 * Tests the value that holds a bend's placement and angle: its defaults, exact comparison, cloning
 * and binary record. One placed sample is written to a channel and read back into a default
 * object, so equality shows that the values came from the bytes. The failure cases then use a
 * refused version, a shortened record and channels too small to hold it.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "Bend/BendConstructionParameters.hpp"
#include "Foundation/Channel.hpp"

using MEPElem::BendConstructionParameters;
using Vector = Geometry::Vector3<double>;

namespace {

// Its angle of 60 degrees differs from the default 90, so a read that does nothing cannot compare
// equal to it.
const BendConstructionParameters Placed({1.5, -2, 3.25}, {0, 1, 0}, {-1, 0, 0}, std::numbers::pi / 3);

QZ::OChannel Written(const BendConstructionParameters& parameters) {
    QZ::OChannel oc;
    EXPECT_EQ(parameters.Write(oc), QZ::NoError);
    return oc;
}

}  // namespace

TEST(BendConstructionParametersTest, ADefaultBendIsARightAngleAndTheAngleCountsExactly) {
    const BendConstructionParameters plain;
    EXPECT_EQ(plain.GetBendAngle(), std::numbers::pi / 2);
    EXPECT_TRUE(plain == BendConstructionParameters());
    EXPECT_FALSE(plain.GetDirectionVector().has_value());

    BendConstructionParameters other;
    // Any comparison with a usual geometric tolerance would call these angles equal.
    other.SetBendAngle(std::numbers::pi / 2 + 1e-12);
    EXPECT_FALSE(plain == other);

    const QZ::Owner<QZ::Object> clone = Placed.Clone();
    const auto* copy = dynamic_cast<const BendConstructionParameters*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(*copy == Placed);
}

TEST(BendConstructionParametersTest, TheRecordReadsBackThePlacementAndTheAngle) {
    const QZ::OChannel oc = Written(Placed);
    BendConstructionParameters read;
    QZ::IChannel ic(oc.GetBytes());
    EXPECT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_TRUE(read == Placed);
    EXPECT_EQ(ic.GetRemaining(), 0u);
}

// A record of another version, a damaged one and a channel that is full all answer their error, and the
// parameters read stay as they were.
TEST(BendConstructionParametersTest, AFailedReadOrWriteAnswersItsErrorAndChangesNothing) {
    QZ::OChannel other;
    other.RequestVersion(&BendConstructionParameters::classInfo, QZ::ClassVersion{2, 0});
    EXPECT_EQ(Placed.Write(other), QZ::ErrorCode::BadParameter);

    QZ::OChannel versionTwo;
    {
        versionTwo.RequestVersion(&BendConstructionParameters::classInfo, QZ::ClassVersion{2, 0});
        // The frame is filled by hand because Write refuses version 2; the block ends it before
        // the bytes are used.
        const QZ::OutputFrame frame(versionTwo, &BendConstructionParameters::classInfo);
        versionTwo.Write(1.0);
    }
    const QZ::OChannel complete = Written(Placed);
    // The span only views the bytes of `complete`, which must outlive it.
    const std::span<const UInt8> cut = complete.GetBytes().first(complete.GetBytes().size() - 3);
    struct Case {
        const char* name;
        std::span<const UInt8> bytes;
    };
    const Case cases[] = {{"version 2", versionTwo.GetBytes()}, {"cut short", cut}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BendConstructionParameters read;
        QZ::IChannel ic(c.bytes);
        EXPECT_TRUE(QZ::Failed(read.Read(ic)));
        EXPECT_TRUE(read == BendConstructionParameters());
    }
    BendConstructionParameters read;
    QZ::IChannel ic(versionTwo.GetBytes());
    EXPECT_EQ(read.Read(ic), QZ::ErrorCode::BadParameter);

    // Four bytes cannot take even the six-byte frame header; the second capacity runs out two
    // bytes before the end.
    for (const std::size_t capacity : {std::size_t{4}, complete.GetBytes().size() - 2}) {
        SCOPED_TRACE(capacity);
        QZ::OChannel full(capacity);
        EXPECT_TRUE(QZ::Failed(Placed.Write(full)));
    }
}
