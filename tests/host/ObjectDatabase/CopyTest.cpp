/*
 * Checks what a copy takes along: a clone carries fields but neither id nor links, while copying
 * with owned objects rebuilds the owned structure around new objects. Both start from one assembly
 * that mixes owned, derived and merely used parts.
 */
#include <gtest/gtest.h>

#include "ObjectDatabase/IdSpace.hpp"
#include "ObjectDatabase/ObjectCopy.hpp"
#include "host/ObjectDatabase/TestClasses.hpp"

using Testing::Node;
using Testing::Part;

namespace {

/// A node that owns two parts (the second refers to the first), has a derived part and uses a part it
/// does not own.
struct Assembly {
    // The order of connection matters: tests expect first at index 0 of the owned parts and as the
    // second entry among the copies.
    Assembly() {
        root->SetLabel("assembly");
        first->SetField(Part::length, 2.0);
        second->SetField(Part::partner, first);
        Testing::ownedParts.Connect(root, first);
        Testing::ownedParts.Connect(root, second);
        Testing::derivedParts.Connect(root, derived);
        Testing::usedParts.Connect(root, outside);
    }
    ~Assembly() { root.Delete(); }

    ODB::Ref<Node> root = ODB::New<Node>();
    ODB::Ref<Part> first = ODB::New<Part>();
    ODB::Ref<Part> second = ODB::New<Part>();
    ODB::Ref<Part> derived = ODB::New<Part>();
    ODB::Ref<Part> outside = ODB::New<Part>();
};

}  // namespace

TEST(CopyTest, CloneCopiesFieldsOnly) {
    const Assembly assembly;
    ODB::IdSpace space;
    // The original gets an id so that the clone's lack of one proves that ids are not copied.
    ASSERT_EQ(space.GenerateId(*assembly.first), QZ::NoError);
    // The clone arrives in an owning pointer; release gives up that ownership so that Adopt can
    // take it over.
    const ODB::Ref<Part> clone = ODB::Adopt(QZ::CloneOf(*assembly.first).release());
    EXPECT_TRUE(clone->HasEqualFields(*assembly.first));
    EXPECT_FALSE(clone->HasId());
    EXPECT_TRUE(Testing::ownedParts.GetLeft(clone) == ODB::NullRef);
}

TEST(CopyTest, CopyingWithWhatItOwnsRemapsInnerLinksAndLeavesTheRestOpen) {
    const Assembly assembly;
    ODB::IdSpace space;
    const auto result = ODB::CopyWithOwned(assembly.root, {.idSpace = &space});
    ASSERT_TRUE(result.IsOk());
    const ODB::CopiedObjects& copied = result.Unwrap();
    // The three are the root and its two owned parts; the derived part and the one outside are not
    // copied.
    ASSERT_EQ(copied.copies.size(), 3u);
    const ODB::Ref<Node> root = ODB::StaticCast<Node>(copied.GetRoot());
    EXPECT_EQ(root->GetLabel(), QZ::UniString("assembly"));
    EXPECT_EQ(space.GetCount(), 3u);

    const ODB::RefList<Part> parts = Testing::ownedParts.GetRights(root);
    ASSERT_EQ(parts.GetSize(), 2u);
    EXPECT_TRUE(copied.copies[1].first == assembly.first && copied.copies[1].second == parts[0]);
    EXPECT_EQ(parts[0]->GetLength(), 2.0);
    // The second part's partner field must name the copied first part, not the original.
    EXPECT_TRUE(parts[1]->GetField(Part::partner) == parts[0]);
    EXPECT_EQ(Testing::derivedParts.GetRightCount(root), 0u);
    EXPECT_EQ(Testing::usedParts.GetRightCount(root), 0u);
    // The original keeps its link to the part outside, which the copy did not take over.
    EXPECT_EQ(Testing::usedParts.GetRightCount(assembly.root), 1u);
    root.Delete();
}

TEST(CopyTest, ANamedAssociationCanBeLeftOut) {
    const Assembly assembly;
    // With ownedParts excluded nothing below the root is followed, so the root is the single copy.
    const auto result = ODB::CopyWithOwned(assembly.root, {.excluded = {&Testing::ownedParts}});
    ASSERT_TRUE(result.IsOk());
    EXPECT_EQ(result.Unwrap().copies.size(), 1u);
    EXPECT_EQ(Testing::ownedParts.GetRightCount(ODB::StaticCast<Node>(result.Unwrap().GetRoot())), 0u);
}
