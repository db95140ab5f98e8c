/*
 * Tests the default settings of routing segments: which changes reach observers, how comparing and
 * copying follow a field mask, and how the settings are written and read in binary and XML form.
 * The binary tests build the expected block byte by byte and check it against what Write produces
 * or feed it to Read, for the current version and for older ones. A shared set of custom values
 * serves as the source, and fields that an older block lacks are preset so that a wrong overwrite
 * shows.
 */
#include <gtest/gtest.h>

#include "DuctRigidSegment/DuctRigidSegmentDefault.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "FrozenBytes.hpp"
#include "RigidSegment/RigidSegmentDefault.hpp"
#include "SegmentDNTableEntry.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "TestRoutingSettings.hpp"

namespace {

using MEPElem::RoutingSegmentDefault;
using Testing::FrozenBytes;
using Testing::TestSegmentSettings;
using DN = QZ::Optional<UInt32>;

// Used purely as an id that must survive copying and storing; no table with this id is created
// here.
const ODB::Id TableId(QZ::Guid("{6B0E2F94-3C71-4A58-9D26-8F1A7C5E3B40}"));

/// Names the segment callbacks heard, in order.
class SegmentRecorder : public MEPElem::IRoutingSegmentDefaultObserver {
public:
    // Callbacks without an override here leave no trace in the list, so it is not a full log. A
    // change of height, for example, goes unrecorded.
    void CrossSectionWidthChanged(const Settings&) override { heard.push_back("Width"); }
    void CrossSectionDNChanged(const Settings&) override { heard.push_back("DN"); }
    void CrossSectionSelectedDNChanged(const Settings&) override { heard.push_back("SelectedDN"); }
    void WallThicknessChanged(const Settings&) override { heard.push_back("WallThickness"); }
    void AnchorChanged(const Settings&) override { heard.push_back("Anchor"); }
    void ReferenceOffsetXChanged(const Settings&) override { heard.push_back("OffsetX"); }
    void RigidSegmentDefaultChanged(const Settings&,
                                    const XQUtil::FieldMaskT<MEPElem::RigidSegmentDefault>&) override {
        heard.push_back("Rigid");
    }

    QZ::Array<QZ::String> heard;
};

// The values set here differ from those of new settings, so one lost in a copy or a read shows up.
// The cross section's width, height and shape are left alone, which is why the comparison test
// finds no difference in width.
TestSegmentSettings MakeCustom() {
    TestSegmentSettings settings;
    settings.SetPreferenceTable(TableId);
    settings.SetCrossSectionDN(125u);
    settings.SetCrossSectionSelectedDN(110u);
    settings.SetAnchor(XQElem::Anchor::CenterTop);
    settings.SetReferenceOffsetX(0.05);
    settings.SetReferenceOffsetY(-0.1);
    settings.SetFlangeWidth(0.03);
    settings.SetWallThickness(0.0015);
    settings.GetRigidSegmentDefault().SetLength(2.5);
    settings.GetRigidSegmentDefault().SetLayer(ADB::CreateAttributeIndex(5));
    return settings;
}

/// Every value that the block of these settings holds.
void ExpectSameStoredValues(const RoutingSegmentDefault& actual, const RoutingSegmentDefault& expected) {
    EXPECT_EQ(actual.GetPreferenceTableId(), expected.GetPreferenceTableId());
    EXPECT_EQ(actual.GetCrossSectionDN(), expected.GetCrossSectionDN());
    EXPECT_EQ(actual.GetCrossSectionSelectedDN(), expected.GetCrossSectionSelectedDN());
    EXPECT_EQ(actual.GetAnchor(), expected.GetAnchor());
    EXPECT_EQ(actual.GetReferenceOffsetX(), expected.GetReferenceOffsetX());
    EXPECT_EQ(actual.GetReferenceOffsetY(), expected.GetReferenceOffsetY());
    EXPECT_EQ(actual.GetFlangeWidth(), expected.GetFlangeWidth());
    EXPECT_EQ(actual.GetWallThickness(), expected.GetWallThickness());
    EXPECT_EQ(actual.GetConnectionType().GetGuid(), expected.GetConnectionType().GetGuid());
    EXPECT_EQ(actual.GetRigidSegmentDefault().Compare(expected.GetRigidSegmentDefault()),
              EDB::DefaultElem::Equal);
}

/// The model-element block and the straight parts' block, in their own forms: the start of every version.
FrozenBytes LeadingBlocks(const RoutingSegmentDefault& settings) {
    QZ::OChannel oc;
    // The qualified call writes the base class block alone. A plain Write would produce the whole
    // segment block, frame included, and the bytes could not serve as its beginning.
    EXPECT_EQ(settings.XQElem::ModelElementDefault::Write(oc), QZ::NoError);
    EXPECT_EQ(settings.GetRigidSegmentDefault().Write(oc), QZ::NoError);
    FrozenBytes bytes;
    bytes.AppendSpan(oc.GetBytes());
    return bytes;
}

// Gives the bytes of one value in the channel's own form, for parts such as ids, strings and
// connection types that the tests do not spell out by hand.
template <class Value>
FrozenBytes Written(const Value& value) {
    QZ::OChannel oc;
    EXPECT_EQ(oc.Write(value), QZ::NoError);
    FrozenBytes bytes;
    bytes.AppendSpan(oc.GetBytes());
    return bytes;
}

// Also checks that the read used up the whole input, so a block that is skipped or only partly
// understood must still be passed over to its end.
QZ::ErrorCode ReadInto(RoutingSegmentDefault& settings, const FrozenBytes& bytes) {
    QZ::IChannel ic(bytes.Get());
    const QZ::ErrorCode code = settings.Read(ic);
    EXPECT_EQ(ic.GetRemaining(), 0u);
    return code;
}

}  // namespace

