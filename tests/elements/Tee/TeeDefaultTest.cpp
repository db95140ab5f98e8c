/*
 * Checks the sizing method that TeeDefault holds on top of the MEP settings: how it is set,
 * announced, compared, copied, stored in binary and XML, and picked up from a placed tee. The
 * tests work on DuctTeeDefault objects but call Read, Write and their XML forms qualified with
 * TeeDefault, which bypasses virtual dispatch and exercises that layer's record alone. The
 * fixture's settings are set up from a stock part, and fresh objects serve as readers. A fresh
 * object starts with the larger main run, so the tests usually store the smaller one to make a
 * successful read visible.
 */
#include <gtest/gtest.h>

#include "DuctTee/DuctTee.hpp"
#include "DuctTee/DuctTeeDefault.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "PipeTee/PipeTeeDefault.hpp"
#include "Tee/TeeConstructionParameters.hpp"
#include "Tee/TeeDefault.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"

using MEPElem::DuctTeeDefault;
using MEPElem::TeeDefault;
using MEPElem::RouteGeneration::TeeSizingMethod;
using Workbench::StockPart;

namespace {

constexpr TeeSizingMethod Larger = TeeSizingMethod::LargerMainSegment;
constexpr TeeSizingMethod Smaller = TeeSizingMethod::SmallerMainSegment;

// Keeps the mask of each general announcement in order of arrival and counts the method's own
// callback separately, so a test can tell a missing call from a doubled one on either path.
struct Recorder : MEPElem::ITeeDefaultObserver {
    void DefaultChanged(const EDB::DefaultElem& /*sender*/, const XQUtil::FieldMask& changes) override {
        masks.push_back(changes);
    }
    void SizingMethodChanged(const TeeDefault& /*settings*/) override { ++methodCalls; }

    QZ::Array<XQUtil::FieldMask> masks;
    int methodCalls = 0;
};

// Builds a mask with a single field set, for copying or picking up that field and leaving the rest
// alone.
XQUtil::FieldMask Only(const XQUtil::Field& field) {
    XQUtil::FieldMask mask(&TeeDefault::classInfo);
    mask.SetField(field);
    return mask;
}

class TeeDefaultTest : public testing::Test {
protected:
    // The members are already constructed when this body runs. A constructor cannot use gtest's
    // ASSERT macros, so a failed set-up is recorded and the test still runs.
    TeeDefaultTest() {
        EXPECT_EQ(Workbench::SetUpToolSettings(settings, StockPart::DuctTee, stock.GetLibrarySet()),
                  QZ::NoError);
    }

    /// The tee settings' own record, of the version asked for.
    static QZ::OChannel Written(const TeeDefault& written, QZ::Optional<QZ::ClassVersion> version = {}) {
        QZ::OChannel oc;
        if (version.has_value()) {
            // The version has to be requested before the write, which looks it up on the channel.
            oc.RequestVersion(&TeeDefault::classInfo, *version);
        }
        EXPECT_EQ(written.TeeDefault::Write(oc), QZ::NoError);
        return oc;
    }

    /// A version-1.1 record laid out by hand: the MEP settings' record and the given byte.
    QZ::OChannel WithByte(UInt8 stored) const {
        QZ::OChannel oc;
        const QZ::OutputFrame frame(oc, &TeeDefault::classInfo);
        // Only the base record is taken from the settings; the method comes from the argument, so
        // values that the setter's enum has no name for can be stored too.
        EXPECT_EQ(settings.MEPElementDefault::Write(oc), QZ::NoError);
        oc.Write(stored);
        return oc;
    }

    // Declared before the settings, so it is built first and destroyed last.
    Workbench::StockProject stock;
    DuctTeeDefault settings;
};

}  // namespace

TEST_F(TeeDefaultTest, TheClassAndItsFieldAreRegistered) {
    EXPECT_EQ(TeeDefault::classInfo.GetName(), "MEPElem::TeeDefault");
    EXPECT_EQ(TeeDefault::classInfo.GetGuid(), QZ::Guid("{FAF5BCBD-66AD-479B-B905-C5C7D83E643E}"));
    EXPECT_EQ(TeeDefault::classInfo.GetVersion(), (QZ::ClassVersion{1, 1}));
    EXPECT_EQ(TeeDefault::classInfo.GetBase(), &MEPElem::JunctionDefault::classInfo);
    // Without a Constructor property the class is not one to be instantiated through its class
    // info, which is why the tests use DuctTeeDefault.
    EXPECT_EQ(TeeDefault::classInfo.GetProperties().Find<QZ::Constructor>(), nullptr);
    EXPECT_EQ(TeeDefault::SizingMethod.GetGuid(), QZ::Guid("{0A2C967F-9DC4-41F5-8C1A-85B854F93042}"));
    EXPECT_EQ(DuctTeeDefault().GetSizingMethod(), Larger);
}

