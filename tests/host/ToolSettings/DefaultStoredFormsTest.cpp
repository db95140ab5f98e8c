/*
 * Checks how pipe settings are written to and read back from a byte channel and an object state,
 * along with the helpers that count up info numbers and find a host version. The channel tests
 * build settings with MakeCustomSettings, write them to an OChannel, hand its bytes to an IChannel
 * and read into fresh settings, so a lost value shows up as a default. Input that cannot be read
 * must give an error and a message and leave the settings as they were.
 */
#include <gtest/gtest.h>

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "TestSettings.hpp"

namespace {

using Testing::PipeSettings;

const QZ::Guid ItemA("{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}");
const QZ::Guid ItemB("{F9E8D7C6-B5A4-4392-8170-6F5E4D3C2B1A}");

// The id takes ItemA and the owner id ItemB, so a stored form that exchanged the two would be
// noticed.
PipeSettings MakeCustomSettings() {
    PipeSettings settings;
    settings.SetWidth(0.45);
    settings.SetInfoString("Riser - 017");
    settings.GetNozzle().SetDiameter(0.075);
    settings.SetClassificationItems({ItemA, ItemB});
    settings.SetId(ItemA);
    settings.SetOwnerId(ItemB);
    settings.SetStory(4);
    return settings;
}

}  // namespace

TEST(DefaultStoredFormsTest, TheBinaryFormRoundTrips) {
    const PipeSettings written = MakeCustomSettings();
    QZ::OChannel oc;
    ASSERT_EQ(written.Write(oc), QZ::NoError);

    PipeSettings read;
    QZ::IChannel ic(oc.GetBytes());
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    // Bytes left over would mean that writer and reader disagree on the layout, and whatever
    // followed in the same channel would be read from the wrong place.
    EXPECT_EQ(ic.GetRemaining(), 0u);
    EXPECT_EQ(read.Compare(written), EDB::DefaultElem::Equal);
    EXPECT_EQ(read.GetId(), ItemA);
    EXPECT_EQ(read.GetOwnerId(), ItemB);
    EXPECT_EQ(read.GetStory(), 4);
}

TEST(DefaultStoredFormsTest, AnOlderVersionLacksWhatItDidNotHave) {
    const PipeSettings written = MakeCustomSettings();
    QZ::OChannel oc;
    // The version has to be requested before Write, which lays out the data by it. Version 1.0 has
    // no label, so "Riser - 017" is not stored and the reader keeps DefaultLabel.
    oc.RequestVersion(PipeSettings::GetClassInfoStatic(), QZ::ClassVersion{1, 0});
    ASSERT_EQ(written.Write(oc), QZ::NoError);

    PipeSettings read;
    QZ::IChannel ic(oc.GetBytes());
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_EQ(read.GetWidth(), 0.45);
    EXPECT_EQ(read.GetNozzle().GetDiameter(), 0.075) << "what follows the missing label is in place";
    EXPECT_EQ(read.GetInfoString(), QZ::UniString(PipeSettings::DefaultLabel));
}

