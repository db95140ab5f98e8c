/*
 * Tests the older table of plain lengths in memory: its initial state, which values AddEntry
 * accepts and how it orders them, and how tables are linked under a preference table. One more
 * test covers a domain container without a reference set. Values reduces a table to its numbers,
 * so that order and content are compared in one step.
 */
#include <limits>

#include <gtest/gtest.h>

#include "DeprecatedShapedPreferenceTable.hpp"
#include "DomainContainer.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PreferenceTable.hpp"

using namespace MEPPreferences;

namespace {

std::vector<double> Values(const DeprecatedShapedPreferenceTable& table) {
    std::vector<double> values;
    for (const SimpleTableEntry& row : table.GetTableEntries()) {
        values.push_back(row.GetValue());
    }
    return values;
}

}  // namespace

TEST(DeprecatedShapedPreferenceTable, StartsEmptyRectangularAndServerCreated) {
    const DeprecatedShapedPreferenceTable table;
    EXPECT_EQ(table.GetShape(), PreferenceTableShape::Rectangular);
    EXPECT_TRUE(table.GetTableEntries().empty());
    EXPECT_FALSE(table.IsClientCreated());
}

TEST(DeprecatedShapedPreferenceTable, AddEntryKeepsAscendingValuesWithoutNearDuplicates) {
    DeprecatedShapedPreferenceTable table;
    constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
    constexpr double Infinite = std::numeric_limits<double>::infinity();
    // 0.100004 lies 0.000004 from the 0.1 already there and is dropped as a duplicate; zero,
    // negative, NaN and infinite values are refused. Three of the eight inputs remain.
    for (double value : {0.1, 0.05, 0.2, 0.100004, 0.0, -0.1, NotANumber, Infinite}) {
        table.AddEntry(value, "");
    }
    EXPECT_EQ(Values(table), (std::vector<double>{0.05, 0.1, 0.2}));
    // 0.00002 away from 0.1 is far enough, so the tolerance lies between these two distances.
    table.AddEntry(0.10002, "close but apart");
    EXPECT_EQ(Values(table), (std::vector<double>{0.05, 0.1, 0.10002, 0.2}));
    EXPECT_EQ(table.GetTableEntries()[2].GetDescription(), QZ::UniString("close but apart"));
}

TEST(DeprecatedShapedPreferenceTable, HangsUnderAPreferenceTableWithAnId) {
    ODB::IdSpace space;
    const ODB::Ref<PreferenceTable> preferenceTable = ODB::New<PreferenceTable>(QZ::UniString("old"));
    const ODB::Ref<DeprecatedShapedPreferenceTable> first = ODB::New<DeprecatedShapedPreferenceTable>();
    const ODB::Ref<DeprecatedShapedPreferenceTable> second = ODB::New<DeprecatedShapedPreferenceTable>();
    ASSERT_EQ(DeprecatedShapedPreferenceTable::Connect(preferenceTable, first, &space), QZ::NoError);
    ASSERT_EQ(DeprecatedShapedPreferenceTable::Connect(preferenceTable, second, &space), QZ::NoError);
    // Connecting is what gave the table its id in the space passed along.
    EXPECT_TRUE(first->HasId());
    EXPECT_EQ(first->GetIdSpace(), &space);

    auto tables = DeprecatedShapedPreferenceTable::GetDeprecatedShapedPreferenceTables(preferenceTable);
    ASSERT_EQ(tables.size(), 2U);
    EXPECT_TRUE(tables[0] == first);
    DeprecatedShapedPreferenceTable::Disconnect(first);
    tables = DeprecatedShapedPreferenceTable::GetDeprecatedShapedPreferenceTables(preferenceTable);
    ASSERT_EQ(tables.size(), 1U);
    EXPECT_TRUE(tables[0] == second);
    // No longer linked, first is not deleted along with the preference table and has to be deleted
    // by itself.
    first->Delete();
    preferenceTable->Delete();
    EXPECT_TRUE(second.IsNull()) << "owned by the preference table";
}

TEST(DeprecatedShapedPreferenceTable, ADomainContainerWithoutTheLegacyLinkHasNoReferenceSet) {
    const ODB::Ref<DomainContainer> container = ODB::New<DomainContainer>();
    EXPECT_TRUE(GetReferenceSet(container).IsNull());
    container->Delete();
}
