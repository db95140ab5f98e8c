#pragma once

#include "Foundation/Types.hpp"

namespace MEPElem {

/// Where a run's floor-plan cut plane lies. Stored as a 32-bit integer.
enum class CutPlanePosition : Int32 {
    Default = 0,
    Other = 1,
};

/// How a segment's cross section is sized: by width and height, or by a diameter.
enum class SegmentDimensionConcept : Int32 {
    WidthAndHeight = 0,
    Diameter = 1,
};

namespace RouteGeneration {

/// Which of two differing neighbouring sections a node adopts for its bend, and so on which side of the node
/// the transition between them lies. Stored as a 32-bit integer.
enum class PreferredTransitionPlacement : Int32 {
    Narrower = 0,
    Wider = 1,
};

}  // namespace RouteGeneration

}  // namespace MEPElem
