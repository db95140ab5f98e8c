#include "Foundation/Debug.hpp"

#include <string_view>

#include <dlfcn.h>

namespace QZ::Debug::Imp {

String GetModuleName(const void* address) {
    Dl_info info{};
    if (address == nullptr || dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    const std::string_view path = info.dli_fname;
    const std::size_t slash = path.rfind('/');
    return String(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace QZ::Debug::Imp
