/*
 * Draws runs between ports, onto another run and between pipe stubs, and checks which routes the
 * solver tools propose for them and what applying one does to the model. The fixture makes the
 * drawn legs wider than the ports, so a leg that took its port's size can be told from one that
 * kept its own. ExpectStockOrder runs the stock methods again and compares their results with the
 * list under test. The tests pick solutions by index and so depend on that order: 0 is the route
 * as drawn, 1 has the same points with resized end legs, and 2 is the first with its end bent onto
 * the port. Solving must leave the model alone; only applying a solution changes it.
 */
#include <gtest/gtest.h>

#include "MEPElement/MEPElement.hpp"
#include "Port/MEPPort.hpp"
#include "RouteGenerator/PortConnection.hpp"
#include "RouteGenerator/RoutingNodeConnection.hpp"
#include "RouteGenerator/RoutingSegmentConnection.hpp"
#include "Routing/RoutingNode.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Elements/RunCheckers.hpp"
#include "Tools/SolverTools.hpp"
#include "Tools/TableTools.hpp"
#include "elements/RouteGenerator/TeeFormingFixture.hpp"

namespace {

using MEPElem::RoutingElement;
using MEPElem::RouteGeneration::RouteConnection;
using MEPElem::Solver::RouteSolver;
using MEPElem::Solver::RouteSolverSolution;
using MEPElem::Solver::SolverContext;
using Section = MEPElem::RouteGeneration::RoutingSegmentCrossSectionData;
using Vector = Geometry::Vector3<double>;
using XQAttr::MEPDomain;

/// Steel pipe sizes DN 32 and DN 50, of outer diameters 42.4 mm and 60.3 mm.
constexpr std::string_view PipeSizes = R"(<PreferenceTables>
  <SegmentTables><PreferenceTable><Name>Pipe</Name><Guid>7A3E5C10-2B4D-4E6F-8A9B-1C2D3E4F5A61</Guid>
    <ShapedTable_PipeSegmentDNTableEntry><Shape>Circular</Shape>
      <PipeSegmentDNTableEntry><SegmentDNTableEntry><DN>32</DN><WallThickness>2.6</WallThickness>
        <Diameter>42.4</Diameter><Description></Description></SegmentDNTableEntry></PipeSegmentDNTableEntry>
      <PipeSegmentDNTableEntry><SegmentDNTableEntry><DN>50</DN><WallThickness>2.9</WallThickness>
        <Diameter>60.3</Diameter><Description></Description></SegmentDNTableEntry></PipeSegmentDNTableEntry>
    </ShapedTable_PipeSegmentDNTableEntry></PreferenceTable></SegmentTables>
</PreferenceTables>)";

/// Two dampers: runs are drawn from the outlet of the first, at the origin, to the inlet of the second,
/// which stands 8 m further along x and 4 m aside.
class SolverToolsTest : public Testing::TeeFormingFixture {
protected:
    // The base fixture has to be set up before anything is placed in its project.
    void SetUp() override {
        TeeFormingFixture::SetUp();
        const ODB::Ref<MEPElem::MEPElement> first = PlaceDamper({0, 0, 0});
        const ODB::Ref<MEPElem::MEPElement> second = PlaceDamper({8, 4, 0});
        // Checked before the ports are fetched from the dampers.
        ASSERT_FALSE(first.IsNull() || second.IsNull());
        outlet = MEPElem::MEPElement::GetPort(first, 1);
        inlet = MEPElem::MEPElement::GetPort(second, 0);
        portSection = Section(outlet->GetWidth(), outlet->GetHeight(), outlet->GetShape(), {});
        // One leg for each stretch between the four points of Between(), each 0.1 wider than the
        // port. Without that difference, resizing the end legs would change nothing that a test
        // could see.
        legs = QZ::Array<Workbench::RunLeg>(3, Testing::Rect(outlet->GetWidth() + 0.1, outlet->GetHeight()));
    }

