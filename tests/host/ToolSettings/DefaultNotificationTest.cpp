#include <gtest/gtest.h>

#include "TestSettings.hpp"

namespace {

using Testing::NozzleSettings;
using Testing::PipeSettings;
using Testing::RecordingObserver;
using XQUtil::FieldMask;
using XQUtil::FieldMaskT;

FieldMaskT<PipeSettings> MaskOf(std::initializer_list<const XQUtil::Field*> fields,
                                bool withDiameter = false) {
    FieldMaskT<PipeSettings> mask;
    for (const XQUtil::Field* field : fields) {
        mask.SetField(*field);
    }
    if (withDiameter) {
        mask.GetSubMask(PipeSettings::NozzleSubMaskId).SetField(NozzleSettings::Diameter);
    }
    return mask;
}

class DefaultNotificationTest : public testing::Test {
protected:
    DefaultNotificationTest() { settings.Attach(observer); }

    PipeSettings settings;
    RecordingObserver observer;
};

}  // namespace

TEST_F(DefaultNotificationTest, ASetterTellsObserversOfItsFieldOnlyWhenTheValueChanges) {
    settings.SetWidth(0.3);
    settings.SetWidth(0.3);

    ASSERT_EQ(observer.calls.size(), 1u);
    EXPECT_EQ(observer.calls[0].sender, &settings);
    EXPECT_EQ(observer.calls[0].changes, MaskOf({&PipeSettings::Width}));
    EXPECT_EQ(observer.widthCalls, 1);
}

TEST_F(DefaultNotificationTest, AChangeOfASubDefaultReachesTheOwnersObserversUnderItsSubMaskId) {
    RecordingObserver nozzleObserver;
    settings.GetNozzle().Attach(nozzleObserver);

    settings.GetNozzle().SetDiameter(0.25);

    ASSERT_EQ(nozzleObserver.calls.size(), 1u);
    EXPECT_EQ(nozzleObserver.calls[0].sender, &settings.GetNozzle());
    ASSERT_EQ(observer.calls.size(), 1u);
    EXPECT_EQ(observer.calls[0].sender, &settings);
    EXPECT_EQ(observer.calls[0].changes, MaskOf({}, true));
    EXPECT_EQ(observer.widthCalls, 0);
}

TEST_F(DefaultNotificationTest, GuardsNestAndDeliverOnceWithTheUnitedMasks) {
    struct FurtherRecorder : PipeSettings {
        using PipeSettings::PipeSettings;
        void Notify(EDB::IDefaultObserver* to, const FieldMask* changed, const FieldMask* further) override {
            furtherGiven.push_back(further != nullptr);
            PipeSettings::Notify(to, changed, further);
        }
        QZ::Array<bool> furtherGiven;
    } guarded;
    RecordingObserver guardedObserver;
    guarded.Attach(guardedObserver);
    {
        const EDB::DefaultElem::NotificationGuard outer(guarded);
        guarded.SetWidth(0.4);
        {
            const EDB::DefaultElem::NotificationGuard inner(guarded);
            guarded.SetInfoString("Main line");
            guarded.GetNozzle().SetDiameter(0.05);
        }
        EXPECT_TRUE(guardedObserver.calls.empty()) << "an inner guard delivers nothing";
        guarded.SetWidth(0.5);
    }
    ASSERT_EQ(guardedObserver.calls.size(), 1u);
    EXPECT_EQ(guardedObserver.calls[0].changes, MaskOf({&PipeSettings::Width, &PipeSettings::Label}, true));
    EXPECT_EQ(guardedObserver.widthCalls, 1);
    EXPECT_EQ(guarded.furtherGiven, QZ::Array<bool>{true});

    // A guard that nothing changed under delivers nothing; an inactive one holds nothing back.
    { const EDB::DefaultElem::NotificationGuard idle(guarded); }
    EXPECT_EQ(guardedObserver.calls.size(), 1u);
    {
        const EDB::DefaultElem::NotificationGuard inactive(guarded, false);
        guarded.SetWidth(0.6);
        EXPECT_EQ(guardedObserver.calls.size(), 2u);
    }
    EXPECT_EQ(guarded.furtherGiven, (QZ::Array<bool>{true, false}));
}

