
/*
 * Checks the value class that carries a transition's placement and its two offsets: equality, the
 * framed binary record, failed reads and writes, and copying. The tests share one position,
 * direction and width vector. The expected bytes are built from the base class's own written form,
 * so a change there moves both sides of the comparison together. Reads go into objects that
 * already hold other values, which shows whether a read replaces the old state on success and
 * leaves it alone on failure.
 */
#include <gtest/gtest.h>

#include "Foundation/Channel.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Support/Host/StoredBytes.hpp"
#include "Transition/TransitionConstructionParameters.hpp"

namespace {

using Testing::AppendDoubles;
using Testing::FramedRecord;
using Testing::Written;

using Geometry::Vector3;
using MEPElem::MEPElementConstructionParameters;
using MEPElem::TransitionConstructionParameters;

const Vector3<double> Position{3.0, -1.0, 2.5};
// Direction and Width are unit vectors square to each other. Because they differ, the read test
// can swap them to start from a state unlike the written one.
const Vector3<double> Direction{1.0, 0.0, 0.0};
const Vector3<double> Width{0.0, 1.0, 0.0};

}  // namespace

TEST(TransitionConstructionParametersTest, OffsetsTakePartInEqualityWithoutTolerance) {
    const TransitionConstructionParameters plain(Position, Direction, Width, 0.1, -0.05);
    // Each case moves one value by a tiny amount that a double can still hold: near 0.1
    // neighbouring doubles lie about 1.4e-17 apart, near 2.5 about 4.4e-16, so neither 1e-12 nor
    // 1e-9 is lost in rounding.
    const TransitionConstructionParameters cases[] = {
        {Position, Direction, Width, 0.1, -0.05 + 1e-12},
        {Position, Direction, Width, 0.1 + 1e-12, -0.05},
        {Position + Vector3<double>{0.0, 0.0, 1e-9}, Direction, Width, 0.1, -0.05},
    };
    EXPECT_TRUE(plain == TransitionConstructionParameters(Position, Direction, Width, 0.1, -0.05));
    for (const TransitionConstructionParameters& other : cases) {
        EXPECT_FALSE(plain == other);
    }
    const TransitionConstructionParameters empty;
    EXPECT_EQ(empty.GetOffsetY(), 0.0);
    EXPECT_EQ(empty.GetOffsetZ(), 0.0);
    // A default object has no direction at all rather than a zero vector, so a caller must test
    // the optional before using it.
    EXPECT_FALSE(empty.GetDirectionVector().has_value());
}

TEST(TransitionConstructionParametersTest, TheRecordIsTheBaseRecordThenBothOffsets) {
    const TransitionConstructionParameters parameters(Position, Direction, Width, 0.25, -0.125);

    QZ::Array<UInt8> body = Written(MEPElementConstructionParameters(Position, Direction, Width));
    AppendDoubles(body, {0.25, -0.125});
    EXPECT_EQ(Written(parameters), FramedRecord(1, body));
}

TEST(TransitionConstructionParametersTest, WrittenParametersReadBackEqual) {
    const TransitionConstructionParameters cases[] = {{}, {Position, Direction, Width, 0.25, -0.125}};
    for (const TransitionConstructionParameters& written : cases) {
        // The values differ from both written cases, so a member that the read skipped would keep
        // 7.0, 8.0 or 9.0 and fail the comparison. The empty case also shows that a read takes
        // away a direction the object had.
        TransitionConstructionParameters read({9.0, 9.0, 9.0}, Width, Direction, 7.0, 8.0);
        const QZ::Array<UInt8> bytes = Written(written);
        QZ::IChannel ic(bytes);
        ASSERT_EQ(read.Read(ic), QZ::NoError);
        EXPECT_EQ(ic.GetRemaining(), 0u);
        EXPECT_TRUE(read == written);
    }
}