    /// From the outlet along x, aside, and obliquely into the inlet, which asks to be met along x.
    QZ::Array<Vector> Between() const {
        // The third point stops 1 short of the inlet in y, so the last leg covers that 1 on its
        // way and arrives at an angle. A solver has to add a bend to meet the port along its axis.
        const Vector from = outlet->GetPosition();
        const Vector to = inlet->GetPosition();
        return {from, {from.x + 2, from.y, from.z}, {from.x + 2, to.y - 1, to.z}, to};
    }

    /// The solutions are the run's own route, then the stock methods' groups in their order, each holding
    /// what the method proposes for the run's route, from the shortest.
    void ExpectStockOrder(const QZ::Array<RouteSolverSolution>& solutions,
                          const ODB::ConstRef<RoutingElement>& run, RouteConnection* beg,
                          RouteConnection* end) {
        const RouteSolverSolution initial(run);
        ASSERT_FALSE(solutions.empty());
        EXPECT_EQ(solutions[0], initial);
        // A second solver, filled with the same stock methods, supplies the expected groups.
        RouteSolver methods;
        Workbench::AddStockSolverMethods(methods);
        const SolverContext context(Workbench::SolverContextOf(run, beg, end));
        // Index 0 is the run's own route, so the first group starts at 1. With groups of 1 and 3
        // solutions, they take indices 1 and 2 to 4, and `next` ends at 5, which must be the size
        // of the list. An empty group leaves `next` where it is.
        std::size_t next = 1;
        for (const QZ::Owner<MEPElem::Solver::RouteSolverMethod>& method : methods.methods) {
            // Each method starts from the run's own route, not from what the method before it
            // proposed.
            const QZ::Array<RouteSolverSolution> group = method->Solve(initial, context);
            // Has to hold before the loop indexes into `solutions`.
            ASSERT_LE(next + group.size(), solutions.size());
            for (std::size_t i = next; i < next + group.size(); ++i) {
                // Looks for the solution anywhere in the group, because the method's own order
                // need not be by length.
                EXPECT_NE(std::find(group.begin(), group.end(), solutions[i]), group.end())
                    << "solution " << i;
                // The first of a group has no predecessor to compare with: lengths rise within a
                // group only, and a later group may begin with a shorter route than the last one
                // ended with.
                if (i > next) {
                    EXPECT_LE(solutions[i - 1].CalcTotalLength(), solutions[i].CalcTotalLength()) << i;
                }
            }
            next += group.size();
        }
        // Nothing may follow the last group.
        EXPECT_EQ(next, solutions.size());
    }

    ODB::Ref<MEPElem::MEPPort> outlet;
    ODB::Ref<MEPElem::MEPPort> inlet;
    // The section that a solved end leg is expected to take from its port.
    Section portSection;
    QZ::Array<Workbench::RunLeg> legs;
};

TEST_F(SolverToolsTest, BetweenPortsTheEndLegsTakeThePortSizesAndTheModelStaysAsItWas) {
    const ODB::Ref<RoutingElement> run = Draw(MEPDomain::Duct, Between(), legs);
    const std::string before = Snapshot();
    // The route as a value, kept to compare with the run after solving.
    const RouteSolverSolution drawn(run);

    const QZ::Array<RouteSolverSolution> solutions = Workbench::SolveRunBetweenPorts(run, outlet, inlet);
    // Connections to the same two ports, from which ExpectStockOrder builds its own solver
    // context.
    MEPElem::RouteGeneration::PortConnection beg(outlet);
    MEPElem::RouteGeneration::PortConnection end(inlet);
    ExpectStockOrder(solutions, run, &beg, &end);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(RouteSolverSolution(run), drawn);

    ASSERT_GE(solutions.size(), 2U);
    const Section leg = drawn.crossSections[1];
    // The second solution moves no point. With a port of width w, the drawn widths w + 0.1, w +
    // 0.1, w + 0.1 become w, w + 0.1, w.
    EXPECT_EQ(solutions[1].coords, drawn.coords);
    EXPECT_EQ(solutions[1].crossSections, (QZ::Array<Section>{portSection, leg, portSection}))
        << "each port sizes its own leg; the middle one keeps its size";

    // The oblique last leg is bent so that the route meets the inlet along its axis.
    ASSERT_GE(solutions.size(), 3U);
    const QZ::Array<Vector>& bent = solutions[2].coords;
    // The drawn route has four points, so a fifth shows that a bend was added.
    ASSERT_GE(bent.size(), 5U);
    EXPECT_EQ(bent.back(), inlet->GetPosition());
    // The port's direction points out of the damper and the route comes in, hence the factor -1.
    EXPECT_TRUE(Testing::VectorsNear((bent.back() - bent[bent.size() - 2]).GetNormalized(),
                                     inlet->GetDirectionVector() * -1.0));
}

