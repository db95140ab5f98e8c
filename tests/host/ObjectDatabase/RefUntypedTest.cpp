/*
 * Writes references into a channel and reads them back, with and without an id space to search. A
 * reference is stored by id, so one that has no id, or whose id is unknown in the space searched,
 * is read as null without an error.
 */
#include <gtest/gtest.h>

#include "ObjectDatabase/Database.hpp"
#include "ObjectDatabase/RefUntyped.hpp"
#include "TestClasses.hpp"

TEST(RefUntypedTest, AReferenceComesBackToTheSameLiveObject) {
    ODB::Database project;
    const ODB::Ref<Testing::Node> node = ODB::New<Testing::Node>();
    ASSERT_EQ(project.Add(node), QZ::NoError);
    const ODB::Ref<Testing::Node> unnamed = ODB::New<Testing::Node>();

    QZ::OChannel oc;
    ASSERT_EQ(ODB::CommonRefUntyped::WriteRef(oc, node), QZ::NoError);
    ASSERT_EQ(ODB::CommonRefUntyped::WriteRef(oc, unnamed), QZ::NoError);
    ASSERT_EQ(ODB::CommonRefUntyped::WriteRef(oc, ODB::NullRef), QZ::NoError);

    QZ::IChannel ic(oc.GetBytes());
    ODB::Ref<ODB::Object> first;
    ODB::Ref<ODB::Object> second = node;
    // The targets start out filled, so a null afterwards shows that ReadRef cleared them.
    ODB::Ref<ODB::Object> third = node;
    ASSERT_EQ(ODB::CommonRefUntyped::ReadRef(ic, first), QZ::NoError);
    ASSERT_EQ(ODB::CommonRefUntyped::ReadRef(ic, second, &project.GetIdSpace()), QZ::NoError);
    ASSERT_EQ(ODB::CommonRefUntyped::ReadRef(ic, third), QZ::NoError);
    EXPECT_EQ(first, node);
    EXPECT_TRUE(second.IsNull()) << "an object without an id is no object in the stored form";
    EXPECT_TRUE(third.IsNull());

    ODB::Database other;
    QZ::IChannel again(oc.GetBytes());
    ODB::Ref<ODB::Object> elsewhere;
    ASSERT_EQ(ODB::CommonRefUntyped::ReadRef(again, elsewhere, &other.GetIdSpace()), QZ::NoError);
    EXPECT_TRUE(elsewhere.IsNull());

    // Five bytes are too few for the first reference. The read fails and, unlike a stored null,
    // leaves the target alone.
    QZ::IChannel truncated(oc.GetBytes().first(5));
    ODB::Ref<ODB::Object> kept = node;
    EXPECT_EQ(ODB::CommonRefUntyped::ReadRef(truncated, kept), QZ::ErrorCode::ReadFailed);
    EXPECT_EQ(kept, node);
}
