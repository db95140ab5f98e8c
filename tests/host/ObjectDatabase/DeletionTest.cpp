#include <gtest/gtest.h>

#include "ObjectDatabase/IdSpace.hpp"
#include "host/ObjectDatabase/TestClasses.hpp"

using Testing::Node;
using Testing::Part;

TEST(DeletionTest, DeletionCascadesAlongOwnershipAndBrokenMinimums) {
    const ODB::Ref<Node> node = ODB::New<Node>();
    const ODB::Ref<Part> part = ODB::New<Part>();
    const ODB::Ref<Node> partDetail = ODB::New<Node>();
    const ODB::Ref<Part> used = ODB::New<Part>();
    Testing::ownedParts.Connect(node, part);
    Testing::detail.Connect(part, partDetail);
    Testing::usedParts.Connect(node, used);

    // The part cannot live without its detail, and the node is told that its part went.
    partDetail.Delete();
    EXPECT_FALSE(part);
    EXPECT_TRUE(node);
    EXPECT_EQ(node->deletedPartnersSeen, 1);
    EXPECT_EQ(Testing::ownedParts.GetRightCount(node), 0u);

    // Deleting the node tells the part it used, which lives on: dependency deletes nothing.
    node.Delete();
    EXPECT_TRUE(used);
    EXPECT_EQ(used->deletedPartnersSeen, 1);
    EXPECT_TRUE(Testing::usedParts.GetLeft(used) == ODB::NullRef);
}

TEST(DeletionTest, AnEventReceptionLockSilencesObjectDeleted) {
    const ODB::Ref<Node> node = ODB::New<Node>();
    const ODB::Ref<Part> part = ODB::New<Part>();
    Testing::ownedParts.Connect(node, part);
    {
        const ODB::EventReceptionLock lock(node);
        part.Delete();
    }
    EXPECT_EQ(node->deletedPartnersSeen, 0);
    node.Delete();
}

TEST(DeletionTest, ALongChainOfOwnedObjectsDeletesWithoutDeepRecursion) {
    constexpr int ChainLength = 100'000;
    ODB::IdSpace space;
    const ODB::Ref<Node> root = ODB::New<Node>();
    ASSERT_EQ(space.GenerateId(*root), QZ::NoError);
    ODB::Ref<Node> last = root;
    ODB::Ref<Part> middle;
    for (int i = 0; i < ChainLength; ++i) {
        const ODB::Ref<Part> part = ODB::New<Part>();
        ASSERT_EQ(Testing::ownedParts.Connect(last, part), QZ::NoError);
        space.GenerateId(*part);
        last = part;
        if (i == ChainLength / 2) {
            middle = part;
        }
    }
    const ODB::Ref<Node> end = last;
    last = ODB::NullRef;
    EXPECT_EQ(space.GetCount(), ChainLength + 1u);

    root.Delete();
    EXPECT_FALSE(middle);
    EXPECT_FALSE(end);
    EXPECT_EQ(space.GetCount(), 0u);
}

TEST(DeletionTest, AnAbandonedChainIsFreedWithoutDeepRecursion) {
    constexpr int ChainLength = 100'000;
    ODB::Ref<Node> root = ODB::New<Node>();
    ODB::Ref<Node> last = root;
    for (int i = 0; i < ChainLength; ++i) {
        const ODB::Ref<Part> part = ODB::New<Part>();
        Testing::ownedParts.Connect(last, part);
        last = part;
    }
    const ODB::Ref<Node> end = last;
    last = ODB::NullRef;
    root = ODB::NullRef;
    EXPECT_FALSE(end);
}

TEST(DeletionTest, AReleasedObjectLivesWhileHeldAndCanBeAttachedAgain) {
    const ODB::Ref<Node> first = ODB::New<Node>();
    const ODB::Ref<Node> second = ODB::New<Node>();
    ODB::Ref<Part> part = ODB::New<Part>();
    const ODB::Ref<Node> partDetail = ODB::New<Node>();
    Testing::ownedParts.Connect(first, part);
    Testing::detail.Connect(part, partDetail);

    // Releasing checks no minimum and tells nobody.
    EXPECT_EQ(Testing::detail.ReleaseAsRight(partDetail), QZ::NoError);
    EXPECT_EQ(Testing::ownedParts.ReleaseAsRight(part), QZ::NoError);
    EXPECT_TRUE(part);
    EXPECT_EQ(first->deletedPartnersSeen, 0);

    EXPECT_EQ(Testing::ownedParts.Connect(second, part), QZ::NoError);
    first.Delete();
    EXPECT_TRUE(part);
    second.Delete();
    EXPECT_FALSE(part);
}

TEST(DeletionTest, AnUnownedObjectLivesWhileALiveObjectLinksToIt) {
    const ODB::Ref<Node> user = ODB::New<Node>();
    ODB::Ref<Part> used = ODB::New<Part>();
    const ODB::Object* address = used.Get();
    Testing::usedParts.Connect(user, used);
    used = ODB::NullRef;

    const ODB::RefList<Part> parts = Testing::usedParts.GetRights(user);
    ASSERT_EQ(parts.GetSize(), 1u);
    EXPECT_EQ(parts.front().Get(), address);

    const ODB::Ref<Part> watcher = parts.front();
    user.Delete();
    EXPECT_TRUE(watcher);  // dependency deletes nothing; the watcher holds it now
}

// Objects may be made and let go of while the program ends, after the thread's own variables are destroyed:
// a static that holds the last reference to an owner frees it and what it owns then.
TEST(DeletionTest, ObjectsLetGoOfWhileTheProgramEndsAreFreed) {
    EXPECT_EXIT(
        {
            static ODB::Ref<Node> kept;
            ODB::New<Node>();  // freed at once, as objects are while a program runs
            kept = ODB::New<Node>();
            Testing::ownedParts.Connect(kept, ODB::New<Part>());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
