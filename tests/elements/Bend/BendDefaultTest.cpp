/*
 * Tests the default settings of duct and pipe bends: how the radius factor drives the library
 * part's parameters, and how factor and preference table are observed, compared, copied and
 * stored. The fixture gives its duct settings a stock library part, since the parameter tests read
 * their results from that part. Storage is tested as object state, XML and versioned binary
 * records, mostly by reading into a fresh object whose factor is 1.0 and whose table is null.
 * Calls qualified with BendDefault address the bend record alone; unqualified Write and Read
 * include the record the duct or pipe class puts around it.
 */
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "DuctBend/DuctBendDefault.hpp"
#include "ElbowDNTableEntry.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "PartRuntime/Parameters.hpp"
#include "PipeBend/PipeBendDefault.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Routing/DEPRECATED_PreferenceData.hpp"
#include "Support/Elements/TestElement.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"

using MEPElem::AddParWrapper;
using MEPElem::BendDefault;
using MEPElem::BendStyle;
using MEPElem::DuctBendDefault;
using Workbench::StockPart;
namespace Column = MEPElem::PortColumn;
namespace Parameter = MEPElem::PortParameter;

namespace {

// No table is created under this id; the tests only check that the id itself is kept, copied or
// dropped.
const ODB::Id TableId(QZ::Guid("{0F3C5A71-92D4-4B6E-A8C1-7E25D09B36F4}"));

// Counts factor and table notices separately, so that a test can tell which one a setter sent. It
// is attached by reference and lives in the test body, while the settings belong to the fixture,
// so a test detaches it before it goes out of scope.
struct Recorder : MEPElem::IBendDefaultObserver {
    void DefaultChanged(const EDB::DefaultElem& /*sender*/, const XQUtil::FieldMask& changes) override {
        masks.push_back(changes);
    }
    void RadiusFactorChanged(const BendDefault& /*settings*/) override { ++factorCalls; }
    void PreferenceTableChanged(const BendDefault& /*settings*/) override { ++tableCalls; }

    QZ::Array<XQUtil::FieldMask> masks;
    int factorCalls = 0;
    int tableCalls = 0;
};

// Reads one cell of the connection array; rows 1 and 2 are the bend's two ports.
double Cell(const KPS::Parameters& parameters, int row, int column) {
    return AddParWrapper::GetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, row, column);
}

// The settings' stored state with every key but the factor.
QZ::ObjectState StoredWithoutFactor(const BendDefault& settings) {
    QZ::ObjectState stored;
    EXPECT_TRUE(settings.Store(stored).IsOk());
    QZ::ObjectState os;
    for (const QZ::String& key : stored.GetKeys()) {
        // Leaving the key out lets a test add a factor of its own, or check what Restore does when
        // there is none.
        if (key != "factorRadius") {
            os.Add(key, *stored.Find(key));
        }
    }
    return os;
}

class BendDefaultTest : public testing::Test {
protected:
    BendDefaultTest() {
        // A constructor cannot use the ASSERT macros, as they return from the function, so a
        // failed set-up is reported here and the test still runs.
        EXPECT_EQ(Workbench::SetUpToolSettings(settings, StockPart::DuctBend, stock.GetLibrarySet()),
                  QZ::NoError);
    }

    double Parameter(const char* name) const {
        return AddParWrapper::GetDouble(settings.GetMainSymbParameters(), name);
    }

    // Without a version the channel writes the current one. The result is a bare bend record, to
    // be read back with BendDefault::Read and not with the duct class's own Read.
    QZ::OChannel Written(const BendDefault& written, QZ::Optional<QZ::ClassVersion> version = {}) const {
        QZ::OChannel oc;
        if (version.has_value()) {
            oc.RequestVersion(&BendDefault::classInfo, *version);
        }
        EXPECT_EQ(written.BendDefault::Write(oc), QZ::NoError);
        return oc;
    }

    // Declared before the settings, so the project with its libraries is built first and destroyed
    // last.
    Workbench::StockProject stock;
    DuctBendDefault settings;
};

}  // namespace

TEST_F(BendDefaultTest, NewSettingsHaveFactorOneNoTableAndTheirDomainsInfoString) {
    // Not the fixture's settings: these have no library part, so the values come from the
    // constructor alone.
    const DuctBendDefault fresh;
    EXPECT_EQ(fresh.GetRadiusFactor(), 1.0);
    EXPECT_TRUE(fresh.GetPreferenceTableId().IsNull());
    EXPECT_EQ(fresh.GetInfoString(), QZ::UniString("DUCT BEND - 001"));
    EXPECT_EQ(MEPElem::PipeBendDefault().GetInfoString(), QZ::UniString("PIPE BEND - 001"));
}

