// Edits a stock project at random for as many steps as asked and checks it after each; on the first failure
// prints what replays it and exits with 1.
//   RandomEditing [--seed N] [--steps N] [--steps-list "draw:1 move:2 ..."] [--folder PATH] [--quiet]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "RandomEditing/RandomEditor.hpp"
#include "Tools/LinkedModule.hpp"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: RandomEditing [--seed N] [--steps N] [--steps-list \"kind:number ...\"] [--folder PATH] "
                 "[--quiet]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    UInt64 seed = 1;
    UInt32 count = 1000;
    std::string list;
    bool quiet = false;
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
    }

    const Workbench::LinkedModule module;
    if (!module.IsAttached()) {
        std::fprintf(stderr, "the module did not attach\n");
        return 1;
    }
    std::filesystem::create_directories(folder);
    const auto start = std::chrono::steady_clock::now();
    const auto failure = RandomEditing::RunSteps(steps, folder, [&](UInt32 index, const std::string& done) {
        if (!quiet && (index + 1) % 1000 == 0) {
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%u steps, %.1f s (last: %s)\n", index + 1, seconds, done.c_str());
            std::fflush(stdout);
        }
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(folder);
    if (failure) {
        std::printf("%s", RandomEditing::DescribeFailure(seed, steps, *failure).c_str());
        return 1;
    }
    std::printf("seed %llu: %zu steps held in %.1f s\n", static_cast<unsigned long long>(seed), steps.size(),
                seconds);
    return 0;
}
