#pragma once

#include <string_view>

#include "Foundation/Containers.hpp"
#include "Foundation/Types.hpp"

namespace FeatureToggle {

/// How a toggle stands while nobody has set it.
enum class ToggleDefaultStatus : Int32 {
    Enabled = 0,   ///< Released: the new behaviour is on.
    Disabled = 1,  ///< Still being finished: the old behaviour holds.
};

/// A switch between the behaviour of two releases, known by its name. Modules keep one as a static and ask
/// IsToggleEnabled on every use, so that a change takes effect at once.
class ReleaseToggle {
public:
    ReleaseToggle(std::string_view name, ToggleDefaultStatus defaultStatus)
        : name(name), defaultStatus(defaultStatus) {}

    const QZ::String& GetName() const { return name; }
    ToggleDefaultStatus GetDefaultStatus() const { return defaultStatus; }

private:
    QZ::String name;
    ToggleDefaultStatus defaultStatus;
};

/// The status set for the toggle's name, or else its default.
bool IsToggleEnabled(const ReleaseToggle& toggle);

/// Sets the status of every toggle of that name, whatever its default, until it is reset.
void SetToggleEnabled(std::string_view name, bool enabled);

/// Lets the toggles of that name follow their defaults again.
void ResetToggle(std::string_view name);

}  // namespace FeatureToggle