TEST_F(BendDefaultTest, TheFactorChangesOnlyBeyondTheToleranceAndTellsItsObservers) {
    Recorder recorder;
    settings.Attach(recorder);
    // A step of 0.000005 is ignored and one of 0.00002 further down is taken, so the tolerance
    // lies between them. An ignored step changes no value and sends no notice.
    settings.SetRadiusFactor(1.000005);
    EXPECT_EQ(settings.GetRadiusFactor(), 1.0);
    EXPECT_TRUE(recorder.masks.empty());

    settings.SetRadiusFactor(1.00002);
    EXPECT_EQ(settings.GetRadiusFactor(), 1.00002);
    EXPECT_EQ(recorder.factorCalls, 1);
    EXPECT_EQ(recorder.tableCalls, 0);

    settings.SetPreferenceTable(TableId);
    // Setting the same table again is no change, which is why the count below stays at 1.
    settings.SetPreferenceTable(TableId);
    EXPECT_EQ(settings.GetPreferenceTableId(), TableId);
    EXPECT_EQ(recorder.tableCalls, 1);
    settings.Detach(recorder);
}

// The factor keeps the radius parameters of the style in step: width x factor as the radius, less half the
// width as the throat length. A circular part keeps the radius of its elbow entry.
TEST_F(BendDefaultTest, TheRadiusParametersFollowTheFactorInTheirStyle) {
    const double width = Cell(settings.GetMainSymbParameters(), 1, Column::Width);
    // The numbers below are all worked out from this width, so the test stops if the stock part
    // has another one.
    ASSERT_EQ(width, 0.4);

    settings.SetRadiusFactor(1.5);
    // 0.4 x 1.5 = 0.6.
    EXPECT_DOUBLE_EQ(Parameter("MEP_BendRadius"), 0.6);
    EXPECT_DOUBLE_EQ(settings.GetRadius(), 0.6);

    settings.SetStyle(BendStyle::ThroatBased);
    settings.SetRadiusFactor(2.0);
    // 0.4 x 2.0 less 0.4 / 2 gives 0.6, the same for both ends of the bend.
    EXPECT_DOUBLE_EQ(Parameter("ConThroatLength_1"), 0.6);
    EXPECT_DOUBLE_EQ(Parameter("ConThroatLength_2"), 0.6);
    EXPECT_DOUBLE_EQ(settings.GetThroatLength(), 0.6);
    // Had the radius followed the factor 2.0 it would now be 0.8.
    EXPECT_DOUBLE_EQ(Parameter("MEP_BendRadius"), 0.6) << "the radius of the other style stays";

    // A style that is not defined keeps the radius, as the part cuts back by it.
    settings.SetStyle(static_cast<BendStyle>(0));
    settings.SetRadiusFactor(2.5);
    // 0.4 x 2.5 = 1.0, the same rule as in the radius-based style.
    EXPECT_DOUBLE_EQ(Parameter("MEP_BendRadius"), 1.0);

    settings.SetStyle(BendStyle::RadiusBased);
    settings.SetDerivedShapeForUI(MEPElem::ConnectorShape::Circular);
    const MEPPreferences::DuctElbowDNTableEntry entry(100, 0.15, QZ::UniString());
    // The entry's 100 arrives as 0.1 in the width and height of both ports, and its 0.15 becomes
    // the radius.
    settings.ApplyPreferenceTableEntryForUI(entry);
    // The factor goes from 2.5 to 1.0, so this is a real change that runs the update. Factor times
    // width would give 0.1; the radius must still be the entry's 0.15.
    settings.SetRadiusFactor(1.0);
    EXPECT_EQ(settings.GetRadius(), 0.15);
    EXPECT_EQ(Parameter("MEP_BendRadius"), 0.15);
    for (const int row : {1, 2}) {
        EXPECT_EQ(Cell(settings.GetMainSymbParameters(), row, Column::Width), 0.1);
        EXPECT_EQ(Cell(settings.GetMainSymbParameters(), row, Column::Height), 0.1);
    }
}