TEST_F(TeeDefaultTest, ANewMethodIsAnnouncedOnceAndAnEqualOneNotAtAll) {
    Recorder recorder;
    settings.Attach(recorder);
    // The settings already hold the larger run, so this call changes nothing and must stay silent.
    settings.SetSizingMethod(Larger);
    EXPECT_TRUE(recorder.masks.empty());
    settings.SetSizingMethod(Smaller);
    ASSERT_EQ(recorder.masks.size(), 1u);
    EXPECT_TRUE(recorder.masks[0].IsFieldSet(TeeDefault::SizingMethod));
    EXPECT_EQ(recorder.methodCalls, 1);
    settings.SetSizingMethod(Smaller);
    EXPECT_EQ(recorder.masks.size(), 1u);
    EXPECT_EQ(settings.GetSizingMethod(), Smaller);
    // The recorder is a local and is destroyed before the fixture's settings, so it is detached
    // first.
    settings.Detach(recorder);
}

TEST_F(TeeDefaultTest, ComparingAndCopyingTakeTheMethodUnderTheMaskOnly) {
    // Starting from a copy makes the method the only difference between the two objects.
    DuctTeeDefault other(settings);
    other.SetSizingMethod(Smaller);
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> full = settings.GetFullFieldMask();
    XQUtil::FieldMask differences(&TeeDefault::classInfo);
    EXPECT_EQ(settings.Compare(other, *full, &differences), EDB::DefaultElem::Different);
    EXPECT_TRUE(differences.IsFieldSet(TeeDefault::SizingMethod));

    // This copies the mask, so clearing a field here leaves the full mask intact for the last
    // comparison.
    XQUtil::FieldMask withoutMethod = *full;
    withoutMethod.ClearField(TeeDefault::SizingMethod);
    EXPECT_EQ(settings.Compare(other, withoutMethod), EDB::DefaultElem::Equal);

    // The mask lacks the method, so it stays at the larger run although the source holds the
    // smaller; the next copy, with the method alone, brings it over.
    settings.Copy(other, withoutMethod);
    EXPECT_EQ(settings.GetSizingMethod(), Larger);
    settings.Copy(other, Only(TeeDefault::SizingMethod));
    EXPECT_EQ(settings.GetSizingMethod(), Smaller);
    EXPECT_EQ(settings.Compare(other, *full), EDB::DefaultElem::Equal);
}

TEST_F(TeeDefaultTest, AssignmentTakesTheMethodAndAnnouncesOnce) {
    DuctTeeDefault other(settings);
    other.SetSizingMethod(Smaller);
    Recorder recorder;
    settings.Attach(recorder);
    // Assignment must leave the observer attached, since the recorder is expected to hear of the
    // change.
    settings = other;
    EXPECT_EQ(settings.GetSizingMethod(), Smaller);
    ASSERT_EQ(recorder.masks.size(), 1u);
    EXPECT_TRUE(recorder.masks[0].IsFieldSet(TeeDefault::SizingMethod));
    EXPECT_EQ(recorder.methodCalls, 1);
    settings.Detach(recorder);
}

// Version 1.1 keeps the method; version 1.0 had no byte, so the reader keeps its own.
TEST_F(TeeDefaultTest, TheRecordKeepsTheMethodFromVersionOnePointOne) {
    settings.SetSizingMethod(Smaller);
    const QZ::OChannel current = Written(settings);
    // A new object holds the larger run, so the smaller one found below can only come from the
    // record.
    DuctTeeDefault read;
    QZ::IChannel ic(current.GetBytes());
    EXPECT_EQ(read.TeeDefault::Read(ic), QZ::NoError);
    EXPECT_EQ(read.GetSizingMethod(), Smaller);
    EXPECT_EQ(read.GetMainSymbLibPartId(), settings.GetMainSymbLibPartId());
    EXPECT_EQ(ic.GetRemaining(), 0u);

    // The reader still holds the smaller run from the first read. The old record is written from
    // settings with the larger one, which is also the default, so a reader that reset its method
    // would be noticed.
    settings.SetSizingMethod(Larger);
    const QZ::OChannel first = Written(settings, QZ::ClassVersion{1, 0});
    EXPECT_LT(first.GetBytes().size(), current.GetBytes().size());
    QZ::IChannel firstIc(first.GetBytes());
    EXPECT_EQ(read.TeeDefault::Read(firstIc), QZ::NoError);
    EXPECT_EQ(read.GetSizingMethod(), Smaller);
    EXPECT_EQ(firstIc.GetRemaining(), 0u);
}

