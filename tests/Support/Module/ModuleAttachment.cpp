#include <dlfcn.h>
#include <gtest/gtest.h>

#include "Loader/ModuleInstance.hpp"
#include "ModuleFrame.hpp"

namespace {

/// Attaches the linked module before the first test and detaches it after the last, as the host's loader
/// would, so that the module finds its string resources.
class ModuleAttachment : public testing::Environment {
public:
    void SetUp() override {
        Dl_info info{};
        ASSERT_NE(dladdr(reinterpret_cast<void*>(&DllMain), &info), 0);
        instance.path = info.dli_fname;
        ASSERT_EQ(DllMain(&instance, Loader::ProcessAttach, nullptr), 1);
        ASSERT_GT(MEPElem::GetResModule(), 0) << "no strings file beside " << instance.path;
    }
    void TearDown() override { DllMain(&instance, Loader::ProcessDetach, nullptr); }

private:
    Loader::ModuleInstance instance;
};

[[maybe_unused]] testing::Environment* const attachment =
    testing::AddGlobalTestEnvironment(new ModuleAttachment);

}  // namespace
