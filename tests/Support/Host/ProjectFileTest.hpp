#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ElementDatabase/Project.hpp"

namespace Testing {

/// A test that saves projects: `path` is a file of its own in the test folder. The projects that the test
/// opened are closed after it and the file is removed.
class ProjectFileTest : public testing::Test {
protected:
    void TearDown() override {
        for (const ODB::Ref<EDB::Project>& project : EDB::Project::GetOpenProjects()) {
            if (!openBefore.Contains(project)) {
                project->Close();
            }
        }
        std::filesystem::remove(path);
    }

    const ODB::RefList<EDB::Project> openBefore = EDB::Project::GetOpenProjects();
    const std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) /
        (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".project");
};

}  // namespace Testing
