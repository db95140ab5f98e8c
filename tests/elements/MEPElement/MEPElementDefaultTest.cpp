/*
 * Checks the MEP settings as a whole: reading ports out of the parameter arrays, changing values,
 * telling observers, comparing, copying and renumbering attributes. The values live in a main
 * symbol that the settings own, so many a change appears twice in a field mask, once as a field of
 * the settings and once in the sub-mask of the main symbol. The fixture loads three ports that
 * differ in shape, connection type and MEP system. A Recorder is attached after the preparation,
 * so it sees only the changes a test is about.
 */
#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "Foundation/ObjectState.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "TestMEPSettings.hpp"
#include "ToolSettings/AttributeTypes.hpp"

namespace {

using MEPElem::ConnectionStyle;
using MEPElem::ConnectorShape;
using MEPElem::MEPElementDefault;
using Testing::MakeMEPParameters;
using Testing::PortRow;
using Testing::TestMEPSettings;
using KPSDefault = XQElem::KPSObjectDefault;

const QZ::UniString FlangedDuct("{51E5E5B4-48F3-4E61-958F-DF9D168056B0}");
const QZ::UniString PlainDuct("{179FC42C-A611-4465-9DF4-9926B7C64A8E}");

/// Records what the settings tell an observer.
struct Recorder : MEPElem::IMEPElementDefaultObserver {
    void DefaultChanged(const EDB::DefaultElem& /*sender*/, const XQUtil::FieldMask& changes) override {
        masks.push_back(changes);
    }
    void MainSymbLibPartIdChanged(const MEPElementDefault& /*settings*/) override { ++libPartIdCalls; }
    void MainSymbDataChanged(const MEPElementDefault& /*settings*/) override { ++dataCalls; }
    void LayerChanged(const MEPElementDefault& /*settings*/) override { ++layerCalls; }
    void HomeStoryChanged(const MEPElementDefault& /*settings*/) override { ++homeStoryCalls; }
    void LevelChanged(const MEPElementDefault& /*settings*/) override { ++levelCalls; }
    void InfoStringChanged(const MEPElementDefault& /*settings*/) override { ++infoStringCalls; }

    QZ::Array<XQUtil::FieldMask> masks;
    int libPartIdCalls = 0;
    int dataCalls = 0;
    int layerCalls = 0;
    int homeStoryCalls = 0;
    int levelCalls = 0;
    int infoStringCalls = 0;
};

// Builds a mask with the given fields of the main symbol and none of the settings' own fields. A
// field set directly in the outer mask would be a different one, even where both have the same
// name.
XQUtil::FieldMaskT<MEPElementDefault> MainSymbMask(std::initializer_list<const XQUtil::Field*> fields) {
    XQUtil::FieldMaskT<MEPElementDefault> mask;
    for (const XQUtil::Field* field : fields) {
        mask.GetSubMask(MEPElementDefault::MainSymbSubFieldMaskId).SetField(*field);
    }
    return mask;
}

class MEPElementDefaultTest : public testing::Test {
protected:
    MEPElementDefaultTest() {
        // The second port has a height that its circular shape must override, and the third has a
        // connection type and an MEP system that are not known values.
        ports = {{.width = 0.4,
                  .height = 0.2,
                  .shape = ConnectorShape::Rectangular,
                  .connectionType = FlangedDuct,
                  .mepSystem = QZ::UniString("7")},
                 {.width = 0.25,
                  .height = 0.9,
                  .shape = ConnectorShape::Circular,
                  .connectionType = PlainDuct,
                  .mepSystem = QZ::UniString("12")},
                 {.width = 0.1,
                  .height = 0.1,
                  .shape = ConnectorShape::Oval,
                  .connectionType = QZ::UniString("{00000000-1111-2222-3333-444444444444}"),
                  .mepSystem = QZ::UniString("none")}};
        // The number of ports is passed apart from the rows, which lets other tests declare a
        // count that does not match them. The check is not fatal because a constructor cannot use
        // the fatal macros.
        EXPECT_TRUE(settings.SetMainSymbParameters(MakeMEPParameters(ports, 3)));
    }

