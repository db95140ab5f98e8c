/*
 * Checks the answers of the global kernel interface about elements, the current library set and
 * the tool settings. The interface is a single object reached through GetInterface, and the
 * modifiable query and tool registrations behind it are shared by the whole process. For that
 * reason the tests undo what they set, either by clearing the query or by letting a scope object
 * end.
 */
#include <optional>

#include <gtest/gtest.h>

#include "ElementDatabase/Project.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "Kernel/KernelInterface.hpp"
#include "ModelElements/PluginToolRegistrator.hpp"
#include "ToolSettings/SymbDefault.hpp"
#include "host/ModelElements/TestModelElements.hpp"

namespace {

DeprecatedDontUse::IKernelInterface& Kernel() {
    return *DeprecatedDontUse::GetInterface();
}

TEST(KernelInterfaceTest, TheRenovationStatusIsThatOfTheElement) {
    const ODB::Ref<Testing::TestPipe> pipe = ODB::New<Testing::TestPipe>();
    EXPECT_EQ(Kernel().GetRenovationStatus(pipe), Phasing::RenovationStatusType::Undefined);
    pipe->SetRenovationStatus(Phasing::RenovationStatusType::ToBeDemolished);
    EXPECT_EQ(Kernel().GetRenovationStatus(pipe), Phasing::RenovationStatusType::ToBeDemolished);
    // A null element is allowed and gives the same answer as an element whose status was never
    // set.
    EXPECT_EQ(Kernel().GetRenovationStatus(nullptr), Phasing::RenovationStatusType::Undefined);
}

TEST(KernelInterfaceTest, ElementsAreModifiableUnlessTheHostIsToldOtherwise) {
    const ODB::Ref<Testing::TestPipe> locked = ODB::New<Testing::TestPipe>();
    const ODB::Ref<Testing::TestPipe> free = ODB::New<Testing::TestPipe>();
    EXPECT_TRUE(Kernel().IsModifiable(locked));

    // The query captures the local by reference and is kept beyond this call, so it must be
    // replaced before the test returns.
    DeprecatedDontUse::SetModifiableQuery(
        [&locked](const ODB::ConstRef<EDB::GeneralElem>& element) { return element != locked; });
    EXPECT_FALSE(Kernel().IsModifiable(locked));
    EXPECT_TRUE(Kernel().IsModifiable(free));

    // An empty query brings back the default, in which elements are modifiable.
    DeprecatedDontUse::SetModifiableQuery({});
    EXPECT_TRUE(Kernel().IsModifiable(locked));
}

TEST(KernelInterfaceTest, TheCurrentLibrarySetIsTheSessionsDefaultSet) {
    const Testing::TestLibraryScope library;
    EXPECT_EQ(Kernel().GetCurrentLibrarySet(), &Testing::TestLibrary());
}

TEST(KernelInterfaceTest, ARegisteredToolHasCurrentSettingsUnderItsElementType) {
    // The registrator gets pointers to these variables and writes to them, even when it is
    // destroyed, so they are declared outside its block.
    Int16 elemType = 0;
    UInt32 neig = 0;
    UInt32 onNeig = 0;
    {
        const XQElem::PluginToolRegistrator tool(Testing::TestPlainElem::dynamicClass,
                                                 *XQElem::SymbDefault::GetClassInfoStatic(), &elemType,
                                                 {{&neig, 0}, {&onNeig, 1}});
        // The numbers are checked only after Resolve has run. The settings can then be looked up
        // by the element type that was assigned.
        EDB::ToolRegistry::Resolve();
        ASSERT_NE(elemType, 0);
        EXPECT_NE(neig, 0u);
        EXPECT_NE(onNeig, neig);

        const EDB::DefaultElem* settings = Kernel().GetCurrentDefault(elemType);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->GetClassInfo(), XQElem::SymbDefault::GetClassInfoStatic());
    }
    EXPECT_EQ(elemType, 0) << "the registration went";
    EXPECT_EQ(Kernel().GetCurrentDefault(Int16{12345}), nullptr);
}

}  // namespace
