/*
 * Checks that an attribute set numbers added MEP systems from 1 and gives them back by index, with
 * null for the invalid index or a null set. The domains of a system are a bit mask, so one system
 * can serve several.
 */
#include <gtest/gtest.h>

#include "AttributeDatabase/AttributeSet.hpp"
#include "AttributeDatabase/MEPSystem.hpp"

namespace {

TEST(MEPSystemTest, SystemsAreFoundByTheirIndexAndServeTheirDomains) {
    ADB::AttributeSet set;
    XQAttr::MEPSystem heating;
    heating.domains =
        static_cast<Int32>(XQAttr::MEPDomain::Pipe) | static_cast<Int32>(XQAttr::MEPDomain::Duct);
    heating.contourPen = 3;
    const ADB::AttributeIndex first = set.AddMEPSystem(heating);
    const ADB::AttributeIndex second = set.AddMEPSystem(XQAttr::MEPSystem());
    EXPECT_EQ(first, ADB::CreateAttributeIndex(1));
    EXPECT_EQ(second, ADB::CreateAttributeIndex(2));

    const XQAttr::MEPSystem* found = XQAttr::GetConstMEPSystem(&set, first);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->contourPen, 3);
    EXPECT_TRUE(found->HasDomain(XQAttr::MEPDomain::Duct));
    EXPECT_FALSE(found->HasDomain(XQAttr::MEPDomain::CableCarrier));

    EXPECT_EQ(XQAttr::GetConstMEPSystem(&set, ADB::InvalidAttributeIndex), nullptr);
    EXPECT_EQ(XQAttr::GetConstMEPSystem(nullptr, second), nullptr);
    // An index set by hand is not handed out again.
    set.SetMEPSystem(ADB::CreateAttributeIndex(9), heating);
    // Numbering goes on after the index set by hand: 9 is taken, so the next is 10.
    EXPECT_EQ(set.AddMEPSystem(heating), ADB::CreateAttributeIndex(10));
}

}  // namespace
