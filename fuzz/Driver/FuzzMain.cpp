// The libFuzzer entry points of one target, chosen when the program is built (MEP_FUZZ_TARGET).

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "Targets/FuzzEnvironment.hpp"
#include "Targets/FuzzReports.hpp"
#include "Targets/FuzzTargets.hpp"
#include "Tools/LinkedModule.hpp"

namespace {

const Fuzzing::Target* target = nullptr;

// With MEP_FUZZ_STRICT=1 in the environment a fault report ends the run, so that libFuzzer keeps the input.
// Otherwise each place that reports a fault is printed once and fuzzing goes on, to find crashes beyond it.
// Logged damage is expected and kept quiet.
bool strict = false;

void OnReport(const QZ::Report& report) {
    static std::set<std::string> seen;
    if (!Fuzzing::IsFault(report) || !seen.insert(report.file + ":" + std::to_string(report.line)).second) {
        return;
    }
    std::fprintf(stderr, "fault report: %s %s (%s, %s:%u)\n", report.text.c_str(), report.description.c_str(),
                 report.function.c_str(), report.file.c_str(), report.line);
    if (strict) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* strictSetting = std::getenv("MEP_FUZZ_STRICT");
    strict = strictSetting != nullptr && std::string(strictSetting) == "1";
    QZ::SetReportSink(OnReport);
    target = Fuzzing::FindTarget(MEP_FUZZ_TARGET);
    if (target == nullptr) {
        std::fprintf(stderr, "no fuzz target named %s\n", MEP_FUZZ_TARGET);
        std::exit(1);
    }
    // Attached for the life of the program, before the environment that needs it is made.
    static const Workbench::LinkedModule module;
    if (!module.IsAttached()) {
        std::exit(1);
    }
    Fuzzing::Environment::Get();
    // The project closes at exit before the host's own statics that it uses go.
    std::atexit(&Fuzzing::Environment::Close);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const UInt8* data, std::size_t size) {
    target->run({data, size});
    return 0;
}
