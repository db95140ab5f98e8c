#pragma once

#include "Foundation/Types.hpp"

namespace MEPElem::RouteGeneration {

/// Which of the two cross sections that meet at a node the node adopts where they differ. Incoming and
/// outgoing are those of the run as drawn: a reversed run keeps the same leg's section. Stored as a 32-bit
/// integer.
enum class PreferredTransitionPlacement : Int32 {
    /// The narrower section; at equal size the incoming one.
    Narrower = 0,
    /// The wider section; at equal size the outgoing one.
    Wider = 1,
};

}  // namespace MEPElem::RouteGeneration
