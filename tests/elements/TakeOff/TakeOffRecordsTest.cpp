/*
 * Checks how take-off settings and take-off construction parameters are registered, written, read
 * back, compared, copied and moved. The record tests write into a QZ::OChannel and hand its bytes
 * to a QZ::IChannel, in some cases after requesting another class version or cutting the bytes
 * short. A Testing::ExpectedReports object set up before a call names the kind and text of the
 * report that the call should give. The comparison test needs a stock project for its library
 * parts; the other tests work on objects built in place.
 */
#include <gtest/gtest.h>

#include "AttributeDatabase/AttributeIndex.hpp"
#include "DuctTakeOff/DuctTakeOffDefault.hpp"
#include "DuctTee/DuctTeeDefault.hpp"
#include "DuctTerminal/DuctTerminalDefault.hpp"
#include "Fitting/Fitting.hpp"
#include "Fitting/FittingDefault.hpp"
#include "Foundation/Channel.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Support/Elements/TestRouting.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "TakeOff/TakeOff.hpp"
#include "TakeOff/TakeOffConstructionParameters.hpp"
#include "ToolSettings/FieldMask.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"

using MEPElem::DuctTakeOffDefault;
using MEPElem::TakeOffConstructionParameters;
using Kind = QZ::Report::Kind;

