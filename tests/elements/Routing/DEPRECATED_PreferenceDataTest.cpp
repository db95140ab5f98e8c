/*
 * Writes preference data to a byte channel, reads it back and checks what becomes of the table id
 * and the optional table entry. Most tests get their input from a helper that writes a value and
 * returns the bytes, which are then used whole, cut short or with changed version bytes. For
 * entries that cannot be made, the frame is written by hand. Failed reads are compared with the
 * value held before.
 */
#include <gtest/gtest.h>

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Routing/DEPRECATED_PreferenceData.hpp"
#include "SegmentDNTableEntry.hpp"
#include "Support/Host/ExpectedReports.hpp"

using MEPElem::DEPRECATED_PreferenceData;

namespace {

const ODB::Id TableId(QZ::Guid("{3B0A7F57-0C5B-4B0B-9C5E-2D5F7E3A1C11}"));
constexpr UInt32 SelectedDN = 125;

DEPRECATED_PreferenceData WithEntry() {
    return DEPRECATED_PreferenceData(TableId,
                                     std::make_unique<MEPPreferences::PipeSegmentDNTableEntry>(SelectedDN));
}

// Copies the bytes out, since the channel ends with this function. A failed write is recorded but
// still returns what was written so far.
QZ::Array<UInt8> Bytes(const DEPRECATED_PreferenceData& value) {
    QZ::OChannel oc;
    EXPECT_EQ(value.Write(oc), QZ::NoError);
    return {oc.GetBytes().begin(), oc.GetBytes().end()};
}

}  // namespace

TEST(DEPRECATED_PreferenceDataTest, OldValuesReadBackWithTheirTableAndEntry) {
    for (const auto& [name, written, expectedDN] :
         {std::tuple{"with an entry", WithEntry(), QZ::Optional<UInt32>(SelectedDN)},
          std::tuple{"without an entry", DEPRECATED_PreferenceData(TableId, nullptr),
                     QZ::Optional<UInt32>()}}) {
        SCOPED_TRACE(name);
        const QZ::Array<UInt8> bytes = Bytes(written);
        QZ::IChannel ic(bytes);
        DEPRECATED_PreferenceData read;
        ASSERT_EQ(read.Read(ic), QZ::NoError);
        EXPECT_EQ(read.GetTableId(), TableId);
        const auto* entry = read.GetTableEntry();
        // Wrapped as an optional so that a missing entry can be compared like a present one,
        // without following a null pointer.
        EXPECT_EQ(entry != nullptr ? QZ::Optional<UInt32>(entry->GetDN()) : std::nullopt, expectedDN);
        EXPECT_EQ(read, written);
    }
}

// A read without an entry replaces the table id but does not clear an entry already held. For an
// exact copy of what was written, read into a fresh object, as the test above does.
TEST(DEPRECATED_PreferenceDataTest, DataWithoutAnEntryKeepsTheEntryHeld) {
    const QZ::Array<UInt8> bytes = Bytes(DEPRECATED_PreferenceData(TableId, nullptr));
    QZ::IChannel ic(bytes);
    DEPRECATED_PreferenceData value(ODB::Id::Generate(),
                                    std::make_unique<MEPPreferences::PipeSegmentDNTableEntry>(SelectedDN));
    ASSERT_EQ(value.Read(ic), QZ::NoError);
    EXPECT_EQ(value.GetTableId(), TableId);
    ASSERT_NE(value.GetTableEntry(), nullptr);
    EXPECT_EQ(value.GetTableEntry()->GetDN(), SelectedDN);
}

TEST(DEPRECATED_PreferenceDataTest, CopiesOwnTheirEntry) {
    DEPRECATED_PreferenceData copy;
    {
        const DEPRECATED_PreferenceData source = WithEntry();
        copy = source;
        // The addresses are compared while both objects live. Once the source is gone, the entry
        // must still be readable through the copy.
        EXPECT_NE(copy.GetTableEntry(), source.GetTableEntry());
    }
    ASSERT_NE(copy.GetTableEntry(), nullptr);
    EXPECT_EQ(copy.GetTableEntry()->GetDN(), SelectedDN);
}

