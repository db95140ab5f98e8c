#include <gtest/gtest.h>

#include "ElementDatabase/ClassProperties.hpp"
#include "ObjectDatabase/DynamicClass.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "SharedProjects/Object.hpp"

namespace {

// A shared class that needs a permission; a client-creatable class derived from it, whose two markers are
// joined into one property; and an association between them.
const ODB::DynamicClass sharedClass("Testing::Shared",
                                    {QZ::Guid("{7C2A5E81-3B9D-4F06-A4E7-D18B6C0F2A95}"),
                                     &JZ::Object::dynamicClass, JZ::JZClass,
                                     JZ::ObjectPermissionProperty(1102u), EDB::DefaultDrawIndexValue(8),
                                     EDB::HierarchicalMainElem, ODB::ClassHistory()});
const ODB::DynamicClass creatableClass("Testing::Creatable",
                                       {QZ::Guid("{E04B9D27-6C13-4A58-B2F9-35A7E1C84D60}"), &sharedClass,
                                        QZ::PropertyList{JZ::JZClass, JZ::ClientCreatableObject},
                                        JZ::ViolatesOwnershipRules, ODB::ClassHistory()});
const ODB::DynamicClass plainClass("Testing::Plain", {QZ::Guid("{A3D9E5C2-0F71-4B86-9E24-7B58C1D36F0A}"),
                                                      &sharedClass, ODB::ClassHistory()});
const ODB::Association1N<JZ::Object, JZ::Object> clientLinks(
    QZ::Guid("{5F8D1A36-B24C-4E97-8A0D-C63E2B7F9104}"), sharedClass, creatableClass,
    {ODB::Ownership::LeftOwnsRight, JZ::ClientOnlyAssociation, JZ::RightLockPropagation});

TEST(SharedProjectProperties, MarkersAreKeptForTheClassThatListsThem) {
    EXPECT_TRUE(JZ::HasClassProperty(sharedClass, JZ::JZClass));
    EXPECT_FALSE(JZ::HasClassProperty(sharedClass, JZ::ClientOnlyClass));
    EXPECT_TRUE(JZ::HasClassProperty(creatableClass, JZ::ViolatesOwnershipRules));
    EXPECT_TRUE(JZ::HasClassProperty(creatableClass, JZ::ClientCreatableObject));
    EXPECT_TRUE(JZ::HasClassProperty(creatableClass, JZ::JZClass));
    EXPECT_FALSE(JZ::HasClassProperty(plainClass, JZ::JZClass));

    EXPECT_TRUE(JZ::HasAssociationProperty(clientLinks, JZ::ClientOnlyAssociation));
    EXPECT_TRUE(JZ::HasAssociationProperty(clientLinks, JZ::RightLockPropagation));
    EXPECT_FALSE(JZ::HasAssociationProperty(clientLinks, JZ::RightResolvableObjectSetPropagation));
}

TEST(SharedProjectProperties, ValuesAreInheritedFromTheNearestBaseThatGivesThem) {
    EXPECT_EQ(JZ::GetObjectPermission(plainClass), 1102u);
    EXPECT_FALSE(JZ::GetObjectPermission(JZ::Object::dynamicClass).has_value());
    EXPECT_EQ(EDB::GetDefaultDrawIndex(plainClass), 8);
    EXPECT_EQ(EDB::GetHierarchy(plainClass), EDB::Hierarchy::MainElem);
    EXPECT_EQ(EDB::GetHierarchy(JZ::Object::dynamicClass), EDB::Hierarchy::None);
}

}  // namespace