    QZ::Array<PortRow> ports;
    TestMEPSettings settings;
};

}  // namespace

// For port 1 the row stores the height 0.9, but 0.25, its width, is expected because the port is
// circular.
TEST_F(MEPElementDefaultTest, PortsAreReadFromTheConnectionArrays) {
    struct Case {
        UInt32 port;
        double width;
        double height;
        ConnectorShape shape;
        ConnectionStyle style;
    };
    // A circular port is as high as it is wide; an unknown connection type has no style.
    const Case cases[] = {
        {0, 0.4, 0.2, ConnectorShape::Rectangular, ConnectionStyle::WithConnector},
        {1, 0.25, 0.25, ConnectorShape::Circular, ConnectionStyle::Plain},
        {2, 0.1, 0.1, ConnectorShape::Oval, ConnectionStyle::Unknown},
    };
    EXPECT_EQ(settings.GetPortCount(), 3u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        EXPECT_DOUBLE_EQ(settings.GetWidthOfPort(c.port), c.width);
        EXPECT_DOUBLE_EQ(settings.GetHeightOfPort(c.port), c.height);
        EXPECT_EQ(settings.GetShapeOfPort(c.port), c.shape);
        EXPECT_EQ(settings.GetConnectionStyleOfPort(c.port), c.style);
    }
}

// The count is stored signed and returned unsigned. Converted without a check, -2 would become
// more than four thousand million ports, and every loop over the ports would run past the arrays.
TEST_F(MEPElementDefaultTest, ANegativePortCountCountsAsNoPort) {
    EXPECT_TRUE(settings.SetMainSymbParameters(MakeMEPParameters(ports, -2)));
    EXPECT_EQ(settings.GetPortCount(), 0u);
}

TEST_F(MEPElementDefaultTest, InsulationIsWrittenIntoTheParametersAndAnnouncedOnce) {
    Recorder recorder;
    settings.Attach(recorder);
    // Setting the parameters in the fixture may already have raised this counter, so the test
    // compares with the value before its own calls.
    const int updatesBefore = settings.membersUpdated;

    settings.SetInsulation(true);
    settings.SetInsulationThickness(0.05);

    EXPECT_TRUE(settings.SupportsInsulation());
    EXPECT_TRUE(settings.HasInsulation());
    EXPECT_DOUBLE_EQ(settings.GetInsulationThickness(), 0.05);
    EXPECT_TRUE(MEPElem::AddParWrapper::GetBool(settings.GetMainSymbParameters(), "MEP_InsShow"));
    // Each of the two setters updates the members once and is announced once, which makes two in
    // total.
    EXPECT_EQ(settings.membersUpdated, updatesBefore + 2);
    ASSERT_EQ(recorder.masks.size(), 2u);
    // A change of the parameters is marked both as the library part data of the main symbol and as
    // the settings' own SymbData.
    EXPECT_TRUE(recorder.masks[0].Contains(MainSymbMask({&KPSDefault::LibraryPartData})));
    EXPECT_TRUE(recorder.masks[0].IsFieldSet(MEPElementDefault::SymbData));
    EXPECT_EQ(recorder.dataCalls, 2);
}

TEST_F(MEPElementDefaultTest, SetProgramAsksTheScriptToRun) {
    KPS::Parameters parameters = MakeMEPParameters(ports, 3);
    // The parameter starts at 0, so the 1 read at the end must have been written by the call.
    parameters.AddInteger("SetProgram", 0);
    ASSERT_TRUE(settings.SetMainSymbParameters(parameters));

    settings.SetProgram();

    EXPECT_EQ(MEPElem::AddParWrapper::GetInt(settings.GetMainSymbParameters(), "SetProgram"), 1);
}

TEST_F(MEPElementDefaultTest, AListWithoutInsulationParametersHasNoInsulation) {
    // The last argument leaves the insulation parameters out of the list. Asking for insulation
    // must then answer false instead of failing on the missing parameter.
    ASSERT_TRUE(settings.SetMainSymbParameters(MakeMEPParameters(ports, 3, false)));
    EXPECT_FALSE(settings.SupportsInsulation());
    EXPECT_FALSE(settings.HasInsulation());
}

