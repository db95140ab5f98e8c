/*
 * Checks the three stored forms of the MEP settings: the binary record, the XML text and the
 * object state. The binary tests compare what Write produces with a record put together by hand in
 * FrozenRecord, so a change of the frame fails even if Write and Read still agree with each other.
 * The object state names its library part only by name, so those tests first install a library set
 * of their own as the default one. Most tests fill settings, pass them through one form and
 * compare the result with ExpectSameSettings.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "TestMEPSettings.hpp"

namespace {

using MEPElem::AddParWrapper;
using MEPElem::MEPElementDefault;
using Testing::MakeMEPParameters;
using Testing::TestMEPSettings;

const LM::LibPartId DuctPartId(QZ::Guid("{8D2E4F60-3B1A-4C7E-9F05-1A2B3C4D5E6F}"),
                               QZ::Guid("{0F1E2D3C-4B5A-4968-8776-A5B4C3D2E1F0}"),
                               QZ::UniString("Duct Straight"));
const LM::LibPartId ChairId(QZ::Guid("{5A6B7C8D-9E0F-4A1B-8C2D-3E4F5A6B7C8D}"), {}, QZ::UniString("Chair"));

// Gives the settings values that can be told apart from those of new settings, so that a value
// lost on the way shows up in the comparison.
TestMEPSettings MakeCustomSettings() {
    TestMEPSettings settings;
    settings.SetMainSymbLibPartId(DuctPartId);
    // The check is not fatal because the fatal macros of the test framework cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(settings.SetMainSymbParameters(
        MakeMEPParameters({{.width = 0.3, .height = 0.2, .mepSystem = QZ::UniString("4")}}, 1)));
    // Insulation is kept in the parameter list, so it has to be set after SetMainSymbParameters
    // has put the list in place.
    settings.SetInsulation(true);
    // This layer and the info string below are repeated as literals in FrozenRecord and have to be
    // changed together with them.
    settings.SetLayer(ADB::CreateAttributeIndex(6));
    settings.SetInfoString(QZ::UniString("Duct - 017"));
    settings.SetHomeStory(2);
    settings.GetMainSymbDefault().SetPen(14);
    settings.SetClassificationItems({QZ::Guid("{7E2A9C14-3B5D-4F68-A0C1-9D4E6B8F2A37}")});
    return settings;
}

/// Every value of the main symbol settings and the classification items agree.
void ExpectSameSettings(const TestMEPSettings& actual, const TestMEPSettings& expected) {
    EXPECT_EQ(actual.GetMainSymbDefault().Compare(expected.GetMainSymbDefault()), EDB::DefaultElem::Equal);
    EXPECT_EQ(actual.GetMainSymbParameters(), expected.GetMainSymbParameters());
    EXPECT_EQ(actual.GetClassificationItems(), expected.GetClassificationItems());
}

// Appends the lowest byte first, whatever the byte order of the machine: 10 becomes 0A 00 00 00.
void AppendUInt32(QZ::Array<UInt8>& bytes, UInt32 value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<UInt8>(value >> shift));
    }
}

/// A record of the settings' own frame as the stored layout has it: main and minor version, the body's
/// length, then the model-element part and the main symbol settings in the host's forms, and, for version 1.0
/// only, the info string (byte count, UTF-8) and the layer (Int32).
QZ::Array<UInt8> FrozenRecord(const TestMEPSettings& settings, UInt8 minor) {
    QZ::OChannel hostParts;
    // The qualified call bypasses the virtual Write, so only the model-element part is written and
    // not the whole settings.
    EXPECT_EQ(settings.XQElem::ModelElementDefault::Write(hostParts), QZ::NoError);
    // The host's own forms are produced by the host here, so only the frame around them and the
    // tail of version 1.0 are fixed by this function.
    EXPECT_EQ(settings.GetMainSymbDefault().Write(hostParts), QZ::NoError);
    QZ::Array<UInt8> body(hostParts.GetBytes().begin(), hostParts.GetBytes().end());
    // The tail takes 18 bytes: 4 for the length, 10 for "Duct - 017" and 4 for the layer.
    if (minor == 0) {
        const std::string info = "Duct - 017";
        AppendUInt32(body, static_cast<UInt32>(info.size()));
        body.insert(body.end(), info.begin(), info.end());
        AppendUInt32(body, 6);  // the layer
    }
    QZ::Array<UInt8> record{1, minor};
    // The length counts the body alone, without the six bytes of version and length in front of
    // it. A reader needs it to step over a record it does not understand.
    AppendUInt32(record, static_cast<UInt32>(body.size()));
    record.insert(record.end(), body.begin(), body.end());
    return record;
}

// Without a version the channel writes the current one, which the layout test expects to be 1.1. A
// requested version applies to the record of MEPElementDefault, whose class info is passed.
QZ::Array<UInt8> Written(const TestMEPSettings& settings, QZ::Optional<QZ::ClassVersion> version = {}) {
    QZ::OChannel oc;
    if (version.has_value()) {
        oc.RequestVersion(MEPElementDefault::GetClassInfoStatic(), *version);
    }
    EXPECT_EQ(settings.Write(oc), QZ::NoError);
    return {oc.GetBytes().begin(), oc.GetBytes().end()};
}

}  // namespace

TEST(MEPElementDefaultFormsTest, TheBinaryFormHasTheStoredLayoutAndRoundTrips) {
    const TestMEPSettings written = MakeCustomSettings();
    struct Case {
        const char* name;
        QZ::Optional<QZ::ClassVersion> version;
        UInt8 minor;
    };
    const Case cases[] = {{"1.1", {}, 1}, {"1.0", QZ::ClassVersion{1, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QZ::Array<UInt8> bytes = Written(written, c.version);
        // Six bytes are the size of one empty frame: two for the version and four for the length.
        ASSERT_GE(bytes.size(), 6u);
        // The outer frames of the test class wrap the record of MEPElementDefault.
        const QZ::Array<UInt8> frozen = FrozenRecord(written, c.minor);
        // The record is the innermost and last one, so it is cut from the end by the length of the
        // expected bytes. The size of the outer frames then need not be known.
        const QZ::Array<UInt8> record(bytes.end() - static_cast<std::ptrdiff_t>(frozen.size()), bytes.end());
        EXPECT_EQ(record, frozen);

        TestMEPSettings read;
        QZ::IChannel ic(bytes);
        ASSERT_EQ(read.Read(ic), QZ::NoError);
        // Nothing may be left over; a reader that stopped early would put whatever follows in the
        // channel out of step.
        EXPECT_EQ(ic.GetRemaining(), 0u);
        ExpectSameSettings(read, written);
    }
}

TEST(MEPElementDefaultFormsTest, AFrozenVersionOneZeroRecordTakesInfoStringAndLayerFromItsTail) {
    TestMEPSettings source = MakeCustomSettings();
    const QZ::Array<UInt8> frozen = FrozenRecord(source, 0);

    TestMEPSettings read;
    QZ::IChannel ic(frozen);
    // The qualified call reads the bare record. The overriding Read of the test class would expect
    // its own outer frames, which the frozen bytes do not have.
    ASSERT_EQ(read.MEPElementDefault::Read(ic), QZ::NoError);

    EXPECT_EQ(ic.GetRemaining(), 0u);
    EXPECT_EQ(read.GetInfoString(), QZ::UniString("Duct - 017"));
    EXPECT_EQ(read.GetLayer(), ADB::CreateAttributeIndex(6));
    EXPECT_EQ(read.GetMainSymbLibPartId(), DuctPartId);
    EXPECT_TRUE(read.HasInsulation());
}

// An unknown main version is no error. The reader uses the length in the frame to pass over the
// body, so the data after it can still be read, and it leaves the settings as they were.
TEST(MEPElementDefaultFormsTest, ARecordOfAnotherMainVersionReadsAsSuccessAndChangesNothing) {
    QZ::Array<UInt8> record = FrozenRecord(MakeCustomSettings(), 1);
    // The first byte of the record is the main version.
    record[0] = 2;
    TestMEPSettings read;
    const TestMEPSettings before(read);

    QZ::IChannel ic(record);
    EXPECT_EQ(read.MEPElementDefault::Read(ic), QZ::NoError);

    EXPECT_EQ(ic.GetRemaining(), 0u) << "the record is skipped";
    ExpectSameSettings(read, before);
}

// Half of the bytes cannot hold the lengths announced in the frames, so the read has to end with
// an error and not with partly filled settings reported as success.
TEST(MEPElementDefaultFormsTest, ACutRecordFails) {
    const QZ::Array<UInt8> bytes = Written(MakeCustomSettings());
    const QZ::Array<UInt8> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    TestMEPSettings read;
    QZ::IChannel ic(cut);
    EXPECT_EQ(read.Read(ic), QZ::ErrorCode::ReadFailed);
}

TEST(MEPElementDefaultFormsTest, TheXMLFormRoundTrips) {
    const TestMEPSettings written = MakeCustomSettings();
    QZ::XMLOChannel ox;
    ASSERT_EQ(written.WriteXML(ox), QZ::NoError);
    EXPECT_NE(std::string(ox.GetText()).find("<MEPElementDefault version=\"1.1\">"), std::string::npos);

    QZ::XMLIChannel ix(ox.GetText());
    TestMEPSettings read;
    ASSERT_EQ(read.ReadXML(ix), QZ::NoError) << ix.GetErrorStatus().GetMessage();
    ExpectSameSettings(read, written);

    // Unlike the binary form, the XML form is read by its names whatever version it carries.
    std::string otherRelease(ox.GetText());
    // The number 13 is the length of version="1.1", so the replaced text keeps its length and the
    // rest of the document stays as it is.
    otherRelease.replace(otherRelease.find("version=\"1.1\""), 13, "version=\"2.0\"");
    QZ::XMLIChannel later(otherRelease);
    TestMEPSettings readLater;
    ASSERT_EQ(readLater.ReadXML(later), QZ::NoError) << later.GetErrorStatus().GetMessage();
    ExpectSameSettings(readLater, written);
}

// Installs a library set with one MEP part and one part without ports for the duration of a test.
// The default set is shared by the whole process, so the destructor has to put the former one back
// for the tests that follow.
class MEPElementDefaultObjectStateTest : public testing::Test {
protected:
    MEPElementDefaultObjectStateTest() {
        LM::LoadedLibrary& library = librarySet->AddLibrary(QZ::UniString("Stock"));
        KPS::Parameters ductDefaults = MakeMEPParameters({{.width = 0.5, .height = 0.3}}, 1);
        // The part's default differs from the false that the first test restores, so that the key
        // can be seen to override the part.
        AddParWrapper::SetBool(ductDefaults, "MEP_InsShow", true);
        library.AddLibPart(LM::LibPart(DuctPartId, ductDefaults, nullptr));
        KPS::Parameters chairDefaults;
        chairDefaults.AddNumber("Height", 0.45);
        library.AddLibPart(LM::LibPart(ChairId, chairDefaults, nullptr));
        // The set is installed once it is filled, and the call returns the set it replaces.
        former = LM::SetDefaultLibrarySet(librarySet);
    }
    ~MEPElementDefaultObjectStateTest() override { LM::SetDefaultLibrarySet(former); }

    static QZ::ObjectState StateOf(const char* libpart) {
        QZ::ObjectState os;
        os.Add("libpart", QZ::ObjectState::Value(libpart));
        return os;
    }

    QZ::Ref<LM::LibrarySet> librarySet = std::make_shared<LM::LibrarySet>();
    QZ::Ref<const LM::LibrarySet> former;
};

// Restore looks up the part by its name and loads its default parameters, which gives the width
// 0.5, and then applies the insulation keys on top. In the other order the part's defaults would
// overwrite them.
TEST_F(MEPElementDefaultObjectStateTest, TheLibraryPartIsTakenByNameWithItsDefaultsAndTheInsulation) {
    TestMEPSettings settings;
    QZ::ObjectState os = StateOf("Duct Straight");
    os.Add("hasInsulation", QZ::ObjectState::Value(false));
    os.Add("insulationThickness", QZ::ObjectState::Value(0.04));

    ASSERT_TRUE(settings.Restore(os).IsOk());

    EXPECT_EQ(settings.GetMainSymbLibPartId(), DuctPartId);
    EXPECT_DOUBLE_EQ(settings.GetWidthOfPort(0), 0.5);
    EXPECT_FALSE(settings.HasInsulation());
    EXPECT_DOUBLE_EQ(settings.GetInsulationThickness(), 0.04);
}

TEST_F(MEPElementDefaultObjectStateTest, WithoutInsulationKeysThePartsInsulationStays) {
    TestMEPSettings settings;
    ASSERT_TRUE(settings.Restore(StateOf("Duct Straight")).IsOk());
    EXPECT_TRUE(settings.HasInsulation());
    // The thickness 0.02 comes from the part's default parameters, as no key names one.
    EXPECT_DOUBLE_EQ(settings.GetInsulationThickness(), 0.02);
}

// "Duct Bent" is not in the library at all, while "Chair" is found but its parameters hold no
// connections. The two cases fail with different messages.
TEST_F(MEPElementDefaultObjectStateTest, ANameOfNoPartOrOfAPartWithoutPortsFailsAndChangesNothing) {
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"Duct Bent", "'Duct Bent' does not name a valid libpart in the current library"},
        {"Chair", "'Chair' is not an MEP libpart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestMEPSettings settings = MakeCustomSettings();
        const TestMEPSettings before(settings);
        QZ::ObjectState os = StateOf(c.name);
        // A second, valid key is added so that a Restore which applied keys before checking the
        // part would be noticed.
        os.Add("insulationThickness", QZ::ObjectState::Value(0.09));

        const QZ::ErrorStatus status = settings.Restore(os);

        EXPECT_FALSE(status.IsOk());
        // The text is searched for as a part of the message, so the status may say more around it.
        EXPECT_NE(status.GetMessage().ToUtf8().find(c.message), std::string::npos)
            << status.GetMessage().ToUtf8();
        ExpectSameSettings(settings, before);
    }
}

TEST_F(MEPElementDefaultObjectStateTest, TheStoredStateRestoresTheSameSettings) {
    // Both sides start from the library's defaults for the same part, so parameters that were not
    // changed agree through the part's name alone.
    TestMEPSettings written;
    ASSERT_TRUE(written.Restore(StateOf("Duct Straight")).IsOk());
    written.SetInsulationThickness(0.07);
    written.SetClassificationItems({QZ::Guid("{7E2A9C14-3B5D-4F68-A0C1-9D4E6B8F2A37}")});
    QZ::ObjectState os;
    ASSERT_TRUE(written.Store(os).IsOk());

    TestMEPSettings read;
    ASSERT_TRUE(read.Restore(os).IsOk());

    ExpectSameSettings(read, written);
}

// The schema is attached to the class info as a property, so it can be read without settings or a
// library. The pointer checks are fatal because the lines after them dereference the result.
TEST(MEPElementDefaultSchemaTest, TheSchemaHoldsTheOwnKeysAndThoseOfTheBases) {
    const auto* named = MEPElementDefault::GetClassInfoStatic()->GetProperties().Find(QZ::ObjectStateSchema);
    ASSERT_NE(named, nullptr);
    const QZ::ObjectState::Schema* schema = named->value;
    ASSERT_NE(schema, nullptr);
    for (const char* key : {"libpart", "hasInsulation", "insulationThickness", "classifications"}) {
        EXPECT_NE(schema->Find(key), nullptr) << key;
    }
    EXPECT_EQ(schema->Find("libpart")->description, QZ::UniString("Name of the MEP libpart to use"));
}
