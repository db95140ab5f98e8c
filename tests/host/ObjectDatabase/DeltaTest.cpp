/*
 * Checks how a group of objects travels from one id space into another by way of a delta. The
 * fixture fills the source space, Snapshot captures the root with the parts it owns, MergeDelta
 * applies the capture to the target, and InTarget finds each copy by the id its original bears.
 * Since ids are the bridge between the two spaces, the objects need them before a snapshot can be
 * taken. The tests go from a first merge, through a merge over existing copies, to merges and
 * deltas that must be refused.
 */
#include <gtest/gtest.h>

#include "ObjectDatabase/Delta.hpp"
#include "ObjectDatabase/ObjectCopy.hpp"
#include "host/ObjectDatabase/TestClasses.hpp"

using Testing::Node;
using Testing::Part;

namespace {

/// Two projects' id spaces; the source holds a node that owns two parts, the second referring to the
/// first, and the target a holder node that uses whatever stands under the ids it is given.
struct DeltaTest : testing::Test {
    DeltaTest() {
        root->SetLabel("assembly");
        first->SetField(Part::length, 2.0);
        second->SetField(Part::length, 3.0);
        second->SetField(Part::partner, first);
        Testing::ownedParts.Connect(root, first);
        Testing::ownedParts.Connect(root, second);
        // CreateDelta refuses objects without ids, so these three get theirs in the source before
        // a test takes a snapshot.
        for (const ODB::Ref<ODB::Object>& object :
             {ODB::Ref<ODB::Object>(root), ODB::Ref<ODB::Object>(first), ODB::Ref<ODB::Object>(second)}) {
            source.GenerateId(*object);
        }
        // The holder lives in the target alone, so a link from it to a copied part can be resolved
        // nowhere but in the merge.
        target.GenerateId(*holder);
    }

    // The owned set is worked out anew on each call: root and both parts at first, root and the
    // second part once the first is deleted.
    QZ::ErrorCode Snapshot(ODB::Delta& delta) const {
        return ODB::CreateDelta(delta, ODB::DetermineOwnedObjectSet({root}),
                                ODB::DeltaLinks::InnerAndOutgoing);
    }
    // Parts pass this cast too, because Part derives from Node; a caller that needs the Part casts
    // the result again. The original must still be alive, as its id is the search key.
    ODB::Ref<Node> InTarget(const ODB::Ref<ODB::Object>& original) const {
        return ODB::DynamicCast<Node>(target.Find(original.GetId()));
    }

    ODB::IdSpace source;
    ODB::IdSpace target;
    ODB::Ref<Node> root = ODB::New<Node>();
    ODB::Ref<Part> first = ODB::New<Part>();
    ODB::Ref<Part> second = ODB::New<Part>();
    ODB::Ref<Node> holder = ODB::New<Node>();
};

}  // namespace

TEST_F(DeltaTest, MergingMakesTheObjectsUnderTheirIdsWithTheirLinksAndReferences) {
    ODB::Delta delta("copy");
    ASSERT_EQ(Snapshot(delta), QZ::NoError);
    // A snapshot: later changes of the originals do not reach it.
    first->SetField(Part::length, 9.0);
    // The left end exists in the target and the right end arrives with this same delta, so the
    // merge has to create the objects before it can tie the link.
    ASSERT_EQ(delta.AddNewLink(Testing::usedParts.GetId(), holder.GetId(), second.GetId()), QZ::NoError);

    ASSERT_TRUE(ODB::MergeDelta(delta, target).IsOk());
    const ODB::Ref<Node> copiedRoot = InTarget(root);
    ASSERT_FALSE(copiedRoot.IsNull());
    // One id names two distinct objects here, one in each space.
    EXPECT_FALSE(copiedRoot == root);
    EXPECT_EQ(copiedRoot->GetLabel(), QZ::UniString("assembly"));
    const ODB::RefList<Part> parts = Testing::ownedParts.GetRights(copiedRoot);
    ASSERT_EQ(parts.GetSize(), 2u);
    EXPECT_EQ(parts[0].GetId(), first.GetId());
    // The copy has 2.0, the length at the time of the snapshot, although the original stands at
    // 9.0 by now.
    EXPECT_EQ(parts[0]->GetLength(), 2.0);
    // The partner reference must lead to the copied first part; a reference to the original would
    // tie the two projects together.
    EXPECT_TRUE(parts[1]->GetField(Part::partner) == parts[0]);
    EXPECT_TRUE(Testing::usedParts.IsConnected(holder, parts[1]));
    EXPECT_EQ(first->GetLength(), 9.0);
}

