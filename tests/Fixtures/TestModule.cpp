/*
 * Serves as a loadable module: attaching opens its resource image cache, detaching releases it,
 * and an exported function shows the handle.
 */
#include "Foundation/ClassInfo.hpp"
#include "Loader/ModuleInstance.hpp"
#include "Resources/ResourceService.hpp"

#define TEST_MODULE_API __attribute__((visibility("default")))

namespace {

Int64 resourceHandle = 0;

/// Registered while the module is loaded.
const QZ::ClassInfo probeInfo("TestModule::Probe", {QZ::Guid("{5C1E0A7D-3B92-4F68-A0D4-9E27B6C81F35}")});

}  // namespace

// Returns 1 whatever handle the cache gave, so a caller learns of a failed opening only from the
// handle.
extern "C" TEST_MODULE_API int DllMain(const Loader::ModuleInstance* instance, Int32 reason,
                                       void* /*reserved*/) {
    if (reason == Loader::ProcessAttach) {
        resourceHandle = Resources::OpenResourceImageCache(instance);
    } else if (reason == Loader::ProcessDetach && resourceHandle > 0) {
        Resources::ReleaseResourceImageCache(resourceHandle);
    }
    return 1;
}

extern "C" TEST_MODULE_API Int64 TestModuleResourceHandle() {
    return resourceHandle;
}
