#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "Targets/FuzzEnvironment.hpp"
#include "Targets/FuzzReports.hpp"
#include "Targets/FuzzTargets.hpp"

namespace {

QZ::Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return QZ::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Collects the fault reports of the code under fuzzing for as long as it lives; damaged input may be
/// logged and warned of without failing a test.
class FaultReports {
public:
    FaultReports()
        : former(QZ::SetReportSink([this](const QZ::Report& report) {
              if (Fuzzing::IsFault(report)) {
                  faults.push_back(report.text + " (" + report.function + ")");
              }
          })) {}
    FaultReports(const FaultReports&) = delete;
    FaultReports& operator=(const FaultReports&) = delete;
    ~FaultReports() { QZ::SetReportSink(std::move(former)); }

    QZ::Array<QZ::String> faults;

private:
    QZ::ReportSink former;
};

class FuzzTargetsTest : public testing::Test {
protected:
    // The targets' project is closed while the module is still attached.
    static void TearDownTestSuite() { Fuzzing::Environment::Close(); }
};

// What the module writes, the fuzz targets read back without a fault.
TEST_F(FuzzTargetsTest, TakeInTheRecordsThatTheModuleWrites) {
    for (const Fuzzing::Target& target : Fuzzing::GetTargets()) {
        SCOPED_TRACE(target.name);
        FaultReports reports;
        const QZ::Array<QZ::Bytes> seeds = target.seeds();
        EXPECT_FALSE(seeds.empty());
        for (const QZ::Bytes& seed : seeds) {
            EXPECT_TRUE(target.run(seed));
        }
        EXPECT_TRUE(reports.faults.empty()) << reports.faults.front();
    }
}

// Each input that once crashed a reader, or broke one of its checks, is refused or read safely now.
TEST_F(FuzzTargetsTest, ReplayTheKeptInputsSafely) {
    const std::filesystem::path root = MEP_FUZZ_REGRESSIONS;
    ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
    for (const auto& folder : std::filesystem::directory_iterator(root)) {
        if (!folder.is_directory()) {
            continue;
        }
        const Fuzzing::Target* target = Fuzzing::FindTarget(folder.path().filename().string());
        ASSERT_NE(target, nullptr) << "inputs kept for no target: " << folder.path();
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            SCOPED_TRACE(file.path().string());
            FaultReports reports;
            target->run(ReadFile(file.path()));
            EXPECT_TRUE(reports.faults.empty()) << reports.faults.front();
        }
    }
}

}  // namespace
