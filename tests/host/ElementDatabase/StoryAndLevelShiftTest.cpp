/*
 * Checks the shift from one story to the story that holds a level, counted in stories and in
 * metres. A level outside the building goes to the nearest end, and a null structure gives zero
 * shifts.
 */
#include <gtest/gtest.h>

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/StoryAndLevelShift.hpp"

namespace {

TEST(StoryAndLevelShiftTest, FindsTheStoryThatHoldsALevel) {
    const ODB::Ref<EDB::FloorStructure> structure = ODB::New<EDB::FloorStructure>();
    structure->AddFloor(-1, -3.0, 3.0);
    structure->AddFloor(0, 0.0, 3.0);
    structure->AddFloor(1, 3.0, 3.0);
    struct Case {
        Int16 story;
        double level;
        Int16 storyShift;
        double levelShift;
    };
    // For story 1 and level -1.0, story -1 holds the level: the shifts are -1 - 1 = -2 and -3.0 -
    // 3.0 = -6.0. A level on a boundary belongs to the upper story.
    const Case cases[] = {
        {0, 1.5, 0, 0.0},    {0, 3.0, 1, 3.0},    {0, 10.0, 1, 3.0},
        {1, -1.0, -2, -6.0}, {0, -7.0, -1, -3.0}, {-1, 0.0, 1, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "story " << c.story << ", level " << c.level);
        // Starting at 7 shows that the function writes both results, even when they are zero.
        Int16 storyShift = 7;
        double levelShift = 7.0;
        EDB::CalcStoryAndLevelShift(structure, c.story, c.level, 0, storyShift, levelShift);
        EXPECT_EQ(storyShift, c.storyShift);
        EXPECT_DOUBLE_EQ(levelShift, c.levelShift);
    }
    Int16 storyShift = 7;
    double levelShift = 7.0;
    EDB::CalcStoryAndLevelShift(nullptr, 0, 5.0, 0, storyShift, levelShift);
    EXPECT_EQ(storyShift, 0);
    EXPECT_EQ(levelShift, 0.0);
}

}  // namespace
