/*
 * Checks the collections that gather used attributes and pens, and the table that maps an old
 * attribute index to a new one. Attributes are added, and new indices looked up, through the
 * interfaces, while the concrete objects are used to inspect or fill them. In both the used
 * attributes and the table, the kind is part of the key, so equal indices of different kinds stay
 * apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "AttributeDatabase/IUsedPenCollection.hpp"

namespace {

constexpr ADB::AttributeTypeId FillType = 2;
constexpr ADB::AttributeTypeId LineType = 3;

const ADB::AttributeIndex one = ADB::CreateAttributeIndex(1);
const ADB::AttributeIndex five = ADB::CreateAttributeIndex(5);

}  // namespace

TEST(AttributeCollectionsTest, UsedAttributesAreKeptOncePerKindWithoutTheInvalidIndex) {
    ADB::UsedAttrCollection used;
    ADB::IUsedAttrCollection& collection = used;
    collection.Add(FillType, five);
    collection.Add(LineType, five);
    collection.Add(FillType, five);
    collection.Add(FillType, ADB::InvalidAttributeIndex);
    collection.Add(LineType, one);

    using Item = QZ::Pair<ADB::AttributeTypeId, ADB::AttributeIndex>;
    EXPECT_THAT(used.GetAll(),
                testing::ElementsAre(Item{FillType, five}, Item{LineType, five}, Item{LineType, one}));
    EXPECT_FALSE(used.Contains(FillType, one));

    ADB::UsedPenCollection pens;
    for (const Int16 pen : {Int16{3}, Int16{0}, Int16{3}, Int16{255}}) {
        pens.Add(pen);
    }
    // Pen 0 is left out and the second 3 adds nothing.
    EXPECT_THAT(pens.GetAll(), testing::ElementsAre(3, 255));
}

TEST(AttributeCollectionsTest, ANewIndexIsFoundByKindAndOldIndex) {
    ADB::AttributeNewIndexTable table;
    table.Set(FillType, one, five);
    table.Set(LineType, one, ADB::CreateAttributeIndex(9));
    table.Set(FillType, one, ADB::CreateAttributeIndex(4));  // replaces the first pair

    const ADB::IAttributeNewIndexTable& lookUp = table;
    EXPECT_EQ(lookUp.GetNewIndex(FillType, one), ADB::CreateAttributeIndex(4));
    EXPECT_EQ(lookUp.GetNewIndex(LineType, one), ADB::CreateAttributeIndex(9));
    // Five was stored only as a new index, never as an old one, so the lookup finds no pair and
    // gives the invalid index.
    EXPECT_EQ(lookUp.GetNewIndex(FillType, five), ADB::InvalidAttributeIndex);
}
