/*
 * Tests the tool settings of duct and pipe flexible segments: class registration and schema, the
 * versions of their binary records, comparison, copying and restoring from stored state. The
 * fixture fills a library set with stock parts and makes it the default, and Stocked() builds
 * settings on one of those parts. The record tests use small helpers that put a body into a class
 * frame or take it out, so a version number can be changed while the body stays the same. Several
 * tests contrast the two classes, which share a layout but not their version numbers.
 */
#include <functional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "DuctFlexibleSegment/DuctFlexibleSegmentDefault.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "ModelElements/Markers.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "PartRuntime/Parameters.hpp"
#include "PipeFlexibleSegment/PipeFlexibleSegmentDefault.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace {

using MEPElem::AddParWrapper;
using MEPElem::DuctFlexibleSegmentDefault;
using MEPElem::FlexibleSegmentDefault;
using MEPElem::PipeFlexibleSegmentDefault;
using Workbench::StockPart;

/// A record in a class frame: main and minor version, body length, body.
QZ::Array<UInt8> Framed(UInt8 main, UInt8 minor, std::span<const UInt8> body) {
    QZ::Array<UInt8> record{main, minor};
    const auto size = static_cast<UInt32>(body.size());
    // Writes the length with the lowest byte first: a body of 300 bytes gives 44, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) {
        record.push_back(static_cast<UInt8>(size >> shift));
    }
    record.insert(record.end(), body.begin(), body.end());
    return record;
}

// Two version bytes and four length bytes, as Framed lays them out.
constexpr std::size_t FrameHeader = 6;

// The record must be at least as long as the header, because the start of the copied range is not
// checked against its end.
QZ::Array<UInt8> BodyOf(std::span<const UInt8> record) {
    return {record.begin() + FrameHeader, record.end()};
}

/// Counts what the settings tell an observer.
struct Recorder : MEPElem::IDuctFlexibleSegmentDefaultObserver {
    void DefaultChanged(const EDB::DefaultElem& /*sender*/, const XQUtil::FieldMask& /*changes*/) override {
        ++changes;
    }
    int changes = 0;
};

/// The stock flexible parts in a library set that is the default while the fixture lives.
class FlexibleSegmentDefaultTest : public testing::Test {
protected:
    FlexibleSegmentDefaultTest() {
        // The stock parts are added before the set becomes the default, and the former default is
        // kept for the destructor.
        Workbench::AddStockLibrary(*librarySet);
        former = LM::SetDefaultLibrarySet(librarySet);
    }
    // Without this, later tests in the same process would still find this fixture's library set as
    // the default.
    ~FlexibleSegmentDefaultTest() override { LM::SetDefaultLibrarySet(former); }

    template <class Settings>
    Settings Stocked(StockPart part) const {
        // The part has to be one that the stock library holds, as the pointer found is used at
        // once. The settings then get the part's own default parameters, so two results for the
        // same part start out alike.
        Settings settings;
        const LM::LibPart* libPart = Workbench::FindStockPart(*librarySet, part);
        settings.SetMainSymbLibPartId(libPart->GetId());
        EXPECT_TRUE(settings.SetMainSymbParameters(libPart->GetDefaultParameters()));
        return settings;
    }

    DuctFlexibleSegmentDefault Duct() const {
        return Stocked<DuctFlexibleSegmentDefault>(StockPart::DuctFlexibleSegment);
    }

    QZ::Ref<LM::LibrarySet> librarySet = std::make_shared<LM::LibrarySet>();
    QZ::Ref<const LM::LibrarySet> former;
};