// The library part holds the angle in degrees; the settings speak radians, as the bend does.
TEST_F(BendDefaultTest, TheAngleIsKeptInDegreesInTheLibraryPart) {
    settings.SetAngle(std::numbers::pi / 4.0);
    EXPECT_DOUBLE_EQ(Parameter("MEP_BendAngle"), 45.0);
    EXPECT_DOUBLE_EQ(settings.GetAngle(), std::numbers::pi / 4.0);
    settings.SetType(3);
    EXPECT_EQ(settings.GetType(), 3);
}

TEST_F(BendDefaultTest, TheRunsSectionReachesBothPortRows) {
    // Works on a copy and clears the flag first, so that the 1 found at the end can only have been
    // set by the two section setters.
    KPS::Parameters cleared(settings.GetMainSymbParameters());
    AddParWrapper::SetInt(cleared, "SetProgram", 0);
    ASSERT_TRUE(settings.SetMainSymbParameters(cleared));

    settings.SetDerivedWidthForUI(0.5);
    settings.SetDerivedHeightForUI(0.25);
    const KPS::Parameters& parameters = settings.GetMainSymbParameters();
    for (const int row : {1, 2}) {
        EXPECT_EQ(Cell(parameters, row, Column::Width), 0.5);
        EXPECT_EQ(Cell(parameters, row, Column::Height), 0.25);
    }
    EXPECT_EQ(AddParWrapper::GetInt(parameters, "SetProgram"), 1);

    DuctBendDefault other;
    ASSERT_EQ(Workbench::SetUpToolSettings(other, StockPart::DuctBend, stock.GetLibrarySet()), QZ::NoError);
    other.SetRadiusFactor(1.5);
    // Takes over the section but keeps the receiver's own factor, and has to work out the radius
    // again from both.
    other.PropagateDerivedParamsForUI(settings);
    for (const int row : {1, 2}) {
        EXPECT_EQ(Cell(other.GetMainSymbParameters(), row, Column::Width), 0.5);
        EXPECT_EQ(Cell(other.GetMainSymbParameters(), row, Column::Height), 0.25);
    }
    // 0.5 x 1.5 = 0.75; the old width would give 0.6 and the source's factor of 1.0 would give
    // 0.5.
    EXPECT_DOUBLE_EQ(AddParWrapper::GetDouble(other.GetMainSymbParameters(), "MEP_BendRadius"), 0.75);
}

TEST_F(BendDefaultTest, ComparingAndCopyingTakeTheOwnFieldsUnderTheMask) {
    DuctBendDefault other(settings);
    // The setter ignores this step as too small, so both objects still hold 1.0.
    other.SetRadiusFactor(1.000004);
    EXPECT_EQ(settings.Compare(other), EDB::DefaultElem::Equal);
    other.SetRadiusFactor(1.5);
    other.SetPreferenceTable(TableId);

    XQUtil::FieldMask differences(&DuctBendDefault::classInfo);
    EXPECT_EQ(settings.Compare(other, *settings.GetFullFieldMask(), &differences),
              EDB::DefaultElem::Different);
    EXPECT_TRUE(differences.IsFieldSet(BendDefault::RadiusFactor));
    EXPECT_TRUE(differences.IsFieldSet(BendDefault::PreferenceTable));

    XQUtil::FieldMask factorOnly(&DuctBendDefault::classInfo);
    // Only the factor is in the mask, so the table id, which differs too, must stay behind.
    factorOnly.SetField(BendDefault::RadiusFactor);
    settings.Copy(other, factorOnly);
    EXPECT_EQ(settings.GetRadiusFactor(), 1.5);
    EXPECT_TRUE(settings.GetPreferenceTableId().IsNull());
}

TEST_F(BendDefaultTest, SettingsOfAnotherClassAreNotLookedIntoAndAnswerEqual) {
    MEPElem::PipeBendDefault pipe;
    ASSERT_EQ(Workbench::SetUpToolSettings(pipe, StockPart::PipeBend, stock.GetLibrarySet()), QZ::NoError);
    // Factor and table both differ from the fixture's 1.0 and null, so a comparison that looked at
    // them would have to report them.
    pipe.SetRadiusFactor(2.5);
    pipe.SetPreferenceTable(TableId);
    const Testing::TestElementDefault element;
    struct Case {
        const char* name;
        const EDB::DefaultElem& other;
    };
    const Case cases[] = {{"a pipe bend's settings with another factor and table", pipe},
                          {"settings that are no bend's", element}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XQUtil::FieldMask differences(&DuctBendDefault::classInfo);
        // Equal is the answer for a foreign class and says nothing about the values; the
        // difference mask stays empty as well.
        EXPECT_EQ(settings.Compare(c.other, *settings.GetFullFieldMask(), &differences),
                  EDB::DefaultElem::Equal);
        EXPECT_TRUE(differences.IsEmpty());
    }
}

