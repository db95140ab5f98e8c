#pragma once

#include <chrono>
#include <string_view>

#include "Foundation/Containers.hpp"

namespace QZ {

/// One named step of work, timed from its construction to its destruction. The host records, per name, how
/// often a step ran and how long it took in all; nested steps each count their own time.
class ProfilerStep {
public:
    explicit ProfilerStep(std::string_view name);
    ProfilerStep(const ProfilerStep&) = delete;
    ProfilerStep& operator=(const ProfilerStep&) = delete;
    ~ProfilerStep();

private:
    String name;
    std::chrono::steady_clock::time_point start;
};

/// What the host recorded of the steps of one name.
struct ProfilerRecord {
    UInt64 runs = 0;
    std::chrono::nanoseconds total{0};

    friend bool operator==(const ProfilerRecord&, const ProfilerRecord&) = default;
};

namespace Profiler {

/// No runs for a name that never ran.
ProfilerRecord GetRecord(std::string_view name);
void Reset();

}  // namespace Profiler

}  // namespace QZ