TEST_F(FlexibleSegmentDefaultTest, TheSettingsClassesAreRegisteredWithTheirMarkersAndSchemas) {
    const QZ::ClassInfo& base = FlexibleSegmentDefault::classInfo;
    EXPECT_EQ(base.GetName(), "FlexibleSegmentDefault");
    EXPECT_EQ(base.GetGuid(), QZ::Guid("{3ADDFE75-E19F-4D1D-91A8-14EEF25186D1}"));
    EXPECT_EQ(base.GetVersion(), (QZ::ClassVersion{1, 0}));
    EXPECT_EQ(base.GetBase(), MEPElem::SegmentDefault::GetClassInfoStatic());
    // No constructor is registered for the shared base, unlike for a class that is meant to be
    // created through its class info.
    EXPECT_EQ(base.GetProperties().Find<QZ::Constructor>(), nullptr);
    EXPECT_TRUE(base.GetProperties().Has(XQUtil::ClassSinceVQ27));
    // Looks at the base's own properties only, so the schema found here holds the single field
    // that this class adds. The inherited lookup further down returns the whole chain.
    const auto* own = base.GetProperties().Find(QZ::ObjectStateSchema);
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->value->GetFields().size(), 1U);
    const QZ::ObjectState::Field& length = own->value->GetFields().front();
    EXPECT_EQ(length.key, "length");
    EXPECT_EQ(length.type, QZ::ObjectState::Type::Real);
    EXPECT_EQ(length.optionality, QZ::ObjectState::Optionality::Optional);
    EXPECT_TRUE(length.description.IsEmpty());

    struct Case {
        const QZ::ClassInfo* info;
        QZ::Marker marker;
    };
    const Case cases[] = {
        {DuctFlexibleSegmentDefault::GetClassInfoStatic(), XQUtil::ClassSinceVQ27},
        {PipeFlexibleSegmentDefault::GetClassInfoStatic(), XQUtil::ClassSinceVQ28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info->GetName());
        EXPECT_TRUE(c.info->GetProperties().Has(c.marker));
        const auto* named = c.info->GetProperties().Find(XQUtil::FieldMaskProperty);
        ASSERT_NE(named, nullptr);
        // The mask made by the property must belong to the settings class itself; a mask inherited
        // from a base would name another class.
        EXPECT_EQ(named->value(nullptr)->GetClassInfo(), c.info);
        // The whole chain: "length" first, then the segment's and the MEP settings' fields, each once.
        const QZ::ObjectState::Schema* const* schema = c.info->FindInherited(QZ::ObjectStateSchema);
        ASSERT_NE(schema, nullptr);
        const auto& fields = (*schema)->GetFields();
        // Guards the indexing below and leaves room for at least one field after the first three.
        ASSERT_GE(fields.size(), 4U);
        const std::vector<std::string_view> first{fields[0].key, fields[1].key, fields[2].key};
        EXPECT_EQ(first, (std::vector<std::string_view>{"length", "width", "height"}));
        EXPECT_NE((*schema)->Find("libpart"), nullptr);
        // Compares each pair of keys once, so a field that reached the schema through two classes
        // of the chain would be found.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            for (std::size_t j = i + 1; j < fields.size(); ++j) {
                EXPECT_NE(fields[i].key, fields[j].key);
            }
        }
    }
}

TEST_F(FlexibleSegmentDefaultTest, TheDuctRecordIsVersion2AndReadsItsFramelessFirstForm) {
    auto written = Duct();
    // The text and the width are set explicitly, so that finding them again after reading shows
    // they came from the record.
    written.SetInfoString(QZ::UniString("FLEXIBLE DUCT SEGMENT - 042"));
    written.SetWidth(0.35);
    QZ::OChannel oc;
    ASSERT_EQ(written.Write(oc), QZ::NoError);
    const QZ::Array<UInt8> version2(oc.GetBytes().begin(), oc.GetBytes().end());
    ASSERT_GT(version2.size(), FrameHeader);
    // The first byte of the frame is the main version.
    EXPECT_EQ(version2[0], 2);

    // Version 1 held the MEP settings' body, without its own frame, in the class frame.
    QZ::OChannel body;
    // The qualified call writes the model element's part alone. The main symbol settings follow
    // directly, so no frame of the MEP settings gets in between, which is the difference from
    // version 2.
    ASSERT_EQ(written.XQElem::ModelElementDefault::Write(body), QZ::NoError);
    ASSERT_EQ(written.GetMainSymbDefault().Write(body), QZ::NoError);
    const QZ::Array<UInt8> version1 = Framed(1, 1, body.GetBytes());

    // Both forms must lead to the same settings, so older records lose none of the values checked
    // here.
    for (const auto& [name, record] : {std::pair{"version 2", version2}, std::pair{"version 1", version1}}) {
        SCOPED_TRACE(name);
        DuctFlexibleSegmentDefault read;
        QZ::IChannel ic(record);
        ASSERT_EQ(read.Read(ic), QZ::NoError);
        EXPECT_EQ(read.GetMainSymbParameters(), written.GetMainSymbParameters());
        EXPECT_EQ(read.GetMainSymbLibPartId(), written.GetMainSymbLibPartId());
        EXPECT_EQ(read.GetInfoString(), QZ::UniString("FLEXIBLE DUCT SEGMENT - 042"));
        EXPECT_DOUBLE_EQ(read.GetWidth(), 0.35);
    }
}