TEST_F(BendDefaultTest, SettingsPickUpNothingFromAnElementThatIsNoBend) {
    Testing::TestElementDefault elementSettings;
    ASSERT_EQ(Workbench::SetUpToolSettings(elementSettings, StockPart::PipeStraight, stock.GetLibrarySet()),
              QZ::NoError);
    const ODB::Ref<MEPElem::MEPElement> element =
        Workbench::CreateElement(ODB::New<Testing::TestElement>(), elementSettings,
                                 MEPElem::MEPElementConstructionParameters(), nullptr);
    ASSERT_TRUE(element);
    // Taken before the pickup as the state to compare with afterwards.
    const DuctBendDefault before(settings);
    Recorder recorder;
    settings.Attach(recorder);
    // The full mask excludes nothing, so it is the element's class that keeps the settings
    // unchanged.
    settings.PickupDefaults(element, *settings.GetFullFieldMask());
    EXPECT_TRUE(recorder.masks.empty());
    EXPECT_EQ(settings.Compare(before), EDB::DefaultElem::Equal);
    settings.Detach(recorder);
}

TEST_F(BendDefaultTest, AnObjectStateGivesAFactorWithinItsRangeOnly) {
    struct Case {
        double factor;
        bool accepted;
    };
    // Both ends of the range are accepted. NaN needs its own case: it compares false with
    // everything, so a check that only rejects values below 0.6 or above 3.0 would let it pass.
    const Case cases[] = {{0.6, true},   {3.0, true},   {1.7, true},
                          {0.59, false}, {3.01, false}, {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const auto& [factor, accepted] : cases) {
        SCOPED_TRACE(factor);
        DuctBendDefault restored(settings);
        QZ::ObjectState os = StoredWithoutFactor(settings);
        os.Add("factorRadius", factor);
        const QZ::ErrorStatus status = restored.Restore(os);
        EXPECT_EQ(status.IsOk(), accepted);
        // A refused factor leaves the 1.0 that the copy took from the fixture's settings.
        EXPECT_EQ(restored.GetRadiusFactor(), accepted ? factor : 1.0);
        if (!accepted) {
            EXPECT_EQ(status.GetMessage(), QZ::UniString("Factor value not in range of [0.6, 3.0]."));
        }
    }
    DuctBendDefault restored(settings);
    // A value other than 1.0 shows that a missing key keeps the present factor and does not reset
    // it to the default. The missing key is no error either.
    restored.SetRadiusFactor(2.0);
    EXPECT_TRUE(restored.Restore(StoredWithoutFactor(settings)).IsOk());
    EXPECT_EQ(restored.GetRadiusFactor(), 2.0);
}

TEST_F(BendDefaultTest, AStoredObjectStateRestoresTheFactor) {
    // The two ends of the range and a value between them; the comparisons are exact, so the state
    // must hold the factor unrounded.
    for (const double factor : {0.6, 1.7, 3.0}) {
        SCOPED_TRACE(factor);
        settings.SetRadiusFactor(factor);
        QZ::ObjectState os;
        ASSERT_TRUE(settings.Store(os).IsOk());
        double stored = 0.0;
        ASSERT_EQ(os.Get("factorRadius", stored), QZ::NoError);
        EXPECT_EQ(stored, factor);

        // Starts without a library part, so the part id compared below has to come from the state
        // too.
        DuctBendDefault restored;
        ASSERT_TRUE(restored.Restore(os).IsOk());
        EXPECT_EQ(restored.GetRadiusFactor(), factor);
        EXPECT_EQ(restored.GetMainSymbLibPartId(), settings.GetMainSymbLibPartId());
    }
    // A state that holds the factor already is not overwritten.
    QZ::ObjectState taken;
    taken.Add("factorRadius", 2.0);
    EXPECT_FALSE(settings.Store(taken).IsOk());
}

// Version 4 keeps factor and table; version 1 the factor only.
TEST_F(BendDefaultTest, TheCurrentAndTheFirstVersionReadBackWhatTheyHold) {
    settings.SetRadiusFactor(1.5);
    settings.SetPreferenceTable(TableId);
    struct Case {
        QZ::Optional<QZ::ClassVersion> version;
        ODB::Id table;
    };
    // No requested version means the current one. Version 1 has no place for the table, so the
    // reader keeps its null id.
    const Case cases[] = {{{}, TableId}, {QZ::ClassVersion{1, 0}, ODB::NullId}};
    for (const auto& [version, table] : cases) {
        const QZ::OChannel oc = Written(settings, version);
        DuctBendDefault read;
        QZ::IChannel ic(oc.GetBytes());
        EXPECT_EQ(read.BendDefault::Read(ic), QZ::NoError);
        EXPECT_EQ(read.GetRadiusFactor(), 1.5);
        EXPECT_EQ(read.GetPreferenceTableId(), table);
        EXPECT_EQ(read.GetMainSymbLibPartId(), settings.GetMainSymbLibPartId());
        // Nothing may be left over, or whatever follows in the same channel would be read from the
        // wrong place.
        EXPECT_EQ(ic.GetRemaining(), 0u);
    }
}

// Versions 2 and 3 carried the legacy preference choice; its table id is taken over, the rest dropped.
TEST_F(BendDefaultTest, OldVersionsGiveTheTableIdOfTheirLegacyRecord) {
    for (const UInt8 main : {UInt8{2}, UInt8{3}}) {
        SCOPED_TRACE(static_cast<int>(main));
        QZ::OChannel oc;
        oc.RequestVersion(&BendDefault::classInfo, QZ::ClassVersion{main, 0});
        {
            // Built by hand because Write no longer fills these versions: the MEP settings'
            // record, the factor, then the legacy record.
            const QZ::OutputFrame frame(oc, &BendDefault::classInfo);
            ASSERT_EQ(settings.MEPElementDefault::Write(oc), QZ::NoError);
            oc.Write(1.25);
            if (main == 2) {
                // Only version 2 has this 16-bit number between factor and legacy record. The
                // reader must skip it there and must not expect it in version 3, or the legacy
                // frame would be read two bytes off.
                oc.Write(Int16{77});
            }
            // The legacy record: table id, text, no entry.
            const QZ::OutputFrame legacy(oc, &MEPElem::DEPRECATED_PreferenceData::classInfo);
            oc.Write(TableId);
            oc.Write(QZ::UniString("elbows"));
            oc.Write(false);
        }
        DuctBendDefault read;
        QZ::IChannel ic(oc.GetBytes());
        EXPECT_EQ(read.BendDefault::Read(ic), QZ::NoError);
        EXPECT_EQ(read.GetRadiusFactor(), 1.25);
        EXPECT_EQ(read.GetPreferenceTableId(), TableId);
    }
}

TEST_F(BendDefaultTest, RecordsOfOtherVersionsAreLeftAloneAndOldOnesAreNotWritten) {
    settings.SetRadiusFactor(1.5);
    for (const UInt8 main : {UInt8{2}, UInt8{3}}) {
        // Declared inside the loop, so each of the two versions has its own expected report.
        const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion,
                                                "We shouldn't write this version anymore.");
        QZ::OChannel oc;
        oc.RequestVersion(&BendDefault::classInfo, QZ::ClassVersion{main, 0});
        // The refusal shows only in the report: the result is still NoError, and a frame without
        // content is written.
        EXPECT_EQ(settings.BendDefault::Write(oc), QZ::NoError);
        QZ::IChannel ic(oc.GetBytes());
        // Opening the frame consumes its header, so what remains is the body alone.
        const QZ::InputFrame frame(ic, &BendDefault::classInfo);
        EXPECT_EQ(ic.GetRemaining(), 0u) << "an empty body";
    }
    // Version 5 is above the current 4. Writing and reading it both answer NoError, but the reader
    // keeps its factor 1.0 and does not get the 1.5 set above.
    const QZ::OChannel future = Written(settings, QZ::ClassVersion{5, 0});
    DuctBendDefault read;
    QZ::IChannel ic(future.GetBytes());
    EXPECT_EQ(read.BendDefault::Read(ic), QZ::NoError);
    EXPECT_EQ(read.GetRadiusFactor(), 1.0);
}

