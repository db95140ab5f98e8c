#pragma once

#include "Export.hpp"
#include "Foundation/Types.hpp"
#include "Foundation/UniString.hpp"
#include "Loader/ModuleInstance.hpp"

/// The module's entry routine. Attaching opens the module's string resources and detaching releases them;
/// every reason answers 1, so loading never fails on the module's account.
extern "C" MEP_API int DllMain(const Loader::ModuleInstance* instance, Int32 reason, void* reserved);

namespace MEPElem {

/// The handle of the module's string resources; 0 before the module is attached.
MEP_API Int64 GetResModule();

/// The string with that index in the module's string resource of that id, as the resource service answers it
/// (the empty text for a missing one).
MEP_API QZ::UniString GetResStr(int resourceId, int index);

}  // namespace MEPElem
