#include <fstream>

#include <gtest/gtest.h>

#include "Loader/ModuleInstance.hpp"
#include "Resources/ResourceService.hpp"
#include "Support/Host/ExpectedReports.hpp"

namespace {

using Kind = QZ::Report::Kind;

/// A module path in a fresh folder, with the strings file that the test writes beside it.
class ResourceServiceTest : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("ResourceServiceTest-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        instance.path = folder / "libSample.so";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void WriteStrings(std::string_view content) const {
        std::ofstream(folder / "Sample.strings", std::ios::binary) << content;
    }

    static QZ::UniString Get(Int32 resource, Int32 index, Int64 handle) {
        return Resources::GetIndexedString(std::source_location::current(), resource, index, handle,
                                           Resources::StringKind::Localized);
    }

    std::filesystem::path folder;
    Loader::ModuleInstance instance;
};

}  // namespace

TEST_F(ResourceServiceTest, AnOpenCacheAnswersItsStringsUntilReleased) {
    WriteStrings("50000 1 Flange\n50000 2 Slip joint\n");
    const UInt32 openBefore = Resources::CountOpenResourceImageCaches();
    const Int64 handle = Resources::OpenResourceImageCache(&instance);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(Resources::CountOpenResourceImageCaches(), openBefore + 1);
    EXPECT_EQ(Get(50000, 2, handle), QZ::UniString("Slip joint"));

    {
        const Testing::ExpectedReports missingIndex(Kind::LogWarning, "has no such index");
        const Testing::ExpectedReports missingResource(Kind::LogWarning, "no such resource");
        for (int asked = 0; asked < 2; ++asked) {
            EXPECT_EQ(Get(50000, 3, handle), QZ::UniString());
            EXPECT_EQ(Get(40000, 1, handle), QZ::UniString());
        }
    }

    EXPECT_TRUE(Resources::ReleaseResourceImageCache(handle));
    EXPECT_EQ(Resources::CountOpenResourceImageCaches(), openBefore);
    {
        const Testing::ExpectedReports released(Kind::LogWarning, "No resource image cache is open");
        EXPECT_EQ(Get(50000, 1, handle), QZ::UniString());
        EXPECT_EQ(Get(50000, 2, handle), QZ::UniString());
    }
    const Testing::ExpectedReports twice(Kind::Precondition, "open resource image cache");
    EXPECT_FALSE(Resources::ReleaseResourceImageCache(handle));
}

TEST_F(ResourceServiceTest, AMissingOrInvalidFileOpensNoCache) {
    {
        const Testing::ExpectedReports missing(Kind::LogWarning, "Sample.strings cannot be opened");
        EXPECT_EQ(Resources::OpenResourceImageCache(&instance), 0);
    }
    WriteStrings("1 1 fine\n1 x broken\n");
    {
        const Testing::ExpectedReports invalid(Kind::LogWarning, "line 2");
        EXPECT_EQ(Resources::OpenResourceImageCache(&instance), 0);
    }
    const Testing::ExpectedReports noInstance(Kind::Precondition, "instance != nullptr");
    EXPECT_EQ(Resources::OpenResourceImageCache(nullptr), 0);
}
