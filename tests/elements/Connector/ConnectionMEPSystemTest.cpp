/*
 * Checks that text becomes an MEP system index only when all of it is a number that fits.
 */
#include <gtest/gtest.h>

#include "Connector/ConnectionMEPSystem.hpp"

namespace MEPSystem = MEPElem::ConnectionMEPSystem;

TEST(ConnectionMEPSystemTest, OnlyAWholeNumberNamesAnMEPSystem) {
    EXPECT_EQ(MEPSystem::FromString("12"), ADB::CreateAttributeIndex(12));
    // Spaces are not trimmed, and 99999999999 is too large for 32 bits.
    for (const char* text : {"", "abc", " 12", "12 ", "12x", "99999999999"}) {
        EXPECT_EQ(MEPSystem::FromString(text), MEPSystem::UndefinedMEPSystem) << '"' << text << '"';
    }
    EXPECT_EQ(MEPSystem::UndefinedMEPSystem, ADB::InvalidAttributeIndex);
    EXPECT_EQ(MEPSystem::MissingMEPSystem, ADB::CreateCompositeIndex_Deprecated(1));
}