// A list without the MEP connection data is turned down before anything is stored, so the old list
// stays and no observer is called.
TEST_F(MEPElementDefaultTest, AParameterListOfNoMEPPartIsRefusedAndChangesNothing) {
    const KPS::Parameters before = settings.GetMainSymbParameters();
    Recorder recorder;
    settings.Attach(recorder);
    KPS::Parameters plain;
    plain.AddNumber("Colour", 1.0);

    EXPECT_FALSE(settings.SetMainSymbParameters(plain));

    EXPECT_EQ(settings.GetMainSymbParameters(), before);
    EXPECT_TRUE(recorder.masks.empty());
}

TEST_F(MEPElementDefaultTest, SettersThatKeepTheValueTellNobody) {
    settings.SetUseOwnMaterial(true);  // new settings use their own material
    Recorder recorder;
    settings.Attach(recorder);

    // Writing back the value just read must not count as a change; otherwise observers that set
    // values in response could keep calling each other.
    settings.SetUseOwnMaterial(settings.GetUseOwnMaterial());
    settings.SetMainSymbLibPartId(settings.GetMainSymbLibPartId());

    EXPECT_TRUE(recorder.masks.empty());
}

// One setter touches two fields, Layer of the settings and Layer of the main symbol. Both have to
// arrive in one mask and not in two announcements.
TEST_F(MEPElementDefaultTest, ASetterOfTheMainSymbolIsAnnouncedOnceWithItsOwnFieldAndTheSymbolsField) {
    Recorder recorder;
    settings.Attach(recorder);

    settings.SetLayer(ADB::CreateAttributeIndex(5));

    ASSERT_EQ(recorder.masks.size(), 1u);
    EXPECT_TRUE(recorder.masks[0].IsFieldSet(MEPElementDefault::Layer));
    EXPECT_TRUE(recorder.masks[0].Contains(MainSymbMask({&KPSDefault::Layer})));
    EXPECT_EQ(recorder.layerCalls, 1);
    // Only the callback that belongs to the changed value is called.
    EXPECT_EQ(recorder.levelCalls, 0);
}

// The main symbol can be changed without going through the settings. The settings have to notice
// this, add their own matching field and pass the change on, so that observers need to attach in
// one place only.
TEST_F(MEPElementDefaultTest, AChangeMadeDirectlyInTheMainSymbolIsAnnouncedOnce) {
    Recorder recorder;
    settings.Attach(recorder);

    settings.GetMainSymbDefault().SetInfoString(QZ::UniString("Duct - 002"));

    ASSERT_EQ(recorder.masks.size(), 1u);
    EXPECT_TRUE(recorder.masks[0].IsFieldSet(MEPElementDefault::InfoString));
    EXPECT_TRUE(recorder.masks[0].Contains(MainSymbMask({&KPSDefault::InfoString})));
    EXPECT_EQ(recorder.infoStringCalls, 1);
}

