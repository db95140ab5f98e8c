/*
 * Answers whether a toggle is on by looking up its name in one shared list of explicit settings
 * and falling back on the toggle's default. Setting and resetting edit that list by name alone, so
 * they need no ReleaseToggle object.
 */
#include "FeatureToggle/ReleaseToggle.hpp"

#include <algorithm>

namespace FeatureToggle {

namespace {

struct Setting {
    QZ::String name;
    bool enabled;
};

/// The toggles that were set by name; few, so a list serves.
QZ::Array<Setting>& GetSettings() {
    // Built on first use, so toggles can be queried while other statics are still being
    // initialised.
    static QZ::Array<Setting> settings;
    return settings;
}

}  // namespace

bool IsToggleEnabled(const ReleaseToggle& toggle) {
    const QZ::Array<Setting>& settings = GetSettings();
    const auto found = std::ranges::find(settings, toggle.GetName(), &Setting::name);
    if (found != settings.end()) {
        return found->enabled;
    }
    return toggle.GetDefaultStatus() == ToggleDefaultStatus::Enabled;
}

void SetToggleEnabled(std::string_view name, bool enabled) {
    QZ::Array<Setting>& settings = GetSettings();
    const auto found = std::ranges::find(settings, name, &Setting::name);
    if (found != settings.end()) {
        // Overwriting keeps one entry per name, so the first match is the only one.
        found->enabled = enabled;
    } else {
        settings.push_back({QZ::String(name), enabled});
    }
}

void ResetToggle(std::string_view name) {
    std::erase_if(GetSettings(), [&](const Setting& setting) { return setting.name == name; });
}

}  // namespace FeatureToggle
