#include <gtest/gtest.h>

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "ModelElements/OnStoryVisibility.hpp"

namespace {

XQElem::OnStoryVisibility Visibility(bool home, bool allBelow, bool allAbove, Int16 below, Int16 above) {
    return XQElem::OnStoryVisibility(home, allBelow, allAbove, below, above);
}

}  // namespace

TEST(OnStoryVisibilityTest, StoriesFollowFromTheFlagsAndTheCountsAroundTheHomeStory) {
    constexpr Int32 home = 3;
    struct Case {
        const char* name;
        XQElem::OnStoryVisibility visibility;
        std::vector<Int32> shownOn;  // of the stories 0 to 6
    };
    const Case cases[] = {
        {"new value", XQElem::OnStoryVisibility(), {3}},
        {"home and one above", Visibility(true, false, false, 0, 1), {3, 4}},
        {"negative counts count by size", Visibility(true, false, false, -2, 0), {1, 2, 3}},
        {"counts without the home story", Visibility(false, false, false, 1, 2), {2, 4, 5}},
        {"all below", Visibility(false, true, false, 0, 0), {0, 1, 2}},
        {"all above and the home story", Visibility(true, false, true, 0, 0), {3, 4, 5, 6}},
    };
    for (const auto& [name, visibility, shownOn] : cases) {
        SCOPED_TRACE(name);
        std::vector<Int32> shown;
        for (Int32 story = 0; story <= 6; ++story) {
            if (visibility.IsShownOn(story, home)) {
                shown.push_back(story);
            }
        }
        EXPECT_EQ(shown, shownOn);
    }
}

TEST(OnStoryVisibilityTest, BothStoredFormsGiveBackAnEqualValue) {
    const XQElem::OnStoryVisibility original = Visibility(false, true, false, -2, 7);
    ASSERT_NE(original, XQElem::OnStoryVisibility());

    QZ::OChannel oc;
    ASSERT_EQ(original.Write(oc), QZ::NoError);
    QZ::IChannel ic(oc.GetBytes());
    XQElem::OnStoryVisibility read;
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_EQ(read, original);

    QZ::ObjectState os;
    ASSERT_TRUE(original.Store(os).IsOk());
    XQElem::OnStoryVisibility restored;
    ASSERT_TRUE(restored.Restore(os).IsOk());
    EXPECT_EQ(restored, original);
    EXPECT_FALSE(original.Store(os).IsOk()) << "the keys are taken";
}

TEST(OnStoryVisibilityTest, AFailedReadOrRestoreLeavesTheValueAlone) {
    const XQElem::OnStoryVisibility original = Visibility(false, false, true, 1, 1);

    QZ::OChannel oc;
    ASSERT_EQ(Visibility(true, true, true, 4, 4).Write(oc), QZ::NoError);
    const auto bytes = oc.GetBytes();
    QZ::IChannel truncated(bytes.first(bytes.size() - 1));
    XQElem::OnStoryVisibility read = original;
    EXPECT_NE(read.Read(truncated), QZ::NoError);
    EXPECT_EQ(read, original);

    QZ::ObjectState wrongKind;
    wrongKind.Add("showOnHome", true);
    wrongKind.Add("storiesBelow", "two");
    XQElem::OnStoryVisibility restored = original;
    const QZ::ErrorStatus status = restored.Restore(wrongKind);
    EXPECT_EQ(status.GetCode(), QZ::ErrorCode::BadParameter);
    EXPECT_FALSE(status.GetMessage().IsEmpty());
    EXPECT_EQ(restored, original);

    QZ::ObjectState partial;
    partial.Add("showOnHome", true);
    ASSERT_TRUE(restored.Restore(partial).IsOk());
    EXPECT_EQ(restored, Visibility(true, false, true, 1, 1)) << "the keys that are there are taken";
}
