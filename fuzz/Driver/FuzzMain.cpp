// The libFuzzer entry points of one target, chosen when the program is built (MEP_FUZZ_TARGET).

#include <cstdio>
#include <cstdlib>

#include "FuzzEnvironment.hpp"
#include "FuzzReports.hpp"
#include "FuzzTargets.hpp"
#include "Tools/LinkedModule.hpp"

namespace {

const Fuzzing::Target* target = nullptr;

// A fault report ends the run, so that libFuzzer keeps the input; logged damage is expected and kept quiet.
void OnReport(const QZ::Report& report) {
    if (Fuzzing::IsFault(report)) {
        std::fprintf(stderr, "fault report: %s %s (%s, %s:%u)\n", report.text.c_str(),
                     report.description.c_str(), report.function.c_str(), report.file.c_str(), report.line);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const UInt8* data, std::size_t size) {
    target->run({data, size});
    return 0;
}