TEST(TransitionConstructionParametersTest, AFailedReadAnswersTheErrorAndChangesNothing) {
    const QZ::Array<UInt8> bytes =
        Written(TransitionConstructionParameters(Position, Direction, Width, 0.25, 0.5));
    QZ::Array<UInt8> otherVersion = bytes;
    otherVersion[0] = 2;
    // The body ends in the middle of offset Z.
    QZ::Array<UInt8> cutBody = Written(MEPElementConstructionParameters(Position, Direction, Width));
    AppendDoubles(cutBody, {0.25});
    // Three of a double's eight bytes. The base part and offset Y are complete, so the failure
    // comes after values were read that must not reach the object.
    cutBody.insert(cutBody.end(), {0, 0, 0});
    const QZ::Array<UInt8> cut = FramedRecord(1, cutBody);

    struct Case {
        const char* name;
        // A reference, so the arrays above have to outlive the table.
        const QZ::Array<UInt8>& bytes;
        QZ::ErrorCode expected;
        const char* warning;
    };
    const Case cases[] = {
        {"another main version", otherVersion, QZ::ErrorCode::BadParameter, "Unsupported object version"},
        {"cut short", cut, QZ::ErrorCode::ReadFailed, "ic.Read (offsetZ)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Testing::ExpectedReports expected(QZ::Report::Kind::Warning, c.warning);
        TransitionConstructionParameters read(Vector3<double>{4.0, 5.0, 6.0}, Direction, Width, 1.0, 2.0);
        const TransitionConstructionParameters before(read);
        QZ::IChannel ic(c.bytes);
        EXPECT_EQ(read.Read(ic), c.expected);
        EXPECT_TRUE(read == before);
    }
}

TEST(TransitionConstructionParametersTest, AFailedWriteAnswersTheError) {
    const TransitionConstructionParameters parameters(Position, Direction, Width, 0.25, 0.5);
    {
        QZ::OChannel oc;
        oc.RequestVersion(TransitionConstructionParameters::GetClassInfoStatic(), QZ::ClassVersion{2, 0});
        EXPECT_EQ(parameters.Write(oc), QZ::ErrorCode::BadParameter);
    }
    // Room for the whole record but the last offset.
    const std::size_t room = Written(parameters).size() - 4;
    const Testing::ExpectedReports expected(QZ::Report::Kind::Warning, "oc.Write (offsetZ)");
    // Offset Z needs eight bytes and finds four, while what comes before it fits.
    QZ::OChannel full(room);
    EXPECT_EQ(parameters.Write(full), QZ::ErrorCode::WriteFailed);
}

TEST(TransitionConstructionParametersTest, CopiesMovesClonesAndConstructsWithTheOffsets) {
    TransitionConstructionParameters source(Position, Direction, Width, 0.25, 0.5);
    const TransitionConstructionParameters copy(source);
    const QZ::Owner<QZ::Object> clone = source.Clone();
    TransitionConstructionParameters assigned;
    assigned = std::move(source);
    // The value has now passed through a move assignment and a move construction. The copy and the
    // clone were taken earlier, since source and assigned are not to be read after this.
    const TransitionConstructionParameters moved(std::move(assigned));

    EXPECT_TRUE(moved == copy);
    ASSERT_NE(dynamic_cast<TransitionConstructionParameters*>(clone.get()), nullptr);
    EXPECT_TRUE(*dynamic_cast<TransitionConstructionParameters*>(clone.get()) == copy);
    const QZ::ClassInfo* classInfo = TransitionConstructionParameters::GetClassInfoStatic();
    EXPECT_EQ(classInfo->GetName(), "MEP::TransitionConstructionParameters");
    EXPECT_EQ(classInfo->GetGuid(), QZ::Guid("{1C8D2031-0802-4E73-9F96-163C1C0F7E06}"));
    EXPECT_EQ(classInfo->GetBase(), MEPElementConstructionParameters::GetClassInfoStatic());
    const QZ::Owner<QZ::Object> made = classInfo->CreateInstance();
    ASSERT_NE(dynamic_cast<TransitionConstructionParameters*>(made.get()), nullptr);
    EXPECT_TRUE(*dynamic_cast<TransitionConstructionParameters*>(made.get()) ==
                TransitionConstructionParameters());
}
