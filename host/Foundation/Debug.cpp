#include "Foundation/Debug.hpp"

#include <filesystem>

#include <dlfcn.h>

namespace QZ::Debug::Imp {

String GetModuleName(const void* address) {
    Dl_info info{};
    if (address == nullptr || dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    String name = std::filesystem::path(info.dli_fname).filename().string();
    if (name.starts_with("lib")) {
        name.erase(0, 3);
    }
    return name.substr(0, name.find('.'));
}

}  // namespace QZ::Debug::Imp
