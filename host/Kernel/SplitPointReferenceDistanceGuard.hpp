#pragma once

#include "Foundation/Types.hpp"

namespace MEPUtils {

/// Whether moving a routing node may correct the reference distances of the split points on its segments.
/// False while a SplitPointReferenceDistanceGuard lives.
bool IsSplitPointReferenceDistanceModificationAllowed();

/// Keeps split-point reference distances as they are while a run is moved as a whole. Guards nest.
class SplitPointReferenceDistanceGuard {
public:
    SplitPointReferenceDistanceGuard();
    SplitPointReferenceDistanceGuard(const SplitPointReferenceDistanceGuard&) = delete;
    SplitPointReferenceDistanceGuard& operator=(const SplitPointReferenceDistanceGuard&) = delete;
    ~SplitPointReferenceDistanceGuard();
};

}  // namespace MEPUtils
