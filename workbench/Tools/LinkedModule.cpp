/*
 * Calls the linked module's entry point to attach and detach it, passing the path of the file that
 * holds that entry point.
 */
#include "Tools/LinkedModule.hpp"

#include <dlfcn.h>

#include "ElementDatabase/ToolRegistration.hpp"
#include "Foundation/Report.hpp"
#include "ModuleFrame.hpp"

namespace Workbench {

LinkedModule::LinkedModule() {
    Dl_info info{};
    if (!QZ::Assert(dladdr(reinterpret_cast<void*>(&DllMain), &info) != 0, "the module's file is known")) {
        return;
    }
    instance.path = info.dli_fname;
    attached = DllMain(&instance, Loader::ProcessAttach, nullptr) == 1;
    if (!QZ::Assert(attached && MEPElem::GetResModule() > 0, "the module attached beside its strings file")) {
        return;
    }
    EDB::ToolRegistry::Resolve();
}

LinkedModule::~LinkedModule() {
    // Detaching happens only after the entry point accepted the attach, so the two calls stay
    // paired.
    if (attached) {
        DllMain(&instance, Loader::ProcessDetach, nullptr);
    }
}

}  // namespace Workbench
