/*
 * Checks how associations behave between nodes and parts: which links are refused, how ordered and
 * sorted lists are kept, and when change counters move. Each test makes its own objects and links
 * them through associations shared by the whole program. Lists are compared as arrays of part
 * lengths, so an expected order reads as plain numbers. The later tests follow one set of objects
 * through many steps, and there the order of the calls matters.
 */
#include <functional>

#include <gtest/gtest.h>

#include "host/ObjectDatabase/TestClasses.hpp"

using Testing::Node;
using Testing::Part;

namespace {

QZ::Array<double> LengthsOf(const ODB::RefList<Part>& parts) {
    QZ::Array<double> lengths;
    for (const ODB::Ref<Part>& part : parts) {
        lengths.push_back(part->GetLength());
    }
    return lengths;
}

// The part comes back unlinked and is held by the returned reference alone, so the caller must
// keep it or link it.
ODB::Ref<Part> PartOfLength(double length) {
    ODB::Ref<Part> part = ODB::New<Part>();
    part->SetField(Part::length, length);
    return part;
}

}  // namespace

TEST(AssociationTest, ConnectingATakenEndOrALinkedPairFailsQuietly) {
    const ODB::Ref<Node> first = ODB::New<Node>();
    const ODB::Ref<Node> second = ODB::New<Node>();
    const ODB::Ref<Part> part = ODB::New<Part>();
    const ODB::Ref<Node> otherDetail = ODB::New<Node>();
    ASSERT_EQ(Testing::ownedParts.Connect(first, part), QZ::NoError);
    ASSERT_EQ(Testing::detail.Connect(part, second), QZ::NoError);

    // Repeating an existing pair is refused just like giving the part a second owner on the next
    // line: a part has one left end per association.
    EXPECT_EQ(Testing::ownedParts.Connect(first, part), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(Testing::ownedParts.Connect(second, part), QZ::ErrorCode::BadParameter);
    // In this association the part's right end holds a single node, so a second detail is refused
    // although otherDetail itself is free.
    EXPECT_EQ(Testing::detail.Connect(part, otherDetail), QZ::ErrorCode::BadParameter);
    // A null end has its own code, distinct from that of a taken end.
    EXPECT_EQ(Testing::ownedParts.Connect(first, ODB::Ref<Part>()), QZ::ErrorCode::InvalidArgument);
    // The refused calls must have left both original links as they were.
    EXPECT_TRUE(Testing::ownedParts.GetLeft(part) == first);
    EXPECT_TRUE(Testing::detail.GetRight(part) == second);
    first.Delete();
}

TEST(AssociationTest, ReconnectReplacesAndNeedsNoEarlierLink) {
    const ODB::Ref<Node> first = ODB::New<Node>();
    const ODB::Ref<Node> second = ODB::New<Node>();
    const ODB::Ref<Part> part = ODB::New<Part>();
    const ODB::Ref<Node> oldDetail = ODB::New<Node>();
    const ODB::Ref<Node> newDetail = ODB::New<Node>();

    // The part has no owner yet, so this acts as a plain connect; the next call moves it away from
    // first.
    EXPECT_EQ(Testing::ownedParts.Reconnect(first, part), QZ::NoError);
    EXPECT_EQ(Testing::ownedParts.Reconnect(second, part), QZ::NoError);
    EXPECT_EQ(Testing::ownedParts.GetRightCount(first), 0u);
    EXPECT_TRUE(Testing::ownedParts.GetLeft(part) == second);

    ASSERT_EQ(Testing::detail.Connect(part, oldDetail), QZ::NoError);
    // This time the left end stays and the right one is exchanged.
    EXPECT_EQ(Testing::detail.Reconnect(part, newDetail), QZ::NoError);
    // The call operator gives the same partner as GetRight.
    EXPECT_TRUE(Testing::detail(part) == newDetail);
    EXPECT_TRUE(oldDetail);  // released, not deleted
    EXPECT_TRUE(Testing::detail.GetLeft(oldDetail) == ODB::NullRef);
    second.Delete();
}

TEST(AssociationTest, ListsKeepConnectionOrderAndAreSnapshots) {
    const ODB::Ref<Node> node = ODB::New<Node>();
    const ODB::Ref<Part> a = PartOfLength(1);
    const ODB::Ref<Part> b = PartOfLength(2);
    const ODB::Ref<Part> c = PartOfLength(3);
    Testing::ownedParts.Connect(node, b);
    Testing::ownedParts.Connect(node, c);
    // The part of length 1 is connected last but at index 0, so the list reads 1, 2, 3 rather than
    // 2, 3, 1.
    Testing::ownedParts.ConnectAt(node, a, 0);

    const ODB::RefList<Part> snapshot = Testing::ownedParts.GetRights(node);
    EXPECT_EQ(LengthsOf(snapshot), (QZ::Array<double>{1, 2, 3}));
    EXPECT_EQ(Testing::ownedParts.GetIndexOfRight(c), 2u);
    EXPECT_TRUE(Testing::ownedParts.GetNextRight(a) == b);
    EXPECT_TRUE(Testing::ownedParts.GetPreviousRight(a) == ODB::NullRef);

    Testing::ownedParts.DisconnectRight(b);
    // The list fetched before the removal still holds three parts, while a fresh read gives 1 and
    // 3.
    EXPECT_EQ(snapshot.GetSize(), 3u);
    EXPECT_EQ(LengthsOf(Testing::ownedParts.GetRights(node)), (QZ::Array<double>{1, 3}));
    EXPECT_TRUE(Testing::ownedParts.GetNextRight(a) == c);
    node.Delete();
}

// The list is walked forwards, backwards and by index; each removal and insertion at either end must leave
// every way agreeing, and the next append going to the true end.
TEST(AssociationTest, TheListStaysWholeFromBothEndsThroughInsertsAndRemovals) {
    const ODB::Ref<Node> node = ODB::New<Node>();
    QZ::Array<ODB::Ref<Part>> parts;
    // The part at index i has length i + 1, so parts[3] appears as 4 in the expected orders.
    for (double length = 1; length <= 6; ++length) {
        parts.push_back(PartOfLength(length));
    }
    // Needs a non-empty list, because size - 1 would wrap around for an empty one; the empty state
    // is checked by its count further down.
    const auto expectOrder = [&](const QZ::Array<double>& lengths) {
        EXPECT_EQ(LengthsOf(Testing::ownedParts.GetRights(node)), lengths);
        // A failed ASSERT leaves only this lambda: it skips the backward walk, but the test goes
        // on.
        ASSERT_EQ(Testing::ownedParts.GetRightCount(node), lengths.size());
        QZ::Array<double> backwards;
        ODB::Ref<Part> part = Testing::ownedParts.GetRightAt(node, UInt32(lengths.size() - 1));
        // The index starts one past the end and is lowered before each comparison. For four parts
        // the walk expects 3, 2, 1, 0 and stops at the null before the first.
        for (UInt32 index = UInt32(lengths.size()); part != ODB::NullRef;
             part = Testing::ownedParts.GetPreviousRight(part)) {
            EXPECT_EQ(Testing::ownedParts.GetIndexOfRight(part), --index);
            // Inserting at the front turns the backward walk round again, so it compares with the
            // same array.
            backwards.insert(backwards.begin(), part->GetLength());
        }
        EXPECT_EQ(backwards, lengths);
    };
    Testing::ownedParts.Connect(node, parts[1]);
    expectOrder({2});
    Testing::ownedParts.ConnectAt(node, parts[0], 0);  // before the first
    Testing::ownedParts.Connect(node, parts[3]);
    Testing::ownedParts.ConnectAt(node, parts[2], 2);  // in the middle
    expectOrder({1, 2, 3, 4});
    Testing::ownedParts.DisconnectRight(parts[3]);  // the last
    Testing::ownedParts.Connect(node, parts[4]);
    expectOrder({1, 2, 3, 5});
    Testing::ownedParts.DisconnectRight(parts[0]);  // the first
    Testing::ownedParts.ConnectAt(node, parts[5], 0);
    expectOrder({6, 2, 3, 5});
    // From 6, 2, 3, 5 this removes 3 and then 2, both between neighbours, and then 6 at the head,
    // leaving 5 as first and last at once.
    for (const std::size_t index : {2, 1, 5}) {
        Testing::ownedParts.DisconnectRight(parts[index]);
    }
    expectOrder({5});
    Testing::ownedParts.DisconnectRight(parts[4]);
    EXPECT_EQ(Testing::ownedParts.GetRightCount(node), 0u);
    // A list that was emptied must take a part again, here one that was in it before.
    Testing::ownedParts.Connect(node, parts[0]);
    expectOrder({1});
    node.Delete();
}

TEST(AssociationTest, ASortedAssociationSortsAgainOnSignalChange) {
    const ODB::Ref<Node> node = ODB::New<Node>();
    QZ::Array<ODB::Ref<Part>> parts;
    for (double length : {3.0, 1.0, 2.0, 1.0}) {
        parts.push_back(PartOfLength(length));
        Testing::partsByLength.Connect(node, parts.back());
    }
    EXPECT_EQ(LengthsOf(Testing::partsByLength.GetRights(node)), (QZ::Array<double>{1, 1, 2, 3}));
    // Both parts[1] and parts[3] have length 1; the one connected earlier comes first.
    EXPECT_TRUE(Testing::partsByLength.GetRightAt(node, 0) == parts[1]);  // equal ones in connection order

    const UInt32 linkChanges = node->GetLinkChangeCount();
    // The new length makes the former last part the smallest. SignalChange then has the
    // association place it again, turning 1, 1, 2, 3 into 0.5, 1, 1, 2.
    parts[0]->SetField(Part::length, 0.5);
    parts[0]->SignalChange();
    EXPECT_EQ(LengthsOf(Testing::partsByLength.GetRights(node)), (QZ::Array<double>{0.5, 1, 1, 2}));
    // No partner was gained or lost, yet the new order counts as a link change, so a cache of the
    // ordered list can tell it is stale.
    EXPECT_NE(node->GetLinkChangeCount(), linkChanges);
    Testing::partsByLength.DisconnectLeft(node);
}

TEST(AssociationTest, TheConnectionsOnTheRightSpanAllAssociations) {
    const ODB::Ref<Node> node = ODB::New<Node>();
    const ODB::Ref<Part> owned = ODB::New<Part>();
    const ODB::Ref<Part> used = ODB::New<Part>();
    Testing::ownedParts.Connect(node, owned);
    Testing::usedParts.Connect(node, used);
    const ODB::RefList<ODB::Object> rights = ODB::GetConnectionsOnRight(node);
    EXPECT_EQ(rights.GetSize(), 2u);
    EXPECT_TRUE(rights.Contains(owned));
    EXPECT_TRUE(rights.Contains(used));
    // The owned part has a link on its left only, so nothing is found on its right.
    EXPECT_TRUE(ODB::GetConnectionsOnRight(owned).empty());
    node.Delete();
}

// Each association an object joins moves its slots to a larger block: the links made before must come along.
TEST(AssociationTest, AnObjectKeepsEveryLinkAsItJoinsMoreAssociations) {
    const ODB::Ref<Node> node = ODB::New<Node>();
    const ODB::Ref<Node> before = ODB::New<Node>();
    const ODB::Ref<Node> after = ODB::New<Node>();
    const ODB::Ref<Part> owned = PartOfLength(1.0);
    const ODB::Ref<Part> used = PartOfLength(2.0);
    const ODB::Ref<Part> sorted = PartOfLength(3.0);
    const ODB::Ref<Part> derived = PartOfLength(4.0);
    ASSERT_EQ(Testing::ownedParts.Connect(node, owned), QZ::NoError);
    ASSERT_EQ(Testing::usedParts.Connect(node, used), QZ::NoError);
    // Both ends of this association are nodes, so the same node is the right end here and the left
    // end of a second link below.
    ASSERT_EQ(Testing::transientLink.Connect(before, node), QZ::NoError);
    ASSERT_EQ(Testing::partsByLength.Connect(node, sorted), QZ::NoError);
    ASSERT_EQ(Testing::derivedParts.Connect(node, derived), QZ::NoError);
    ASSERT_EQ(Testing::transientLink.Connect(node, after), QZ::NoError);
    // The sorted part now sits in two associations too, and becomes the second right of usedParts.
    ASSERT_EQ(Testing::usedParts.Connect(node, sorted), QZ::NoError);

    EXPECT_EQ(LengthsOf(Testing::ownedParts.GetRights(node)), (QZ::Array<double>{1.0}));
    EXPECT_EQ(LengthsOf(Testing::usedParts.GetRights(node)), (QZ::Array<double>{2.0, 3.0}));
    EXPECT_EQ(LengthsOf(Testing::partsByLength.GetRights(node)), (QZ::Array<double>{3.0}));
    EXPECT_EQ(LengthsOf(Testing::derivedParts.GetRights(node)), (QZ::Array<double>{4.0}));
    EXPECT_TRUE(Testing::transientLink.GetLeft(node) == before);
    EXPECT_TRUE(Testing::transientLink.GetRight(node) == after);
    EXPECT_TRUE(Testing::usedParts.GetLeft(sorted) == node);
    EXPECT_TRUE(Testing::ownedParts.GetLeft(owned) == node);

    // Leaving one association keeps the others.
    ASSERT_EQ(Testing::usedParts.DisconnectLeft(node), QZ::NoError);
    EXPECT_TRUE(Testing::usedParts.GetRights(node).empty());
    // Disconnecting the left end must clear the link as seen from the part as well.
    EXPECT_TRUE(Testing::usedParts.GetLeft(used) == ODB::NullRef);
    EXPECT_EQ(LengthsOf(Testing::partsByLength.GetRights(node)), (QZ::Array<double>{3.0}));
    EXPECT_TRUE(Testing::transientLink.GetRight(node) == after);
    node.Delete();
    before.Delete();
    after.Delete();
}

// Caches over links compare the counter, so it must move on every path that makes or breaks a link of the
// association, and only on those.
TEST(AssociationTest, TheLinkChangeCounterMovesWithEveryLinkOfItsAssociationOnly) {
    const ODB::Ref<Node> first = ODB::New<Node>();
    const ODB::Ref<Node> second = ODB::New<Node>();
    const ODB::Ref<Part> part = ODB::New<Part>();
    const ODB::Ref<Part> doomed = ODB::New<Part>();
    const ODB::Ref<Part> kept = ODB::New<Part>();
    const auto& used = Testing::usedParts;
    struct Case {
        const char* name;
        std::function<void()> change;
        bool moves;
    };
    // The cases run in order on the same objects, each starting from what the one before left. The
    // part goes from free to first, then to second, then free again, which is why the same
    // disconnect succeeds once and is refused the next time.
    const Case cases[] = {
        {"connecting", [&] { used.Connect(first, part); }, true},
        {"connecting a linked pair, refused", [&] { used.Connect(first, part); }, false},
        {"connecting a taken right end, refused", [&] { used.Connect(second, part); }, false},
        {"a link of another association", [&] { Testing::derivedParts.Connect(second, doomed); }, false},
        {"reconnecting to another left", [&] { used.Reconnect(second, part); }, true},
        {"disconnecting", [&] { used.Disconnect(second, part); }, true},
        {"disconnecting what is not linked, refused", [&] { used.Disconnect(second, part); }, false},
        {"deleting a linked object", [&] { doomed.Delete(); }, true},
        {"unlinking a left's rights", [&] { used.DisconnectLeft(first); }, true},
        {"unlinking a left without rights", [&] { used.DisconnectLeft(first); }, false},
    };
    // Two rights are linked beforehand: one for the deletion case, and one that remains so that
    // unlinking first still has something to break.
    used.Connect(first, doomed);
    used.Connect(first, kept);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UInt64 before = used.GetLinkChangeCount();
        c.change();
        // Only whether the counter moved is compared, not by how much.
        EXPECT_EQ(used.GetLinkChangeCount() != before, c.moves);
    }
    Testing::derivedParts.DisconnectLeft(second);
}
