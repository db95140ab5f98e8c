#include "Kernel/SplitPointReferenceDistanceGuard.hpp"

namespace MEPUtils {

namespace {

UInt32& GuardCount() {
    static UInt32 count = 0;
    return count;
}

}  // namespace

bool IsSplitPointReferenceDistanceModificationAllowed() {
    return GuardCount() == 0;
}

SplitPointReferenceDistanceGuard::SplitPointReferenceDistanceGuard() {
    ++GuardCount();
}

SplitPointReferenceDistanceGuard::~SplitPointReferenceDistanceGuard() {
    --GuardCount();
}

}  // namespace MEPUtils