// Pipe settings came later, in the form that the duct settings took second: the same body.
TEST_F(FlexibleSegmentDefaultTest, ThePipeRecordIsVersion1LaidOutAsTheDuctsVersion2) {
    const auto duct = Duct();
    PipeFlexibleSegmentDefault pipe;
    // The pipe settings take the duct's part, parameters and text, because the two bodies can
    // match byte for byte only if the contents are equal.
    pipe.SetMainSymbLibPartId(duct.GetMainSymbLibPartId());
    ASSERT_TRUE(pipe.SetMainSymbParameters(duct.GetMainSymbParameters()));
    pipe.SetInfoString(duct.GetInfoString());
    QZ::OChannel ductRecord;
    QZ::OChannel pipeRecord;
    ASSERT_EQ(duct.Write(ductRecord), QZ::NoError);
    ASSERT_EQ(pipe.Write(pipeRecord), QZ::NoError);
    ASSERT_GT(pipeRecord.GetBytes().size(), FrameHeader);
    // The version byte differs (1 here, 2 for the duct) although the bodies are identical, so the
    // meaning of a version depends on the class.
    EXPECT_EQ(pipeRecord.GetBytes()[0], 1);
    EXPECT_EQ(BodyOf(pipeRecord.GetBytes()), BodyOf(ductRecord.GetBytes()));

    PipeFlexibleSegmentDefault read;
    QZ::IChannel ic(pipeRecord.GetBytes());
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_EQ(read.GetMainSymbParameters(), pipe.GetMainSymbParameters());
    EXPECT_EQ(read.GetMainSymbLibPartId(), pipe.GetMainSymbLibPartId());
}

// Unlike the other placed families' settings, a version that the class never had is an error, and nothing
// is read.
TEST_F(FlexibleSegmentDefaultTest, AVersionTheClassNeverWroteFailsAndReadsNothing) {
    const auto duct = Duct();
    QZ::OChannel oc;
    ASSERT_EQ(duct.Write(oc), QZ::NoError);
    struct Case {
        const char* name;
        QZ::Owner<FlexibleSegmentDefault> settings;
        UInt8 version;
    };
    // Version 2 is valid for ducts but was never used for pipes, so the pipe class must not accept
    // it just because the body would fit.
    Case cases[] = {
        {"duct, version 3", std::make_unique<DuctFlexibleSegmentDefault>(), 3},
        {"pipe, version 2", std::make_unique<PipeFlexibleSegmentDefault>(), 2},
        {"pipe, version 3", std::make_unique<PipeFlexibleSegmentDefault>(), 3},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The body is a genuine one and only the version is foreign, so the refusal cannot be
        // caused by damaged content.
        const QZ::Array<UInt8> record = Framed(c.version, 0, BodyOf(oc.GetBytes()));
        const KPS::Parameters before = c.settings->GetMainSymbParameters();
        const QZ::UniString infoBefore = c.settings->GetInfoString();
        QZ::IChannel ic(record);
        EXPECT_EQ(c.settings->Read(ic), QZ::ErrorCode::BadParameter);
        EXPECT_EQ(c.settings->GetMainSymbParameters(), before);
        EXPECT_EQ(c.settings->GetInfoString(), infoBefore);
    }

    DuctFlexibleSegmentDefault read;
    // Keeps the header and four bytes of the body, ten in all, while the length in the header
    // still announces the complete body.
    const QZ::Array<UInt8> cut(oc.GetBytes().begin(), oc.GetBytes().begin() + FrameHeader + 4);
    QZ::IChannel damaged(cut);
    EXPECT_NE(read.Read(damaged), QZ::NoError);
}

// The first form cannot be written: a reader of the earliest release gets a frame without body, and a report.
TEST_F(FlexibleSegmentDefaultTest, AskedForTheFirstFormTheDuctSettingsWriteNoBody) {
    const auto duct = Duct();
    QZ::OChannel oc;
    // The requested version is a property of the channel, so it has to be set before Write is
    // called.
    oc.RequestVersion(DuctFlexibleSegmentDefault::GetClassInfoStatic(), QZ::ClassVersion{1, 0});
    {
        const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion,
                                                "We shouldn't write this version");
        // The call reports an assertion and nevertheless answers NoError, so the return value
        // alone does not tell a caller that the settings were left out.
        EXPECT_EQ(duct.Write(oc), QZ::NoError);
    }
    EXPECT_EQ(oc.GetBytes().size(), FrameHeader);
    EXPECT_EQ(oc.GetBytes()[0], 1);
}