// Later tests lean on these starting values: a field that a block does not hold is expected to
// stay at Center, 0.0 or the null id unless the test has preset it.
TEST(RoutingSegmentDefaultTest, NewSettingsAreCentredWithoutATable) {
    const TestSegmentSettings settings;
    EXPECT_EQ(settings.GetAnchor(), XQElem::Anchor::Center);
    EXPECT_EQ(settings.GetReferenceOffsetX(), 0.0);
    EXPECT_EQ(settings.GetReferenceOffsetY(), 0.0);
    EXPECT_FALSE(settings.GetCrossSectionDN().has_value());
    EXPECT_FALSE(settings.GetCrossSectionSelectedDN().has_value());
    EXPECT_EQ(settings.GetPreferenceTableId(), ODB::NullId);
    EXPECT_EQ(settings.GetCommonPen(), 1);
}

TEST(RoutingSegmentDefaultTest, SettersAnnounceRealChangesOnly) {
    TestSegmentSettings settings;
    // Set before a recorder is attached, so it is not heard; it gives the cases something to
    // repeat and to change.
    settings.SetCrossSectionDN(100u);
    // The cases run in order on the same settings. Setting DN 100 again is silent because 100 is
    // already held, and the next case then moves it to 125.
    const std::tuple<const char*, std::function<void(RoutingSegmentDefault&)>, QZ::Array<QZ::String>>
        cases[] = {
            {"offset within tolerance", [](auto& s) { s.SetReferenceOffsetX(0.000005); }, {}},
            {"offset beyond tolerance", [](auto& s) { s.SetReferenceOffsetX(0.00002); }, {"OffsetX"}},
            {"the same DN", [](auto& s) { s.SetCrossSectionDN(100u); }, {}},
            {"another DN", [](auto& s) { s.SetCrossSectionDN(125u); }, {"DN"}},
            {"no DN on no DN", [](auto& s) { s.SetCrossSectionSelectedDN(std::nullopt); }, {}},
            {"the same anchor", [](auto& s) { s.SetAnchor(XQElem::Anchor::Center); }, {}},
            {"straight length", [](auto& s) { s.GetRigidSegmentDefault().SetLength(3.0); }, {"Rigid"}},
        };
    for (const auto& [name, change, heard] : cases) {
        SCOPED_TRACE(name);
        SegmentRecorder recorder;
        settings.Attach(recorder);
        change(settings);
        EXPECT_EQ(recorder.heard, heard);
        // The recorder ends with this pass while the settings live on, so it must be detached
        // before the next change.
        settings.Detach(recorder);
    }
    EXPECT_EQ(settings.GetReferenceOffsetX(), 0.00002);
}

