/*
 * Checks that the default draw index of a class is looked up along its chain of base classes, and
 * that the answer is empty when no class on the chain gives one.
 */
#include <gtest/gtest.h>

#include "ElementDatabase/ClassProperties.hpp"
#include "ObjectDatabase/DynamicClass.hpp"
#include "SharedProjects/Object.hpp"

namespace {

// A class that gives a draw index, and one derived from it that gives none.
const ODB::DynamicClass drawnClass("Testing::Drawn", {QZ::Guid("{7C2A5E81-3B9D-4F06-A4E7-D18B6C0F2A95}"),
                                                      &JZ::Object::dynamicClass,
                                                      EDB::DefaultDrawIndexValue(8), ODB::ClassHistory()});
const ODB::DynamicClass plainClass("Testing::Plain", {QZ::Guid("{A3D9E5C2-0F71-4B86-9E24-7B58C1D36F0A}"),
                                                      &drawnClass, ODB::ClassHistory()});

TEST(ClassProperties, TheDrawIndexComesFromTheNearestBaseThatGivesOne) {
    // plainClass gives none, so the search moves on to its base drawnClass and finds 8.
    EXPECT_EQ(EDB::GetDefaultDrawIndex(plainClass), 8);
    EXPECT_FALSE(EDB::GetDefaultDrawIndex(JZ::Object::dynamicClass).has_value());
}

}  // namespace
