#include "Kernel/FeedbackMode.hpp"

namespace MEPUtils {

namespace {

bool& FeedbackMode() {
    static bool active = false;
    return active;
}

}  // namespace

bool IsFeedbackModeActive() {
    return FeedbackMode();
}

void SetFeedbackModeActive(bool active) {
    FeedbackMode() = active;
}

FeedbackModeScope::FeedbackModeScope(bool active) : former(IsFeedbackModeActive()) {
    SetFeedbackModeActive(active);
}

FeedbackModeScope::~FeedbackModeScope() {
    SetFeedbackModeActive(former);
}

}  // namespace MEPUtils
