// Writes the seed inputs of every fuzz target, records that the module itself writes:
//     MEPFuzzSeeds FOLDER      makes FOLDER/<target>/seed-<n> for each target

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Targets/FuzzEnvironment.hpp"
#include "Targets/FuzzTargets.hpp"
#include "Tools/LinkedModule.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // The module has to be attached before the seed functions below make the shared environment.
    // As a local of main it stays attached until main returns, which is after the Close call at
    // the end.
    const Workbench::LinkedModule module;
    if (!module.IsAttached()) {
        return 1;
    }
    for (const Fuzzing::Target& target : Fuzzing::GetTargets()) {
        const std::filesystem::path targetFolder = folder / target.name;
        std::filesystem::create_directories(targetFolder);
        int index = 0;
        for (const QZ::Bytes& seed : target.seeds()) {
            // Numbering starts at 0 for each target, so a second run overwrites seed-0, seed-1 and
            // so on.
            std::ofstream out(targetFolder / ("seed-" + std::to_string(index++)), std::ios::binary);
            out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
        }
        std::printf("%s: %d seeds\n", std::string(target.name).c_str(), index);
    }
    // The environment sits in a static that would outlive the local module, so it is closed here
    // by hand.
    Fuzzing::Environment::Close();
    return 0;
}
