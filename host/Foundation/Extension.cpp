#include "Foundation/Extension.hpp"

#include <algorithm>

namespace QZ {

namespace {

Array<const ClassExtension*>& GetExtensions() {
    static Array<const ClassExtension*> extensions;
    return extensions;
}

}  // namespace

ClassExtension::ClassExtension(const ClassInfo* extended, const std::type_info& kind)
    : extended(extended), kind(&kind) {
    GetExtensions().push_back(this);
}

ClassExtension::~ClassExtension() {
    std::erase(GetExtensions(), this);
}

const ClassExtension* ClassExtension::Find(const ClassInfo* classInfo, const std::type_info& kind) {
    const Array<const ClassExtension*>& extensions = GetExtensions();
    for (const ClassInfo* info = classInfo; info != nullptr; info = info->GetBase()) {
        const auto found = std::ranges::find_if(extensions, [&](const ClassExtension* extension) {
            return extension->extended == info && *extension->kind == kind;
        });
        if (found != extensions.end()) {
            return *found;
        }
    }
    return nullptr;
}

}  // namespace QZ
