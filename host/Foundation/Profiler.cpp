#include "Foundation/Profiler.hpp"

#include <algorithm>
#include <mutex>

namespace QZ {

namespace {

/// Steps may run on any thread.
struct Records {
    std::mutex mutex;
    Array<Pair<String, ProfilerRecord>> byName;
};

Records& GetStore() {
    static Records records;
    return records;
}

}  // namespace

ProfilerStep::ProfilerStep(std::string_view name) : name(name), start(std::chrono::steady_clock::now()) {}

ProfilerStep::~ProfilerStep() {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
    Records& records = GetStore();
    const std::lock_guard lock(records.mutex);
    auto found = std::ranges::find(records.byName, name, &Pair<String, ProfilerRecord>::first);
    if (found == records.byName.end()) {
        found = records.byName.insert(found, {name, {}});
    }
    ++found->second.runs;
    found->second.total += elapsed;
}

ProfilerRecord Profiler::GetRecord(std::string_view name) {
    Records& records = GetStore();
    const std::lock_guard lock(records.mutex);
    const auto found = std::ranges::find(records.byName, name, &Pair<String, ProfilerRecord>::first);
    return found != records.byName.end() ? found->second : ProfilerRecord{};
}

void Profiler::Reset() {
    Records& records = GetStore();
    const std::lock_guard lock(records.mutex);
    records.byName.clear();
}

}  // namespace QZ
