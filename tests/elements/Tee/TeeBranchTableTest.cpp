#include <gtest/gtest.h>

#include "BranchDNTableEntry.hpp"
#include "ElbowDNTableEntry.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "PreferenceTable.hpp"
#include "Routing/RoutingSegment.hpp"
#include "SegmentDNTableEntry.hpp"
#include "ShapedPreferenceTableT.hpp"
#include "Tee/Tee.hpp"
#include "Tee/TeeGeometryCalculator.hpp"
#include "TeeSupport.hpp"

using MEPElem::RoutingElement;
using MEPElem::Tee;
using MEPPreferences::DuctBranchDNTableEntry;
using MEPPreferences::PreferenceTable;
using MEPPreferences::PreferenceTableShape;

namespace {

constexpr double SizeTolerance = 1e-9;

/// A row of a branch table; its lengths tell the rows apart.
DuctBranchDNTableEntry Row(UInt32 dn, UInt32 dn2) {
    return DuctBranchDNTableEntry(dn, dn2, dn * 0.01, dn * 0.004, dn2 * 0.003, QZ::UniString());
}

/// Round duct runs sized by a segment table, the main runs naming a branch table.
class TeeBranchTableTest : public Testing::TeeOnRuns {
protected:
    void SetUp() override {
        TeeOnRuns::SetUp();
        segmentTable = ODB::New<PreferenceTable>(QZ::UniString("round ducts"));
        const auto circular =
            ODB::New<MEPPreferences::DuctCircularSegmentTable>(PreferenceTableShape::Circular);
        for (const UInt32 dn : {40u, 50u, 80u, 90u, 100u, 120u, 150u, 200u, 250u}) {
            circular->AddEntry(MEPPreferences::DuctCircularSegmentDNTableEntry(dn, 0.001, QZ::UniString()));
        }
        ASSERT_EQ(PreferenceTable::Connect(segmentTable, circular), QZ::NoError);
    }

    static ODB::Ref<PreferenceTable> BranchTable(const QZ::Array<DuctBranchDNTableEntry>& rows) {
        const auto table = ODB::New<PreferenceTable>(QZ::UniString("round tees"));
        const auto circular = ODB::New<MEPPreferences::DuctBranchTable>(PreferenceTableShape::Circular);
        for (const DuctBranchDNTableEntry& row : rows) {
            circular->AddEntry(row);
        }
        EXPECT_EQ(PreferenceTable::Connect(table, circular), QZ::NoError);
        return table;
    }

    /// A round main of `mainDN` along x through (3, 0, 0) with a round branch of `branchDN` along +y; the
    /// main runs name the table.
    ODB::Ref<Tee> RoundTee(UInt32 mainDN, UInt32 branchDN, const ODB::Ref<PreferenceTable>& table) {
        runs.clear();
        const Vector meeting{3, 0, 0};
        const auto west = Run({{0, 0, 0}, meeting}, Circle(mainDN / 1000.0, mainDN));
        const auto east = Run({meeting, {6, 0, 0}}, Circle(mainDN / 1000.0, mainDN));
        const auto side = Run({meeting, {3, 3, 0}}, Circle(branchDN / 1000.0, branchDN));
        for (const auto& run : runs) {
            MEPElem::RoutingSegment::Connect(segmentTable, RoutingElement::GetFirstSegment(run));
        }
        if (!table.IsNull()) {
            RoutingElement::ConnectBranchPreferenceTable(table, west);
            RoutingElement::ConnectBranchPreferenceTable(table, east);
        }
        return Join(meeting, west, east, side);
    }

    static QZ::Optional<UInt32> DNAt(const ODB::Ref<Tee>& tee, UInt32 port) {
        return MEPElem::MEPPort::GetCrossSetionData(tee->GetPort(port))->GetDN();
    }

    ODB::Ref<PreferenceTable> segmentTable;
};

}  // namespace

// The tee takes the first row large enough in both sizes; failing that, of the rows from the main size on
// (and the last one below it), the one with the largest branch. The main asked for is never below the
// branch, and rows that are not whole never count.
TEST_F(TeeBranchTableTest, ARoundTeeTakesTheClosestRowOfItsMainRunsBranchTable) {
    const QZ::Array<DuctBranchDNTableEntry> ordered = {Row(100, 50), Row(100, 80), Row(150, 100)};
    const struct {
        const char* name;
        QZ::Array<DuctBranchDNTableEntry> rows;
        UInt32 mainDN;
        UInt32 branchDN;
        UInt32 dn;
        UInt32 dn2;
    } cases[] = {
        {"large enough in both", ordered, 100, 100, 150, 100},
        {"exactly", ordered, 100, 80, 100, 80},
        {"the first row that reaches both", ordered, 80, 40, 100, 50},
        {"a branch above the main asks for its own size as main", ordered, 100, 120, 150, 100},
        {"a main above every row takes the last", ordered, 250, 50, 150, 100},
        {"the largest branch among the rows of the main size",
         {Row(100, 50), Row(100, 80), Row(125, 65)},
         100,
         90,
         100,
         80},
        {"a smaller main with a larger branch wins", {Row(80, 100), Row(100, 50)}, 100, 90, 80, 100},
        {"a row that is not whole never counts",
         {DuctBranchDNTableEntry(100, 100), Row(150, 100)},
         100,
         100,
         150,
         100},
    };
    for (const auto& [name, rows, mainDN, branchDN, dn, dn2] : cases) {
        SCOPED_TRACE(name);
        const auto tee = RoundTee(mainDN, branchDN, BranchTable(rows));
        ASSERT_FALSE(tee.IsNull());
        EXPECT_EQ(DNAt(tee, 0), dn);
        EXPECT_EQ(DNAt(tee, 1), dn);
        EXPECT_EQ(DNAt(tee, 2), dn2);
        EXPECT_NEAR(tee->GetWidth(), dn / 1000.0, SizeTolerance);
        EXPECT_NEAR(tee->GetBranchWidth(), dn2 / 1000.0, SizeTolerance);
        const MEPElem::TeeGeometryCalculator calculator(tee);
        EXPECT_NEAR(calculator.GetLength(), dn * 0.01, SizeTolerance);
        EXPECT_NEAR(calculator.GetBranchOffset(), dn * 0.004, SizeTolerance);
        EXPECT_NEAR(calculator.GetBranchLength(), dn2 * 0.003, SizeTolerance);
        EXPECT_NEAR(tee->GetLength(), dn * 0.01, SizeTolerance) << "written into the library part";
    }
}

