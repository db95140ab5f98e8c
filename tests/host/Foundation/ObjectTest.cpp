/*
 * Exercises restoring, storing and channel streaming of objects through three small classes: one
 * that names a schema, one that derives from it, and one that overrides nothing. Restore is the
 * entry point for callers; it reaches the RestoreValidated override once the state has passed the
 * schema, so a counter in that override shows whether a refused state got through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Foundation/Channel.hpp"
#include "Foundation/Object.hpp"
#include "Foundation/ObjectState.hpp"

namespace {

using QZ::ObjectState;

// Defined ahead of the class info that takes its address, as objects in one source file are
// initialised in order of definition. The Real type is what lets 0.5 pass and refuses the text
// "wide".
ObjectState::Schema settingsSchema{{"width", ObjectState::Type::Real}};

/// Takes its width from an object state.
class Settings : public QZ::ConcreteClass<Settings, QZ::Object> {
public:
    static QZ::ClassInfo classInfo;
    double width = 0;
    int restored = 0;

protected:
    // Counts the call before reading, so that a call which left the width alone would still show
    // up.
    QZ::ErrorStatus RestoreValidated(const ObjectState& os) override {
        ++restored;
        os.Get("width", width);
        return {};
    }
};

QZ::ClassInfo Settings::classInfo("Testing::Settings", {QZ::Guid("{5E0C2A1B-8D3F-4A7E-9C61-2B4D6F8A0C13}"),
                                                        QZ::ObjectStateSchema(&settingsSchema)});

/// Names no schema of its own, so its base's applies.
class DerivedSettings : public QZ::ConcreteClass<DerivedSettings, Settings> {
public:
    static QZ::ClassInfo classInfo;
};

QZ::ClassInfo DerivedSettings::classInfo("Testing::DerivedSettings",
                                         {QZ::Guid("{7A2E4C6B-1F3D-4B8A-A0C2-5D7E9F1B3C24}"),
                                          &Settings::classInfo});

/// Has none of the object's optional forms.
class Plain : public QZ::ConcreteClass<Plain, QZ::Object> {
public:
    static QZ::ClassInfo classInfo;
};

QZ::ClassInfo Plain::classInfo("Testing::Plain", {QZ::Guid("{9C4A6E8D-3B5F-4D0C-B2E4-7F9A1C3D5E46}")});

}  // namespace

TEST(ObjectTest, RestoringChecksTheStateAgainstTheSchemaOfTheClassOrItsBase) {
    ObjectState good;
    good.Add("width", 0.5);
    ObjectState bad;
    bad.Add("width", "wide");

    Settings settings;
    DerivedSettings derived;
    // The cast gives both elements one type, which the braced list needs. DerivedSettings is thus
    // restored through its base, and the trace tells the two rounds apart.
    for (Settings* object : {&settings, static_cast<Settings*>(&derived)}) {
        SCOPED_TRACE(object->GetClassInfo()->GetName());
        const QZ::ErrorStatus refused = object->Restore(bad);
        EXPECT_EQ(refused.GetCode(), QZ::ErrorCode::BadParameter);
        EXPECT_THAT(refused.GetMessage().ToUtf8(), testing::HasSubstr("\"width\""));
        EXPECT_EQ(object->restored, 0);

        EXPECT_TRUE(object->Restore(good).IsOk());
        EXPECT_EQ(object->restored, 1);
        EXPECT_EQ(object->width, 0.5);
    }
}

TEST(ObjectTest, TheDefaultFormsFailWithAMessage) {
    Plain plain;
    ObjectState os;
    const QZ::ErrorStatus stored = plain.Store(os);
    const QZ::ErrorStatus restored = plain.Restore(os);
    EXPECT_EQ(stored.GetCode(), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(restored.GetCode(), QZ::ErrorCode::BadParameter);
    EXPECT_THAT(stored.GetMessage().ToUtf8(), testing::HasSubstr("Testing::Plain"));
    EXPECT_THAT(restored.GetMessage().ToUtf8(), testing::HasSubstr("Testing::Plain"));
    EXPECT_TRUE(os.IsEmpty());

    // A refused write shows in three places: the returned code, the channel's status and its
    // message. No byte may have gone out before the refusal.
    QZ::OChannel oc;
    EXPECT_EQ(plain.Write(oc), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(oc.GetStatus(), QZ::ErrorCode::BadParameter);
    EXPECT_THAT(oc.GetErrorStatus().GetMessage().ToUtf8(), testing::HasSubstr("Testing::Plain"));
    EXPECT_TRUE(oc.GetBytes().empty());

    // Eight bytes are there to be read, so the failure cannot come from an empty channel.
    const QZ::Bytes bytes(8, 0);
    QZ::IChannel ic(bytes);
    EXPECT_EQ(plain.Read(ic), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(ic.GetStatus(), QZ::ErrorCode::BadParameter);
}
