/*
 * Checks how a visibility value, made of three flags and two counts, is turned into a yes or no
 * for a story relative to the home story; each case asks about stories 0 to 6 and compares the
 * collected list.
 */
#include <gtest/gtest.h>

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
    // With home story 3, a below count of -2 works like 2 and adds 1 and 2. Counts of 1 and 2
    // without the home flag give 2, 4 and 5, leaving a gap at 3. The "all" flags leave the home
    // story out too, unless its own flag is set.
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
            if (XQElem::IsShownOnStory(visibility, story, home)) {
                shown.push_back(story);
            }
        }
        EXPECT_EQ(shown, shownOn);
    }
}
