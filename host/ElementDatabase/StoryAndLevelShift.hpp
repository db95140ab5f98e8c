#pragma once

#include "Foundation/Types.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace EDB {

class FloorStructure;

/// The story in which an absolute level (metres) lies, as a shift from the given story: the highest story
/// whose level is not above it, the lowest story for a level below all. `levelShift` is the found story's
/// level minus the given story's. With no structure, no stories, or a given story without a level, both
/// shifts are 0. Search mode 0 is the only one; others are treated alike.
void CalcStoryAndLevelShift(const ODB::ConstRef<FloorStructure>& structure, Int16 story, double level,
                            Int32 searchMode, Int16& storyShift, double& levelShift);

}  // namespace EDB
