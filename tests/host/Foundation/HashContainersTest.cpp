/*
 * Checks a hash table and a hash set that iterate in the order of addition, although lookup goes
 * by key. Deleting a key and adding it again moves it to the end, while replacing its value keeps
 * its place. Equality ignores the order, but the binary form follows it, so equal tables may be
 * written as different bytes. The reading tests compare against frames built by hand, or feed such
 * frames with broken content.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Foundation/HashSet.hpp"
#include "Foundation/HashTable.hpp"

namespace {

using testing::ElementsAre;
using testing::Pair;

using Table = QZ::HashTable<UInt32, QZ::UniString>;

// Collects the keys by iterating, so that the result shows the table's own order.
QZ::Array<UInt32> KeysOf(const Table& table) {
    QZ::Array<UInt32> keys;
    for (const auto& [key, value] : table) {
        keys.push_back(key);
    }
    return keys;
}

/// The binary form of a frame header, as the frame of a 1.0 class writes it.
QZ::Bytes FrameHeader(UInt32 bodyLength) {
    // Two version bytes and a four-byte length make six bytes; the length counts the body only,
    // not these six.
    QZ::OChannel oc;
    QZ::WriteAll(oc, UInt8{1}, UInt8{0}, bodyLength);
    return {oc.GetBytes().begin(), oc.GetBytes().end()};
}

}  // namespace

TEST(HashContainersTest, ATableIteratesInTheOrderOfAddition) {
    // Many keys, so that the buckets' order would differ from the order of addition.
    Table table;
    QZ::Array<UInt32> expected;
    for (UInt32 i = 0; i < 100; ++i) {
        // 7919 shares no factor with 1000, so the first 100 keys are all different (0, 919, 838
        // and so on) and far from sorted. A repeated key would be refused by Add and break the
        // comparison below.
        const UInt32 key = (i * 7919) % 1000;
        table.Add(key, "v");
        expected.push_back(key);
    }
    EXPECT_EQ(KeysOf(table), expected);

    const UInt32 removed = expected[10];
    const UInt32 replaced = expected[20];
    // The key at index 10 is deleted and put back, so it moves to the end. The key at index 20
    // only gets a new value and keeps its place among the others. The expected list is changed in
    // the same way, and the size is 100 again.
    table.Delete(removed);
    table.Put(replaced, "replaced");
    table.Put(removed, "again");
    expected.erase(expected.begin() + 10);
    expected.push_back(removed);
    EXPECT_EQ(KeysOf(table), expected);
    EXPECT_EQ(*table.Find(replaced), QZ::UniString("replaced"));
    EXPECT_EQ(*table.Find(removed), QZ::UniString("again"));
    EXPECT_EQ(table.GetSize(), 100u);
}

TEST(HashContainersTest, AKeyIsAddedOnceAndLookedUpByValue) {
    QZ::HashTable<QZ::UniString, bool> filter{{"Steel", true}, {"Copper", false}};
    // Add does not overwrite: it returns false and the value stays true. Put, used above, is the
    // call that replaces.
    EXPECT_FALSE(filter.Add("Steel", false));
    EXPECT_TRUE(*filter.Find("Steel"));
    EXPECT_EQ(filter.Find("PVC"), nullptr);
    EXPECT_TRUE(filter.ContainsKey("Copper"));
    EXPECT_FALSE(filter.Delete("PVC"));
    EXPECT_TRUE(filter.Delete("Copper"));
    EXPECT_THAT(filter, ElementsAre(Pair(QZ::UniString("Steel"), true)));

    *filter.Find("Steel") = false;
    // The assignment above went through the pointer from Find into the table itself, not into a
    // copy.
    EXPECT_FALSE(*filter.Find("Steel"));
    filter.Clear();
    EXPECT_TRUE(filter.IsEmpty());
    EXPECT_FALSE(filter.ContainsKey("Steel"));
}

TEST(HashContainersTest, TablesAndSetsAreEqualWithTheSameContentInAnyOrder) {
    EXPECT_EQ((Table{{1, "a"}, {2, "b"}}), (Table{{2, "b"}, {1, "a"}}));
    EXPECT_NE((Table{{1, "a"}, {2, "b"}}), (Table{{1, "a"}, {2, "c"}}));
    // Each entry of the left table is also in the right one, so only the extra entry tells them
    // apart.
    EXPECT_NE((Table{{1, "a"}}), (Table{{1, "a"}, {2, "b"}}));
    EXPECT_EQ((QZ::HashSet<int>{1, 2, 3}), (QZ::HashSet<int>{3, 1, 2}));
    EXPECT_NE((QZ::HashSet<int>{1, 2}), (QZ::HashSet<int>{1, 3}));
}

TEST(HashContainersTest, ATableIsWrittenInEntryOrderAndReadsBack) {
    const QZ::Guid first("{0B7A3E52-6C1D-4E8F-9A21-3D5C7E9F1B24}");
    const QZ::Guid second("{5E0C2A1B-8D3F-4A7E-9C61-2B4D6F8A0C13}");
    QZ::HashTable<UInt32, QZ::Guid> table;
    // The larger key is added first, so writing in key order would not give the expected bytes.
    table.Add(9, first);
    table.Add(4, second);

    QZ::OChannel oc;
    ASSERT_EQ(oc.Write(table), QZ::NoError);
    QZ::OChannel expected;
    // The body is a four-byte count and two entries of a four-byte key and a 16-byte GUID: 4 + 2 *
    // 20 = 44 bytes.
    const QZ::Bytes header = FrameHeader(sizeof(UInt32) + 2 * (sizeof(UInt32) + 16));
    expected.WriteBytes(header.data(), header.size());
    QZ::WriteAll(expected, UInt32{2}, UInt32{9}, first, UInt32{4}, second);
    EXPECT_THAT(oc.GetBytes(), testing::ElementsAreArray(expected.GetBytes()));

    // The entry with key 1 has to be gone after the read, which replaces the content and does not
    // merge into it.
    QZ::HashTable<UInt32, QZ::Guid> read{{1, second}};
    QZ::IChannel ic(oc.GetBytes());
    ASSERT_EQ(ic.Read(read), QZ::NoError);
    EXPECT_THAT(read, ElementsAre(Pair(9u, first), Pair(4u, second)));
}

TEST(HashContainersTest, ReadingATableRefusesMalformedData) {
    struct Case {
        const char* name;
        QZ::Array<UInt32> body;  // count, then key and value pairs
        UInt32 entriesKept;
    };
    // In the first case the second entry repeats key 7, so only 7 with 70 is kept. In the second
    // the count promises far more than the one pair present, and reading fails after that pair.
    const Case cases[] = {
        {"key twice", {2, 7, 70, 7, 71}, 1},
        {"count beyond the data", {0xFFFFFFFF, 1, 10}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QZ::OChannel oc;
        // The length matches the body exactly, so the failure comes from the content and not from
        // the frame.
        const QZ::Bytes header = FrameHeader(QZ::Count(c.body) * sizeof(UInt32));
        oc.WriteBytes(header.data(), header.size());
        for (const UInt32 number : c.body) {
            oc.Write(number);
        }
        QZ::HashTable<UInt32, UInt32> table;
        QZ::IChannel ic(oc.GetBytes());
        EXPECT_EQ(ic.Read(table), QZ::ErrorCode::ReadFailed);
        // A failed read of a table keeps the entries read before the error, so after a failure the
        // caller cannot expect the target to be empty.
        EXPECT_EQ(table.GetSize(), c.entriesKept);
    }
}

TEST(HashContainersTest, ASetKeepsEachValueOnceInTheOrderOfAddition) {
    // The values are added out of numeric order, so that sorting by value would show.
    enum class Shape { Rectangular = 1, Circular = 2, Oval = 3 };
    QZ::HashSet<Shape> shapes{Shape::Oval, Shape::Rectangular};
    EXPECT_TRUE(shapes.Add(Shape::Circular));
    EXPECT_FALSE(shapes.Add(Shape::Oval));
    EXPECT_THAT(shapes, ElementsAre(Shape::Oval, Shape::Rectangular, Shape::Circular));

    EXPECT_TRUE(shapes.Delete(Shape::Oval));
    EXPECT_FALSE(shapes.Delete(Shape::Oval));
    // Oval was first before its deletion and now comes last, since a deleted value leaves no place
    // behind.
    shapes.Add(Shape::Oval);
    EXPECT_THAT(shapes, ElementsAre(Shape::Rectangular, Shape::Circular, Shape::Oval));
    EXPECT_TRUE(shapes.Contains(Shape::Circular));
    EXPECT_EQ(shapes.GetSize(), 3u);
}
