/*
 * Collects the targets that other source files define into one list and looks them up by name. A
 * new target needs both a declaration here and an entry in the list.
 */
#include "Targets/FuzzTargets.hpp"

#include <algorithm>

namespace Fuzzing {

// Each defined beside its reader's set-up.
extern const Target ProjectReaderTarget;
extern const Target ToolSettingsBinaryTarget;
extern const Target ToolSettingsXMLTarget;
extern const Target ConstructionParametersTarget;
extern const Target FlexibleGeometryTarget;
extern const Target TableImportTarget;

const QZ::Array<Target>& GetTargets() {
    // Filled by copying on the first call and not changed afterwards, so pointers from FindTarget
    // stay valid.
    static const QZ::Array<Target> targets{ProjectReaderTarget,    ToolSettingsBinaryTarget,
                                           ToolSettingsXMLTarget,  ConstructionParametersTarget,
                                           FlexibleGeometryTarget, TableImportTarget};
    return targets;
}

const Target* FindTarget(std::string_view name) {
    const QZ::Array<Target>& targets = GetTargets();
    const auto found = std::ranges::find(targets, name, &Target::name);
    return found != targets.end() ? &*found : nullptr;
}

}  // namespace Fuzzing
