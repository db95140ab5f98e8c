#include "Foundation/Extension.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace QZ {

namespace {

Array<const ClassExtension*>& GetExtensions() {
    static Array<const ClassExtension*> extensions;
    return extensions;
}

/// Grows whenever an extension comes or goes, so that what was found before can be kept until then.
std::atomic<UInt64>& ExtensionsVersion() {
    static std::atomic<UInt64> version{0};
    return version;
}

/// What the searches found, by class and kind, while neither an extension nor a class came or went.
struct FoundExtensions {
    struct KeyHash {
        std::size_t operator()(const std::pair<const ClassInfo*, const std::type_info*>& key) const {
            return std::hash<const void*>{}(key.first) * 31 + std::hash<const void*>{}(key.second);
        }
    };
    std::mutex mutex;
    UInt64 version = 0;
    UInt64 classGeneration = 0;
    std::unordered_map<std::pair<const ClassInfo*, const std::type_info*>, const ClassExtension*, KeyHash>
        found;
};

}  // namespace

ClassExtension::ClassExtension(const ClassInfo* extended, const std::type_info& kind)
    : extended(extended), kind(&kind) {
    GetExtensions().push_back(this);
    ++ExtensionsVersion();
}

ClassExtension::~ClassExtension() {
    std::erase(GetExtensions(), this);
    ++ExtensionsVersion();
}

const ClassExtension* ClassExtension::Find(const ClassInfo* classInfo, const std::type_info& kind) {
    // Never destroyed: extensions are looked up while static objects are destroyed too.
    static FoundExtensions& memo = *new FoundExtensions;
    const std::lock_guard lock(memo.mutex);
    const UInt64 version = ExtensionsVersion().load(std::memory_order_acquire);
    const UInt64 classGeneration = ClassInfo::GetRegistryGeneration();
    if (memo.version != version || memo.classGeneration != classGeneration) {
        memo.found.clear();
        memo.version = version;
        memo.classGeneration = classGeneration;
    }
    const auto [entry, added] = memo.found.try_emplace({classInfo, &kind}, nullptr);
    if (!added) {
        return entry->second;
    }
    const Array<const ClassExtension*>& extensions = GetExtensions();
    for (const ClassInfo* info = classInfo; info != nullptr; info = info->GetBase()) {
        const auto found = std::ranges::find_if(extensions, [&](const ClassExtension* extension) {
            return extension->extended == info && *extension->kind == kind;
        });
        if (found != extensions.end()) {
            entry->second = *found;
            break;
        }
    }
    return entry->second;
}

}  // namespace QZ