TEST_F(SolverToolsTest, OntoANodeOrASegmentOfAnotherRunTheOrderHoldsAndNothingChanges) {
    const Vector from = outlet->GetPosition();
    // Crosses the level of the outlet 6 further along x, from 3 below it to 3 above, so its first
    // node and its middle give the two targets.
    const ODB::Ref<RoutingElement> other =
        Draw(MEPDomain::Duct, {{from.x + 6, from.y - 3, from.z}, {from.x + 6, from.y + 3, from.z}},
             {Testing::Rect(0.5, 0.3)});
    struct Case {
        const char* name;
        Vector target;
        bool onSegment;
    };
    const Case cases[] = {
        {"onto a node", {from.x + 6, from.y - 3, from.z}, false},
        {"onto a rectangular segment", {from.x + 6, from.y, from.z}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For the target on the segment, the y of the target is that of the outlet, so the second
        // and third points coincide and the middle leg has no length.
        const ODB::Ref<RoutingElement> run =
            Draw(MEPDomain::Duct,
                 {from, {from.x + 3, from.y, from.z}, {from.x + 3, c.target.y, from.z}, c.target}, legs);
        const std::string before = Snapshot();
        MEPElem::RouteGeneration::PortConnection beg(outlet);
        // Both connections are made in each case and `end` points at one of them, so they must
        // live until the last use of `end`.
        MEPElem::RouteGeneration::RoutingNodeConnection node(RoutingElement::GetFirstNode(other));
        MEPElem::RouteGeneration::RoutingSegmentConnection segment(RoutingElement::GetFirstSegment(other));
        // The two branches have unrelated pointer types; casting one to the base gives the
        // expression a common type.
        RouteConnection* end = c.onSegment ? static_cast<RouteConnection*>(&segment) : &node;

        const QZ::Array<RouteSolverSolution> solutions = Workbench::SolveRun(run, &beg, end);
        ExpectStockOrder(solutions, run, &beg, end);
        EXPECT_EQ(Snapshot(), before);
        ASSERT_GE(solutions.size(), 2U);
        // Only the first leg starts at a port here, so only its section is compared with the
        // port's.
        EXPECT_EQ(solutions[1].crossSections.front(), portSection);
        // Clears the outlet for the next case, which draws its run from the same place.
        run.Delete();
    }
}

TEST_F(SolverToolsTest, AnAppliedSolutionJoinsUpWithBothPorts) {
    const ODB::Ref<RoutingElement> run = Draw(MEPDomain::Duct, Between(), legs);
    const QZ::Array<RouteSolverSolution> solutions = Workbench::SolveRunBetweenPorts(run, outlet, inlet);
    // The shortest route whose ends are bent onto the ports follows the sections alone.
    ASSERT_GE(solutions.size(), 3U);
    // Refers into `solutions`, which must outlive it.
    const RouteSolverSolution& chosen = solutions[2];

    EXPECT_TRUE(Workbench::ApplySolutionBetweenPorts(chosen, run, outlet, inlet).IsOk());
    // Read back from the model, the run has exactly the points and sections of the solution.
    EXPECT_EQ(RouteSolverSolution(run), chosen);
    EXPECT_EQ(RoutingElement::GetConnectedPortAtNode(RoutingElement::GetFirstNode(run)), outlet);
    EXPECT_EQ(RoutingElement::GetConnectedPortAtNode(RoutingElement::GetLastNode(run)), inlet);
    const Testing::PartChain parts = Workbench::PartsAlong(run);
    ASSERT_FALSE(parts.empty());
    EXPECT_TRUE(Testing::ChainJoinsUp(parts));
    // The begin and the end of the run are checked alike: the outermost port of its parts must
    // meet the damper's port and have its width and height.
    for (const auto& [node, port] : {std::pair{RoutingElement::GetFirstNode(run), outlet},
                                     std::pair{RoutingElement::GetLastNode(run), inlet}}) {
        const ODB::ConstRef<MEPElem::MEPPort> end = Testing::EndPortOfRunAt(node);
        ASSERT_FALSE(end.IsNull());
        EXPECT_TRUE(Testing::PortsMeet(Testing::PoseOf(end), Testing::PoseOf(port)));
        EXPECT_EQ(end->GetWidth(), port->GetWidth());
        EXPECT_EQ(end->GetHeight(), port->GetHeight());
    }

    // Taken after the solution was applied, so the refused one below is compared with the changed
    // model.
    const std::string applied = Snapshot();
    // A solution without any points is answered with an error and must leave the applied route in
    // place.
    EXPECT_TRUE(Workbench::ApplySolutionBetweenPorts(RouteSolverSolution(), run, outlet, inlet).IsErr());
    EXPECT_EQ(Snapshot(), applied);
}

TEST_F(SolverToolsTest, RoundEndLegsTakeThePortSizeSnappedToTheSizeTable) {
    // The table gives millimetres while the runs are drawn in metres: 60.3 there is 0.0603 here.
    ASSERT_EQ(Workbench::ImportTables(project.GetProject(), MEPDomain::Pipe, PipeSizes), QZ::NoError);
    const auto table =
        Workbench::FindTable(project.GetProject(), MEPDomain::Pipe, Workbench::TableKind::Segment, "Pipe");
    ASSERT_FALSE(table.IsNull());

    // Two stubs of the DN 50 size, unsized by any table, and a DN 32 run sketched from the end of one to the
    // begin of the other.
    const ODB::Ref<RoutingElement> from =
        Draw(MEPDomain::Pipe, {{0, 10, 0}, {2, 10, 0}}, {Testing::Round(0.0603)});
    const ODB::Ref<RoutingElement> to =
        Draw(MEPDomain::Pipe, {{8, 13, 0}, {10, 13, 0}}, {Testing::Round(0.0603)});
    // The run to solve is sized by the table; the stubs are not.
    pipe.GetRoutingSegmentDefault().SetPreferenceTable(table->GetId());
    // Starts and ends exactly where the stubs do, at (2, 10, 0) and (8, 13, 0), but in the smaller
    // size, so that both end legs have to change.
    const ODB::Ref<RoutingElement> run =
        Draw(MEPDomain::Pipe, {{2, 10, 0}, {4, 10, 0}, {4, 13, 0}, {8, 13, 0}},
             QZ::Array<Workbench::RunLeg>(3, {{0.0424, 0.0424, MEPElem::ConnectorShape::Circular, 32U}}));
    // The stub's last part ends at its port 1, and the other stub's first part begins at its port
    // 0; these two face the run.
    const auto begPort = MEPElem::MEPElement::GetPort(ODB::ConstCast(Workbench::PartsAlong(from).back()), 1);
    const auto endPort = MEPElem::MEPElement::GetPort(ODB::ConstCast(Workbench::PartsAlong(to).front()), 0);

    const QZ::Array<RouteSolverSolution> solutions = Workbench::SolveRunBetweenPorts(run, begPort, endPort);
    ASSERT_GE(solutions.size(), 2U);
    const QZ::Array<Section>& sections = solutions[1].crossSections;
    ASSERT_EQ(sections.size(), 3U);
    for (const Section& end : {sections.front(), sections.back()}) {
        EXPECT_EQ(end.GetShape(), MEPElem::ConnectorShape::Circular);
        EXPECT_NEAR(end.GetWidth(), 0.0603, 1e-9);
        // The stubs were drawn without a table key, so 50 can only come from looking up their
        // diameter in the table.
        EXPECT_EQ(end.GetDNTableEntryKey(), QZ::Optional<UInt32>(50U));
    }
    // The middle leg touches no port and stays at DN 32.
    EXPECT_NEAR(sections[1].GetWidth(), 0.0424, 1e-9);
}

}  // namespace
