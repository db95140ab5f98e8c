/*
 * Finds the extension registered for the settings' class and asks it for a copy, giving null
 * without one.
 */
#include "ToolSettings/OwnedSymbDefaultExtension.hpp"

namespace XQElem {

QZ::Ref<SymbDefault, QZ::Counter> GetOwnedSymbDefault(const EDB::DefaultElem& settings) {
    const OwnedSymbDefaultExtension* extension = OwnedSymbDefaultExtension::Find(settings);
    return extension != nullptr ? extension->GetOwnedSymbDefault(settings) : nullptr;
}

}  // namespace XQElem
