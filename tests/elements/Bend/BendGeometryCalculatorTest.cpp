/*
 * Tests how a bend's radius, width, height and DN are worked out, either from the bend's own
 * section or from a cross section it follows. The plain rule is factor times width; a circular
 * section with a DN may instead take a row of the elbow table connected to the bend. The fixture
 * builds bends, cross sections and tables outside any project and deletes the linked objects it
 * recorded when a test ends. Most table cases are chosen so that a row and the plain rule give
 * different sizes.
 */
#include <gtest/gtest.h>

#include "Bend/BendGeometryCalculator.hpp"
#include "BendTestSupport.hpp"
#include "DuctBend/DuctBend.hpp"
#include "ElbowDNTableEntry.hpp"
#include "PipeBend/PipeBend.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "PreferenceTable.hpp"
#include "SegmentDNTableEntry.hpp"
#include "ShapedPreferenceTableT.hpp"

using MEPElem::BendGeometryCalculator;
using MEPPreferences::PipeElbowDNTableEntry;
using Workbench::StockPart;

namespace {

class BendGeometryCalculatorTest : public BendTests::StandaloneBendTest {
protected:
    /// Objects that link to each other outside any project live until they are deleted.
    ~BendGeometryCalculatorTest() override {
        for (const ODB::Ref<ODB::Object>& object : made) {
            // Delete is called through the reference, so an empty one has to be passed over.
            if (object) {
                object->Delete();
            }
        }
    }

    /// A preference table whose circular shaped table holds the rows.
    template <class Table, class Row>
    ODB::Ref<MEPPreferences::PreferenceTable> MakeTable(std::initializer_list<Row> rows) {
        const ODB::Ref<MEPPreferences::PreferenceTable> table =
            ODB::New<MEPPreferences::PreferenceTable>(QZ::UniString("sizes"));
        const ODB::Ref<Table> circular = ODB::New<Table>(MEPPreferences::PreferenceTableShape::Circular);
        for (const Row& row : rows) {
            circular->AddEntry(row);
        }
        // Only the circular shape gets rows; the shaped table is reached through the preference
        // table it is connected to here.
        EXPECT_EQ(MEPPreferences::PreferenceTable::Connect(table, circular), QZ::NoError);
        made.push_back(table);
        return table;
    }

    /// A pipe bend that follows a pipe of this diameter and DN, through a plain associative cross section.
    struct Followed {
        // Stays empty until Follow fills it, and callers check it before use; the other two
        // objects are created along with the struct.
        ODB::Ref<MEPElem::PipeBend> bend;
        ODB::Ref<MEPElem::PipeCrossSectionData> source = ODB::New<MEPElem::PipeCrossSectionData>();
        ODB::Ref<MEPElem::AssociativeCrossSectionData> associative =
            ODB::New<MEPElem::AssociativeCrossSectionData>();
    };
    Followed Follow(double diameter, QZ::Optional<UInt32> dn) {
        Followed followed;
        followed.bend = Make<MEPElem::PipeBend, MEPElem::PipeBendDefault>(StockPart::PipeBend);
        followed.source->SetWidth(diameter);
        // An absent DN is left unset and not written as 0, since the tests treat "no DN" and "DN
        // 0" as separate cases.
        if (dn.has_value()) {
            followed.source->SetDN(*dn);
        }
        MEPElem::AssociativeCrossSectionData::ConnectCrossSection(followed.associative, followed.source);
        // The association is recorded before its source and so is deleted first.
        made.push_back(followed.associative);
        made.push_back(followed.source);
        return followed;
    }

    QZ::Array<ODB::Ref<ODB::Object>> made;
};

// Diameter comes before radius, and as both are doubles the compiler will not notice if they are
// swapped.
PipeElbowDNTableEntry Elbow(UInt32 dn, double diameter, double radius) {
    return PipeElbowDNTableEntry(dn, diameter, radius, "");
}

}  // namespace

TEST_F(BendGeometryCalculatorTest, APlainSectionGivesItsSizeAndTheFactorTimesTheWidth) {
    const ODB::Ref<MEPElem::DuctBend> bend =
        Make<MEPElem::DuctBend, MEPElem::DuctBendDefault>(StockPart::DuctBend);
    ASSERT_TRUE(bend);
    bend->SetRadiusFactor(1.5);
    const BendGeometryCalculator geometry{ODB::ConstRef<MEPElem::Bend>(bend)};
    // The stock part's width of 0.4 x 1.5 = 0.6.
    EXPECT_DOUBLE_EQ(geometry.GetRadius(), 0.6);
    EXPECT_EQ(geometry.GetWidth(), 0.4);
    EXPECT_EQ(geometry.GetHeight(), 0.2);
    EXPECT_FALSE(geometry.GetDN().has_value());
}