// Applying a row changes what was resolved and not what was asked for: the DN becomes 100 while
// the selection stays 90. The wall is announced before the width and the DN last, and an observer
// that reacts to the DN can count on the other two being announced already.
TEST(RoutingSegmentDefaultTest, ATableEntryGivesSizeWallAndDNButLeavesTheSelection) {
    TestSegmentSettings settings;
    settings.SetCrossSectionSelectedDN(90u);
    SegmentRecorder recorder;
    settings.Attach(recorder);
    settings.ApplyPreferenceTableEntry(
        MEPPreferences::PipeSegmentDNTableEntry(100, 0.002, 0.1, QZ::UniString()));
    EXPECT_EQ(settings.GetCrossSectionWidth(), 0.1);
    EXPECT_EQ(settings.GetCrossSectionHeight(), 0.1);
    EXPECT_EQ(settings.GetWallThickness(), 0.002);
    EXPECT_EQ(settings.GetCrossSectionDN(), DN(100u));
    EXPECT_EQ(settings.GetCrossSectionSelectedDN(), DN(90u));
    EXPECT_EQ(recorder.heard, (QZ::Array<QZ::String>{"WallThickness", "Width", "DN"}));
}

// The comparison answers twice: with its result, and with a mask that marks each field that
// differs. Copying then uses a mask the other way round, to limit what is taken over.
TEST(RoutingSegmentDefaultTest, ComparesAndCopiesUnderAMask) {
    const TestSegmentSettings custom = MakeCustom();
    TestSegmentSettings settings;
    XQUtil::FieldMaskT<RoutingSegmentDefault> differences;
    EXPECT_EQ(settings.Compare(custom, *settings.GetComparisonMask(), &differences),
              EDB::DefaultElem::Different);
    for (const XQUtil::Field* field :
         {&RoutingSegmentDefault::PreferenceTable, &RoutingSegmentDefault::CrossSectionDN,
          &RoutingSegmentDefault::CrossSectionRequiredDN, &RoutingSegmentDefault::AnchorField,
          &RoutingSegmentDefault::ReferenceOffsetXField, &RoutingSegmentDefault::FlangeWidthField,
          &RoutingSegmentDefault::WallThicknessField}) {
        EXPECT_TRUE(differences.IsFieldSet(*field));
    }
    EXPECT_FALSE(differences.IsFieldSet(RoutingSegmentDefault::CrossSectionWidth));
    // Differences in the straight part's settings come back as a mask of their own inside the
    // outer one, here because of the length and the layer.
    EXPECT_FALSE(RoutingSegmentDefault::GetRigidSegmentDefaultFieldMask(differences).IsEmpty());

    // A new mask starts out empty, unlike the full one used below, so this copy takes the anchor
    // and leaves the DN unset.
    XQUtil::FieldMaskT<RoutingSegmentDefault> anchorOnly;
    anchorOnly.SetField(RoutingSegmentDefault::AnchorField);
    settings.Copy(custom, anchorOnly);
    EXPECT_EQ(settings.GetAnchor(), XQElem::Anchor::CenterTop);
    EXPECT_FALSE(settings.GetCrossSectionDN().has_value());
    settings.Copy(custom, *custom.GetFullFieldMask());
    EXPECT_EQ(settings.Compare(custom), EDB::DefaultElem::Equal);

    const MEPElem::DuctRigidSegmentDefault notASegmentSetting;
    // Settings of another class compare as Equal, so that result does not prove that both sides
    // are of the same kind.
    EXPECT_EQ(settings.CompareInternal(notASegmentSetting, *settings.GetComparisonMask(), nullptr),
              EDB::DefaultElem::Equal);
}