TEST_F(FlexibleSegmentDefaultTest, OnlyTheInsulationAndCurveParametersCountInAComparison) {
    const auto duct = Duct();
    using Change = std::function<void(KPS::Parameters&)>;
    struct Case {
        const char* name;
        Change change;
        EDB::DefaultElem::CompareResult expected;
    };
    // The same array element is set to 5e-6 in one case and to 2e-5 in the next. The first counts
    // as equal and the second as different, so the tolerance lies between the two.
    const Case cases[] = {
        {"a parameter outside the nine", [](auto& p) { AddParWrapper::SetInt(p, "qz_cont_pen", 7); },
         EDB::DefaultElem::Equal},
        {"a control point moved within the tolerance",
         [](auto& p) { AddParWrapper::SetDoubleArrayOneValue(p, "MEP_ControlPoints", 2, 2, 5e-6); },
         EDB::DefaultElem::Equal},
        {"a control point moved",
         [](auto& p) { AddParWrapper::SetDoubleArrayOneValue(p, "MEP_ControlPoints", 2, 2, 2e-5); },
         EDB::DefaultElem::Different},
        {"another resolution", [](auto& p) { AddParWrapper::SetDouble(p, "MEP_Resolution", 20.0); },
         EDB::DefaultElem::Different},
        {"another insulation", [](auto& p) { AddParWrapper::SetDouble(p, "MEP_InsThickness", 0.05); },
         EDB::DefaultElem::Different},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto other = Duct();
        // Works on a copy of the parameters, so the change takes effect only when it is set back
        // on the settings.
        KPS::Parameters parameters = other.GetMainSymbParameters();
        c.change(parameters);
        ASSERT_TRUE(other.SetMainSymbParameters(parameters));
        // The mask is the one that the settings name for comparisons, not the full field mask used
        // for copying.
        EXPECT_EQ(duct.Compare(other, *duct.GetComparisonMask(), nullptr), c.expected);
    }
    EXPECT_EQ(duct.GetRelevantAddParInCompare().GetSize(), 9U);

    // Settings of the other domain are not looked into.
    const auto pipe = Stocked<PipeFlexibleSegmentDefault>(StockPart::PipeFlexibleSegment);
    // Equal is the answer for another class as well, so it does not prove that two settings are of
    // the same kind.
    EXPECT_EQ(duct.Compare(pipe, *duct.GetComparisonMask(), nullptr), EDB::DefaultElem::Equal);
}

TEST_F(FlexibleSegmentDefaultTest, AssignmentTellsOnceAndCopyingTakesSettingsOfTheOwnClassOnly) {
    auto source = Duct();
    source.SetWidth(0.35);
    source.SetInfoString(QZ::UniString("FLEXIBLE DUCT SEGMENT - 042"));
    auto target = Duct();
    Recorder recorder;
    // Attached after the settings are built, so the count starts with the assignment. Several
    // fields change there, yet the observer is told once.
    target.Attach(recorder);
    target = source;
    EXPECT_DOUBLE_EQ(target.GetWidth(), 0.35);
    EXPECT_EQ(target.GetInfoString(), source.GetInfoString());
    EXPECT_EQ(recorder.changes, 1);
    // The recorder is destroyed before the settings, as it was declared after them, so it must be
    // detached while both exist.
    target.Detach(recorder);

    auto pipe = Stocked<PipeFlexibleSegmentDefault>(StockPart::PipeFlexibleSegment);
    const LM::LibPartId pipePart = pipe.GetMainSymbLibPartId();
    // Even with the full mask, duct settings must not replace the part of pipe settings. The call
    // gives no error to check, so the unchanged part is the evidence.
    pipe.Copy(source, *source.GetFullFieldMask());
    EXPECT_EQ(pipe.GetMainSymbLibPartId(), pipePart);
}

TEST_F(FlexibleSegmentDefaultTest, RestoringIsTheSegmentSettingsAndPassesTheirErrorOn) {
    auto settings = Duct();
    QZ::ObjectState stored;
    settings.SetWidth(0.3);
    ASSERT_TRUE(settings.Store(stored).IsOk());
    // "length" belongs to the schema but to no restoring step.
    stored.Add("length", QZ::ObjectState::Value(4.0));

    // Starts from fresh stock settings, so the width of 0.3 can only come from the stored state.
    // The extra "length" entry must not make restoring fail.
    auto restored = Duct();
    ASSERT_TRUE(restored.Restore(stored).IsOk());
    EXPECT_DOUBLE_EQ(restored.GetWidth(), 0.3);
    EXPECT_EQ(restored.GetMainSymbLibPartId(), settings.GetMainSymbLibPartId());

    QZ::ObjectState unknown;
    unknown.Add("libpart", QZ::ObjectState::Value("No such part"));
    // The width is valid by itself, but the unknown part makes restoring fail. The width stays at
    // 0.3 instead of becoming 0.9, so a failed restore does not apply this entry.
    unknown.Add("width", QZ::ObjectState::Value(0.9));
    EXPECT_EQ(restored.Restore(unknown).GetCode(), QZ::ErrorCode::BadParameter);
    EXPECT_DOUBLE_EQ(restored.GetWidth(), 0.3);
}

}  // namespace