// A circular section with a DN takes the first elbow at or above it, else the largest: diameter, radius and
// DN of the row, the factor aside. Without table, DN or a usable row it keeps the followed size.
TEST_F(BendGeometryCalculatorTest, ACircularSectionWithADNTakesItsElbowFromTheTable) {
    struct Case {
        const char* name;
        QZ::Optional<UInt32> dn;
        bool withTable;
        // The list only views an array that lives as long as `cases`, so a copied Case must not
        // outlive this test.
        std::initializer_list<PipeElbowDNTableEntry> rows;
        double radius;
        double diameter;
        QZ::Optional<UInt32> resultDN;
    };
    // For DN 100 the first case passes over 80 and stops at 125, never reaching 150. The second
    // has nothing at or above 100 and falls back to 80, its largest. In the third, 125 would match
    // but has no diameter, so 150 is taken.
    const Case cases[] = {
        {"the row at or above",
         100,
         true,
         {Elbow(80, 0.09, 0.12), Elbow(125, 0.13, 0.2), Elbow(150, 0.16, 0.24)},
         0.2,
         0.13,
         125},
        {"the largest row", 100, true, {Elbow(50, 0.06, 0.08), Elbow(80, 0.09, 0.12)}, 0.12, 0.09, 80},
        {"invalid rows are skipped",
         100,
         true,
         {Elbow(125, 0.0, 0.2), Elbow(150, 0.16, 0.24)},
         0.24,
         0.16,
         150},
        {"DN 0", 0, true, {Elbow(80, 0.09, 0.12)}, 0.2, 0.1, {}},
        {"no DN", {}, true, {Elbow(80, 0.09, 0.12)}, 0.2, 0.1, {}},
        {"no table", 100, false, {}, 0.2, 0.1, {}},
        {"no valid row", 100, true, {Elbow(80, 0.0, 0.12)}, 0.2, 0.1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With diameter 0.1 and factor 2.0 the plain rule gives radius 0.2. The row expected in
        // the first case has radius 0.2 as well, so there it is diameter and DN that show the
        // table was used.
        Followed followed = Follow(0.1, c.dn);
        ASSERT_TRUE(followed.bend);
        followed.bend->SetRadiusFactor(2.0);
        if (c.withTable) {
            MEPElem::Bend::Connect(MakeTable<MEPPreferences::PipeElbowTable>(c.rows), followed.bend);
        }
        const BendGeometryCalculator geometry(followed.bend, *followed.associative);
        EXPECT_DOUBLE_EQ(geometry.GetRadius(), c.radius);
        EXPECT_DOUBLE_EQ(geometry.GetWidth(), c.diameter);
        EXPECT_DOUBLE_EQ(geometry.GetHeight(), c.diameter);
        // The DN is that of the chosen row. When no row is used the result is empty, even if the
        // followed section has DN 100.
        EXPECT_EQ(geometry.GetDN(), c.resultDN);
    }
}

// The bend's table must hold elbows; rows of another kind size nothing.
TEST_F(BendGeometryCalculatorTest, ATableOfRowsThatAreNoElbowsKeepsTheFollowedSize) {
    Followed followed = Follow(0.1, 100);
    ASSERT_TRUE(followed.bend);
    // By its DN of 125 this row would suit the followed 100, so only its kind can keep it from
    // being used.
    MEPElem::Bend::Connect(MakeTable<MEPPreferences::PipeSegmentTable>(
                               {MEPPreferences::PipeSegmentDNTableEntry(125, 0.004, 0.13, "")}),
                           followed.bend);
    const BendGeometryCalculator geometry(followed.bend, *followed.associative);
    EXPECT_DOUBLE_EQ(geometry.GetWidth(), 0.1);
    // The factor is still 1.0 here, so the radius equals the followed width.
    EXPECT_DOUBLE_EQ(geometry.GetRadius(), 0.1);
    EXPECT_FALSE(geometry.GetDN().has_value());
}

TEST_F(BendGeometryCalculatorTest, ARectangularSectionNeverAsksTheTable) {
    const ODB::Ref<MEPElem::DuctBend> bend =
        Make<MEPElem::DuctBend, MEPElem::DuctBendDefault>(StockPart::DuctBend);
    ASSERT_TRUE(bend);
    MEPElem::Bend::Connect(MakeTable<MEPPreferences::PipeElbowTable>({Elbow(80, 0.09, 0.12)}), bend);
    const ODB::Ref<MEPElem::DuctCrossSectionData> source = ODB::New<MEPElem::DuctCrossSectionData>();
    source->SetWidth(0.5);
    source->SetHeight(0.3);
    // Matches the table's only row exactly, so it is the rectangular shape alone that keeps the
    // table out.
    source->SetDN(80);
    const ODB::Ref<MEPElem::AssociativeCrossSectionData> associative =
        ODB::New<MEPElem::AssociativeCrossSectionData>();
    MEPElem::AssociativeCrossSectionData::ConnectCrossSection(associative, source);
    made.push_back(associative);
    made.push_back(source);
    const BendGeometryCalculator geometry(bend, *associative);
    // Width 0.5 x factor 1.0; the row would have given 0.12.
    EXPECT_DOUBLE_EQ(geometry.GetRadius(), 0.5);
    EXPECT_EQ(geometry.GetWidth(), 0.5);
    EXPECT_EQ(geometry.GetHeight(), 0.3);
    // The source's DN 80 is not passed on either.
    EXPECT_FALSE(geometry.GetDN().has_value());
}