// The straight part's settings must be duplicated and tied to the copy. If both shared one object,
// the new length 4.0 would show up in the source, which has to keep 2.5.
TEST(RoutingSegmentDefaultTest, ACopyOwnsItsOwnStraightPartSettings) {
    const TestSegmentSettings custom = MakeCustom();
    TestSegmentSettings copy(custom);
    ExpectSameStoredValues(copy, custom);
    SegmentRecorder recorder;
    copy.Attach(recorder);
    copy.GetRigidSegmentDefault().SetLength(4.0);
    EXPECT_EQ(recorder.heard, (QZ::Array<QZ::String>{"Rigid"}));
    EXPECT_EQ(custom.GetRigidSegmentDefault().GetLength(), 2.5);

    TestSegmentSettings assigned;
    assigned = custom;
    ExpectSameStoredValues(assigned, custom);
}

// The written bytes are compared with a block built by hand, and that same block is then read.
// Checking each direction against fixed bytes catches a layout change that Write and Read might
// share and a plain round trip would miss.
TEST(RoutingSegmentDefaultTest, TheCurrentBlockRoundTripsAndItsLayoutIsFixed) {
    const TestSegmentSettings custom = MakeCustom();
    QZ::OChannel oc;
    ASSERT_EQ(custom.Write(oc), QZ::NoError);

    FrozenBytes body = LeadingBlocks(custom);
    // Each DN is a flag followed by its number. When the flag is false no number follows, as the
    // 3.0 block in the next test shows.
    body.Append(Written(TableId).Get()).Bool(true).UInt32(125).Bool(true).UInt32(110);
    // After the connection type come the flange width, the wall thickness, the anchor as a 16-bit
    // number, where 7 is CenterTop, and the offsets X and Y.
    body.Append(Written(custom.GetConnectionType()).Get())
        .Double(0.03)
        .Double(0.0015)
        .Int16(7)
        .Double(0.05)
        .Double(-0.1);
    // The first two arguments are the major and minor version, so this is version 3.1.
    const FrozenBytes frozen = FrozenBytes().Frame(3, 1, body);
    EXPECT_EQ(QZ::Array<UInt8>(oc.GetBytes().begin(), oc.GetBytes().end()), frozen.Get());

    TestSegmentSettings read;
    ASSERT_EQ(ReadInto(read, frozen), QZ::NoError);
    ExpectSameStoredValues(read, custom);
}

TEST(RoutingSegmentDefaultTest, OldBlocksKeepWhatTheyDoNotHold) {
    const TestSegmentSettings custom = MakeCustom();
    // Version 1.1 ends with the table id, and 1.0 ends even before that.
    FrozenBytes version1 = LeadingBlocks(custom);
    version1.Append(Written(TableId).Get());
    // Version 3.0 holds everything up to the anchor but no offsets. Its anchor number 1 reads back
    // as CenterBottom.
    FrozenBytes version30 = LeadingBlocks(custom);
    version30.Append(Written(TableId).Get()).Bool(false).Bool(true).UInt32(80);
    version30.Append(Written(custom.GetConnectionType()).Get()).Double(0.03).Double(0.0015).Int16(1);

    TestSegmentSettings fromVersion1;
    // The block has no offset, so this value must still be there after reading.
    fromVersion1.SetReferenceOffsetX(0.7);
    ASSERT_EQ(ReadInto(fromVersion1, FrozenBytes().Frame(1, 1, version1)), QZ::NoError);
    EXPECT_EQ(fromVersion1.GetPreferenceTableId(), TableId);
    EXPECT_EQ(fromVersion1.GetReferenceOffsetX(), 0.7);
    EXPECT_EQ(fromVersion1.GetRigidSegmentDefault().GetLength(), 2.5);

    TestSegmentSettings fromVersion10;
    ASSERT_EQ(ReadInto(fromVersion10, FrozenBytes().Frame(1, 0, LeadingBlocks(custom))), QZ::NoError);
    EXPECT_EQ(fromVersion10.GetPreferenceTableId(), ODB::NullId);

    TestSegmentSettings fromVersion30;
    fromVersion30.SetReferenceOffsetY(0.4);
    ASSERT_EQ(ReadInto(fromVersion30, FrozenBytes().Frame(3, 0, version30)), QZ::NoError);
    EXPECT_FALSE(fromVersion30.GetCrossSectionDN().has_value());
    EXPECT_EQ(fromVersion30.GetCrossSectionSelectedDN(), DN(80u));
    EXPECT_EQ(fromVersion30.GetAnchor(), XQElem::Anchor::CenterBottom);
    EXPECT_EQ(fromVersion30.GetReferenceOffsetY(), 0.4);

    // A later release's form is left alone.
    TestSegmentSettings fromLater;
    // The version 1 content carries the table id, so a null id afterwards shows that none of it
    // was interpreted. The read still reports success.
    EXPECT_EQ(ReadInto(fromLater, FrozenBytes().Frame(4, 0, version1)), QZ::NoError);
    EXPECT_EQ(fromLater.GetPreferenceTableId(), ODB::NullId);
}

