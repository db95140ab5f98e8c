/*
 * Checks how an attribute index is made from a number, compared, and carried through a binary
 * channel, an XML element and an object state. Numbers below 1 all collapse into the one invalid
 * index, whose integer form is 0. The storage tests write first and then read from the same
 * content. They also check that a failed read or restore reports an error and leaves the target as
 * it was.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"

TEST(AttributeIndexTest, PositiveNumbersAreValidIndicesAndTheRestIsTheInvalidOne) {
    struct Case {
        Int32 number;
        bool valid;
        Int32 integerForm;
    };
    // Both 0 and -3 become the invalid index, so the original -3 can't be recovered: its integer
    // form is 0.
    for (const Case& c : {Case{1, true, 1}, Case{24, true, 24}, Case{0, false, 0}, Case{-3, false, 0}}) {
        SCOPED_TRACE(c.number);
        const ADB::AttributeIndex index = ADB::CreateAttributeIndex(c.number);
        EXPECT_EQ(index.IsValid(), c.valid);
        EXPECT_EQ(index.ToQZAttributeIndex_Deprecated(), c.integerForm);
        EXPECT_EQ(index == ADB::InvalidAttributeIndex, !c.valid);
        EXPECT_EQ(ADB::CreateCompositeIndex_Deprecated(c.number), index);
    }
    EXPECT_EQ(ADB::AttributeIndex(), ADB::InvalidAttributeIndex);
    EXPECT_TRUE(ADB::GeneralLayerAttributeIndex.IsValid());
    EXPECT_TRUE(ADB::SolidLineAttributeIndex.IsValid());

    QZ::Array<ADB::AttributeIndex> indices{ADB::CreateAttributeIndex(7), ADB::InvalidAttributeIndex,
                                           ADB::CreateAttributeIndex(2)};
    // The invalid index sorts ahead of the valid ones, which follow by number: 7, invalid, 2
    // becomes invalid, 2, 7.
    std::sort(indices.begin(), indices.end());
    EXPECT_THAT(indices, testing::ElementsAre(ADB::InvalidAttributeIndex, ADB::CreateAttributeIndex(2),
                                              ADB::CreateAttributeIndex(7)));
    EXPECT_NE(ADB::CreateAttributeIndex(2), ADB::CreateAttributeIndex(7));
}

TEST(AttributeIndexTest, TheBinaryFormIsTheNumber) {
    QZ::OChannel oc;
    // The last value is a plain Int32, which puts a negative number in the channel that an index
    // made by CreateAttributeIndex wouldn't carry.
    ASSERT_EQ(QZ::WriteAll(oc, ADB::CreateAttributeIndex(12), ADB::InvalidAttributeIndex, Int32{-5}),
              QZ::NoError);
    // Three values take exactly three Int32 sizes, so an index adds no header or marker of its
    // own.
    EXPECT_EQ(oc.GetBytes().size(), 3 * sizeof(Int32));

    QZ::IChannel ic(oc.GetBytes());
    ADB::AttributeIndex twelve;
    // These two start out valid, so the checks below pass only if reading really overwrites them
    // with the invalid index.
    ADB::AttributeIndex invalid = ADB::GeneralLayerAttributeIndex;
    ADB::AttributeIndex negative = ADB::GeneralLayerAttributeIndex;
    ASSERT_EQ(QZ::ReadAll(ic, twelve, invalid, negative), QZ::NoError);
    EXPECT_EQ(twelve, ADB::CreateAttributeIndex(12));
    EXPECT_EQ(invalid, ADB::InvalidAttributeIndex);
    EXPECT_EQ(negative, ADB::InvalidAttributeIndex);

    ADB::AttributeIndex kept = ADB::CreateAttributeIndex(3);
    // The three reads above have used up the channel, so this one fails and must leave index 3 in
    // place.
    EXPECT_EQ(kept.Read(ic), QZ::ErrorCode::ReadFailed);
    EXPECT_EQ(kept, ADB::CreateAttributeIndex(3));
}

TEST(AttributeIndexTest, AnXMLElementHoldsTheNumber) {
    QZ::XMLOChannel ox;
    {
        // The inner block ends the root tag's lifetime before the text is taken from the channel.
        QZ::XMLTag root(ox, "Root");
        ox.WriteXML("RoutingElementLayer", ADB::CreateAttributeIndex(17));
        ox.WriteXML("RoutingElementMEPSystemIndex", ADB::InvalidAttributeIndex);
    }
    EXPECT_THAT(std::string(ox.GetText()),
                testing::HasSubstr("<RoutingElementLayer>17</RoutingElementLayer>"));

    QZ::XMLIChannel ix(ox.GetText());
    QZ::XMLITag root(ix, "Root");
    ADB::AttributeIndex layer;
    ADB::AttributeIndex system = ADB::GeneralLayerAttributeIndex;
    ADB::AttributeIndex missing = ADB::GeneralLayerAttributeIndex;
    EXPECT_EQ(ix.ReadXML("RoutingElementLayer", layer), QZ::NoError);
    // An invalid index is written as an element too, so reading it succeeds and replaces the valid
    // starting value. An absent element, as in the next read, fails and changes nothing.
    EXPECT_EQ(ix.ReadXML("RoutingElementMEPSystemIndex", system), QZ::NoError);
    EXPECT_EQ(ix.ReadXML("RoutingElementOverheadLines", missing), QZ::ErrorCode::ReadFailed);
    EXPECT_EQ(layer, ADB::CreateAttributeIndex(17));
    EXPECT_EQ(system, ADB::InvalidAttributeIndex);
    EXPECT_EQ(missing, ADB::GeneralLayerAttributeIndex);
}

TEST(AttributeIndexTest, AnObjectStateHoldsTheNumberOnce) {
    QZ::ObjectState os;
    ASSERT_EQ(ADB::CreateAttributeIndex(6).Store(os), QZ::NoError);
    // A state that already holds an index refuses a second one, and the restore below still yields
    // the first, 6.
    EXPECT_EQ(ADB::CreateAttributeIndex(9).Store(os), QZ::ErrorCode::BadParameter);

    ADB::AttributeIndex restored;
    ASSERT_EQ(restored.Restore(os), QZ::NoError);
    EXPECT_EQ(restored, ADB::CreateAttributeIndex(6));

    QZ::ObjectState wrong;
    wrong.Add("index", "six");
    // Restoring is refused both from an empty state and from one with text under "index", and the
    // target keeps 2 each time.
    for (const QZ::ObjectState& bad : {QZ::ObjectState(), wrong}) {
        ADB::AttributeIndex kept = ADB::CreateAttributeIndex(2);
        EXPECT_EQ(kept.Restore(bad), QZ::ErrorCode::BadParameter);
        EXPECT_EQ(kept, ADB::CreateAttributeIndex(2));
    }
}
