/*
 * Pins down how references behave when their object is deleted, gets a new id, is still under
 * construction or lives on the stack. The tests share no state; each makes its own objects and,
 * where ids matter, its own id space.
 */
#include <unordered_set>

#include <gtest/gtest.h>

#include "ObjectDatabase/IdSpace.hpp"
#include "host/ObjectDatabase/TestClasses.hpp"

using Testing::Node;
using Testing::Part;

TEST(ReferenceTest, AReferenceToADeletedObjectTestsAsNullAndThrows) {
    const ODB::Ref<Part> part = ODB::New<Part>();
    const ODB::ConstRef<Part> reader = part;
    ASSERT_TRUE(part);
    part.Delete();

    // The reference used for deletion, a second one to the same object and one that was never set
    // must act alike. Access throws instead of reaching a dead object.
    for (const ODB::ConstRef<Part>& ref : {ODB::ConstRef<Part>(part), reader, ODB::ConstRef<Part>()}) {
        EXPECT_FALSE(ref);
        EXPECT_TRUE(ref == ODB::NullRef);
        EXPECT_EQ(ref.Get(), nullptr);
        EXPECT_THROW(ref->GetLength(), ODB::NullReferenceException);
        EXPECT_THROW(*ref, ODB::NullReferenceException);
    }
}

TEST(ReferenceTest, ReferencesCompareAndHashByObject) {
    const ODB::Ref<Part> part = ODB::New<Part>();
    const ODB::Ref<Part> other = ODB::New<Part>();
    ODB::IdSpace space;
    ASSERT_EQ(space.SetId(*part, QZ::Guid("{11111111-2222-3333-4444-555555555555}")), QZ::NoError);

    const ODB::ConstRef<Node> asBase = part;
    EXPECT_TRUE(asBase == part);
    EXPECT_FALSE(part == other);
    // The set is keyed by base class references, so the Part reference is converted before the
    // lookup; both must hash alike.
    std::unordered_set<ODB::ConstRef<Node>> set{asBase};
    EXPECT_TRUE(set.contains(ODB::ConstRef<Node>(part)));
    EXPECT_FALSE(set.contains(ODB::ConstRef<Node>(other)));

    // A new id changes neither equality nor hash.
    ASSERT_EQ(space.GenerateId(*part), QZ::NoError);
    EXPECT_TRUE(set.contains(ODB::ConstRef<Node>(part)));
}

TEST(ReferenceTest, AnObjectReferencesItselfInItsConstructorAndConstMembers) {
    const ODB::Ref<Testing::SelfLinking> made = ODB::New<Testing::SelfLinking>();
    // The part was connected inside the constructor, through a reference made from this, before
    // New had returned.
    EXPECT_EQ(Testing::ownedParts.GetRightCount(made), 1u);
    EXPECT_TRUE(made->GetSelf() == made);

    const ODB::Ref<Part> part = Testing::ownedParts.GetRightAt(made, 0);
    const ODB::ConstRef<Node> owner = Testing::ownedParts.GetLeft(ODB::ConstRef<Part>(part));
    EXPECT_TRUE(owner == made);
}

TEST(ReferenceTest, AStackObjectHasNoIdAndUnlinksWhenDestroyed) {
    const ODB::Ref<Part> used = ODB::New<Part>();
    ODB::Ref<Part> owned = ODB::New<Part>();
    ODB::IdSpace space;
    ASSERT_EQ(space.GenerateId(*used), QZ::NoError);
    {
        Node onStack;
        EXPECT_FALSE(onStack.IsOnHeap());
        // An id is refused for an object that is not on the heap.
        EXPECT_EQ(space.GenerateId(onStack), QZ::ErrorCode::InvalidArgument);
        // References and links do work for a stack object. This one is declared after the object,
        // so it is gone before the object is destroyed.
        const ODB::Ref<Node> self(&onStack);
        ASSERT_EQ(Testing::usedParts.Connect(self, used), QZ::NoError);
        ASSERT_EQ(Testing::ownedParts.Connect(self, owned), QZ::NoError);
        onStack.SetLabel("temporary");
        EXPECT_TRUE(Testing::usedParts.GetLeft(used) == self);
    }
    // Leaving the block destroyed the node, which must have taken its links along; otherwise the
    // parts would lead to a dead object.
    EXPECT_TRUE(Testing::usedParts.GetLeft(used) == ODB::NullRef);
    EXPECT_TRUE(Testing::ownedParts.GetLeft(owned) == ODB::NullRef);
    EXPECT_TRUE(used);
    EXPECT_TRUE(owned);  // a reference still holds it
}
