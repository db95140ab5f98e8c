#include "ModuleFrame.hpp"

#include <source_location>

#include "Resources/ResourceService.hpp"

namespace {

/// Not reset on detach: the cache is gone, but the number stays as it was.
Int64 resourceModule = 0;

}  // namespace

int DllMain(const Loader::ModuleInstance* instance, Int32 reason, void* /*reserved*/) {
    switch (reason) {
        case Loader::ProcessAttach: resourceModule = Resources::OpenResourceImageCache(instance); break;
        case Loader::ProcessDetach:
            if (resourceModule > 0) {
                Resources::ReleaseResourceImageCache(resourceModule);
            }
            break;
        default: break;
    }
    return 1;
}

namespace MEPElem {

Int64 GetResModule() {
    return resourceModule;
}

QZ::UniString GetResStr(int resourceId, int index) {
    return Resources::GetIndexedString(std::source_location::current(), resourceId, index, resourceModule,
                                       Resources::StringKind::Localized);
}

}  // namespace MEPElem
