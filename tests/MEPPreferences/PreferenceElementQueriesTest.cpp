/*
 * Checks the queries that list which segments, bends and tees are sized by a given preference
 * table, with the DNs they use. Every test starts from a new project in which SetUp imports three
 * tables, enters their ids in the run settings and draws one pipe run from those settings. The
 * queries then start from a table and have to find their way back to the run's parts. A table of
 * another kind serves as the negative case throughout.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Bend/Bend.hpp"
#include "Bend/BendDefault.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "PipeRouting/PipeRoutingElementDefault.hpp"
#include "Port/MEPPort.hpp"
#include "PreferenceElementQueries.hpp"
#include "PreferenceTable.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Routing/RoutingSegmentDefault.hpp"
#include "Tee/Tee.hpp"
#include "Tools/EditTools.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"
#include "Tools/TableTools.hpp"
#include "elements/MEPElement/PlacedTestElement.hpp"

namespace {

using MEPElem::RoutingElement;
using Workbench::TableKind;

// Two sizes of each kind; lengths in millimetres.
constexpr std::string_view Tables = R"(<PreferenceTables>
  <SegmentTables><PreferenceTable><Name>Pipe</Name><Guid>5E0C7A21-3B44-4F0E-9A51-6D2B8C3E7F01</Guid>
    <ShapedTable_PipeSegmentDNTableEntry><Shape>Circular</Shape>
      <PipeSegmentDNTableEntry><SegmentDNTableEntry><DN>32</DN><WallThickness>2.6</WallThickness>
        <Diameter>42.4</Diameter><Description></Description></SegmentDNTableEntry></PipeSegmentDNTableEntry>
      <PipeSegmentDNTableEntry><SegmentDNTableEntry><DN>50</DN><WallThickness>2.9</WallThickness>
        <Diameter>60.3</Diameter><Description></Description></SegmentDNTableEntry></PipeSegmentDNTableEntry>
    </ShapedTable_PipeSegmentDNTableEntry></PreferenceTable></SegmentTables>
  <ElbowTables><PreferenceTable><Name>Elbows</Name><Guid>5E0C7A21-3B44-4F0E-9A51-6D2B8C3E7F02</Guid>
    <ShapedTable_PipeElbowDNTableEntry><Shape>Circular</Shape>
      <PipeElbowDNTableEntry><DN>32</DN><Diameter>42.4</Diameter><Radius>47.5</Radius>
        <Description></Description></PipeElbowDNTableEntry>
      <PipeElbowDNTableEntry><DN>50</DN><Diameter>60.3</Diameter><Radius>76</Radius>
        <Description></Description></PipeElbowDNTableEntry>
    </ShapedTable_PipeElbowDNTableEntry></PreferenceTable></ElbowTables>
  <BranchTables><PreferenceTable><Name>Tees</Name><Guid>5E0C7A21-3B44-4F0E-9A51-6D2B8C3E7F03</Guid>
    <ShapedTable_PipeBranchDNTableEntry><Shape>Circular</Shape>
      <PipeBranchDNTableEntry><DN>50</DN><DN2>32</DN2><Diameter>60.3</Diameter><Diameter2>42.4</Diameter2>
        <Length>120</Length><BranchOffset>60</BranchOffset><ConnectionLength>40</ConnectionLength>
        <Description></Description></PipeBranchDNTableEntry>
    </ShapedTable_PipeBranchDNTableEntry></PreferenceTable></BranchTables>
</PreferenceTables>)";

// Diameters are given in metres, unlike in the tables: 0.0603 here is the 60.3 of the DN 50 row.
// The one diameter fills both measures of the circular connector.
Workbench::RunLeg Pipe(UInt32 dn, double diameter) {
    return {{diameter, diameter, MEPElem::ConnectorShape::Circular, dn}, XQElem::Anchor::Center, {}};
}

/// A pipe run sized by the segment and elbow tables, DN 50 round two corners, then DN 32; its branches are
/// sized by the branch table.
class PreferenceElementQueriesTest : public testing::Test {
protected:
    void SetUp() override {
        const ODB::Ref<EDB::Project>& p = project.GetProject();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // tables and the run without checking them again.
        ASSERT_EQ(Workbench::ImportTables(p, XQAttr::MEPDomain::Pipe, Tables), QZ::NoError);
        segmentTable = Workbench::FindTable(p, XQAttr::MEPDomain::Pipe, TableKind::Segment, "Pipe");
        elbowTable = Workbench::FindTable(p, XQAttr::MEPDomain::Pipe, TableKind::Elbow, "Elbows");
        branchTable = Workbench::FindTable(p, XQAttr::MEPDomain::Pipe, TableKind::Branch, "Tees");
        ASSERT_FALSE(segmentTable.IsNull());
        ASSERT_FALSE(elbowTable.IsNull());
        ASSERT_FALSE(branchTable.IsNull());
        ASSERT_EQ(Workbench::SetUpRunSettings(settings, project.GetLibrarySet()), QZ::NoError);
        // Each table is entered in a different part of the settings: the segment's, the bend's
        // inside the node's, and the run's own for branches. This has to happen before DrawRun,
        // which works from these settings.
        settings.GetRoutingSegmentDefault().SetPreferenceTable(segmentTable->GetId());
        settings.GetRoutingNodeDefault().GetBendDefault().SetPreferenceTable(elbowTable->GetId());
        settings.SetBranchPreferenceTableId(branchTable->GetId());
        // Five points give four legs. The direction changes at (5, 0, 0) and (5, 5, 0), both
        // between DN 50 legs; at (8, 5, 0) the run goes straight on and only the DN drops to 32.
        run = Workbench::DrawRun(settings,
                                 {{{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {8, 5, 0}, {12, 5, 0}},
                                  {Pipe(50, 0.0603), Pipe(50, 0.0603), Pipe(50, 0.0603), Pipe(32, 0.0424)}},
                                 *p);
        ASSERT_FALSE(run.IsNull());
    }

    /// A pipe terminal snapped onto the run's first node: an element at a run end that is no tee.
    void PlaceTerminalAtBegin() {
        const auto terminal = Testing::MakeStockElement(project, Workbench::StockPart::PipeTerminal);
        ASSERT_FALSE(terminal.IsNull());
        MEPElem::MEPElementConstructionParameters parameters(Geometry::Vector3<double>(0, 0, 0));
        parameters.SetClickedNode(RoutingElement::GetFirstNode(run));
        terminal->ApplyConstructionParameters(parameters);
        // Makes sure that something really is connected at the begin; otherwise the tee test would
        // not exercise the case of an element that is no tee.
        ASSERT_FALSE(RoutingElement::GetConnectedPortAtRoutingElementBegin(ODB::ConstRef<RoutingElement>(run))
                         .IsNull());
    }

    // Declared first and so destroyed last, after the settings and the references to its objects.
    Workbench::StockProject project;
    MEPElem::PipeRoutingElementDefault settings;
    ODB::Ref<MEPPreferences::PreferenceTable> segmentTable;
    ODB::Ref<MEPPreferences::PreferenceTable> elbowTable;
    ODB::Ref<MEPPreferences::PreferenceTable> branchTable;
    ODB::Ref<RoutingElement> run;
};

template <class List, class Ref>
bool Contains(const List& list, const Ref& ref) {
    return std::ranges::find(list, ref) != list.end();
}

TEST_F(PreferenceElementQueriesTest, SegmentsOfATableAreListedWithTheirDNs) {
    const auto segments = RoutingElement::GetSegments(ODB::ConstRef<RoutingElement>(run));
    ASSERT_EQ(segments.size(), 4u);
    // The run's template segment is linked to the table too, and has a DN, but is no leg of the run.
    const auto linked = MEPElem::RoutingSegment::GetConnectedRoutingSegments(
        ODB::ConstRef<MEPPreferences::PreferenceTable>(segmentTable));
    // Without this link the comparison below would pass even if the query did not leave the
    // template segment out.
    ASSERT_TRUE(
        Contains(linked, RoutingElement::GetDefaultRoutingSegment(ODB::ConstRef<RoutingElement>(run))));

    const auto info = PreferenceUtils::GetRoutingSegmentInfoByPreferenceTable(segmentTable);
    // Follows the order of the run's legs, with DN 32 last; comparing whole arrays checks order
    // and count as well.
    const QZ::Array<QZ::Pair<ODB::ConstRef<MEPElem::RoutingSegment>, UInt32>> expected{
        {segments[0], 50}, {segments[1], 50}, {segments[2], 50}, {segments[3], 32}};
    EXPECT_EQ(info, expected);
    EXPECT_TRUE(PreferenceUtils::GetRoutingSegmentInfoByPreferenceTable(elbowTable).empty());
    EXPECT_TRUE(PreferenceUtils::GetRoutingSegmentInfoByPreferenceTable(nullptr).empty());
}

TEST_F(PreferenceElementQueriesTest, BendsOfATableAreListedWithTheirDNs) {
    const auto nodes = RoutingElement::GetNodes(ODB::ConstRef<RoutingElement>(run));
    ASSERT_EQ(nodes.size(), 5u);
    const auto info = PreferenceUtils::GetBendInfoByPreferenceTable(elbowTable);
    // Five nodes but two bends: the two ends and the straight node at (8, 5, 0) have none.
    ASSERT_EQ(info.size(), 2u);
    // The order of the two bends is left open, so each is only required to sit at one of the
    // corners.
    for (const auto& [bend, dn] : info) {
        const auto owner = MEPElem::RoutingNode::GetOwnerNodeConst(bend);
        EXPECT_TRUE(owner == nodes[1] || owner == nodes[2]);
        EXPECT_EQ(dn, 50u);
    }
    // Rules out the same bend listed twice, which the loop would accept.
    EXPECT_NE(MEPElem::RoutingNode::GetOwnerNodeConst(info[0].first),
              MEPElem::RoutingNode::GetOwnerNodeConst(info[1].first));
    EXPECT_TRUE(PreferenceUtils::GetBendInfoByPreferenceTable(segmentTable).empty());
}

TEST_F(PreferenceElementQueriesTest, ATeeIsListedOnceThroughItsDominantMainSegment) {
    PlaceTerminalAtBegin();
    // Runs towards the first leg and ends at (2.5, 0, 0), the middle of that leg's span from 0 to
    // 5, so its last node is the one to connect.
    const auto branch =
        Workbench::DrawRun(settings, {{{2.5, 4, 0}, {2.5, 0, 0}}, {Pipe(32, 0.0424)}}, *project.GetProject());
    ASSERT_FALSE(branch.IsNull());
    ASSERT_TRUE(Workbench::ConnectRunToSegment(RoutingElement::GetLastNode(branch),
                                               RoutingElement::GetSegment(run, 0))
                    .IsOk());
    // The tee is reached through the port that is now connected at the branch's end.
    const auto port =
        RoutingElement::GetConnectedPortAtRoutingElementEnd(ODB::ConstRef<RoutingElement>(branch));
    ASSERT_FALSE(port.IsNull());
    const auto tee = MEPElem::AsTeeRef(ODB::ConstRef<EDB::GeneralElem>(port->GetMEPElement()));
    ASSERT_FALSE(tee.IsNull());

    // Of two equal main legs the first sizes the tee: only through the run and the leg on port 0 is it
    // listed, although all three runs take the branch table and all three legs the segment table. The
    // terminal at the run's begin is no tee and is passed over.
    const QZ::Array<PreferenceUtils::TeeDNInfo> expected{{tee, {50, 32}}};
    // 50 is the DN of the main legs and 32 that of the branch, as in the only row of the branch
    // table.
    EXPECT_EQ(PreferenceUtils::GetBranchInfoByPreferenceTable(branchTable), expected);
    EXPECT_EQ(PreferenceUtils::GetAffectedBranchInfoBySegmentPreferenceTable(segmentTable), expected);
    EXPECT_TRUE(PreferenceUtils::GetBranchInfoByPreferenceTable(segmentTable).empty());
    EXPECT_TRUE(PreferenceUtils::GetAffectedBranchInfoBySegmentPreferenceTable(elbowTable).empty());
}

}  // namespace