// While the guard lives, changes are gathered; when it goes out of scope they are announced
// together. Five changes, four by setters of the settings and one made in the main symbol, give
// one mask with five fields.
TEST_F(MEPElementDefaultTest, ABatchUnderAGuardIsAnnouncedOnceWithEveryChange) {
    Recorder recorder;
    settings.Attach(recorder);
    {
        // The guard needs a name, since an unnamed temporary would end on the same line and each
        // setter would be announced by itself.
        const EDB::DefaultElem::NotificationGuard guard(settings);
        settings.SetHomeStory(2);
        settings.SetHomeStoryRelativeLevel(1.5);
        settings.SetInfoString(QZ::UniString("Duct - 001"));
        settings.GetMainSymbDefault().SetLayer(ADB::CreateAttributeIndex(9));
        settings.SetMainSymbLibPartId(LM::LibPartId(QZ::Guid("{6B8E0F5A-2C41-4D37-9A1E-5F0B3C7D2E84}"), {},
                                                    QZ::UniString("Duct fitting")));
        // Still inside the scope, so nothing may have been told yet.
        EXPECT_TRUE(recorder.masks.empty());
    }

    ASSERT_EQ(recorder.masks.size(), 1u);
    for (const XQUtil::Field* field :
         {&MEPElementDefault::HomeStory, &MEPElementDefault::Level, &MEPElementDefault::InfoString,
          &MEPElementDefault::Layer, &MEPElementDefault::SymbLibPartId}) {
        EXPECT_TRUE(recorder.masks[0].IsFieldSet(*field));
    }
    // The specific callbacks are gathered in the same way and come once for each changed value.
    EXPECT_EQ(recorder.homeStoryCalls, 1);
    EXPECT_EQ(recorder.levelCalls, 1);
    EXPECT_EQ(recorder.infoStringCalls, 1);
    EXPECT_EQ(recorder.layerCalls, 1);
    EXPECT_EQ(recorder.libPartIdCalls, 1);
    EXPECT_EQ(settings.GetHomeStory(), 2);
    EXPECT_DOUBLE_EQ(settings.GetHomeStoryRelativeLevel(), 1.5);
}

// Init gives back the state of new settings except for the creator tool. The values set first all
// differ from the expected ones, so a value that Init left out would be seen.
TEST_F(MEPElementDefaultTest, InitKeepsTheCreatorToolAndResetsTheRest) {
    const QZ::UnID creator(QZ::Guid("{2F4C6E80-1A3B-4C5D-8E9F-0A1B2C3D4E5F}"), {});
    settings.SetCreatorToolUnID(creator);
    settings.SetLayer(ADB::CreateAttributeIndex(4));
    settings.GetMainSymbDefault().SetXRatioOrSize(3.0);
    settings.GetMainSymbDefault().SetUseXYFixSize(false);
    settings.SetUseOwnMaterial(false);

    settings.Init();

    const XQElem::SymbDefault fresh;
    const XQElem::SymbDefault& symb = settings.GetMainSymbDefault();
    EXPECT_EQ(settings.GetCreatorToolUnID(), creator);
    EXPECT_EQ(symb.GetLayer(), fresh.GetLayer());
    // The parameter list is removed and not refilled, so after Init the settings hold no ports
    // until a new list is set.
    EXPECT_TRUE(symb.GetParameters().IsNull());
    EXPECT_DOUBLE_EQ(symb.GetXRatioOrSize(), 1.0);
    EXPECT_DOUBLE_EQ(symb.GetYRatioOrSize(), 1.0);
    EXPECT_TRUE(symb.GetUseXYFixSize());
    EXPECT_TRUE(settings.GetUseOwnMaterial());
}

// Comparing library part data ignores parameters such as "Colour" that do not matter to an MEP
// part. For the insulation thickness a difference of 4e-6 counts as equal and one of 2e-5 does
// not, so the tolerance lies between them.
TEST_F(MEPElementDefaultTest, LibraryPartDataComparesOnlyTheRelevantParametersWithinTheTolerance) {
    // Returns a copy of the fixture's settings with one parameter changed, so the cases do not
    // affect each other.
    const auto withChange = [&](const char* name, double value) {
        TestMEPSettings other(settings);
        KPS::Parameters parameters = other.GetMainSymbParameters();
        MEPElem::AddParWrapper::SetDouble(parameters, name, value);
        EXPECT_TRUE(other.SetMainSymbParameters(parameters));
        return other;
    };
    const XQUtil::FieldMaskT<MEPElementDefault> dataMask = MainSymbMask({&KPSDefault::LibraryPartData});
    struct Case {
        const char* name;
        double value;
        EDB::DefaultElem::CompareResult expected;
    };
    const Case cases[] = {
        {"Colour", 8.0, EDB::DefaultElem::Equal},
        {"MEP_InsThickness", 0.02 + 4e-6, EDB::DefaultElem::Equal},
        {"MEP_InsThickness", 0.02 + 2e-5, EDB::DefaultElem::Different},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(settings.Compare(withChange(c.name, c.value), dataMask), c.expected);
    }
}

