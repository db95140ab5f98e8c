#include <gtest/gtest.h>

#include "TestSettings.hpp"

namespace {

using Testing::InsulatedPipeSettings;
using Testing::NozzleSettings;
using Testing::PipeSettings;
using Testing::RecordingObserver;
using XQUtil::FieldMaskT;

const QZ::Guid SomeId("{11111111-2222-3333-4444-555555555555}");
const QZ::Guid OtherId("{66666666-7777-8888-9999-AAAAAAAAAAAA}");

}  // namespace

TEST(DefaultCompareCopyTest, ComparingIgnoresStoryIdAndOwner) {
    PipeSettings left;
    PipeSettings right;
    left.SetId(SomeId);
    left.SetOwnerId(OtherId);
    left.SetStory(3);
    right.SetId(OtherId);
    right.SetStory(-1);

    EXPECT_EQ(left.Compare(right), EDB::DefaultElem::Equal);

    right.SetClassificationItems({SomeId});
    EXPECT_EQ(left.Compare(right), EDB::DefaultElem::Different) << "classifications are settings";
    auto withoutClassifications = FieldMaskT<PipeSettings>::Full();
    withoutClassifications.ClearSubMask(EDB::DefaultElem::ClassificationsSubFieldMaskId);
    EXPECT_EQ(left.Compare(right, withoutClassifications), EDB::DefaultElem::Equal);
}

TEST(DefaultCompareCopyTest, TheDifferenceMaskNamesEveryFieldThatDiffers) {
    PipeSettings left;
    PipeSettings right;
    right.SetWidth(0.8);
    right.GetNozzle().SetDiameter(0.02);
    right.SetClassificationItems({SomeId});

    FieldMaskT<PipeSettings> differences;
    EXPECT_EQ(left.Compare(right, FieldMaskT<PipeSettings>::Full(), &differences),
              EDB::DefaultElem::Different);

    FieldMaskT<PipeSettings> expected;
    expected.SetField(PipeSettings::Width);
    expected.GetSubMask(PipeSettings::NozzleSubMaskId).SetField(NozzleSettings::Diameter);
    expected.GetSubMask(EDB::DefaultElem::ClassificationsSubFieldMaskId)
        .SetField(EDB::DefaultElem::ClassificationItems);
    EXPECT_EQ(differences, expected);

    // Fields outside the mask do not count.
    FieldMaskT<PipeSettings> labelOnly;
    labelOnly.SetField(PipeSettings::Label);
    EXPECT_EQ(left.Compare(right, labelOnly), EDB::DefaultElem::Equal);
}

TEST(DefaultCompareCopyTest, CopyTakesTheMaskedFieldsAndTellsOnce) {
    PipeSettings source;
    source.SetWidth(0.9);
    source.SetInfoString("Branch - 004");
    source.GetNozzle().SetDiameter(0.03);
    source.SetClassificationItems({SomeId});
    source.SetId(SomeId);
    source.SetStory(2);

    PipeSettings target;
    RecordingObserver observer;
    target.Attach(observer);
    FieldMaskT<PipeSettings> mask;
    mask.SetField(PipeSettings::Width);
    mask.GetSubMask(PipeSettings::NozzleSubMaskId).SetField(NozzleSettings::Diameter);

    target.Copy(source, mask);

    EXPECT_EQ(target.GetWidth(), 0.9);
    EXPECT_EQ(target.GetNozzle().GetDiameter(), 0.03);
    EXPECT_EQ(target.GetInfoString(), QZ::UniString(PipeSettings::DefaultLabel));
    EXPECT_TRUE(target.GetClassificationItems().empty());
    ASSERT_EQ(observer.calls.size(), 1u);
    EXPECT_EQ(observer.calls[0].changes, mask);

    // A full copy takes every setting, but never the identity.
    target.Copy(source, FieldMaskT<PipeSettings>::Full());
    EXPECT_EQ(target.Compare(source), EDB::DefaultElem::Equal);
    EXPECT_TRUE(target.GetId().IsNull());
    EXPECT_EQ(target.GetStory(), 0);
}

TEST(DefaultCompareCopyTest, SettingsOfADerivedClassCompareAndCopyTheirCommonFields) {
    InsulatedPipeSettings derived;
    PipeSettings base;
    derived.SetWidth(0.6);

    EXPECT_EQ(base.Compare(derived), EDB::DefaultElem::Different);
    base.Copy(derived, FieldMaskT<InsulatedPipeSettings>::Full());
    EXPECT_EQ(base.GetWidth(), 0.6);
    EXPECT_EQ(derived.Compare(base), EDB::DefaultElem::Equal);
}
