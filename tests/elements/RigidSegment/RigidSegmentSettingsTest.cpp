/*
 * Checks the settings objects for straight duct, pipe and cable carrier pieces: class identity,
 * setters, change notices, assignment, comparison, and the object-state, XML and binary forms. The
 * fixture fills a library set and makes it the process-wide default, because settings are tied to
 * a library part and restoring by part name needs a set to look in. Most tests start from duct
 * settings whose sizes were written straight into the connection table. They then act through the
 * settings' own methods and look at the result through getters, raw table cells and an observer
 * that counts notices.
 */
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "CableCarrierRigidSegment/CableCarrierRigidSegment.hpp"
#include "DuctRigidSegment/DuctRigidSegment.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "PartRuntime/Parameters.hpp"
#include "PipeRigidSegment/PipeRigidSegment.hpp"
#include "Port/MEPPortParameters.hpp"

namespace {

using MEPElem::AddParWrapper;
using MEPElem::ConnectorShape;
using MEPElem::RigidSegmentDefault;
using Workbench::StockPart;
namespace Column = MEPElem::PortColumn;

// The table parameter that holds one row per connection. Rows count from 1, and rows 1 and 2 are
// the two ends of the straight part, so a size is stored twice and the two rows have to agree.
constexpr const char* Connections = MEPElem::PortParameter::NumConnectionData;

// Reads the stored cell instead of asking a getter, so a test can check each end row by itself.
// Integer columns such as the shape are read as doubles too, which is why shapes are expected as
// 1.0 or 3.0.
double Cell(const MEPElem::MEPElementDefault& settings, int row, int column) {
    return AddParWrapper::GetDoubleArrayOneValue(settings.GetMainSymbParameters(), Connections, row, column);
}

// The part script's flag. Stocked() clears it, so a 1 found later was put there by a setter under
// test.
int SetProgramOf(const MEPElem::MEPElementDefault& settings) {
    return AddParWrapper::GetInt(settings.GetMainSymbParameters(), "SetProgram");
}

/// Counts what the settings tell an observer.
struct Recorder : MEPElem::IDuctRigidSegmentDefaultObserver {
    // Counts calls and ignores which fields changed, so an assignment that alters several values
    // still has to arrive as one call.
    void DefaultChanged(const EDB::DefaultElem& /*sender*/, const XQUtil::FieldMask& /*changes*/) override {
        ++changes;
    }
    int changes = 0;
};

/// The stock straight parts in a library set that is the default while the fixture lives; settings take
/// their library part and its defaults with the script's "SetProgram" cleared.
class RigidSegmentSettingsTest : public testing::Test {
protected:
    RigidSegmentSettingsTest() {
        Workbench::AddStockLibrary(*librarySet);
        // The call hands back the set that was the default until now. It is kept so the destructor
        // can reinstate it; otherwise tests running later in the same process would look parts up
        // in this fixture's library.
        former = LM::SetDefaultLibrarySet(librarySet);
    }
    ~RigidSegmentSettingsTest() override { LM::SetDefaultLibrarySet(former); }

    // Builds settings the way a part is normally assigned: first the part's id, then a full set of
    // its default parameters. The part has to be one that AddStockLibrary put into the set, since
    // the lookup result is used directly.
    template <class Settings>
    Settings Stocked(StockPart part) const {
        Settings settings;
        const LM::LibPart* libPart = Workbench::FindStockPart(*librarySet, part);
        settings.SetMainSymbLibPartId(libPart->GetId());
        KPS::Parameters parameters = libPart->GetDefaultParameters();
        // Starting from 0 lets a test tell a setter that raises the flag from one that leaves it
        // alone.
        AddParWrapper::SetInt(parameters, "SetProgram", 0);
        EXPECT_TRUE(settings.SetMainSymbParameters(parameters));
        return settings;
    }

