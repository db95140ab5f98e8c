/*
 * Checks that a function's address yields the name of the library holding it, and a null address
 * an empty name.
 */
#include <gtest/gtest.h>

#include "Foundation/Debug.hpp"
#include "Foundation/Guid.hpp"

TEST(DebugTest, AModuleIsNamedAfterItsLibrary) {
    EXPECT_EQ(QZ::Debug::Imp::GetModuleName(reinterpret_cast<const void*>(&QZ::Guid::Generate)), "MEPHost");
    EXPECT_EQ(QZ::Debug::Imp::GetModuleName(nullptr), "");
}