// Only 1 stands for the smaller main run; a damaged byte is the default, the larger one.
TEST_F(TeeDefaultTest, AStoredByteOtherThanOneReadsAsTheLargerMainRun) {
    struct Case {
        UInt8 stored;
        TeeSizingMethod method;
    };
    for (const auto& [stored, method] :
         {Case{0, Larger}, Case{1, Smaller}, Case{2, Larger}, Case{255, Larger}}) {
        // Streamed as it is, an unsigned byte would print as a character instead of a number.
        SCOPED_TRACE(static_cast<int>(stored));
        DuctTeeDefault read;
        // For 0 the reader starts at the smaller run and has to change; for 1 it starts at the
        // larger and has to change. For 2 and 255 it starts at the larger and must not be moved to
        // the smaller.
        read.SetSizingMethod(stored == 0 ? Smaller : Larger);
        const QZ::OChannel oc = WithByte(stored);
        QZ::IChannel ic(oc.GetBytes());
        EXPECT_EQ(read.TeeDefault::Read(ic), QZ::NoError);
        EXPECT_EQ(read.GetSizingMethod(), method);
    }
}

// A record of another main version is left alone; one that lacks its byte fails and keeps the method.
TEST_F(TeeDefaultTest, AForeignOrDamagedRecordLeavesTheMethodAlone) {
    settings.SetSizingMethod(Smaller);
    // Writing under a foreign main version succeeds here, because Written expects no error.
    const QZ::OChannel future = Written(settings, QZ::ClassVersion{2, 0});
    DuctTeeDefault read;
    QZ::IChannel futureIc(future.GetBytes());
    // Reading it succeeds as well, but takes nothing: both the method and the part id keep the
    // values of a new object.
    EXPECT_EQ(read.TeeDefault::Read(futureIc), QZ::NoError);
    EXPECT_EQ(read.GetSizingMethod(), Larger);
    EXPECT_TRUE(read.GetMainSymbLibPartId().GetMainGuid().IsNull());

    QZ::OChannel withoutByte;
    {
        const QZ::OutputFrame frame(withoutByte, &TeeDefault::classInfo);
        ASSERT_EQ(settings.MEPElementDefault::Write(withoutByte), QZ::NoError);
    }
    const QZ::OChannel current = Written(settings);
    // Drops the last byte of a finished record, while the record above was framed without that
    // byte from the start. The span only views the channel's bytes, so the channel must stay
    // alive.
    const std::span<const UInt8> cut = current.GetBytes().first(current.GetBytes().size() - 1);
    for (const std::span<const UInt8> bytes : {withoutByte.GetBytes(), cut}) {
        DuctTeeDefault damaged;
        damaged.SetSizingMethod(Larger);
        QZ::IChannel ic(bytes);
        EXPECT_TRUE(QZ::Failed(damaged.TeeDefault::Read(ic)));
        EXPECT_EQ(damaged.GetSizingMethod(), Larger);
    }

    // One channel is full after four bytes, the other lacks room for just the last one; Write has
    // to report both.
    for (const std::size_t capacity : {std::size_t{4}, current.GetBytes().size() - 1}) {
        SCOPED_TRACE(capacity);
        QZ::OChannel full(capacity);
        EXPECT_TRUE(QZ::Failed(settings.TeeDefault::Write(full)));
    }
}

TEST_F(TeeDefaultTest, TheXMLFormHoldsTheMethod) {
    settings.SetSizingMethod(Smaller);
    QZ::XMLOChannel ox;
    ASSERT_EQ(settings.TeeDefault::WriteXML(ox), QZ::NoError);
    // The element's name differs from the class name, and stored XML depends on it.
    EXPECT_NE(ox.GetText().find("<BranchDefault"), std::string::npos);
    EXPECT_NE(ox.GetText().find("<SizingMethod>1</SizingMethod>"), std::string::npos);
    DuctTeeDefault read;
    QZ::XMLIChannel ix(ox.GetText());
    EXPECT_EQ(read.TeeDefault::ReadXML(ix), QZ::NoError);
    EXPECT_EQ(read.GetSizingMethod(), Smaller);
    EXPECT_EQ(read.GetMainSymbLibPartId(), settings.GetMainSymbLibPartId());
}