// With a third argument, Compare goes on after the first difference and fills in every differing
// field.
TEST_F(MEPElementDefaultTest, ADifferenceMaskCollectsEveryDifference) {
    TestMEPSettings other(settings);
    other.SetMainSymbLibPartId(
        LM::LibPartId(QZ::Guid("{6B8E0F5A-2C41-4D37-9A1E-5F0B3C7D2E84}"), {}, QZ::UniString("Duct fitting")));
    other.SetLayer(ADB::CreateAttributeIndex(6));
    XQUtil::FieldMaskT<MEPElementDefault> differences;

    EXPECT_EQ(settings.Compare(other, *settings.GetFullFieldMask(), &differences),
              EDB::DefaultElem::Different);

    // Changing the part's id also makes the library part data differ. The layer is listed as the
    // settings' own field only, unlike in an announcement, where the main symbol's layer field is
    // set as well.
    XQUtil::FieldMaskT<MEPElementDefault> expected =
        MainSymbMask({&KPSDefault::LibPartId, &KPSDefault::LibraryPartData});
    expected.SetField(MEPElementDefault::Layer);
    EXPECT_EQ(differences, expected);
    EXPECT_EQ(settings.Compare(TestMEPSettings(settings)), EDB::DefaultElem::Equal);
}

// Equal can also mean that nothing was compared: with no mask, or with settings of another class,
// the differing layer goes unnoticed. A caller has to pass a mask and settings of the same kind
// before relying on the result.
TEST_F(MEPElementDefaultTest, ComparingWithoutMaskOrWithOtherSettingsFindsNoDifference) {
    TestMEPSettings other(settings);
    other.SetLayer(ADB::CreateAttributeIndex(6));

    EXPECT_EQ(settings.CompareInternal(other, nullptr, nullptr), EDB::DefaultElem::Equal);
    EXPECT_EQ(settings.Compare(XQElem::SymbDefault(), *settings.GetFullFieldMask()), EDB::DefaultElem::Equal);
}

// A reset under this mask leaves layer and info string as the user has them, while the library
// part data is reset.
TEST_F(MEPElementDefaultTest, TheResetMaskKeepsLayerAndInfoString) {
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = settings.GetResetMask();
    EXPECT_FALSE(mask->IsFieldSet(MEPElementDefault::Layer));
    EXPECT_FALSE(mask->IsFieldSet(MEPElementDefault::InfoString));
    EXPECT_TRUE(mask->IsFieldSet(MEPElementDefault::SymbData));
}

TEST_F(MEPElementDefaultTest, CopyingUnderAMaskTakesOnlyTheMaskedMainSymbolFields) {
    TestMEPSettings source;
    source.SetLayer(ADB::CreateAttributeIndex(8));
    source.SetHomeStory(3);
    Recorder recorder;
    settings.Attach(recorder);

    // The mask names the layer inside the main symbol, and that is enough for GetLayer to change,
    // since the settings read it from there. The home story 3 of the source is not in the mask, so
    // it stays 0.
    settings.Copy(source, MainSymbMask({&KPSDefault::Layer}));

    EXPECT_EQ(settings.GetLayer(), ADB::CreateAttributeIndex(8));
    EXPECT_EQ(settings.GetHomeStory(), 0);
    EXPECT_EQ(recorder.masks.size(), 1u);
}

