#pragma once

#include "Foundation/Types.hpp"

namespace MEPElem::RouteGeneration {

/// Which of the two main runs of a tee sizes its main axis. Stored as a 32-bit value (one byte in the tee
/// settings' records); any other stored value counts as LargerMainSegment.
enum class TeeSizingMethod : UInt32 {
    /// The larger main run; of two equal ones the first.
    LargerMainSegment = 0,
    /// The smaller main run; of two equal ones the second.
    SmallerMainSegment = 1,
};

}  // namespace MEPElem::RouteGeneration
