/*
 * Loads the module at MEP_MODULE_PATH and checks what loading and unloading it change in the
 * process. One test goes through Loader::LoadedModule, the other opens the library with dlopen and
 * calls the entry routine itself, one reason at a time. Both watch the value of GetResModule and
 * compare the number of open resource image caches with a count taken beforehand; the first also
 * looks up the registered classes.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "Foundation/ClassInfo.hpp"
#include "Loader/LoadedModule.hpp"
#include "Resources/ResourceService.hpp"

namespace {

constexpr const char* ModulePath = MEP_MODULE_PATH;

/// Classes that every build of the module registers, whatever else it holds.
constexpr std::string_view ModuleClasses[] = {"ConnectionType"};

using GetResModuleFunction = Int64 (*)();
// Itanium-mangled name of MEPElem::GetResModule(). It does not encode the return type, so a
// mismatch with GetResModuleFunction would not show in the lookup.
constexpr const char* GetResModuleSymbol = "_ZN7MEPElem12GetResModuleEv";

bool AnyModuleClassRegistered() {
    return std::ranges::any_of(ModuleClasses,
                               [](std::string_view name) { return QZ::ClassInfo::Find(name); });
}

}  // namespace

TEST(ModuleLoadingTest, TheModuleRegistersItsClassesOnlyWhileItIsLoaded) {
    // A class registered before the load would make the lookups below prove nothing.
    ASSERT_FALSE(AnyModuleClassRegistered());
    const UInt32 cachesBefore = Resources::CountOpenResourceImageCaches();
    // The second round shows that the module loads again after Unload. The cache count is taken
    // once, outside the loop, so a cache left over from round one cannot slip into the baseline.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        auto loaded = Loader::LoadedModule::Load(ModulePath);
        ASSERT_TRUE(loaded.IsOk()) << loaded.UnwrapErr().GetMessage();
        const QZ::Owner<Loader::LoadedModule> module = std::move(loaded).Unwrap();
        for (const std::string_view name : ModuleClasses) {
            EXPECT_NE(QZ::ClassInfo::Find(name), nullptr) << name;
        }
        // This points into the module's own code, so it is called only before Unload.
        const auto getResModule =
            reinterpret_cast<GetResModuleFunction>(module->FindSymbol(GetResModuleSymbol));
        ASSERT_NE(getResModule, nullptr);
        EXPECT_GT(getResModule(), 0);
        EXPECT_EQ(Resources::CountOpenResourceImageCaches(), cachesBefore + 1);

        const QZ::ErrorStatus unloaded = module->Unload();
        ASSERT_TRUE(unloaded.IsOk()) << unloaded.GetMessage();
        EXPECT_FALSE(AnyModuleClassRegistered());
        EXPECT_EQ(Resources::CountOpenResourceImageCaches(), cachesBefore);
    }
}

TEST(ModuleLoadingTest, TheEntryRoutineAnswersOneAndReleasesOnlyWhatItOpened) {
    // Loaded without the loader, so that the entry routine has not been called yet.
    void* library = dlopen(ModulePath, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto entry = reinterpret_cast<Loader::EntryRoutine>(dlsym(library, Loader::EntryRoutineName));
    const auto getResModule = reinterpret_cast<GetResModuleFunction>(dlsym(library, GetResModuleSymbol));
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(getResModule, nullptr);
    const UInt32 cachesBefore = Resources::CountOpenResourceImageCaches();
    const Loader::ModuleInstance instance{ModulePath};

    EXPECT_EQ(getResModule(), 0);
    EXPECT_EQ(entry(&instance, Loader::ProcessDetach, nullptr), 1);  // never attached: nothing to release
    EXPECT_EQ(entry(&instance, Loader::ThreadAttach, nullptr), 1);
    EXPECT_EQ(entry(&instance, Loader::ThreadDetach, nullptr), 1);
    EXPECT_EQ(getResModule(), 0);
    EXPECT_EQ(Resources::CountOpenResourceImageCaches(), cachesBefore);

    // Of the reasons tried, only this one opens a cache: the count goes from n to n + 1, and the
    // detach below brings it back to n.
    EXPECT_EQ(entry(&instance, Loader::ProcessAttach, nullptr), 1);
    EXPECT_GT(getResModule(), 0);
    EXPECT_EQ(Resources::CountOpenResourceImageCaches(), cachesBefore + 1);
    EXPECT_EQ(entry(&instance, Loader::ProcessDetach, nullptr), 1);
    EXPECT_EQ(Resources::CountOpenResourceImageCaches(), cachesBefore);
    dlclose(library);
}