namespace {

QZ::UniString Text(const char* text) {
    return QZ::UniString(text);
}

// Stored files name these classes by GUID and name; the construction parameters alone can be made by the
// host.
TEST(TakeOffClassesTest, TheAbstractClassesAreRegisteredUnderTheirStoredNames) {
    // One row per class. `constructible` is compared with the result of CreateInstance: null for
    // the two abstract classes, an object for the construction parameters.
    const struct {
        const QZ::ClassInfo* registered;
        const char* name;
        const char* guid;
        const QZ::ClassInfo* base;
        bool constructible;
    } cases[] = {
        {MEPElem::TakeOff::GetClassInfoStatic(), "MEP::TakeOff", "{71F516BC-CC07-4479-8C3D-133CFC05196F}",
         MEPElem::Fitting::GetClassInfoStatic(), false},
        {&MEPElem::TakeOffDefault::classInfo, "TakeOffDefault", "{FAD019EE-2AE5-48A1-B907-631C03EDD814}",
         &MEPElem::FittingDefault::classInfo, false},
        {TakeOffConstructionParameters::GetClassInfoStatic(), "MEP::TakeOffConstructionParameters",
         "{F771AF87-235C-42DF-BA7D-AB198AD2E318}",
         MEPElem::MEPElementConstructionParameters::GetClassInfoStatic(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.registered->GetName(), c.name);
        EXPECT_EQ(c.registered->GetGuid(), QZ::Guid(c.guid));
        EXPECT_EQ(c.registered->GetVersion(), (QZ::ClassVersion{1, 0}));
        EXPECT_EQ(c.registered->GetBase(), c.base);
        // Pointers are compared, so the lookup by GUID has to end at this very ClassInfo and not
        // at another one with equal contents.
        EXPECT_EQ(QZ::ClassInfo::Find(QZ::Guid(c.guid)), c.registered);
        EXPECT_EQ(c.registered->CreateInstance() != nullptr, c.constructible);
    }
}

// Settings written in a version that this release does not know are written empty, and reading them keeps
// the values that the settings had; the outer and the nested record alike.
TEST(TakeOffDefaultTest, AnotherVersionIsWarnedOfAndKeepsTheValues) {
    // The unknown version is requested for one class at a time, first for the outer record and
    // then for the nested one, so each level has to cope with it by itself.
    const QZ::ClassInfo* classes[] = {&DuctTakeOffDefault::classInfo, &MEPElem::TakeOffDefault::classInfo};
    for (const QZ::ClassInfo* recordClass : classes) {
        SCOPED_TRACE(recordClass->GetName());
        DuctTakeOffDefault written;
        written.SetInfoString(Text("WRITTEN"));
        QZ::OChannel oc;
        oc.RequestVersion(recordClass, QZ::ClassVersion{2, 0});
        {
            // This expectation ends with its block, before the one for reading is set up, so the
            // warning from Write cannot stand in for the one from Read.
            const Testing::ExpectedReports expected(Kind::Warning, "Unsupported object version");
            EXPECT_EQ(written.Write(oc), QZ::NoError);
        }
        DuctTakeOffDefault read;
        // The reader starts with a text other than the written one. "WRITTEN" at the end would
        // mean that stored values got through, "KEPT" that the reader's own stayed.
        read.SetInfoString(Text("KEPT"));
        QZ::IChannel ic(oc.GetBytes());
        const Testing::ExpectedReports expected(Kind::Warning, "Unsupported object version");
        EXPECT_EQ(read.Read(ic), QZ::NoError);
        EXPECT_EQ(read.GetInfoString(), Text("KEPT"));
    }
}

// A record that breaks off is an error, unlike one of an unknown version, which the test above
// reads with NoError.
TEST(TakeOffDefaultTest, ADamagedRecordFailsWithAWarning) {
    DuctTakeOffDefault written;
    QZ::OChannel oc;
    ASSERT_EQ(written.Write(oc), QZ::NoError);
    const auto bytes = oc.GetBytes();
    // Leaves out the last four bytes, so the record begins as written but ends too early. The
    // subspan is only a view, so `oc` has to outlive the reading.
    QZ::IChannel ic(bytes.subspan(0, bytes.size() - 4));
    DuctTakeOffDefault read;
    const Testing::ExpectedReports expected(Kind::Warning, "");
    EXPECT_NE(read.Read(ic), QZ::NoError);
}

// Settings of another class are reported by both the duct take-off's and the take-off's settings. Fitting
// settings are compared all the same; other settings, which a fitting's comparison cannot take, answer
// Equal (0). All use the take-off's stock part, so that only the layer can differ.
TEST(TakeOffDefaultTest, SettingsOfAnotherClassAreReportedAndComparedAsFarAsTheyAreFittings) {
    const Workbench::StockProject project;
    // The layer is set after the stock part, so it replaces whatever layer the setup leaves.
    // Taking the common base class lets the same helper serve take-off, tee and terminal settings.
    const auto withPart = [&](MEPElem::MEPElementDefault& settings, Int32 layer) {
        EXPECT_EQ(Workbench::SetUpToolSettings(settings, Workbench::StockPart::DuctTakeOff,
                                               project.GetLibrarySet()),
                  QZ::NoError);
        settings.SetLayer(ADB::CreateAttributeIndex(layer));
    };
    // The two comparisons within the class come first and expect no report: layers 1 and 1 are
    // Equal, 1 and 5 Different.
    DuctTakeOffDefault settings;
    withPart(settings, 1);
    DuctTakeOffDefault sameLayer;
    withPart(sameLayer, 1);
    DuctTakeOffDefault otherLayer;
    withPart(otherLayer, 5);
    EXPECT_EQ(settings.Compare(sameLayer), EDB::DefaultElem::Equal);
    EXPECT_EQ(settings.Compare(otherLayer), EDB::DefaultElem::Different);

    // Both foreign settings lie on layer 5 against layer 1 of `settings`. Equal for the terminal
    // therefore means that the layers were not compared, not that they agree.
    MEPElem::DuctTeeDefault teeOnOtherLayer;
    withPart(teeOnOtherLayer, 5);
    MEPElem::DuctTerminalDefault terminalOnOtherLayer;
    withPart(terminalOnOtherLayer, 5);
    const struct {
        const char* name;
        const MEPElem::MEPElementDefault* other;
        EDB::DefaultElem::CompareResult result;
    } cases[] = {
        {"tee settings on another layer", &teeOnOtherLayer, EDB::DefaultElem::Different},
        {"terminal settings on another layer", &terminalOnOtherLayer, EDB::DefaultElem::Equal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Testing::ExpectedReports expected(Kind::Precondition, "otherDefault != nullptr", 2);
        EXPECT_EQ(settings.Compare(*c.other), c.result);
    }
}

TEST(TakeOffDefaultTest, CopyingTakesOnlyFromFittingSettings) {
    MEPElem::DuctTeeDefault tee;
    tee.SetInfoString(Text("TEE"));
    MEPElem::DuctTerminalDefault terminal;
    terminal.SetInfoString(Text("TERMINAL"));
    DuctTakeOffDefault source;
    source.SetInfoString(Text("SOURCE"));
    // `reports` counts the failed preconditions of one Copy: 0 from the same class, 2 from tee or
    // terminal settings. Nothing is taken from the terminal, so its row expects the text that new
    // duct take-off settings start with.
    const struct {
        const char* name;
        const MEPElem::MEPElementDefault* source;
        int reports;
        const char* infoString;
    } cases[] = {
        {"take-off settings", &source, 0, "SOURCE"},
        {"tee settings", &tee, 2, "TEE"},
        {"terminal settings", &terminal, 2, "DUCT TakeOff - 001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DuctTakeOffDefault copy;
        const Testing::ExpectedReports expected(Kind::Precondition, "source != nullptr", c.reports);
        // The mask comes from the target and is full, so a field that stays unchanged was held
        // back by the source's class and not by the mask.
        copy.Copy(*c.source, *copy.GetFullFieldMask());
        EXPECT_EQ(copy.GetInfoString(), Text(c.infoString));
    }
}

// The segment, the distance and the rotation name objects of the open project: they are not stored.
TEST(TakeOffConstructionParametersTest, TheRecordHoldsOnlyTheElementsParameters) {
    const ODB::Ref<MEPElem::RoutingSegment> segment = ODB::New<Testing::TestRoutingSegment>();
    // Distance and rotation are not zero here, so the zeros expected after reading show that they
    // were left out of the record. The position is the value that has to come through.
    TakeOffConstructionParameters written(segment, 1.5, 0.25);
    written.SetPosition({1, 2, 3});
    QZ::OChannel oc;
    ASSERT_EQ(written.Write(oc), QZ::NoError);

    TakeOffConstructionParameters read;
    QZ::IChannel ic(oc.GetBytes());
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_TRUE(read.GetAssociatedSegment().IsNull());
    EXPECT_EQ(read.GetDistanceFromSegmentBegin(), 0.0);
    EXPECT_EQ(read.GetRotationAroundMainAxis(), 0.0);
    EXPECT_EQ(read.GetPosition(), (Geometry::Vector3<double>{1, 2, 3}));
    EXPECT_EQ(read.GetElementClassInfo(), MEPElem::TakeOff::GetClassInfoStatic());
}

// Construction parameters are stricter than the settings above: for an unknown version both Write
// and Read return BadParameter instead of NoError.
TEST(TakeOffConstructionParametersTest, AnotherVersionIsRefusedWithAWarning) {
    const TakeOffConstructionParameters parameters;
    QZ::OChannel oc;
    oc.RequestVersion(TakeOffConstructionParameters::GetClassInfoStatic(), QZ::ClassVersion{2, 0});
    {
        const Testing::ExpectedReports expected(Kind::Warning, "TakeOff::Write: Unsupported object version");
        EXPECT_EQ(parameters.Write(oc), QZ::ErrorCode::BadParameter);
    }
    TakeOffConstructionParameters read;
    // The refused Write still leaves bytes in the channel, and the reader has to reject their
    // version on its own.
    QZ::IChannel ic(oc.GetBytes());
    const Testing::ExpectedReports expected(Kind::Warning, "TakeOff::Read: Unsupported object version");
    EXPECT_EQ(read.Read(ic), QZ::ErrorCode::BadParameter);
}

// Moving hands the segment over; moving onto other parameters exchanges the two segments.
TEST(TakeOffConstructionParametersTest, MovingHandsTheSegmentOver) {
    const ODB::Ref<MEPElem::RoutingSegment> first = ODB::New<Testing::TestRoutingSegment>();
    const ODB::Ref<MEPElem::RoutingSegment> second = ODB::New<Testing::TestRoutingSegment>();
    TakeOffConstructionParameters source(first, 1.0, 0.5);
    // Copying shares the segment: the copy and the source both refer to `first` afterwards.
    const TakeOffConstructionParameters copy(source);
    EXPECT_EQ(copy.GetAssociatedSegment(), first);
    EXPECT_EQ(source.GetAssociatedSegment(), first);

    // The move constructor has no earlier segment to give back, so the source is left with a null
    // reference.
    TakeOffConstructionParameters moved(std::move(source));
    EXPECT_EQ(moved.GetAssociatedSegment(), first);
    EXPECT_TRUE(source.GetAssociatedSegment().IsNull());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved.GetDistanceFromSegmentBegin(), 1.0);
    EXPECT_EQ(moved.GetRotationAroundMainAxis(), 0.5);

    // The target starts with its own segment and distance 2.0. After the move assignment it holds
    // `first` and 1.0, while `moved` holds `second`, so the target's old reference passes to the
    // source instead of being dropped at once.
    TakeOffConstructionParameters target(second, 2.0, 0.0);
    target = std::move(moved);
    EXPECT_EQ(target.GetAssociatedSegment(), first);
    EXPECT_EQ(moved.GetAssociatedSegment(), second);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(target.GetDistanceFromSegmentBegin(), 1.0);
}

}  // namespace
