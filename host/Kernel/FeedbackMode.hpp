#pragma once

namespace MEPUtils {

/// Whether the host is showing interactive feedback of an edit (a rubber band of copies) rather than
/// editing the model itself. Off until a tool switches it on.
bool IsFeedbackModeActive();
void SetFeedbackModeActive(bool active);

/// Switches feedback mode for its own life and then back to what it was.
class FeedbackModeScope {
public:
    explicit FeedbackModeScope(bool active = true);
    FeedbackModeScope(const FeedbackModeScope&) = delete;
    FeedbackModeScope& operator=(const FeedbackModeScope&) = delete;
    ~FeedbackModeScope();

private:
    bool former;
};

}  // namespace MEPUtils
