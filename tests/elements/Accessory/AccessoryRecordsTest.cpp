#include <gtest/gtest.h>

#include "DuctAccessory/DuctAccessory.hpp"
#include "DuctAccessory/DuctAccessoryConstructionParameters.hpp"
#include "DuctAccessory/DuctAccessoryDefault.hpp"
#include "Foundation/Channel.hpp"

namespace {

using MEPElem::DuctAccessoryConstructionParameters;
using MEPElem::DuctAccessoryDefault;

/// The header of a frame: main and minor version, then the body's length.
constexpr std::size_t FrameHeaderSize = 6;

/// A record of the settings' class in the given version, holding the body.
QZ::OChannel FramedRecord(QZ::ClassVersion version, std::span<const UInt8> body) {
    QZ::OChannel oc;
    oc.RequestVersion(&DuctAccessoryDefault::classInfo, version);
    {
        const QZ::OutputFrame frame(oc, &DuctAccessoryDefault::classInfo);
        EXPECT_EQ(oc.WriteBytes(body.data(), body.size()), QZ::NoError);
    }
    return oc;
}

DuctAccessoryDefault NamedSettings(const char* name) {
    DuctAccessoryDefault settings;
    settings.SetInfoString(QZ::UniString(name));
    return settings;
}

}  // namespace

// The settings read the record they write, the older record that held the MEP settings' body in their own
// frame, and skip a record of a later version as a success without changing.
TEST(AccessoryRecordsTest, SettingsReadTheirRecordsOfEachVersion) {
    const DuctAccessoryDefault stored = NamedSettings("STORED - 002");
    // The older record held the body of the MEP settings of that time, version 1.0.
    QZ::OChannel mepRecord;
    mepRecord.RequestVersion(MEPElem::MEPElementDefault::GetClassInfoStatic(), {1, 0});
    ASSERT_EQ(stored.MEPElementDefault::Write(mepRecord), QZ::NoError);
    const std::span<const UInt8> mepBody = mepRecord.GetBytes().subspan(FrameHeaderSize);
    const UInt8 unknownBody[] = {7, 7, 7, 7};

    QZ::OChannel current;
    ASSERT_EQ(stored.Write(current), QZ::NoError);
    const struct {
        const char* name;
        QZ::OChannel record;
        const char* infoString;
    } cases[] = {
        {"version 2", std::move(current), "STORED - 002"},
        {"version 1", FramedRecord({1, 0}, mepBody), "STORED - 002"},
        {"version 3", FramedRecord({3, 0}, unknownBody), "UNCHANGED - 001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DuctAccessoryDefault read = NamedSettings("UNCHANGED - 001");
        QZ::IChannel ic(c.record.GetBytes());
        EXPECT_EQ(read.Read(ic), QZ::NoError);
        EXPECT_EQ(read.GetInfoString(), QZ::UniString(c.infoString));
        EXPECT_EQ(ic.GetStatus(), QZ::NoError);
    }
}

// Construction parameters have one record version; another is a bad parameter, both ways.
TEST(AccessoryRecordsTest, ConstructionParametersOfAnotherVersionFail) {
    const DuctAccessoryConstructionParameters parameters;
    QZ::OChannel oc;
    ASSERT_EQ(parameters.Write(oc), QZ::NoError);
    DuctAccessoryConstructionParameters read;
    QZ::IChannel ic(oc.GetBytes());
    EXPECT_EQ(read.Read(ic), QZ::NoError);

    QZ::OChannel later;
    later.RequestVersion(&DuctAccessoryConstructionParameters::classInfo, {2, 0});
    EXPECT_EQ(parameters.Write(later), QZ::ErrorCode::BadParameter);
    QZ::IChannel laterInput(later.GetBytes());
    EXPECT_EQ(read.Read(laterInput), QZ::ErrorCode::BadParameter);
}
