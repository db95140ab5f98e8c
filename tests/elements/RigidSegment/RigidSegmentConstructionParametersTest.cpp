/*
 * Tests the construction parameters of a rigid segment: defaults, comparison, the binary record
 * and its failures. Most tests start from the shared constant Placed, and the failure cases are
 * made by altering the bytes it writes.
 */
#include <gtest/gtest.h>

#include "Foundation/Channel.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "RigidSegment/RigidSegmentConstructionParameters.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Support/Host/StoredBytes.hpp"

namespace {

using Testing::Written;

using MEPElem::RigidSegmentConstructionParameters;

// Its length of 2.5 differs from the default 1.0, so a length that was not read shows up in a
// comparison.
const RigidSegmentConstructionParameters Placed({1.0, 2.0, 3.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0}, 2.5);

TEST(RigidSegmentConstructionParametersTest, DefaultsAreAUnitLengthWithoutVectors) {
    const RigidSegmentConstructionParameters parameters;
    EXPECT_DOUBLE_EQ(parameters.GetLength(), 1.0);
    EXPECT_FALSE(parameters.GetDirectionVector().has_value());
    EXPECT_FALSE(parameters.GetWidthVector().has_value());
    EXPECT_EQ(parameters.GetElementClassInfo(), MEPElem::RigidSegment::GetClassInfoStatic());
    EXPECT_EQ(RigidSegmentConstructionParameters::GetClassInfoStatic()->GetGuid(),
              QZ::Guid("{2E1C0DAD-99ED-4C87-8621-5085A8776952}"));
}

TEST(RigidSegmentConstructionParametersTest, LengthsCompareExactly) {
    // Differs from Placed by 1e-12 in the length alone, which a comparison with a tolerance would
    // let pass.
    const RigidSegmentConstructionParameters nearly({1.0, 2.0, 3.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0},
                                                    2.5 + 1e-12);
    EXPECT_TRUE(Placed == RigidSegmentConstructionParameters(Placed));
    EXPECT_FALSE(Placed == nearly);
}

TEST(RigidSegmentConstructionParametersTest, WritingAndReadingKeepEveryValue) {
    RigidSegmentConstructionParameters read;
    const QZ::Array<UInt8> bytes = Written(Placed);
    QZ::IChannel ic(bytes);
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_TRUE(read == Placed);
    EXPECT_DOUBLE_EQ(read.GetLength(), 2.5);
}

TEST(RigidSegmentConstructionParametersTest, AFailedReadAnswersItsErrorAndChangesNothing) {
    const QZ::Array<UInt8> bytes = Written(Placed);
    QZ::Array<UInt8> version2 = bytes;
    // The record's first byte carries the version.
    version2[0] = 2;
    // The same frame without the length's eight bytes: the base's record is whole, the length is missing.
    QZ::Array<UInt8> cut(bytes.begin(), bytes.end() - sizeof(double));
    // The frame takes six bytes: two that begin with the version, then the body's size in four
    // bytes, lowest first. A body of 300 bytes is stored as 44, 1, 0, 0. The size is rewritten to
    // match the shortened body, so that reading gets as far as the missing length.
    const auto body = static_cast<UInt32>(cut.size() - 6);
    for (int i = 0; i < 4; ++i) {
        cut[2 + i] = static_cast<UInt8>(body >> (8 * i));
    }
    struct Case {
        const char* name;
        QZ::Array<UInt8> record;
        QZ::ErrorCode expected;
        const char* warning;
    };
    const Case cases[] = {
        {"version 2", version2, QZ::ErrorCode::BadParameter, "Unsupported object version"},
        {"no length", cut, QZ::ErrorCode::ReadFailed, "ic.Read (length)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created ahead of the read, so that it is in place when the warning is reported.
        const Testing::ExpectedReports warned(QZ::Report::Kind::Warning, c.warning);
        // Every argument differs from Placed, so a value taken over before the failure would break
        // the comparison below.
        const RigidSegmentConstructionParameters before({9.0, 8.0, 7.0}, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0},
                                                        7.5);
        RigidSegmentConstructionParameters read = before;
        QZ::IChannel ic(c.record);
        EXPECT_EQ(read.Read(ic), c.expected);
        EXPECT_TRUE(read == before);
    }
}

TEST(RigidSegmentConstructionParametersTest, AFailedWriteAnswersItsError) {
    QZ::OChannel oc;
    // The channel has failed before anything is written, and Write must hand back that same error.
    oc.Fail(QZ::ErrorCode::WriteFailed, QZ::UniString("The disk is full."));
    EXPECT_EQ(Placed.Write(oc), QZ::ErrorCode::WriteFailed);
}

}  // namespace