    // Gives duct settings of a known size and shape. The values go into the cells directly, not
    // through SetWidth and its siblings, for two reasons: those setters would raise "SetProgram",
    // and they drop small differences, so a start value such as 0.500004 might never be stored.
    MEPElem::DuctRigidSegmentDefault Duct(double width, double height, ConnectorShape shape) const {
        auto settings = Stocked<MEPElem::DuctRigidSegmentDefault>(StockPart::DuctStraight);
        KPS::Parameters parameters = settings.GetMainSymbParameters();
        // Both end rows get the same values, because the tests expect the two rows to match before
        // and after a setter runs.
        for (const int row : {1, 2}) {
            AddParWrapper::SetDoubleArrayOneValue(parameters, Connections, row, Column::Width, width);
            AddParWrapper::SetDoubleArrayOneValue(parameters, Connections, row, Column::Height, height);
            AddParWrapper::SetIntArrayOneValue(parameters, Connections, row, Column::Shape,
                                               static_cast<int>(shape));
        }
        EXPECT_TRUE(settings.SetMainSymbParameters(parameters));
        return settings;
    }

    // Initialised in place, so the set already exists when the constructor body adds the stock
    // library to it.
    QZ::Ref<LM::LibrarySet> librarySet = std::make_shared<LM::LibrarySet>();
    QZ::Ref<const LM::LibrarySet> former;
};

// Names, GUIDs and info strings are spelled out as literals instead of being read from the
// classes, so changing any of them makes this test fail.
TEST_F(RigidSegmentSettingsTest, EachDomainHasItsIdentity) {
    struct Case {
        // Held through the common base, so the calls below reach each domain's own overrides.
        QZ::Owner<RigidSegmentDefault> settings;
        const char* name;
        const char* guid;
        const char* infoString;
        XQAttr::MEPDomain domain;
        const QZ::ClassInfo* element;
        const char* elementName;
        const char* elementGuid;
    };
    Case cases[] = {
        {std::make_unique<MEPElem::DuctRigidSegmentDefault>(), "DuctRigidSegmentDefault",
         "{53178FD2-46B5-4263-9394-91880C9CC055}", "DUCT - 001", XQAttr::MEPDomain::Duct,
         MEPElem::DuctRigidSegment::GetClassInfoStatic(), "MEP::DuctRigidSegment",
         "{193C0DD6-80F1-4C6D-B706-F2B629F0B363}"},
        {std::make_unique<MEPElem::PipeRigidSegmentDefault>(), "PipeRigidSegmentDefault",
         "{B677BF11-DF1B-4E37-AC12-F2CA28F1C4D4}", "PIPE - 001", XQAttr::MEPDomain::Pipe,
         MEPElem::PipeRigidSegment::GetClassInfoStatic(), "MEP::PipeRigidSegment",
         "{E697FF5D-358A-4B5D-A305-8A2B5675FE19}"},
        {std::make_unique<MEPElem::CableCarrierRigidSegmentDefault>(), "CableCarrierRigidSegmentDefault",
         "{EA5FA6F0-A341-40C6-8C7A-C90F84C295BA}", "CABLE CARRIER - 001", XQAttr::MEPDomain::CableCarrier,
         MEPElem::CableCarrierRigidSegment::GetClassInfoStatic(), "MEP::CableCarrierRigidSegment",
         "{862FE4C7-63CE-4621-B0C0-08117138ED89}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QZ::ClassInfo* info = c.settings->GetClassInfo();
        EXPECT_EQ(info->GetName(), c.name);
        EXPECT_EQ(info->GetGuid(), QZ::Guid(c.guid));
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the comma in {2, 0} would otherwise split the macro's arguments.
        EXPECT_EQ(info->GetVersion(), (QZ::ClassVersion{2, 0}));
        EXPECT_TRUE(info->IsCompatibleWith(RigidSegmentDefault::GetClassInfoStatic()));
        EXPECT_EQ(c.settings->GetInfoString(), QZ::UniString(c.infoString));
        EXPECT_EQ(c.settings->GetDomain(), c.domain);
        EXPECT_EQ(c.element->GetName(), c.elementName);
        EXPECT_EQ(c.element->GetGuid(), QZ::Guid(c.elementGuid));
        EXPECT_TRUE(c.element->IsCompatibleWith(MEPElem::RigidSegment::GetClassInfoStatic()));
        // Three parameters count when settings are compared. The insulation thickness is one of
        // them, which the comparison test further down relies on.
        EXPECT_EQ(c.settings->GetRelevantAddParInCompare().GetSize(), 3U);
        EXPECT_TRUE(c.settings->GetRelevantAddParInCompare().Contains(QZ::UniString("MEP_InsThickness")));
    }
}

// A size setter compares before it stores. Differences of 0.000004 and 0.000009 count as no change
// and leave the old number in place; a real change goes into both end rows, raises "SetProgram"
// and sends one notice.
TEST_F(RigidSegmentSettingsTest, SizeSettersWriteBothEndRowsOnlyForAChange) {
    using Setter = std::function<void(MEPElem::DuctRigidSegmentDefault&)>;
    struct Case {
        const char* name;
        Setter set;
        int column;
        double expected;
        // Drives two expectations at once: whether "SetProgram" becomes 1 and whether the observer
        // hears exactly one notice.
        bool changes;
    };
    // For the unchanged cases the expected number is the old one, not the one passed in:
    // SetWidth(0.5) on a stored 0.500004 must leave 0.500004. Shapes are compared by their stored
    // number, 1 for rectangular and 3 for oval.
    const Case cases[] = {
        {"width within the tolerance", [](auto& s) { s.SetWidth(0.5); }, Column::Width, 0.500004, false},
        {"a new width", [](auto& s) { s.SetWidth(0.6); }, Column::Width, 0.6, true},
        {"height within the tolerance", [](auto& s) { s.SetHeight(0.300009); }, Column::Height, 0.3, false},
        {"a new height", [](auto& s) { s.SetHeight(0.25); }, Column::Height, 0.25, true},
        {"the same shape", [](auto& s) { s.SetShape(ConnectorShape::Rectangular); }, Column::Shape, 1.0,
         false},
        {"a new shape", [](auto& s) { s.SetShape(ConnectorShape::Oval); }, Column::Shape, 3.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so a value or flag left by one setter cannot influence the
        // next.
        auto settings = Duct(0.500004, 0.3, ConnectorShape::Rectangular);
        Recorder recorder;
        settings.Attach(recorder);
        c.set(settings);
        EXPECT_DOUBLE_EQ(Cell(settings, 1, c.column), c.expected);
        EXPECT_DOUBLE_EQ(Cell(settings, 2, c.column), c.expected);
        EXPECT_EQ(SetProgramOf(settings), c.changes ? 1 : 0);
        EXPECT_EQ(recorder.changes, c.changes ? 1 : 0);
        // Detached while both objects are alive. The recorder is declared after the settings and
        // so is destroyed first, and the settings must not be left with an observer that is gone.
        settings.Detach(recorder);
    }
}

// Unlike the size setters, these two store whatever they are given and leave "SetProgram" at 0.
// Three calls are made; the notice count is checked after the first one.
TEST_F(RigidSegmentSettingsTest, LengthAndWallThicknessAreStoredWithoutComparingOrSetProgram) {
    auto settings = Duct(0.4, 0.2, ConnectorShape::Rectangular);
    Recorder recorder;
    settings.Attach(recorder);

    // Writing back the very value just read still produces a notice, which shows that no
    // comparison takes place.
    settings.SetLength(settings.GetLength());
    EXPECT_EQ(recorder.changes, 1);
    settings.SetLength(2.5);
    settings.SetWallThickness(0.002);

    EXPECT_DOUBLE_EQ(settings.GetLength(), 2.5);
    // The length is a single parameter of the part, while the wall thickness below is a column
    // that has to be filled in both end rows.
    EXPECT_DOUBLE_EQ(AddParWrapper::GetDouble(settings.GetMainSymbParameters(), "MEP_StraightLength"), 2.5);
    EXPECT_DOUBLE_EQ(settings.GetWallThickness(), 0.002);
    EXPECT_DOUBLE_EQ(Cell(settings, 1, Column::WallThickness), 0.002);
    EXPECT_DOUBLE_EQ(Cell(settings, 2, Column::WallThickness), 0.002);
    EXPECT_EQ(SetProgramOf(settings), 0);
    settings.Detach(recorder);
}

TEST_F(RigidSegmentSettingsTest, AssigningThroughTheBaseTakesEveryValueAndTellsOnce) {
    auto source = Duct(0.35, 0.15, ConnectorShape::Oval);
    source.SetLength(4.25);
    source.SetWallThickness(0.0012);
    source.SetInfoString(QZ::UniString("DUCT - 042"));
    // Sizes and shape differ from the source in each value, so a field the assignment forgot would
    // show up as a mismatch.
    auto target = Duct(0.8, 0.6, ConnectorShape::Rectangular);
    Recorder recorder;
    target.Attach(recorder);

    // The assignment is written against the base type on purpose: the duct's shape and wall
    // thickness must still come across, and the observer stays attached to the target and hears
    // one notice for the whole copy.
    RigidSegmentDefault& owned = target;
    owned = source;

    EXPECT_DOUBLE_EQ(target.GetWidth(), 0.35);
    EXPECT_DOUBLE_EQ(target.GetHeight(), 0.15);
    EXPECT_EQ(target.GetShape(), ConnectorShape::Oval);
    EXPECT_DOUBLE_EQ(target.GetLength(), 4.25);
    EXPECT_DOUBLE_EQ(target.GetWallThickness(), 0.0012);
    EXPECT_EQ(target.GetInfoString(), QZ::UniString("DUCT - 042"));
    EXPECT_EQ(recorder.changes, 1);
    target.Detach(recorder);
}

TEST_F(RigidSegmentSettingsTest, RestoringTakesSizesLengthAndWallThickness) {
    struct Case {
        const char* name;
        ConnectorShape shape;
        // An empty value means the key is left out of the state altogether, which differs from
        // storing zero.
        QZ::Optional<double> width;
        QZ::Optional<double> height;
        double expectedWidth;
        double expectedHeight;
    };
    // The library part's own sizes are restored first; a circular segment keeps its diameter under "height".
    auto stock = Stocked<MEPElem::DuctRigidSegmentDefault>(StockPart::DuctStraight);
    // Read from untouched stock settings, as these are the sizes a restore must fall back on when
    // a key is missing or not used.
    const double partWidth = stock.GetWidth();
    const double partHeight = stock.GetHeight();
    // In a circular segment the "height" key alone counts. With width 0.3 and height 0.2 both
    // sizes become 0.2; with width 0.3 and no height the 0.3 is ignored and the part's own sizes
    // remain.
    const Case cases[] = {
        {"rectangular", ConnectorShape::Rectangular, 0.3, 0.2, 0.3, 0.2},
        {"rectangular, width only", ConnectorShape::Rectangular, 0.3, {}, 0.3, partHeight},
        {"circular", ConnectorShape::Circular, 0.3, 0.2, 0.2, 0.2},
        {"circular, width only", ConnectorShape::Circular, 0.3, {}, partWidth, partHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Left without a part here, so the link to the library part has to come from the "libpart"
        // key during the restore.
        MEPElem::DuctRigidSegmentDefault settings;
        // The shape is no key of the state: the part's defaults decide it, so the part is made circular.
        const LM::LibPart* part = Workbench::FindStockPart(*librarySet, StockPart::DuctStraight);
        KPS::Parameters defaults = part->GetDefaultParameters();
        for (const int row : {1, 2}) {
            AddParWrapper::SetIntArrayOneValue(defaults, Connections, row, Column::Shape,
                                               static_cast<int>(c.shape));
        }
        // Libraries from earlier cases stay in the set while the loop runs. Library and part carry
        // the case's name, so the "libpart" key below picks the part made for this case.
        LM::LoadedLibrary& library = librarySet->AddLibrary(QZ::UniString(c.name));
        library.AddLibPart(
            LM::LibPart(LM::LibPartId(QZ::Guid::Generate(), {}, QZ::UniString(c.name)), defaults, nullptr));
        QZ::ObjectState os;
        os.Add("libpart", QZ::ObjectState::Value(c.name));
        if (c.width.has_value()) {
            os.Add("width", QZ::ObjectState::Value(*c.width));
        }
        if (c.height.has_value()) {
            os.Add("height", QZ::ObjectState::Value(*c.height));
        }
        os.Add("length", QZ::ObjectState::Value(3.5));
        os.Add("wallThickness", QZ::ObjectState::Value(0.001));

        // Fatal on failure, as the size checks below mean nothing after a restore that did not
        // succeed.
        ASSERT_TRUE(settings.Restore(os).IsOk());

        EXPECT_DOUBLE_EQ(settings.GetWidth(), c.expectedWidth);
        EXPECT_DOUBLE_EQ(settings.GetHeight(), c.expectedHeight);
        EXPECT_DOUBLE_EQ(settings.GetLength(), 3.5);
        EXPECT_DOUBLE_EQ(settings.GetWallThickness(), 0.001);
    }
}

TEST_F(RigidSegmentSettingsTest, AStoredStateRestoresTheSameSizesLengthAndWall) {
    for (const ConnectorShape shape : {ConnectorShape::Rectangular, ConnectorShape::Circular}) {
        SCOPED_TRACE(static_cast<int>(shape));
        // A circular segment gets equal sides, because restoring takes both sizes from the stored
        // height. With 0.35 and 0.15 the width would come back as 0.15 and the check for 0.35
        // could not hold.
        auto written = Duct(0.35, shape == ConnectorShape::Circular ? 0.35 : 0.15, shape);
        written.SetLength(4.25);
        written.SetWallThickness(0.0012);
        QZ::ObjectState os;
        ASSERT_TRUE(written.Store(os).IsOk());

        // Starts at 0.8 by 0.8, so sizes that match afterwards must have come from the state.
        auto read = Duct(0.8, 0.8, shape);
        ASSERT_TRUE(read.Restore(os).IsOk());

        EXPECT_DOUBLE_EQ(read.GetWidth(), 0.35);
        EXPECT_DOUBLE_EQ(read.GetHeight(), written.GetHeight());
        EXPECT_DOUBLE_EQ(read.GetLength(), 4.25);
        EXPECT_DOUBLE_EQ(read.GetWallThickness(), 0.0012);
    }
}

TEST_F(RigidSegmentSettingsTest, TheXMLFormKeepsTheLibraryPartData) {
    auto written = Duct(0.35, 0.15, ConnectorShape::Rectangular);
    written.SetLength(4.25);
    written.SetWallThickness(0.0012);
    QZ::XMLOChannel ox;
    ASSERT_EQ(written.WriteXML(ox), QZ::NoError);
    QZ::XMLIChannel ix(ox.GetText());
    // No part or parameters are set beforehand, so whatever equals the written settings was
    // carried by the XML text.
    MEPElem::DuctRigidSegmentDefault read;
    ASSERT_EQ(read.ReadXML(ix), QZ::NoError);
    EXPECT_EQ(read.GetMainSymbParameters(), written.GetMainSymbParameters());
    EXPECT_EQ(read.GetMainSymbLibPartId(), written.GetMainSymbLibPartId());
}

// The part is looked up before the sizes are applied. When the name is not found the restore ends
// with BadParameter, and the valid width of 0.9 in the same state is not taken over: the width
// stays 0.4.
TEST_F(RigidSegmentSettingsTest, ABaseErrorStopsTheRestore) {
    auto settings = Duct(0.4, 0.2, ConnectorShape::Rectangular);
    QZ::ObjectState os;
    os.Add("libpart", QZ::ObjectState::Value("No such part"));
    os.Add("width", QZ::ObjectState::Value(0.9));
    EXPECT_EQ(settings.Restore(os).GetCode(), QZ::ErrorCode::BadParameter);
    EXPECT_DOUBLE_EQ(settings.GetWidth(), 0.4);
}

TEST_F(RigidSegmentSettingsTest, TheSchemaListsTheOwnFieldsFirstAndEachKeyOnce) {
    for (const QZ::ClassInfo* info : {MEPElem::DuctRigidSegmentDefault::GetClassInfoStatic(),
                                      MEPElem::PipeRigidSegmentDefault::GetClassInfoStatic(),
                                      MEPElem::CableCarrierRigidSegmentDefault::GetClassInfoStatic()}) {
        SCOPED_TRACE(info->GetName());
        // Searches the class and its bases, and yields a pointer to the stored property value,
        // itself a pointer to the schema; hence the double dereference.
        const QZ::ObjectState::Schema* const* schema = info->FindInherited(QZ::ObjectStateSchema);
        ASSERT_NE(schema, nullptr);
        const auto& fields = (*schema)->GetFields();
        // The four own fields plus at least one inherited field. The check is fatal because the
        // loop below indexes the first four.
        ASSERT_GE(fields.size(), 5U);
        // The order runs from the derived class towards the base: the wall thickness comes first,
        // then the length of RigidSegmentDefault, then width and height of SegmentDefault.
        const char* own[] = {"wallThickness", "length", "width", "height"};
        for (std::size_t i = 0; i < std::size(own); ++i) {
            EXPECT_EQ(fields[i].key, own[i]);
        }
        EXPECT_NE((*schema)->Find("libpart"), nullptr);  // from the MEP tool settings
        // Compares each pair of keys once. A key listed by both a class and its base would appear
        // twice in the joined schema and be caught here.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            for (std::size_t j = i + 1; j < fields.size(); ++j) {
                EXPECT_NE(fields[i].key, fields[j].key);
            }
        }
    }
    // The bases name their own fields only.
    const std::pair<const QZ::ClassInfo*, std::vector<std::string_view>> bases[] = {
        {MEPElem::SegmentDefault::GetClassInfoStatic(), {"width", "height"}},
        {RigidSegmentDefault::GetClassInfoStatic(), {"length"}},
    };
    for (const auto& [info, keys] : bases) {
        SCOPED_TRACE(info->GetName());
        // Looks at the class's own properties, not the inherited ones as above, so the schema
        // found is the one this class registered.
        const auto* named = info->GetProperties().Find(QZ::ObjectStateSchema);
        ASSERT_NE(named, nullptr);
        std::vector<std::string_view> registered;
        for (const auto& field : named->value->GetFields()) {
            registered.emplace_back(field.key);
        }
        EXPECT_EQ(registered, keys);
    }
}

TEST_F(RigidSegmentSettingsTest, EverySettingsClassNamesItsMaskFunction) {
    for (const QZ::ClassInfo* info :
         {MEPElem::SegmentDefault::GetClassInfoStatic(), RigidSegmentDefault::GetClassInfoStatic(),
          MEPElem::DuctRigidSegmentDefault::GetClassInfoStatic(),
          MEPElem::PipeRigidSegmentDefault::GetClassInfoStatic(),
          MEPElem::CableCarrierRigidSegmentDefault::GetClassInfoStatic()}) {
        SCOPED_TRACE(info->GetName());
        const auto* property = info->GetProperties().Find(XQUtil::FieldMaskProperty);
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(property->name, "FieldMaskFunction");
        // Calls the registered function and checks the class of the mask it returns. A class that
        // registered its base's function by mistake would yield a mask for the base and fail here.
        EXPECT_EQ(property->value(nullptr)->GetClassInfo(), info);
    }
}

TEST_F(RigidSegmentSettingsTest, OnlySettingsOfTheOwnDomainAreCompared) {
    const auto duct = Stocked<MEPElem::DuctRigidSegmentDefault>(StockPart::DuctStraight);
    const auto same = Stocked<MEPElem::DuctRigidSegmentDefault>(StockPart::DuctStraight);
    auto insulated = Stocked<MEPElem::DuctRigidSegmentDefault>(StockPart::DuctStraight);
    // Added to the thickness already there, so the two settings differ whatever thickness the
    // stock part starts with.
    insulated.SetInsulationThickness(duct.GetInsulationThickness() + 0.02);
    const auto pipe = Stocked<MEPElem::PipeRigidSegmentDefault>(StockPart::PipeStraight);
    struct Case {
        const char* name;
        // Refers to the locals above instead of copying them, which also keeps the real class of
        // each one visible to Compare.
        const RigidSegmentDefault& other;
        EDB::DefaultElem::CompareResult expected;
    };
    // Settings of another domain are not looked into: the answer is 0 at every level of the family.
    const Case cases[] = {
        {"equal settings", same, EDB::DefaultElem::Equal},
        {"another insulation", insulated, EDB::DefaultElem::Different},
        {"another domain", pipe, EDB::DefaultElem::Equal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(duct.Compare(c.other, *duct.GetComparisonMask(), nullptr), c.expected);
    }
}

// Wraps a body in a record header: main version, minor version, then the body's length in four
// bytes, lowest byte first. A body of 300 bytes gets the length bytes 44, 1, 0, 0, since 300 is 1
// * 256 + 44.
QZ::Array<UInt8> Frame(UInt8 main, UInt8 minor, const QZ::Array<UInt8>& body) {
    QZ::Array<UInt8> record{main, minor};
    const auto size = static_cast<UInt32>(body.size());
    for (int shift = 0; shift < 32; shift += 8) {
        // The cast keeps the lowest eight bits, so each shift by 8 brings the next higher byte of
        // the length into place.
        record.push_back(static_cast<UInt8>(size >> shift));
    }
    record.insert(record.end(), body.begin(), body.end());
    return record;
}

TEST_F(RigidSegmentSettingsTest, TheBinaryFormIsVersion2AndReadsVersion1) {
    auto written = Duct(0.35, 0.15, ConnectorShape::Rectangular);
    written.SetInfoString(QZ::UniString("DUCT - 042"));
    QZ::OChannel oc;
    ASSERT_EQ(written.Write(oc), QZ::NoError);
    const QZ::Array<UInt8> bytes(oc.GetBytes().begin(), oc.GetBytes().end());
    ASSERT_GE(bytes.size(), 2U);
    // The first byte of a record is its main version.
    EXPECT_EQ(bytes[0], 2);

    // Version 1 held the MEP settings' body in the own frame (a 1.1 body: no own info string and layer).
    QZ::OChannel body;
    // The qualified call bypasses the override and writes just the base's share. The main symbol's
    // settings follow in the same channel, and the order matters because the reader takes the two
    // one after the other.
    ASSERT_EQ(written.XQElem::ModelElementDefault::Write(body), QZ::NoError);
    ASSERT_EQ(written.GetMainSymbDefault().Write(body), QZ::NoError);
    const QZ::Array<UInt8> version1 = Frame(1, 1, {body.GetBytes().begin(), body.GetBytes().end()});

    // Both records go through the same reader and must give the same settings, so an old record
    // loses neither parameters, info string nor part link.
    for (const auto& [name, record] : {std::pair{"version 2", bytes}, std::pair{"version 1", version1}}) {
        SCOPED_TRACE(name);
        MEPElem::DuctRigidSegmentDefault read;
        QZ::IChannel ic(record);
        ASSERT_EQ(read.Read(ic), QZ::NoError);
        EXPECT_EQ(read.GetMainSymbParameters(), written.GetMainSymbParameters());
        EXPECT_EQ(read.GetInfoString(), QZ::UniString("DUCT - 042"));
        EXPECT_EQ(read.GetMainSymbLibPartId(), written.GetMainSymbLibPartId());
    }
}

TEST_F(RigidSegmentSettingsTest, AnUnknownVersionIsSkippedAndADamagedOneFails) {
    auto written = Duct(0.35, 0.15, ConnectorShape::Rectangular);
    QZ::OChannel oc;
    ASSERT_EQ(written.Write(oc), QZ::NoError);
    QZ::Array<UInt8> version3(oc.GetBytes().begin(), oc.GetBytes().end());
    // Only the version byte is altered; the rest of the record stays whole, so the reader can step
    // over contents it does not know.
    version3[0] = 3;
    // Cuts the record off after ten bytes, so the data ends before the settings are complete.
    QZ::Array<UInt8> damaged(oc.GetBytes().begin(), oc.GetBytes().begin() + 10);

    MEPElem::DuctRigidSegmentDefault read;
    // Taken before reading, since a skipped record must report success and still leave the
    // parameters untouched.
    const KPS::Parameters before = read.GetMainSymbParameters();
    QZ::IChannel skipped(version3);
    EXPECT_EQ(read.Read(skipped), QZ::NoError);
    EXPECT_EQ(read.GetMainSymbParameters(), before);

    QZ::IChannel shortRecord(damaged);
    EXPECT_NE(read.Read(shortRecord), QZ::NoError);
}

}  // namespace
