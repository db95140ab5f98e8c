// Edits a stock project at random for as many steps as asked and checks it after each; on the first failure
// prints what replays it and exits with 1.
//   RandomEditing [--seed N] [--steps N] [--steps-list "draw:1 move:2 ..."] [--folder PATH] [--quiet]
//   [--shrink]
//                 [--first N] [--keep-going]
// With --shrink, a failing list is cut down to the fewest steps that still fail in the same way. With
// --keep-going, a failure is summed up and the steps after it go on in a new project; the kinds of failure
// are counted at the end.

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <unistd.h>

#include "RandomEditing/RandomEditor.hpp"
#include "Tools/LinkedModule.hpp"

namespace {

/// The kind of a failure: its first line without the identities of objects, which change from run to run.
std::string KindOf(const RandomEditing::Failure& failure) {
    std::string line = failure.message.substr(0, failure.message.find('\n'));
    std::string kind;
    for (std::size_t index = 0; index < line.size(); ++index) {
        const bool inWord = std::isalnum(static_cast<unsigned char>(line[index])) != 0;
        if (inWord && (index == 0 || !std::isalnum(static_cast<unsigned char>(line[index - 1])))) {
            const std::size_t end = line.find_first_of(" ,:()", index);
            const std::string word =
                line.substr(index, end == std::string::npos ? std::string::npos : end - index);
            // Ids are eight hexadecimal digits and a dash; numbers vary as well.
            if (word.find('-') != std::string::npos ||
                std::isdigit(static_cast<unsigned char>(word[0])) != 0) {
                index = end == std::string::npos ? line.size() : end - 1;
                kind += '#';
                continue;
            }
        }
        kind += line[index];
    }
    return kind;
}

/// Drops chunks of steps, halving their size down to one step, while the rest still fails in the same way.
QZ::Array<RandomEditing::Step> Shrink(QZ::Array<RandomEditing::Step> steps, const std::string& kind,
                                      const std::filesystem::path& folder) {
    for (std::size_t chunk = steps.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < steps.size();) {
            QZ::Array<RandomEditing::Step> fewer = steps;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(start),
                        fewer.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, fewer.size())));
            const auto failure = RandomEditing::RunSteps(fewer, folder);
            if (failure && KindOf(*failure) == kind) {
                fewer.resize(failure->step + 1);
                steps = fewer;
                std::printf("%zu steps still fail\n", steps.size());
                std::fflush(stdout);
            } else {
                start += chunk;
            }
        }
    }
    return steps;
}

/// Runs the steps to the end, each failure ending its project and the next step beginning a new one.
int KeepGoing(UInt64 seed, const QZ::Array<RandomEditing::Step>& steps, const std::filesystem::path& folder,
              std::chrono::steady_clock::time_point start, bool quiet) {
    std::map<std::string, UInt32> kinds;
    std::size_t offset = 0;
    while (offset < steps.size()) {
        const QZ::Array<RandomEditing::Step> rest(steps.begin() + static_cast<std::ptrdiff_t>(offset),
                                                  steps.end());
        const auto failure =
            RandomEditing::RunSteps(rest, folder, [&](UInt32 index, const std::string& done) {
                if (!quiet && (offset + index + 1) % 1000 == 0) {
                    const double seconds =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                    std::printf("%zu steps, %.1f s (last: %s)\n", offset + index + 1, seconds, done.c_str());
                    std::fflush(stdout);
                }
            });
        if (!failure) {
            break;
        }
        const std::string kind = KindOf(*failure);
        if (kinds[kind]++ == 0) {
            std::printf("step %zu, after %u steps of its project: %s", offset + failure->step,
                        failure->step + 1, failure->message.c_str());
            std::fflush(stdout);
        }
        offset += failure->step + 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("seed %llu: %zu steps in %.1f s\n", static_cast<unsigned long long>(seed), steps.size(),
                seconds);
    for (const auto& [kind, count] : kinds) {
        std::printf("%6u x %s\n", count, kind.c_str());
    }
    std::filesystem::remove_all(folder);
    return kinds.empty() ? 0 : 1;
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: RandomEditing [--seed N] [--steps N] [--steps-list \"kind:number ...\"] [--folder PATH] "
        "[--quiet] [--shrink] [--first N] [--keep-going]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    UInt64 seed = 1;
    UInt32 count = 1000;
    std::string list;
    bool quiet = false;
    bool shrink = false;
    bool keepGoing = false;
    UInt32 first = 0;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("RandomEditing-" + std::to_string(getpid()));
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        const bool hasValue = index + 1 < argc;
        if (argument == "--seed" && hasValue) {
            seed = std::strtoull(argv[++index], nullptr, 10);
        } else if (argument == "--steps" && hasValue) {
            count = static_cast<UInt32>(std::strtoul(argv[++index], nullptr, 10));
        } else if (argument == "--steps-list" && hasValue) {
            list = argv[++index];
        } else if (argument == "--folder" && hasValue) {
            folder = argv[++index];
        } else if (argument == "--quiet") {
            quiet = true;
        } else if (argument == "--shrink") {
            shrink = true;
        } else if (argument == "--first" && hasValue) {
            first = static_cast<UInt32>(std::strtoul(argv[++index], nullptr, 10));
        } else if (argument == "--keep-going") {
            keepGoing = true;
        } else {
            return Usage();
        }
    }
    QZ::Array<RandomEditing::Step> steps;
    if (!list.empty()) {
        const auto parsed = RandomEditing::ParseSteps(list);
        if (!parsed) {
            return Usage();
        }
        steps = *parsed;
    } else {
        steps = RandomEditing::MakeSteps(seed, count);
        steps.erase(steps.begin(), steps.begin() + std::min<std::ptrdiff_t>(first, std::ssize(steps)));
    }

    const Workbench::LinkedModule module;
    if (!module.IsAttached()) {
        std::fprintf(stderr, "the module did not attach\n");
        return 1;
    }
    std::filesystem::create_directories(folder);
    const auto start = std::chrono::steady_clock::now();
    if (keepGoing) {
        return KeepGoing(seed, steps, folder, start, quiet);
    }
    const auto failure = RandomEditing::RunSteps(steps, folder, [&](UInt32 index, const std::string& done) {
        if (!quiet && (index + 1) % 1000 == 0) {
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%u steps, %.1f s (last: %s)\n", index + 1, seconds, done.c_str());
            std::fflush(stdout);
        }
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (failure) {
        std::printf("%s", RandomEditing::DescribeFailure(seed, steps, *failure).c_str());
        if (shrink) {
            QZ::Array<RandomEditing::Step> failing(
                steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(failure->step) + 1);
            failing = Shrink(failing, KindOf(*failure), folder);
            if (const auto last = RandomEditing::RunSteps(failing, folder)) {
                std::printf("shrunk to %zu steps:\n%s", failing.size(),
                            RandomEditing::DescribeFailure(seed, failing, *last).c_str());
            }
        }
        std::filesystem::remove_all(folder);
        return 1;
    }
    std::filesystem::remove_all(folder);
    std::printf("seed %llu: %zu steps held in %.1f s\n", static_cast<unsigned long long>(seed), steps.size(),
                seconds);
    return 0;
}
