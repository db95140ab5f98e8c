/*
 * Checks the lookups that choose a row by DN or by diameter, the search for the first valid row,
 * and the rule for when a row may be emptied. LookupTable builds a preference table from the rows
 * of a test and adds a rectangular shaped table with a decoy row, so an answer from the wrong
 * shape shows up as DN 1000. DNOf turns the row a lookup returns into a number, which lets a
 * missing row be compared like any other result.
 */
#include <gtest/gtest.h>

#include "DNTableEntryBase.hpp"
#include "PreferenceSizeLookup.hpp"
#include "PreferenceTable.hpp"
#include "ShapedPreferenceTableT.hpp"
#include "Support/Host/ExpectedReports.hpp"

using namespace MEPPreferences;

namespace {

// A zero diameter or a zero radius makes the row invalid for the lookups, whatever its DN.
PipeElbowDNTableEntry Elbow(UInt32 dn, double diameter, double radius) {
    return PipeElbowDNTableEntry(dn, diameter, radius, "");
}

/// A preference table with a circular elbow table of the rows and a rectangular one that must never answer.
class LookupTable {
public:
    // The rectangular table is connected first, so a lookup that simply took the first shaped
    // table would meet the decoy.
    explicit LookupTable(std::initializer_list<PipeElbowDNTableEntry> rows) {
        ODB::Ref<PipeElbowTable> rectangular = ODB::New<PipeElbowTable>(PreferenceTableShape::Rectangular);
        rectangular->AddEntry(Elbow(1000, 1.0, 1.5));
        ODB::Ref<PipeElbowTable> circular = ODB::New<PipeElbowTable>(PreferenceTableShape::Circular);
        for (const PipeElbowDNTableEntry& row : rows) {
            circular->AddEntry(row);
        }
        // EXPECT is needed here because the ASSERT macros return from the function and do not
        // compile in a constructor.
        EXPECT_EQ(PreferenceTable::Connect(table, rectangular), QZ::NoError);
        EXPECT_EQ(PreferenceTable::Connect(table, circular), QZ::NoError);
        shaped = circular;
    }
    // A copy would delete the same table a second time in its destructor.
    LookupTable(const LookupTable&) = delete;
    LookupTable& operator=(const LookupTable&) = delete;
    ~LookupTable() { table->Delete(); }

    ODB::ConstRef<PreferenceTable> Get() const { return table; }
    // Gives direct access to the stored rows, so a test can compare addresses with what a lookup
    // returns.
    ODB::Ref<PipeElbowTable> Circular() const { return shaped; }

private:
    // Made by the member initialiser, so it exists before the constructor body connects the shaped
    // tables to it.
    ODB::Ref<PreferenceTable> table = ODB::New<PreferenceTable>(QZ::UniString("elbows"));
    ODB::Ref<PipeElbowTable> shaped;
};

// Gives 0 when there is no row; no row in these tests has that DN.
UInt32 DNOf(const DNTableEntryBase* row) {
    return row != nullptr ? row->GetDN() : 0;
}

}  // namespace

TEST(PreferenceSizeLookup, ClosestByDNIsTheFirstValidRowAtOrAboveElseTheLargest) {
    // The row for 25 has no radius and is invalid. A request for 25 therefore moves on to 32, 50
    // lies above all rows and falls back to 40, and 1 gets the first row, 20.
    LookupTable table({Elbow(20, 0.0269, 0.0285), Elbow(25, 0.0337, 0.0), Elbow(32, 0.0424, 0.0475),
                       Elbow(40, 0.0483, 0.057)});
    const std::pair<UInt32, UInt32> cases[] = {{25, 32}, {32, 32}, {50, 40}, {1, 20}};
    for (const auto& [requested, expected] : cases) {
        EXPECT_EQ(DNOf(PreferenceUtils::GetClosestPreferenceByDN(requested, table.Get())), expected)
            << requested;
    }
    EXPECT_EQ(DNOf(PreferenceUtils::GetFirstValidDNTableEntry(table.Get())), 20U);

    const DNTableEntryBase* row = PreferenceUtils::GetClosestPreferenceByDN(32, table.Get());
    // Index 2 counts the invalid row for 25 as well. Equal addresses show that the lookup returns
    // the stored row and not a copy.
    EXPECT_EQ(row, &table.Circular()->GetTableEntry(2)) << "the row held in the table";

    // A DN of 0 is reported, yet the lookup goes on and answers as for any request below the first
    // row.
    const Testing::ExpectedReports reported(QZ::Report::Kind::Assertion, "dnNumber > 0");
    EXPECT_EQ(DNOf(PreferenceUtils::GetClosestPreferenceByDN(0, table.Get())), 20U);
}