// Version 2 kept a whole table entry in place of the two DNs. Its single DN 80 fills both the
// resolved and the selected one; without an entry both keep their preset values 40 and 45. The
// eight passes combine each minor version with and without an entry.
TEST(RoutingSegmentDefaultTest, AVersion2BlockTakesTheDNOfItsLegacyEntryAndMoreWithEachMinor) {
    const TestSegmentSettings custom = MakeCustom();
    const MEPPreferences::PipeSegmentDNTableEntry entry(80, 0.002, 0.08, QZ::UniString("DN 80"));
    QZ::OChannel entryBytes;
    ASSERT_EQ(entry.Write(entryBytes), QZ::NoError);
    for (const UInt8 minor : {0, 1, 2, 3}) {
        for (const bool withEntry : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "minor " << int(minor) << (withEntry ? " with" : " without") << " an entry");
            // The nested legacy block holds the table id, a string and a flag, and after a true
            // flag the entry's class GUID and the entry's own bytes.
            FrozenBytes legacy = Written(TableId);
            legacy.Append(Written(QZ::UniString()).Get()).Bool(withEntry);
            if (withEntry) {
                legacy.Append(Written(entry.GetClassInfo()->GetGuid()).Get())
                    .AppendSpan(entryBytes.GetBytes());
            }
            FrozenBytes body = LeadingBlocks(custom);
            body.Frame(1, 0, legacy);
            // Each minor version appends to the one before: 1 adds connection type, flange width
            // and wall, 2 the anchor, 3 the offsets. The order of these steps is the order in the
            // block.
            if (minor >= 1) {
                body.Append(Written(custom.GetConnectionType()).Get()).Double(0.03).Double(0.0015);
            }
            if (minor >= 2) {
                body.Int16(3);
            }
            if (minor >= 3) {
                body.Double(0.05).Double(-0.1);
            }

            TestSegmentSettings read;
            // These presets match neither the block nor new settings, so each check can tell a
            // value that was read from one that was kept.
            read.SetCrossSectionDN(40u);
            read.SetCrossSectionSelectedDN(45u);
            read.SetFlangeWidth(0.07);
            read.SetWallThickness(0.009);
            read.SetReferenceOffsetX(0.2);
            ASSERT_EQ(ReadInto(read, FrozenBytes().Frame(2, minor, body)), QZ::NoError);
            EXPECT_EQ(read.GetPreferenceTableId(), TableId);
            EXPECT_EQ(read.GetCrossSectionDN(), withEntry ? DN(80u) : DN(40u));
            EXPECT_EQ(read.GetCrossSectionSelectedDN(), withEntry ? DN(80u) : DN(45u));
            EXPECT_EQ(read.GetFlangeWidth(), minor >= 1 ? 0.03 : 0.07);
            // The entry's own wall of 0.002 is never taken. At minor 0 the preset 0.009 stays even
            // with an entry, and from minor 1 on the block's 0.0015 counts.
            EXPECT_EQ(read.GetWallThickness(), minor >= 1 ? 0.0015 : 0.009);
            EXPECT_EQ(read.GetAnchor(), minor >= 2 ? XQElem::Anchor::LeftCenter : XQElem::Anchor::Center);
            EXPECT_EQ(read.GetReferenceOffsetX(), minor >= 3 ? 0.05 : 0.2);
            EXPECT_EQ(read.GetReferenceOffsetY(), minor >= 3 ? -0.1 : 0.0);
        }
    }
}

