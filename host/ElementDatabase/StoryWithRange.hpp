#pragma once

#include "Foundation/Types.hpp"

namespace EDB {

/// A story with the range of levels it covers, in metres: from its own level up to the level of the story
/// above it (the top of the highest story for that one). Levels may be infinite.
struct StoryWithRange {
    double upperLevel = 0.0;
    double lowerLevel = 0.0;
    Int16 number = 0;
};

}  // namespace EDB