// Without a usable row the tee takes its runs' sizes, with the DNs the runs give, and its lengths from its
// library part.
TEST_F(TeeBranchTableTest, WithoutAUsableRowTheTeeTakesItsRunsSizes) {
    const auto elbows = ODB::New<PreferenceTable>(QZ::UniString("elbows"));
    const auto elbowRows = ODB::New<MEPPreferences::DuctElbowTable>(PreferenceTableShape::Circular);
    elbowRows->AddEntry(MEPPreferences::DuctElbowDNTableEntry(100, 0.15, QZ::UniString()));
    ASSERT_EQ(PreferenceTable::Connect(elbows, elbowRows), QZ::NoError);
    const auto rectangularOnly = ODB::New<PreferenceTable>(QZ::UniString("square tees"));
    ASSERT_EQ(PreferenceTable::Connect(rectangularOnly, ODB::New<MEPPreferences::DuctBranchTable>(
                                                            PreferenceTableShape::Rectangular)),
              QZ::NoError);
    const struct {
        const char* name;
        ODB::Ref<PreferenceTable> table;
    } cases[] = {
        {"no branch table", {}},
        {"rows that are not whole", BranchTable({DuctBranchDNTableEntry(100, 100)})},
        {"rows of another kind", elbows},
        {"no round table", rectangularOnly},
    };
    for (const auto& [name, table] : cases) {
        SCOPED_TRACE(name);
        const auto tee = RoundTee(100, 80, table);
        ASSERT_FALSE(tee.IsNull());
        EXPECT_EQ(DNAt(tee, 0), 100u);
        EXPECT_EQ(DNAt(tee, 2), 80u);
        EXPECT_NEAR(tee->GetWidth(), 0.1, SizeTolerance);
        EXPECT_NEAR(tee->GetBranchWidth(), 0.08, SizeTolerance);
        EXPECT_NEAR(tee->GetLength(), 1.0, SizeTolerance);
    }
}

// A round tee that has lost a main run still follows the other one until its ports are updated, and is
// sized by that run's table; updated, it keeps those sizes on plain sections.
TEST_F(TeeBranchTableTest, ARoundTeeThatLosesAMainRunIsSizedByTheRunItStillFollows) {
    const auto tee = RoundTee(100, 100, BranchTable({Row(150, 100)}));
    ASSERT_FALSE(tee.IsNull());
    RoutingElement::DisconnectConnectedPort(tee->GetPort(1));
    EXPECT_TRUE(tee->GetDominantRoutingSegmentOfMainAxis().IsNull());
    EXPECT_NEAR(tee->GetWidth(), 0.15, SizeTolerance);
    EXPECT_EQ(DNAt(tee, 0), 150u);

    Tee::UpdateAssociativePorts(tee);
    EXPECT_FALSE(
        MEPElem::IsAssociativeCrossSectionData(MEPElem::MEPPort::GetCrossSetionData(tee->GetPort(0))));
    EXPECT_NEAR(tee->GetWidth(), 0.15, SizeTolerance);
    EXPECT_NEAR(tee->GetBranchWidth(), 0.1, SizeTolerance);
}

// The route updater compares a tee's section by shape, size and DN: a branch whose run names no DN differs
// from one that does, while the main sections of both tees still match.
TEST_F(TeeBranchTableTest, TeeSectionsOfTheSameSizeDifferForTheRouteUpdaterByTheirDN) {
    const auto named = RoundTee(100, 80, {});
    ASSERT_FALSE(named.IsNull());
    const Vector meeting{3, 0, 10};
    const auto west = Run({{0, 0, 10}, meeting}, Circle(0.1, 100));
    const auto east = Run({meeting, {6, 0, 10}}, Circle(0.1, 100));
    for (const auto& main : {west, east}) {
        MEPElem::RoutingSegment::Connect(segmentTable, RoutingElement::GetFirstSegment(main));
    }
    const auto unnamed = Join(meeting, west, east, Run({meeting, {3, 3, 10}}, Circle(0.08)));
    ASSERT_FALSE(unnamed.IsNull());
    const auto section = [](const ODB::Ref<Tee>& tee, UInt32 port) {
        return ODB::ConstRef<MEPElem::MEPCrossSectionData>(
            MEPElem::MEPPort::GetCrossSetionData(tee->GetPort(port)));
    };
    ASSERT_EQ(DNAt(unnamed, 0), 100u);
    ASSERT_EQ(DNAt(unnamed, 2), std::nullopt);
    EXPECT_NEAR(unnamed->GetBranchWidth(), named->GetBranchWidth(), SizeTolerance);
    EXPECT_TRUE(section(named, 0)->IsEqualForRouteUpdater(section(unnamed, 0)));
    EXPECT_FALSE(section(named, 2)->IsEqualForRouteUpdater(section(unnamed, 2)));
    EXPECT_FALSE(section(unnamed, 2)->IsEqualForRouteUpdater(section(named, 2)));
}