TEST_F(DefaultNotificationTest, AGuardOnASubDefaultHoldsBackWhatReachesTheOwner) {
    {
        const EDB::DefaultElem::NotificationGuard guard(settings.GetNozzle());
        settings.GetNozzle().SetDiameter(0.05);
        settings.GetNozzle().SetDiameter(0.06);
        EXPECT_TRUE(observer.calls.empty());
    }
    EXPECT_EQ(observer.calls.size(), 1u);
}

TEST_F(DefaultNotificationTest, ObserversMayChangeTheSettingsWhileTheyAreTold) {
    // An observer that changes the settings while it is told: the second change is told at once, in turn.
    struct Widening : RecordingObserver {
        PipeSettings* target = nullptr;
        void WidthChanged(const PipeSettings& changed) override {
            RecordingObserver::WidthChanged(changed);
            if (target->GetWidth() < 1.0) {
                target->SetWidth(1.0);
            }
        }
    } widening;
    widening.target = &settings;
    settings.Attach(widening);

    settings.SetWidth(0.5);

    EXPECT_EQ(settings.GetWidth(), 1.0);
    EXPECT_EQ(widening.widthCalls, 2);
    EXPECT_EQ(observer.widthCalls, 2);
}

TEST_F(DefaultNotificationTest, ObserversMayDetachAndAttachWhileTheyAreTold) {
    struct Detaching : RecordingObserver {
        PipeSettings* settings = nullptr;
        RecordingObserver* toDetach = nullptr;
        RecordingObserver* toAttach = nullptr;
        void DefaultChanged(const EDB::DefaultElem& sender, const FieldMask& changes) override {
            RecordingObserver::DefaultChanged(sender, changes);
            if (toDetach != nullptr) {
                settings->Detach(*toDetach);
            }
            if (toAttach != nullptr) {
                settings->Attach(*toAttach);
            }
        }
    };
    PipeSettings pipe;
    Detaching first;
    RecordingObserver second;
    RecordingObserver late;
    first.settings = &pipe;
    first.toDetach = &second;
    first.toAttach = &late;
    pipe.Attach(first);
    pipe.Attach(second);

    pipe.SetWidth(0.3);
    EXPECT_EQ(first.calls.size(), 1u);
    EXPECT_TRUE(second.calls.empty()) << "detached before its turn";
    EXPECT_TRUE(late.calls.empty()) << "attached during the delivery";

    first.toDetach = &first;  // leaves during its own call
    first.toAttach = nullptr;
    pipe.SetWidth(0.4);
    pipe.SetWidth(0.5);
    EXPECT_EQ(first.calls.size(), 2u);
    EXPECT_EQ(late.calls.size(), 2u);
    EXPECT_FALSE(pipe.IsAttached(first));
}

TEST_F(DefaultNotificationTest, AnObserverThatGoesAwayLeavesTheSettings) {
    {
        RecordingObserver shortLived;
        settings.Attach(shortLived);
        EXPECT_TRUE(settings.IsAttached(shortLived));
    }
    settings.SetWidth(0.7);
    EXPECT_EQ(observer.calls.size(), 1u);
}

TEST_F(DefaultNotificationTest, CopiesTakeNoObservers) {
    PipeSettings copy(settings);
    copy.SetWidth(0.9);
    copy.GetNozzle().SetDiameter(0.3);
    EXPECT_TRUE(observer.calls.empty());

    // The copy owns its sub-default: the copy's observers hear of it, the original's do not.
    RecordingObserver copyObserver;
    copy.Attach(copyObserver);
    copy.GetNozzle().SetDiameter(0.4);
    EXPECT_EQ(copyObserver.calls.size(), 1u);
    EXPECT_TRUE(observer.calls.empty());

    // Assignment keeps each side's observers and tells them once, of every field.
    settings = copy;
    ASSERT_EQ(observer.calls.size(), 1u);
    EXPECT_TRUE(observer.calls[0].changes.IsFull());
    EXPECT_EQ(settings.GetWidth(), 0.9);
    EXPECT_EQ(settings.GetNozzle().GetDiameter(), 0.4);
    EXPECT_EQ(copyObserver.calls.size(), 1u);
    settings.GetNozzle().SetDiameter(0.5);
    EXPECT_EQ(observer.calls.size(), 2u) << "the assigned sub-default still reaches its owner";
}