TEST(PreferenceSizeLookup, ClosestByDiameterReachesTheRequestWithoutTolerance) {
    LookupTable table({Elbow(20, 0.02, 0.03), Elbow(25, 0.025, 0.04), Elbow(32, 0.032, 0.05)});
    // 0.025 is met exactly by DN 25, but 0.0251 already needs 32, as nothing is rounded down. 0.04
    // lies above the largest diameter and gets 32, and 0.001 gets 20.
    const std::pair<double, UInt32> cases[] = {{0.025, 25}, {0.0251, 32}, {0.04, 32}, {0.001, 20}};
    for (const auto& [diameter, expected] : cases) {
        EXPECT_EQ(DNOf(PreferenceUtils::GetClosestPreferenceByDiameter(diameter, table.Get())), expected)
            << diameter;
    }
}

TEST(PreferenceSizeLookup, NoValidRowOrNoTableGivesNoRow) {
    // One row fails by its radius and the other by its diameter, so even the fallback to the
    // largest row has nothing to return.
    LookupTable invalid({Elbow(20, 0.02, 0.0), Elbow(25, 0.0, 0.04)});
    EXPECT_EQ(PreferenceUtils::GetClosestPreferenceByDN(20, invalid.Get()), nullptr);
    EXPECT_EQ(PreferenceUtils::GetClosestPreferenceByDiameter(0.02, invalid.Get()), nullptr);
    EXPECT_EQ(PreferenceUtils::GetFirstValidDNTableEntry(invalid.Get()), nullptr);

    // Without a circular shaped table: the rectangular one is not asked.
    const ODB::Ref<PreferenceTable> rectangularOnly = ODB::New<PreferenceTable>(QZ::UniString("plain"));
    const ODB::Ref<PipeElbowTable> rectangular = ODB::New<PipeElbowTable>(PreferenceTableShape::Rectangular);
    // This row is valid, so the missing result below can come only from its shape.
    rectangular->AddEntry(Elbow(20, 0.02, 0.03));
    ASSERT_EQ(PreferenceTable::Connect(rectangularOnly, rectangular), QZ::NoError);
    EXPECT_EQ(PreferenceUtils::GetClosestPreferenceByDN(20, rectangularOnly), nullptr);
    rectangularOnly->Delete();

    // Expects three reports, one from each of the three lookups below.
    const Testing::ExpectedReports reported(QZ::Report::Kind::Assertion, "!preferenceTable.IsNull ()", 3);
    EXPECT_EQ(PreferenceUtils::GetClosestPreferenceByDN(20, ODB::ConstRef<PreferenceTable>()), nullptr);
    EXPECT_EQ(PreferenceUtils::GetClosestPreferenceByDiameter(0.02, ODB::ConstRef<PreferenceTable>()),
              nullptr);
    EXPECT_EQ(PreferenceUtils::GetFirstValidDNTableEntry(ODB::ConstRef<PreferenceTable>()), nullptr);
}

TEST(PreferenceSizeLookup, RowsThatAreNoDNRowsAreSkipped) {
    // The lookups are given the shaped table itself here, without a preference table around it.
    // Its row has a length but no DN, so it is passed over and not taken as DN 0.
    SimpleTable lengths(PreferenceTableShape::Circular);
    lengths.AddEntry(SimpleTableEntry(0.1, ""));
    EXPECT_EQ(PreferenceUtils::GetClosestPreferenceByDN(1, &lengths), nullptr);
    EXPECT_EQ(PreferenceUtils::GetFirstValidDNTableEntry(&lengths), nullptr);
}

TEST(PreferenceSizeLookup, ARowIsEmptiableWhileAnotherRowIsValid) {
    LookupTable one({Elbow(20, 0.02, 0.03), Elbow(25, 0.0, 0.0)});
    const ODB::ConstRef<IShapedPreferenceTable> circular = one.Circular();
    // Row 0 is the one valid row, and emptying it would leave none. Row 1 is invalid already, and
    // row 0 remains valid without it.
    EXPECT_FALSE(PreferenceUtils::IsEntryEmptiable(circular, 0));
    EXPECT_TRUE(PreferenceUtils::IsEntryEmptiable(circular, 1));
    // An empty table and a null reference both answer false for index 0.
    LookupTable empty({});
    EXPECT_FALSE(PreferenceUtils::IsEntryEmptiable(empty.Circular(), 0));
    EXPECT_FALSE(PreferenceUtils::IsEntryEmptiable(ODB::ConstRef<IShapedPreferenceTable>(), 0));
}