TEST(RoutingSegmentDefaultTest, WritingTheLegacyVersionFailsAndWritingVersion1KeepsItsLayout) {
    const TestSegmentSettings custom = MakeCustom();
    QZ::OChannel version2;
    version2.RequestVersion(&RoutingSegmentDefault::classInfo, {2, 3});
    {
        // Covers the expected assertion within this scope only, so one raised by the version 1
        // write further down would not be excused.
        const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion,
                                                "We shouldn't write this version.");
        EXPECT_TRUE(QZ::Failed(custom.Write(version2)));
    }
    QZ::OChannel version1;
    // Writing version 1.1 succeeds although it has no room for the DNs, the anchor or the offsets;
    // those values are simply not in the result.
    version1.RequestVersion(&RoutingSegmentDefault::classInfo, {1, 1});
    ASSERT_EQ(custom.Write(version1), QZ::NoError);
    FrozenBytes body = LeadingBlocks(custom);
    body.Append(Written(TableId).Get());
    EXPECT_EQ(QZ::Array<UInt8>(version1.GetBytes().begin(), version1.GetBytes().end()),
              FrozenBytes().Frame(1, 1, body).Get());
}

TEST(RoutingSegmentDefaultTest, ACutBlockFailsWithTheChannelsError) {
    QZ::OChannel oc;
    ASSERT_EQ(MakeCustom().Write(oc), QZ::NoError);
    const QZ::Array<UInt8> bytes(oc.GetBytes().begin(), oc.GetBytes().end());
    // A complete block without its last four bytes. The read has to report this and not accept the
    // settings as far as they got.
    const QZ::Array<UInt8> cut(bytes.begin(), bytes.end() - 4);
    QZ::IChannel ic(cut);
    TestSegmentSettings read;
    EXPECT_TRUE(QZ::Failed(read.Read(ic)));

    // The channel's limit is four bytes short of what the block needs, so the same shortage is met
    // while writing.
    QZ::OChannel tooSmall(bytes.size() - 4);
    EXPECT_TRUE(QZ::Failed(MakeCustom().Write(tooSmall)));
}

// XML has no flag for a missing DN as the binary block does; 0 takes its place and has to turn
// back into no value.
TEST(RoutingSegmentDefaultTest, RoundTripsThroughXMLWithZeroForNoDN) {
    TestSegmentSettings custom = MakeCustom();
    custom.SetCrossSectionDN(std::nullopt);
    QZ::XMLOChannel ox;
    ASSERT_EQ(custom.WriteXML(ox), QZ::NoError);
    EXPECT_NE(ox.GetText().find("<CrossSectionDN>0</CrossSectionDN>"), std::string_view::npos);
    // The selected DN appears under the name CrossSectionRequiredDN, as its field in the mask
    // does.
    EXPECT_NE(ox.GetText().find("<CrossSectionRequiredDN>110</CrossSectionRequiredDN>"),
              std::string_view::npos);
    QZ::XMLIChannel ix(ox.GetText());
    TestSegmentSettings read;
    // If the reader merely skipped a 0, this 40 would survive and the comparison below would fail.
    read.SetCrossSectionDN(40u);
    ASSERT_EQ(read.ReadXML(ix), QZ::NoError);
    ExpectSameStoredValues(read, custom);
}