TEST(DEPRECATED_PreferenceDataTest, AFailedReadKeepsTheValue) {
    const QZ::Array<UInt8> bytes = Bytes(WithEntry());
    // An empty input, one cut at 10 bytes and one that lacks just the last byte.
    for (const std::size_t kept : {std::size_t{0}, std::size_t{10}, bytes.size() - 1}) {
        SCOPED_TRACE(kept);
        const Testing::ExpectedReports warning(QZ::Report::Kind::Warning, "frame.GetStatus ()");
        QZ::IChannel ic(std::span<const UInt8>(bytes.data(), kept));
        // The id and the DN of 50 differ from the written ones, so a read that took over a part
        // before failing would show.
        const DEPRECATED_PreferenceData before(ODB::Id::Generate(),
                                               std::make_unique<MEPPreferences::PipeSegmentDNTableEntry>(50));
        DEPRECATED_PreferenceData value = before;
        EXPECT_NE(value.Read(ic), QZ::NoError);
        EXPECT_EQ(value, before);
    }
}

TEST(DEPRECATED_PreferenceDataTest, HasNoObjectStateForm) {
    // One warning for the store and one for the restore, hence the count of two.
    const Testing::ExpectedReports warning(QZ::Report::Kind::Warning, "Not implemented!", 2);
    DEPRECATED_PreferenceData value = WithEntry();
    QZ::ObjectState os;
    EXPECT_EQ(value.Store(os).GetCode(), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(value.Restore(os).GetCode(), QZ::ErrorCode::BadParameter);
}

TEST(DEPRECATED_PreferenceDataTest, AnEntryThatCannotBeMadeAsATableEntryIsRefused) {
    const struct {
        const char* name;
        QZ::Guid entryClass;
    } cases[] = {
        {"unknown class", QZ::Guid("{0D7F3C5E-6A1B-4E2C-9B8D-7F6E5D4C3B2A}")},
        {"a class that is no table entry", DEPRECATED_PreferenceData::classInfo.GetGuid()},
        {"a table entry class that cannot be made", MEPPreferences::DNTableEntryBase::classInfo.GetGuid()},
    };
    for (const auto& [name, entryClass] : cases) {
        SCOPED_TRACE(name);
        QZ::OChannel oc;
        {
            // The frame is closed by the end of this block, before the bytes are taken. Inside it
            // stand the table id, a string, the flag for an entry and the entry's class, in that
            // order.
            const QZ::OutputFrame frame(oc, &DEPRECATED_PreferenceData::classInfo);
            ASSERT_EQ(oc.Write(TableId), QZ::NoError);
            ASSERT_EQ(oc.Write(QZ::UniString()), QZ::NoError);
            ASSERT_EQ(oc.Write(true), QZ::NoError);
            ASSERT_EQ(oc.Write(entryClass), QZ::NoError);
        }
        const QZ::Array<UInt8> bytes(oc.GetBytes().begin(), oc.GetBytes().end());
        QZ::IChannel ic(bytes);
        DEPRECATED_PreferenceData value = WithEntry();
        // Refusal must also leave the held entry in place, as the comparison below checks.
        EXPECT_EQ(value.Read(ic), QZ::ErrorCode::BadParameter);
        EXPECT_EQ(value, WithEntry());
    }
}

TEST(DEPRECATED_PreferenceDataTest, EveryVersionReadsInTheSameLayout) {
    QZ::Array<UInt8> bytes = Bytes(WithEntry());
    // A frame opens with its main and its minor version.
    bytes[0] = 2;
    // Nothing but the two version bytes is altered, so an equal result shows that the version does
    // not change how the body is read.
    bytes[1] = 3;
    QZ::IChannel ic(bytes);
    DEPRECATED_PreferenceData read;
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_EQ(read, WithEntry());
}