TEST(DefaultStoredFormsTest, DamagedOrNewerDataFailsWithoutChangingTheSettings) {
    QZ::OChannel full;
    ASSERT_EQ(MakeCustomSettings().Write(full), QZ::NoError);
    const auto bytes = full.GetBytes();

    struct Case {
        const char* name;
        QZ::Array<UInt8> data;
        QZ::ErrorCode expected;
    };
    QZ::Array<UInt8> newer(bytes.begin(), bytes.end());
    // The frame of the base settings sits inside three others, each opened by 6 bytes: main, minor, length.
    constexpr std::size_t BaseFrameStart = 4 * 6 - 6;
    // The offset is 4 * 6 - 6 = 18, where the fourth and innermost header opens. The 2 becomes the
    // main version of the base, while the three outer headers stay as written.
    newer[BaseFrameStart] = 2;
    const Case cases[] = {
        {"cut short",
         [&] {
             const auto half = bytes.first(bytes.size() / 2);
             return QZ::Array<UInt8>(half.begin(), half.end());
         }(),
         QZ::ErrorCode::ReadFailed},
        {"newer base", newer, QZ::ErrorCode::BadParameter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PipeSettings read;
        QZ::IChannel ic(c.data);
        EXPECT_EQ(read.Read(ic), c.expected);
        EXPECT_FALSE(ic.GetErrorStatus().GetMessage().IsEmpty());
        // The written settings hold two items, so an empty list shows that the failed Read took
        // none of them.
        EXPECT_TRUE(read.GetClassificationItems().empty());
    }
}

TEST(DefaultStoredFormsTest, ClassificationsGoThroughTheObjectState) {
    QZ::ObjectState os;
    ASSERT_TRUE(MakeCustomSettings().Store(os).IsOk());

    PipeSettings restored;
    ASSERT_TRUE(restored.Restore(os).IsOk());
    EXPECT_EQ(restored.GetClassificationItems(), (QZ::Array<QZ::Guid>{ItemA, ItemB}));

    QZ::ObjectState bad;
    bad.Add("classifications", QZ::ObjectState::List{QZ::UniString("not a GUID")});
    // Restoring into settings that already hold two items makes a partial or cleared result
    // visible.
    const QZ::ErrorStatus status = restored.Restore(bad);
    EXPECT_FALSE(status.IsOk());
    EXPECT_FALSE(status.GetMessage().IsEmpty());
    EXPECT_EQ(restored.GetClassificationItems(), (QZ::Array<QZ::Guid>{ItemA, ItemB})) << "unchanged";

    QZ::ObjectState wrongType;
    wrongType.Add("classifications", QZ::ObjectState::Value(true));
    EXPECT_FALSE(restored.Restore(wrongType).IsOk()) << "the schema refuses it";
}

TEST(DefaultStoredFormsTest, IncrementingTheInfoNumberCountsUpItsLastNumber) {
    // Leading zeros keep the width (009 to 010) until the number outgrows it (999 to 1000). In "7
    // bends 19a" the 19 counts, not the 7, and the letter after it stays.
    const QZ::Pair<const char*, const char*> cases[] = {
        {"Duct - 009", "Duct - 010"},
        {"Duct - 999", "Duct - 1000"},
        {"7 bends 19a", "7 bends 20a"},
        {"no number", "no number"},
        {"", ""},
    };
    for (const auto& [before, after] : cases) {
        QZ::UniString text(before);
        EDB::DefaultElem::IncrementInfoNum(text);
        EXPECT_EQ(text, QZ::UniString(after)) << before;
    }
}

TEST(DefaultStoredFormsTest, AWriterAskedForAMainVersionItDoesNotKnowFails) {
    QZ::OChannel oc;
    // The request names the base class, so the failure has to travel up from the base part through
    // the Write of the derived settings.
    oc.RequestVersion(EDB::DefaultElem::GetClassInfoStatic(), QZ::ClassVersion{2, 0});
    EXPECT_EQ(MakeCustomSettings().Write(oc), QZ::ErrorCode::BadParameter);
    EXPECT_FALSE(oc.GetErrorStatus().GetMessage().IsEmpty());
}

TEST(DefaultStoredFormsTest, TheFirstHostVersionOfAClassIsFoundThroughItsBases) {
    static QZ::ClassInfo base("Testing::AvailableSettings",
                              {QZ::Guid("{4C7E1A93-B2D5-4F08-9E36-A1C8D5F2B704}"),
                               EDB::XQElemAvailableFrom(26100, "AvailableSettingsMinVersion")});
    // This class has no host version of its own; 26100 can come only through the pointer to base.
    static QZ::ClassInfo derived("Testing::DerivedAvailableSettings",
                                 {QZ::Guid("{D81F5B26-7A3C-4E94-B0D7-2E6A9C4F1B58}"), &base});
    EXPECT_EQ(EDB::GetAvailableFrom(&derived), QZ::Optional<Int32>(26100));
    EXPECT_EQ(EDB::GetAvailableFrom(PipeSettings::GetClassInfoStatic()), QZ::Optional<Int32>());
}