// As in the binary record, only 1 stands for the smaller main run.
TEST_F(TeeDefaultTest, AnXMLMethodOtherThanOneReadsAsTheLargerMainRun) {
    // The fixture's settings still hold the larger run, so the text contains the value 0 that is
    // searched for below.
    QZ::XMLOChannel ox;
    ASSERT_EQ(settings.TeeDefault::WriteXML(ox), QZ::NoError);
    const std::string text(ox.GetText());
    const std::string value = "<SizingMethod>0</SizingMethod>";
    const std::size_t at = text.find(value);
    // Stops the test here, since replacing at npos would throw.
    ASSERT_NE(at, std::string::npos);
    struct Case {
        const char* stored;
        TeeSizingMethod method;
    };
    for (const auto& [stored, method] : {Case{"1", Smaller}, Case{"2", Larger}, Case{"255", Larger}}) {
        SCOPED_TRACE(stored);
        std::string edited = text;
        // Each round edits a fresh copy of the text, so the position found once stays valid even
        // when the new value has another length, as with 255.
        edited.replace(at, value.size(), std::string("<SizingMethod>") + stored + "</SizingMethod>");
        DuctTeeDefault read;
        // Starting from the opposite method means that each case passes only if the read sets it.
        read.SetSizingMethod(method == Smaller ? Larger : Smaller);
        QZ::XMLIChannel ix(edited);
        EXPECT_EQ(read.TeeDefault::ReadXML(ix), QZ::NoError);
        EXPECT_EQ(read.GetSizingMethod(), method);
    }
}

// Without a readable "SizingMethod" the reader answers the error and keeps its method.
TEST_F(TeeDefaultTest, XMLWithoutAReadableMethodFailsAndKeepsTheMethod) {
    settings.SetSizingMethod(Smaller);
    QZ::XMLOChannel ox;
    ASSERT_EQ(settings.TeeDefault::WriteXML(ox), QZ::NoError);
    const std::string text(ox.GetText());
    const std::string value = "<SizingMethod>1</SizingMethod>";
    const std::size_t at = text.find(value);
    ASSERT_NE(at, std::string::npos);
    // The empty string removes the element altogether; the other keeps it with text that is not a
    // number.
    for (const char* replacement : {"", "<SizingMethod>one</SizingMethod>"}) {
        SCOPED_TRACE(replacement);
        std::string damaged = text;
        damaged.replace(at, value.size(), replacement);
        DuctTeeDefault read;
        QZ::XMLIChannel ix(damaged);
        EXPECT_TRUE(QZ::Failed(read.TeeDefault::ReadXML(ix)));
        // The undamaged text says smaller, so the larger run shows that the new reader kept its
        // own method.
        EXPECT_EQ(read.GetSizingMethod(), Larger);
    }
}

// Picking up from a tee takes its method under the mask, and announces it once with that mask.
TEST_F(TeeDefaultTest, PickingUpFromATeeTakesItsMethod) {
    const ODB::Ref<MEPElem::DuctTee> tee = MEPElem::DuctTee::Create(
        MEPElem::TeeConstructionParameters(), settings, stock.GetProject()->GetMainElemSet(),
        stock.GetProject()->GetFloorStructure(), ODB::NullId);
    ASSERT_TRUE(tee);
    // Changed on the tee alone: the settings it was created from still hold the larger run.
    tee->SetSizingMethod(Smaller);

    DuctTeeDefault picked;
    Recorder recorder;
    picked.Attach(recorder);
    // With an empty mask nothing may be taken, although the tee's method differs.
    picked.PickupDefaults(tee, XQUtil::FieldMask(&DuctTeeDefault::classInfo));
    EXPECT_EQ(picked.GetSizingMethod(), Larger);
    // Drops whatever masks the empty pickup announced, so that the count below covers the second
    // pickup only.
    recorder.masks.clear();

    const XQUtil::FieldMask mask = Only(TeeDefault::SizingMethod);
    picked.PickupDefaults(tee, mask);
    EXPECT_EQ(picked.GetSizingMethod(), Smaller);
    ASSERT_EQ(recorder.masks.size(), 1u);
    EXPECT_TRUE(recorder.masks[0].IsFieldSet(TeeDefault::SizingMethod));
    // This counter was not reset, so it also shows that the pickup with the empty mask made no
    // method callback.
    EXPECT_EQ(recorder.methodCalls, 1);

    // Settings of another domain take nothing from it.
    MEPElem::PipeTeeDefault pipe;
    // The mask does name the method, so the result depends on the domain alone: pipe settings
    // ignore a duct tee and keep the larger run.
    pipe.PickupDefaults(tee, mask);
    EXPECT_EQ(pipe.GetSizingMethod(), Larger);
    picked.Detach(recorder);
}