// The MEP system of a port is stored as text in the parameters. "7" and "12" are collected as
// attribute indices; the third port holds "none", which is not a number and must not disturb the
// loops.
TEST_F(MEPElementDefaultTest, MEPSystemsOfThePortsAreCollectedAndRenumbered) {
    ADB::UsedAttrCollection used;
    settings.CollectUsedAttrs(used);
    EXPECT_TRUE(used.Contains(XQAttr::idMEPSystem, ADB::CreateAttributeIndex(7)));
    EXPECT_TRUE(used.Contains(XQAttr::idMEPSystem, ADB::CreateAttributeIndex(12)));

    ADB::AttributeNewIndexTable table;
    // The table has an entry for 12 only, so 7 must keep its number.
    table.Set(XQAttr::idMEPSystem, ADB::CreateAttributeIndex(12), ADB::CreateAttributeIndex(31));
    settings.ReindAttr(table);

    const KPS::Parameters& parameters = settings.GetMainSymbParameters();
    using MEPElem::AddParWrapper;
    // Rows and columns count from 1, so row 1 belongs to port 0 and row 2 to port 1. The MEP
    // system is in column 2.
    EXPECT_EQ(AddParWrapper::GetStringArrayOneValue(parameters, "MEP_StrConnectionData", 1, 2),
              QZ::UniString("7"));
    EXPECT_EQ(AddParWrapper::GetStringArrayOneValue(parameters, "MEP_StrConnectionData", 2, 2),
              QZ::UniString("31"));
    // Column 10 of the numeric array tells the rows apart: it stays 0.0 where the index was kept
    // and is 1.0 where it was renumbered.
    EXPECT_DOUBLE_EQ(AddParWrapper::GetDoubleArrayOneValue(parameters, "MEP_NumConnectionData", 1, 10), 0.0);
    EXPECT_DOUBLE_EQ(AddParWrapper::GetDoubleArrayOneValue(parameters, "MEP_NumConnectionData", 2, 10), 1.0);
}

TEST_F(MEPElementDefaultTest, AttributeLoopsStopAtTheLastRowOfTheArray) {
    // Five ports declared, two rows stored: only the stored rows are read, and nothing is reported.
    ASSERT_TRUE(settings.SetMainSymbParameters(MakeMEPParameters({ports[0], ports[1]}, 5)));
    ADB::UsedAttrCollection used;
    settings.CollectUsedAttrs(used);
    ADB::AttributeNewIndexTable table;
    // The entry is for the first port; 7 becomes 2 even though the loop is cut short after the
    // second row.
    table.Set(XQAttr::idMEPSystem, ADB::CreateAttributeIndex(7), ADB::CreateAttributeIndex(2));
    settings.ReindAttr(table);

    EXPECT_TRUE(used.Contains(XQAttr::idMEPSystem, ADB::CreateAttributeIndex(12)));
    EXPECT_EQ(MEPElem::AddParWrapper::GetStringArrayOneValue(settings.GetMainSymbParameters(),
                                                             "MEP_StrConnectionData", 1, 2),
              QZ::UniString("2"));
}

// The host gets a separate object with the same values and not the main symbol itself, as the
// comparison of the addresses shows.
TEST_F(MEPElementDefaultTest, TheHostFindsTheMainSymbolAsOwnedSymbolSettings) {
    settings.SetLayer(ADB::CreateAttributeIndex(5));

    const QZ::Ref<XQElem::SymbDefault, QZ::Counter> owned = XQElem::GetOwnedSymbDefault(settings);

    ASSERT_NE(owned, nullptr);
    EXPECT_NE(owned.get(), &settings.GetMainSymbDefault());
    EXPECT_EQ(owned->GetLayer(), ADB::CreateAttributeIndex(5));
    EXPECT_EQ(owned->GetParameters(), settings.GetMainSymbParameters());
}

// The settings recognise their main symbol by identity and not by its type. For another symbol the
// call returns false and leaves the id null.
TEST_F(MEPElementDefaultTest, TheSubMaskIdBelongsToTheOwnMainSymbolOnly) {
    XQUtil::SubFieldMaskId id;
    const XQElem::SymbDefault stranger;
    EXPECT_FALSE(settings.GetSubDefaultFieldMaskId(stranger, id));
    // This has to be checked before the next call, which fills the same variable.
    EXPECT_TRUE(id.IsNull());
    EXPECT_TRUE(settings.GetSubDefaultFieldMaskId(settings.GetMainSymbDefault(), id));
    EXPECT_EQ(id, MEPElementDefault::MainSymbSubFieldMaskId);
}
