/*
 * Keeps the strings tables of opened modules in one process-wide service and answers string
 * lookups by handle. Opening loads a table and files it under a new handle; lookups and release
 * find it through that handle. A lookup that fails gives an empty text, and the sets of reported
 * failures keep repeated lookups from flooding the log.
 */
#include "Resources/ResourceService.hpp"

#include <map>
#include <set>

#include "Foundation/Containers.hpp"
#include "Foundation/Report.hpp"
#include "Loader/ModuleInstance.hpp"
#include "Resources/StringTable.hpp"

namespace Resources {

namespace {

struct Cache {
    std::filesystem::path path;
    StringTable table;
    // Keyed by resource id and index. The set goes away with its cache, so a module that is opened
    // again reports its misses afresh.
    std::set<std::pair<Int32, Int32>> reportedMisses;  ///< Each missing string is reported once.
};

struct Service {
    std::map<Int64, Cache> caches;
    std::set<Int64> reportedHandles;  ///< Unknown handles that were reported already.
    // Raised before use, so the first handle is 1 and 0 stays free to mean failure. Released
    // handles are not given out again, so a stale one cannot reach a newer cache.
    Int64 lastHandle = 0;
};

Service& GetService() {
    static Service service;
    return service;
}

}  // namespace

Int64 OpenResourceImageCache(const Loader::ModuleInstance* instance) {
    if (!QZ::Precondition(instance != nullptr, "instance != nullptr")) {
        return 0;
    }
    const std::filesystem::path path = GetStringsFilePath(instance->path);
    auto table = StringTable::Load(path);
    if (table.IsErr()) {
        QZ::LogWarning("The strings of module " + instance->path.string() +
                       " are not available: " + table.UnwrapErr().GetMessage().ToUtf8());
        return 0;
    }
    Service& service = GetService();
    const Int64 handle = ++service.lastHandle;
    service.caches.emplace(handle, Cache{path, std::move(table).Unwrap(), {}});
    return handle;
}

bool ReleaseResourceImageCache(Int64 handle) {
    // Erasing gives 0 for a handle that was released before, so a second release breaks the
    // precondition too.
    return QZ::Precondition(GetService().caches.erase(handle) == 1,
                            "the handle names an open resource image cache");
}

QZ::UniString GetIndexedString(const std::source_location& where, Int32 resourceId, Int32 index, Int64 module,
                               StringKind kind) {
    Service& service = GetService();
    const auto found = service.caches.find(module);
    if (found == service.caches.end()) {
        if (service.reportedHandles.insert(module).second) {
            QZ::LogWarning("No resource image cache is open under the handle " + std::to_string(module) +
                               "; its strings are empty",
                           where);
        }
        return {};
    }
    Cache& cache = found->second;
    // An unknown kind skips the search and leaves the pointer null, which leads to the same miss
    // report as an absent string.
    const QZ::UniString* text = kind == StringKind::Localized ? cache.table.Find(resourceId, index) : nullptr;
    if (text != nullptr) {
        return *text;
    }
    if (cache.reportedMisses.insert({resourceId, index}).second) {
        // The kind is tested first because the table was not searched for an unknown one; blaming
        // the id or index would mislead.
        const std::string what =
            kind != StringKind::Localized
                ? "the string kind " + std::to_string(static_cast<Int32>(kind)) + " is unknown"
            : cache.table.HasResource(resourceId) ? "the resource has no such index"
                                                  : "there is no such resource";
        QZ::LogWarning(cache.path.string() + " has no string " + std::to_string(index) + " of resource " +
                           std::to_string(resourceId) + ": " + what + "; the string is empty",
                       where);
    }
    return {};
}

UInt32 CountOpenResourceImageCaches() {
    return QZ::Count(GetService().caches);
}

}  // namespace Resources
