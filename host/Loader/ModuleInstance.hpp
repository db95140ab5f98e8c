#pragma once

#include <filesystem>

#include "Foundation/Types.hpp"

namespace Loader {

/// What the host tells a module about itself while it is loaded. The address stays valid from the entry
/// routine's attach call to its detach call.
struct ModuleInstance {
    std::filesystem::path path;  ///< The module's shared library, as it was loaded.
};

/// Why the entry routine is called. The loader sends only ProcessAttach and ProcessDetach; a module answers
/// the thread reasons, should they come, by doing nothing.
enum EntryReason : Int32 {
    ProcessDetach = 0,
    ProcessAttach = 1,
    ThreadAttach = 2,
    ThreadDetach = 3,
};

/// The entry routine that every module defines, with C linkage and default visibility:
///
///     extern "C" MEP_API int DllMain(const Loader::ModuleInstance* instance, Int32 reason, void* reserved);
///
/// It is called with ProcessAttach after the module's static objects are built, and with ProcessDetach (and a
/// null `reserved`) before they are destroyed. A result of 0 on attach refuses the load.
using EntryRoutine = int (*)(const ModuleInstance* instance, Int32 reason, void* reserved);

inline constexpr const char* EntryRoutineName = "DllMain";

}  // namespace Loader