TEST_F(DeltaTest, AnObjectBothDeletedAndPresentIsReplacedInPlaceSoLinksToItSurvive) {
    ODB::Delta firstCopy;
    ASSERT_EQ(Snapshot(firstCopy), QZ::NoError);
    ASSERT_TRUE(ODB::MergeDelta(firstCopy, target).IsOk());
    const ODB::Ref<Node> copiedRoot = InTarget(root);
    const ODB::Ref<Part> copiedSecond = ODB::DynamicCast<Part>(InTarget(second));
    // These two links exist in the target alone and are in neither snapshot. The first ends at a
    // part that stays, so it has to outlive the second merge; the second ends at a part that goes.
    ASSERT_EQ(Testing::usedParts.Connect(holder, copiedSecond), QZ::NoError);
    ASSERT_EQ(Testing::partsByLength.Connect(copiedRoot, ODB::DynamicCast<Part>(InTarget(first))),
              QZ::NoError);

    // The source changes: the first part goes, the root is renamed; the second copy replaces the first.
    const ODB::Id firstId = first.GetId();
    // The id was taken beforehand, since a deleted object can no longer be asked for it through
    // the reference.
    first.Delete();
    root->SetLabel("renamed");
    ODB::Delta secondCopy;
    ASSERT_EQ(Snapshot(secondCopy), QZ::NoError);
    // Now the delta lists the root's id as deleted and as present. The deletion reaches the parts
    // the root owns: the second is present again and is kept, the first is not and disappears
    // without being named.
    ASSERT_EQ(secondCopy.AddDeletedObject(copiedRoot), QZ::NoError);
    ASSERT_TRUE(ODB::MergeDelta(secondCopy, target).IsOk());

    // The comparison is by object, so it would fail if the merge had deleted the old root and made
    // another under the same id.
    EXPECT_TRUE(InTarget(root) == copiedRoot);
    EXPECT_EQ(copiedRoot->GetLabel(), QZ::UniString("renamed"));
    EXPECT_FALSE(target.Contains(firstId));
    EXPECT_TRUE(Testing::ownedParts.GetRights(copiedRoot) == ODB::RefList<Part>{copiedSecond});
    EXPECT_TRUE(Testing::usedParts.IsConnected(holder, copiedSecond));
    // Deleting the original first part emptied this reference in the source, and the replaced copy
    // takes over that null.
    EXPECT_TRUE(copiedSecond->GetField(Part::partner) == ODB::NullRef);
}

TEST_F(DeltaTest, AFailingMergeChangesNothing) {
    ODB::Delta copy;
    ASSERT_EQ(Snapshot(copy), QZ::NoError);
    ASSERT_TRUE(ODB::MergeDelta(copy, target).IsOk());
    // Four objects: the holder and the three copies.
    const UInt32 count = target.GetCount();
    const ODB::Ref<Node> copiedRoot = InTarget(root);

    ODB::Delta dangling;
    ASSERT_EQ(Snapshot(dangling), QZ::NoError);
    ASSERT_EQ(dangling.AddDeletedObject(copiedRoot), QZ::NoError);
    // The freshly generated id belongs to no object in the delta or in the target, so the link has
    // no right end. The same delta also deletes the root, which shows whether the merge stops
    // before it has changed anything.
    ASSERT_EQ(dangling.AddNewLink(Testing::usedParts.GetId(), holder.GetId(), ODB::Id::Generate()),
              QZ::NoError);
    EXPECT_FALSE(ODB::MergeDelta(dangling, target).IsOk());

    ODB::Delta otherClass;
    ODB::Ref<Node> impostor = ODB::New<Node>();
    // A third space is needed because the first part already holds this id in the source. The
    // delta then offers a Node under an id that stands for a Part in the target.
    ODB::IdSpace elsewhere;
    ASSERT_EQ(elsewhere.SetId(*impostor, first.GetId()), QZ::NoError);
    ASSERT_EQ(ODB::CreateDelta(otherClass, {impostor}), QZ::NoError);
    EXPECT_FALSE(ODB::MergeDelta(otherClass, target).IsOk());

    // These checks follow both failures: no object added or lost, the root's links intact and the
    // first part's fields as they were.
    EXPECT_EQ(target.GetCount(), count);
    EXPECT_EQ(Testing::ownedParts.GetRights(copiedRoot).GetSize(), 2u);
    EXPECT_EQ(ODB::DynamicCast<Part>(InTarget(first))->GetLength(), 2.0);
}

TEST_F(DeltaTest, ObjectsWithoutIdsMakeNoDelta) {
    ODB::Delta delta;
    const ODB::Ref<Part> loose = ODB::New<Part>();
    // One object without an id spoils the whole call; the root, which has one, is not left behind
    // in the delta.
    EXPECT_EQ(ODB::CreateDelta(delta, {root, loose}), QZ::ErrorCode::InvalidArgument);
    EXPECT_TRUE(delta.IsEmpty());
    EXPECT_EQ(delta.AddDeletedObject(loose), QZ::ErrorCode::InvalidArgument);
    // Both ends are valid here, but the generated id names no association, which is told apart
    // from a missing object id by its own error code.
    EXPECT_EQ(delta.AddNewLink(ODB::Id::Generate(), root.GetId(), first.GetId()),
              QZ::ErrorCode::BadParameter);
}
