/*
 * Walks the floors upwards, keeps the last one that does not lie above the given level, and
 * reports its number and level relative to the given story.
 */
#include "ElementDatabase/StoryAndLevelShift.hpp"

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"

namespace EDB {

void CalcStoryAndLevelShift(const ODB::ConstRef<FloorStructure>& structure, Int16 story, double level,
                            Int32 /*searchMode*/, Int16& storyShift, double& levelShift) {
    storyShift = 0;
    levelShift = 0.0;
    if (structure.IsNull() || structure->GetFloorCount() == 0) {
        return;
    }
    const ODB::ConstRef<Floor> given = structure->GetFloorRefFromNumber(story);
    if (given.IsNull()) {
        return;
    }
    ODB::ConstRef<Floor> found;
    // Stopping early relies on floors in ascending order of level. With stories 0, 1 and 2 at 0, 3
    // and 6, given story 1 and level 7, story 2 is found: shifts 1 and 3.
    for (const ODB::ConstRef<Floor>& floor : structure->GetFloors()) {
        if (found.IsNull() || floor->GetLevel() <= level) {
            found = floor;
        }
        if (floor->GetLevel() > level) {
            break;
        }
    }
    storyShift = static_cast<Int16>(found->GetNumber() - story);
    levelShift = found->GetLevel() - given->GetLevel();
}

}  // namespace EDB
