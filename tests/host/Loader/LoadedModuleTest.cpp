/*
 * Loads a real shared library through LoadedModule and checks what appears with it and goes with
 * it: its class registration, its resource cache and its symbols. Whether the library is still
 * mapped is asked of the dynamic linker directly, not of the loader under test. The tests share
 * one module path and one process, so each must leave the module unloaded for the next.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "Foundation/ClassInfo.hpp"
#include "Loader/LoadedModule.hpp"
#include "Resources/ResourceService.hpp"
#include "Support/Host/ExpectedReports.hpp"

namespace {

constexpr const char* TestModulePath = MEP_TEST_MODULE_PATH;
constexpr std::string_view ProbeClass = "TestModule::Probe";
/// The text that the test module's strings file holds for resource 100, index 1.
constexpr const char* ProbeText = "Probe";

// RTLD_NOLOAD finds a library only if it is already loaded, but a hit still adds a reference.
// Without the dlclose the check itself would keep the library in the process.
bool IsInProcess(const char* path) {
    void* library = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (library != nullptr) {
        dlclose(library);
    }
    return library != nullptr;
}

// Gives 0 when the symbol is missing, which the caller's test for a positive handle then rejects.
Int64 ResourceHandleOf(const Loader::LoadedModule& module) {
    auto* handleOf = reinterpret_cast<Int64 (*)()>(module.FindSymbol("TestModuleResourceHandle"));
    return handleOf != nullptr ? handleOf() : 0;
}

}  // namespace

TEST(LoadedModuleTest, AModuleRegistersWhileLoadedAndCanBeLoadedAgain) {
    ASSERT_EQ(QZ::ClassInfo::Find(ProbeClass), nullptr);
    // Other caches may be open already, so the counts below are compared with this one and not
    // with zero.
    const UInt32 cachesBefore = Resources::CountOpenResourceImageCaches();

    // The second round shows that unloading left nothing behind that would block or double a new
    // registration.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        auto loaded = Loader::LoadedModule::Load(TestModulePath);
        ASSERT_TRUE(loaded.IsOk()) << loaded.UnwrapErr().GetMessage();
        const QZ::Owner<Loader::LoadedModule> module = std::move(loaded).Unwrap();
        EXPECT_NE(QZ::ClassInfo::Find(ProbeClass), nullptr);

        const Int64 handle = ResourceHandleOf(*module);
        EXPECT_GT(handle, 0);
        EXPECT_EQ(Resources::CountOpenResourceImageCaches(), cachesBefore + 1);
        EXPECT_EQ(Resources::GetIndexedString(std::source_location::current(), 100, 1, handle,
                                              Resources::StringKind::Localized),
                  QZ::UniString(ProbeText));

        const QZ::ErrorStatus unloaded = module->Unload();
        EXPECT_TRUE(unloaded.IsOk()) << unloaded.GetMessage();
        EXPECT_FALSE(IsInProcess(TestModulePath));
        EXPECT_EQ(QZ::ClassInfo::Find(ProbeClass), nullptr);
        EXPECT_EQ(Resources::CountOpenResourceImageCaches(), cachesBefore);
        // The module object outlives its library, and a lookup after Unload must give null and not
        // an address in unmapped code.
        EXPECT_EQ(module->FindSymbol("TestModuleResourceHandle"), nullptr);
    }
}

TEST(LoadedModuleTest, AModuleIsLoadedOnceAndTheOwnerUnloadsIt) {
    {
        auto first = Loader::LoadedModule::Load(TestModulePath);
        ASSERT_TRUE(first.IsOk()) << first.UnwrapErr().GetMessage();
        auto second = Loader::LoadedModule::Load(TestModulePath);
        ASSERT_TRUE(second.IsErr());
        EXPECT_NE(second.UnwrapErr().GetMessage().ToUtf8().find("loaded already"), std::string::npos);
        // The refused second load must not disturb the first, whose class is still registered. The
        // library goes when the block ends and destroys the owner held in the first result.
        EXPECT_NE(QZ::ClassInfo::Find(ProbeClass), nullptr);
    }
    EXPECT_FALSE(IsInProcess(TestModulePath));
    EXPECT_EQ(QZ::ClassInfo::Find(ProbeClass), nullptr);
}

TEST(LoadedModuleTest, AMissingLibraryFailsWithTheReason) {
    auto loaded = Loader::LoadedModule::Load("no/such/libModule.so");
    ASSERT_TRUE(loaded.IsErr());
    // The message must name the library, so that a failed load can be traced to its file.
    EXPECT_NE(loaded.UnwrapErr().GetMessage().ToUtf8().find("libModule.so"), std::string::npos);
}