TEST_F(BendDefaultTest, ADamagedRecordGivesItsFirstError) {
    settings.SetPreferenceTable(TableId);
    const QZ::OChannel oc = Written(settings);
    const std::span<const UInt8> bytes = oc.GetBytes();
    // Drops the last four bytes, so the record ends earlier than its frame says.
    const std::span<const UInt8> cut = bytes.first(bytes.size() - 4);
    DuctBendDefault read;
    QZ::IChannel ic(cut);
    EXPECT_TRUE(QZ::Failed(read.BendDefault::Read(ic)));

    // Eight bytes hold the six-byte frame header and two bytes more, so the write fails inside the
    // body.
    QZ::OChannel full(8);
    EXPECT_TRUE(QZ::Failed(settings.BendDefault::Write(full)));
}

// The variant's record: version 2 wraps the whole bend record; version 1 held only the MEP settings' body.
TEST_F(BendDefaultTest, TheVariantsRecordWrapsTheBendRecord) {
    settings.SetRadiusFactor(2.0);
    settings.SetPreferenceTable(TableId);
    QZ::OChannel oc;
    // The unqualified call writes the duct class's own record with the bend record inside it.
    ASSERT_EQ(settings.Write(oc), QZ::NoError);
    DuctBendDefault read;
    QZ::IChannel ic(oc.GetBytes());
    EXPECT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_EQ(read.GetRadiusFactor(), 2.0);
    EXPECT_EQ(read.GetPreferenceTableId(), TableId);

    // The MEP settings' body: their record without its frame (main, minor, length).
    constexpr std::size_t FrameHeader = 6;
    QZ::OChannel element;
    ASSERT_EQ(settings.MEPElementDefault::Write(element), QZ::NoError);
    // Skips the header only; the span views the bytes of `element`, which has to stay alive until
    // they are written below.
    const std::span<const UInt8> body = element.GetBytes().subspan(FrameHeader);
    QZ::OChannel old;
    old.RequestVersion(&DuctBendDefault::classInfo, QZ::ClassVersion{1, 1});
    {
        const QZ::OutputFrame frame(old, &DuctBendDefault::classInfo);
        ASSERT_EQ(old.WriteBytes(body.data(), body.size()), QZ::NoError);
    }
    // A pipe bend can read what was framed for the duct class, because the frame header holds
    // version and length but no class.
    MEPElem::PipeBendDefault pipe;
    QZ::IChannel oldIc(old.GetBytes());
    EXPECT_EQ(pipe.Read(oldIc), QZ::NoError);
    // The settings held factor 2.0 and a table, but a version 1 record carries neither, so the
    // reader keeps its defaults while the library part does come across.
    EXPECT_EQ(pipe.GetRadiusFactor(), 1.0);
    EXPECT_TRUE(pipe.GetPreferenceTableId().IsNull());
    EXPECT_EQ(pipe.GetMainSymbLibPartId(), settings.GetMainSymbLibPartId());

    QZ::OChannel other;
    // A version above 2 is passed over in both directions without an error, and the reader stays
    // at 1.0 instead of taking 2.0.
    other.RequestVersion(&DuctBendDefault::classInfo, QZ::ClassVersion{3, 0});
    EXPECT_EQ(settings.Write(other), QZ::NoError);
    DuctBendDefault untouched;
    QZ::IChannel otherIc(other.GetBytes());
    EXPECT_EQ(untouched.Read(otherIc), QZ::NoError);
    EXPECT_EQ(untouched.GetRadiusFactor(), 1.0);
}

// The factor comes back as written, also when it lies within the setter's tolerance of the reader's own.
TEST_F(BendDefaultTest, TheXMLFormHoldsTheFactorAndTheTable) {
    settings.SetPreferenceTable(TableId);
    for (const double factor : {1.75, 1.000008}) {
        SCOPED_TRACE(factor);
        // From 2.0 either factor is a step the setter accepts; starting at 1.0 it would ignore
        // 1.000008.
        settings.SetRadiusFactor(2.0);
        settings.SetRadiusFactor(factor);
        QZ::XMLOChannel ox;
        ASSERT_EQ(settings.BendDefault::WriteXML(ox), QZ::NoError);
        // Starts at 1.0, only 0.000008 from the second factor. Reading through SetRadiusFactor
        // would drop that value, so the XML reader has to store it directly.
        DuctBendDefault read;
        QZ::XMLIChannel ix(ox.GetText());
        EXPECT_EQ(read.BendDefault::ReadXML(ix), QZ::NoError);
        EXPECT_EQ(read.GetRadiusFactor(), factor);
        EXPECT_EQ(read.GetPreferenceTableId(), TableId);
        EXPECT_EQ(read.GetMainSymbLibPartId(), settings.GetMainSymbLibPartId());
    }
}
