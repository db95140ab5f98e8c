/*
 * Writes values into an output channel, reads its bytes back through an input channel, and checks
 * the values, the byte counts and the way failures show. Frames work by scope: building one writes
 * or reads a header, and leaving its block closes it, so the blocks in these tests decide what
 * belongs to a frame. Targets of reads that must fail start with a known value, which has to
 * survive.
 */
#include <gtest/gtest.h>

#include "Foundation/Channel.hpp"

namespace {

// 258 is 1 * 256 + 2: the low byte gives the first version number and the next byte the second,
// hence the {2, 1} expected below.
const QZ::ClassInfo recordInfo("Testing::Record", {QZ::Guid("{0B7A3E52-6C1D-4E8F-9A21-3D5C7E9F1B24}"),
                                                   QZ::ClassVersion::FromPacked(258)});

}  // namespace

TEST(ChannelTest, ValuesRoundTrip) {
    QZ::OChannel oc;
    const QZ::Guid guid("{DECB413B-1801-459D-BE52-BCC22F4BB8EE}");
    ASSERT_EQ(QZ::WriteAll(oc, Int32{-7}, 2.5, true, guid, QZ::UniString("Größe")), QZ::NoError);

    QZ::IChannel ic(oc.GetBytes());
    Int32 number = 0;
    double real = 0;
    bool flag = false;
    QZ::Guid readGuid;
    QZ::UniString text;
    ASSERT_EQ(QZ::ReadAll(ic, number, real, flag, readGuid, text), QZ::NoError);
    EXPECT_EQ(number, -7);
    EXPECT_EQ(real, 2.5);
    EXPECT_TRUE(flag);
    EXPECT_EQ(readGuid, guid);
    EXPECT_EQ(text, QZ::UniString("Größe"));
    EXPECT_EQ(ic.GetRemaining(), 0u);
}

TEST(ChannelTest, FramesCarryTheVersionAndSkipWhatWasNotRead) {
    QZ::OChannel oc;
    {
        // The inner block ends the frame before the 3 is written; without it the 3 would count as
        // part of the frame's body.
        QZ::OutputFrame frame(oc, &recordInfo);
        EXPECT_EQ(frame.GetVersion(), (QZ::ClassVersion{2, 1}));
        QZ::WriteAll(oc, Int32{1}, Int32{2});
    }
    oc.Write(Int32{3});

    QZ::IChannel ic(oc.GetBytes());
    Int32 first = 0;
    {
        // Only the 1 is read here. Closing the frame has to step over the unread 2, or the next
        // read would return 2 instead of 3.
        QZ::InputFrame frame(ic, &recordInfo);
        EXPECT_EQ(frame.GetVersion(), (QZ::ClassVersion{2, 1}));
        ic.Read(first);
    }
    Int32 after = 0;
    EXPECT_EQ(ic.Read(after), QZ::NoError);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(after, 3);
}

TEST(ChannelTest, AFrameCannotReachPastItsParent) {
    QZ::OChannel oc;
    {
        QZ::OutputFrame outer(oc, &recordInfo);
        // Two version bytes and a four-byte length imitate a frame header. These six bytes fill
        // the outer body, so nothing remains for the 1000 bytes the length announces.
        QZ::WriteAll(oc, UInt8{1}, UInt8{0}, UInt32{1000});  // an inner frame that claims too much
    }
    QZ::IChannel ic(oc.GetBytes());
    QZ::InputFrame outer(ic, &recordInfo);
    QZ::InputFrame inner(ic, &recordInfo);
    EXPECT_EQ(inner.GetStatus(), QZ::ErrorCode::ReadFailed);
    // A refused frame reports version 0.0, not the 1.0 that stands in the data.
    EXPECT_EQ(inner.GetVersion(), (QZ::ClassVersion{0, 0}));
    EXPECT_FALSE(ic.GetErrorStatus().GetMessage().IsEmpty());
}

TEST(ChannelTest, ACountThatExceedsTheDataFailsWithoutAllocating) {
    QZ::OChannel oc;
    // The number is taken as the length of the text, but no bytes follow it.
    oc.Write(UInt32{0xFFFFFFF0});
    QZ::IChannel ic(oc.GetBytes());
    QZ::UniString text("kept");
    EXPECT_EQ(QZ::Read(ic, text), QZ::ErrorCode::ReadFailed);
    EXPECT_EQ(text, QZ::UniString("kept"));
}

TEST(ChannelTest, AFullChannelFailsAndStaysFailed) {
    // Six bytes hold one Int32 but not two. The single byte written last would fit, since 4 + 1 is
    // below 6, and is refused only because the channel has already failed. The size of 4 shows
    // that a failed write leaves no partial bytes.
    QZ::OChannel oc(6);
    EXPECT_EQ(oc.Write(Int32{1}), QZ::NoError);
    EXPECT_EQ(oc.Write(Int32{2}), QZ::ErrorCode::WriteFailed);
    EXPECT_EQ(oc.Write(UInt8{3}), QZ::ErrorCode::WriteFailed);
    EXPECT_EQ(oc.GetBytes().size(), 4u);
}

TEST(ChannelTest, OptionalsArraysAndVariantsHaveFramedForms) {
    using Alternatives = QZ::Variant<Int32, QZ::UniString>;
    const QZ::Optional<UInt32> dn = 125;
    const QZ::Optional<UInt32> none;
    const QZ::Array<double> reals{0.5, -2.0};
    const Alternatives text = QZ::UniString("pipe");

    QZ::OChannel oc;
    // The sum below is 5 + 1 + 26 + 16 = 48 bytes. After its header the array has a four-byte
    // count and two doubles; the variant has a two-byte index, a four-byte length and the four
    // letters of "pipe".
    ASSERT_EQ(QZ::WriteAll(oc, dn, none, reals, text), QZ::NoError);
    // Optionals are a flag and the value; the array and the variant open a frame each (six bytes).
    EXPECT_EQ(oc.GetBytes().size(), (1 + 4) + 1 + (6 + 4 + 2 * 8) + (6 + 2 + 4 + 4));

    QZ::Optional<UInt32> readDn;
    // The targets start with other content, so reading has to clear the 7 and replace the 9.0, not
    // add to them.
    QZ::Optional<UInt32> readNone = 7;
    QZ::Array<double> readReals{9.0};
    Alternatives readText = Int32{3};
    QZ::IChannel ic(oc.GetBytes());
    ASSERT_EQ(QZ::ReadAll(ic, readDn, readNone, readReals, readText), QZ::NoError);
    EXPECT_EQ(readDn, dn);
    EXPECT_EQ(readNone, none);
    EXPECT_EQ(readReals, reals);
    EXPECT_EQ(readText, text);

    // An alternative that the reader does not know fails and changes nothing.
    QZ::OChannel unknown;
    {
        QZ::OutputFrame frame(unknown, &QZ::VariantExtensionsPrivate::classInfo);
        // The two alternatives have the indexes 0 and 1, so 2 is the first unknown one.
        unknown.Write(UInt16{2});
    }
    QZ::IChannel unknownIc(unknown.GetBytes());
    EXPECT_EQ(unknownIc.Read(readText), QZ::ErrorCode::ReadFailed);
    EXPECT_EQ(readText, text);
}
