/*
 * Checks the value object that carries a tee's placement, branch angle and forced-to-centre flag:
 * its defaults, equality, cloning, class registration and binary record. Most tests compare
 * against one shared constant or a default object through operator==, so that operator is tested
 * before the rest relies on it. Records come either from Write or from an OutputFrame filled by
 * hand, and are read back through an IChannel over the same bytes. The failure cases cut or alter
 * such records and require the reader to stay equal to a default object.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "Foundation/Channel.hpp"
#include "Tee/TeeConstructionParameters.hpp"

using MEPElem::TeeConstructionParameters;

namespace {

// The angle of pi / 3 and the set flag both differ from the defaults of pi / 2 and false, so a
// clone or read that skipped either would not compare equal.
const TeeConstructionParameters Placed({1.5, -2, 3.25}, {0, 1, 0}, {-1, 0, 0}, std::numbers::pi / 3, true);

// Uses EXPECT because a gtest ASSERT needs a function that returns void; after a failed write the
// caller still gets the channel and goes on with whatever it holds.
QZ::OChannel Written(const TeeConstructionParameters& parameters) {
    QZ::OChannel oc;
    EXPECT_EQ(parameters.Write(oc), QZ::NoError);
    return oc;
}

}  // namespace

TEST(TeeConstructionParametersTest, ADefaultTeeIsSquareAndNotForcedToItsCentre) {
    const TeeConstructionParameters plain;
    EXPECT_EQ(plain.GetBranchAngle(), std::numbers::pi / 2);
    EXPECT_FALSE(plain.IsPositionForcedToCenter());
    EXPECT_FALSE(plain.GetDirectionVector().has_value());

    // The flag is left out here, so this constructor's own default for it is tested, apart from
    // the default constructor above.
    const TeeConstructionParameters fourVectors({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 0.5);
    EXPECT_FALSE(fourVectors.IsPositionForcedToCenter());
    EXPECT_EQ(fourVectors.GetBranchAngle(), 0.5);
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(fourVectors.GetPosition(), (Geometry::Vector3<double>{1, 2, 3}));
}

// Angles count exactly; the flag and the placement count too.
TEST(TeeConstructionParametersTest, EqualityTakesThePlacementTheFlagAndTheExactAngle) {
    const Geometry::Vector3<double> position{1, 2, 3};
    const Geometry::Vector3<double> d{1, 0, 0};
    const Geometry::Vector3<double> w{0, 1, 0};
    const double square = std::numbers::pi / 2;
    const TeeConstructionParameters reference(position, d, w, square);
    EXPECT_TRUE(reference == TeeConstructionParameters(position, d, w, square, false));
    // Doubles near 1.57 lie about 2.2e-16 apart, so adding 1e-15 moves the angle by five steps: a
    // comparison with any usual tolerance would call these two equal.
    EXPECT_FALSE(reference == TeeConstructionParameters(position, d, w, square + 1e-15));
    EXPECT_FALSE(reference == TeeConstructionParameters(position, d, w, square, true));
    EXPECT_FALSE(reference == TeeConstructionParameters({1, 2, 3.5}, d, w, square));
    EXPECT_FALSE(reference == TeeConstructionParameters(position, d, {0, 0, 1}, square));

    // Clone hands back the base type, so the cast shows that the derived class was copied and not
    // just its base part.
    const QZ::Owner<QZ::Object> clone = Placed.Clone();
    const auto* copy = dynamic_cast<const TeeConstructionParameters*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(*copy == Placed);
    EXPECT_EQ(copy->GetClassInfo(), TeeConstructionParameters::GetClassInfoStatic());
}

// Creator extensions and stored records know the class by this identity; the host makes it from the class.
TEST(TeeConstructionParametersTest, TheClassIsRegisteredWithItsIdentity) {
    const QZ::ClassInfo* classInfo = TeeConstructionParameters::GetClassInfoStatic();
    EXPECT_EQ(classInfo->GetName(), "MEP::TeeConstructionParameters");
    EXPECT_EQ(classInfo->GetGuid(), QZ::Guid("{770023EB-74AA-4098-BBB4-1DDF4C0A65AC}"));
    EXPECT_EQ(classInfo->GetVersion(), (QZ::ClassVersion{1, 0}));
    EXPECT_EQ(classInfo->GetBase(), MEPElem::MEPElementConstructionParameters::GetClassInfoStatic());
    // The owner must stay in scope while the raw pointer below is used.
    const QZ::Owner<QZ::Object> made = classInfo->CreateInstance();
    const auto* parameters = dynamic_cast<const TeeConstructionParameters*>(made.get());
    ASSERT_NE(parameters, nullptr);
    EXPECT_TRUE(*parameters == TeeConstructionParameters());
}

TEST(TeeConstructionParametersTest, TheRecordReadsBackThePlacementTheFlagAndTheAngle) {
    const QZ::OChannel oc = Written(Placed);
    TeeConstructionParameters read;
    QZ::IChannel ic(oc.GetBytes());
    EXPECT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_TRUE(read == Placed);
    // Nothing may be left over, or whatever follows this record in a longer channel would be read
    // from the wrong place.
    EXPECT_EQ(ic.GetRemaining(), 0u);
}

// A record of version 1 laid out by hand: the element's record, the flag as one byte, the angle.
TEST(TeeConstructionParametersTest, TheRecordHoldsTheElementsRecordThenTheFlagThenTheAngle) {
    QZ::OChannel oc;
    {
        // The frame exists only inside this block, so it is gone before the bytes are taken for
        // reading.
        const QZ::OutputFrame frame(oc, &TeeConstructionParameters::classInfo);
        ASSERT_EQ(MEPElem::MEPElementConstructionParameters({4, 5, 6}, {0, 0, 1}, {1, 0, 0}).Write(oc),
                  QZ::NoError);
        oc.Write(true);
        oc.Write(0.25);
    }
    TeeConstructionParameters read;
    QZ::IChannel ic(oc.GetBytes());
    EXPECT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_TRUE(read == TeeConstructionParameters({4, 5, 6}, {0, 0, 1}, {1, 0, 0}, 0.25, true));
}

// Another version, a damaged record and a full channel all answer their error, and what was read into
// stays as it was.
TEST(TeeConstructionParametersTest, AFailedReadOrWriteAnswersItsErrorAndChangesNothing) {
    QZ::OChannel other;
    // The class writes version 1 only; a request for 2.0 is refused with an error instead of being
    // answered with the version 1 layout.
    other.RequestVersion(&TeeConstructionParameters::classInfo, QZ::ClassVersion{2, 0});
    EXPECT_EQ(Placed.Write(other), QZ::ErrorCode::BadParameter);

    QZ::OChannel versionTwo;
    {
        versionTwo.RequestVersion(&TeeConstructionParameters::classInfo, QZ::ClassVersion{2, 0});
        const QZ::OutputFrame frame(versionTwo, &TeeConstructionParameters::classInfo);
        // The qualified call writes the base record alone. The flag and angle follow in the
        // version 1 layout, so the body is complete and the version is the only ground for
        // refusal.
        ASSERT_EQ(Placed.MEPElementConstructionParameters::Write(versionTwo), QZ::NoError);
        versionTwo.Write(true);
        versionTwo.Write(1.0);
    }
    // A whole frame whose body ends before the angle.
    QZ::OChannel noAngle;
    {
        const QZ::OutputFrame frame(noAngle, &TeeConstructionParameters::classInfo);
        ASSERT_EQ(Placed.MEPElementConstructionParameters::Write(noAngle), QZ::NoError);
        noAngle.Write(true);
    }
    const QZ::OChannel complete = Written(Placed);
    const std::span<const UInt8> bytes = complete.GetBytes();
    struct Case {
        const char* name;
        std::span<const UInt8> bytes;
        // Empty means that any failing code will do; only the version case fixes which one.
        QZ::Optional<QZ::ErrorCode> error;
    };
    // The cases hold spans, not copies, so the channels above must outlive the loop. Cutting 3
    // bytes leaves 5 of the angle's 8; cutting 9 takes away the angle and the one-byte flag.
    const Case cases[] = {
        {"version 2", versionTwo.GetBytes(), QZ::ErrorCode::BadParameter},
        {"a frame without the angle", noAngle.GetBytes(), std::nullopt},
        {"cut in the angle", bytes.first(bytes.size() - 3), std::nullopt},
        {"without flag and angle", bytes.first(bytes.size() - 9), std::nullopt},
        {"frame only", bytes.first(4), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TeeConstructionParameters read;
        QZ::IChannel ic(c.bytes);
        const QZ::ErrorCode code = read.Read(ic);
        EXPECT_TRUE(QZ::Failed(code));
        if (c.error) {
            EXPECT_EQ(code, *c.error);
        }
        // The flag is readable in some of these records, so a reader that stored it before the
        // angle had been read would fail here.
        EXPECT_TRUE(read == TeeConstructionParameters());
    }

    // Room for the first four bytes only, for all but the 8 bytes of the angle, and for all but
    // the last byte: the write has to notice a failure at each stage.
    for (const std::size_t capacity : {std::size_t{4}, bytes.size() - 8, bytes.size() - 1}) {
        SCOPED_TRACE(capacity);
        QZ::OChannel full(capacity);
        EXPECT_TRUE(QZ::Failed(Placed.Write(full)));
    }
}
