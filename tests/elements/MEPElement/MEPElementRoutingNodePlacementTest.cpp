/*
 * Places terminals at the nodes of a drawn duct run and checks when they snap to the node and when
 * they keep the placement they were given. The fixture draws the run once per test; a test then
 * puts a node into the construction parameters and hands them to the terminal, which either
 * connects its port 0 to that node or falls back to the given position and rotation. The outcome
 * is read from the port, the element and the node found at the port.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "PlacedTestElement.hpp"
#include "Port/MEPPort.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"

namespace {

using MEPElem::RoutingElement;
using Vector = Geometry::Vector3<double>;

/// Squared distance below which two points or unit vectors agree.
constexpr double SamePoint = 1e-10;

/// A straight duct run along x on story 0, and terminals of the stock library placed at its nodes.
class MEPElementRoutingNodePlacementTest : public testing::Test {
protected:
    // The settings must be ready before DrawRun reads them. The route has three points, hence two
    // legs, 3 long in x and 4 long in y, with a node at either end and one at the bend.
    void SetUp() override {
        ASSERT_EQ(Workbench::SetUpRunSettings(settings, project.GetLibrarySet()), QZ::NoError);
        const MEPElem::RouteGeneration::RoutingSegmentCrossSectionData section{
            0.4, 0.2, MEPElem::ConnectorShape::Rectangular, std::nullopt};
        run = Workbench::DrawRun(
            settings, {{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, {{section, XQElem::Anchor::Center, {}}, {section}}},
            *project.GetProject());
        ASSERT_FALSE(run.IsNull());
    }

    /// A terminal of the stock part on story 0, not yet placed.
    ODB::Ref<Testing::PlacedTestElement> Terminal(Workbench::StockPart stockPart) {
        // EXPECT is used because ASSERT cannot return from a function that has a result; the
        // caller gets the null reference and goes on.
        const auto element = Testing::MakeStockElement(project, stockPart);
        EXPECT_FALSE(element.IsNull());
        return element;
    }

    // Nodes count along the route: 0 at the begin, 1 at the bend, 2 at the end.
    ODB::Ref<MEPElem::RoutingNode> Node(UInt32 index) { return RoutingElement::GetNode(run, index); }

    // Members are destroyed in reverse order, so the reference to the run is let go before the
    // project the run was drawn in.
    Workbench::StockProject project;
    MEPElem::DuctRoutingElementDefault settings;
    ODB::Ref<RoutingElement> run;
};

TEST_F(MEPElementRoutingNodePlacementTest, AClickedRunEndTakesPortZeroFacingIntoTheRun) {
    // In both cases the width is the direction turned a quarter to the left: (1, 0, 0) gives (0,
    // 1, 0), and (0, -1, 0) gives (1, 0, 0).
    const struct {
        const char* name;
        UInt32 node;
        Vector position;
        Vector direction;
        Vector width;
    } cases[] = {
        // At the begin the port points along the first leg; at the end against the last one.
        {"begin", 0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
        {"end", 2, {3, 4, 0}, {0, -1, 0}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto terminal = Terminal(Workbench::StockPart::DuctTerminal);
        // Well away from the run, so the port can only end up at the node if the clicked node
        // overrides this position.
        MEPElem::MEPElementConstructionParameters parameters(Vector(9, 9, 9));
        parameters.SetClickedNode(Node(c.node));
        terminal->ApplyConstructionParameters(parameters);

        const ODB::Ref<MEPElem::MEPPort> port = terminal->GetPort(0);
        // The limit applies to squared lengths: 1e-10 allows a deviation of 1e-5.
        EXPECT_LT((port->GetPosition() - c.position).GetLengthSqr(), SamePoint);
        EXPECT_LT((port->GetDirectionVector() - c.direction).GetLengthSqr(), SamePoint);
        EXPECT_LT((port->GetWidthVector() - c.width).GetLengthSqr(), SamePoint);
        // Lying at the right place is not enough; the port must also be linked to the node.
        EXPECT_EQ(RoutingElement::GetConnectedNodeAtPort(ODB::ConstRef<MEPElem::MEPPort>(port)),
                  Node(c.node));
        // Each end node belongs to one leg, 0 to the first and 2 to the second. The port takes its
        // connection type from that leg, and its MEP system from the run as a whole.
        const auto leg =
            c.node == 0 ? RoutingElement::GetSegment(run, 0) : RoutingElement::GetSegment(run, 1);
        EXPECT_EQ(port->GetConnectionType(), leg->GetConnectionType());
        EXPECT_EQ(port->GetMEPSystem(), run->GetMEPSystemIndex());
    }
}

TEST_F(MEPElementRoutingNodePlacementTest, ANodeThatCannotTakeThePortLeavesTheGivenPlacement) {
    // The second case uses a free run end, where a duct terminal would snap, so the domain is the
    // only thing in the way.
    const struct {
        const char* name;
        Workbench::StockPart part;
        UInt32 node;
    } cases[] = {
        {"inner node", Workbench::StockPart::DuctTerminal, 1},
        {"port of another domain", Workbench::StockPart::PipeTerminal, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto terminal = Terminal(c.part);
        const Vector given(9, 8, 7);
        // The vectors have the lengths 2 and 3 but are expected back as unit vectors.
        MEPElem::MEPElementConstructionParameters parameters(given, Vector(0, 0, 2), Vector(0, 3, 0));
        parameters.SetClickedNode(Node(c.node));
        terminal->ApplyConstructionParameters(parameters);

        Vector direction;
        Vector width;
        terminal->GetRotation(direction, width);
        EXPECT_LT((terminal->GetPosition() - given).GetLengthSqr(), SamePoint);
        EXPECT_LT((direction - Vector(0, 0, 1)).GetLengthSqr(), SamePoint);
        EXPECT_LT((width - Vector(0, 1, 0)).GetLengthSqr(), SamePoint);
        EXPECT_TRUE(RoutingElement::GetConnectedNodeAtPort(terminal->GetPort(0)).IsNull());
    }
}

TEST_F(MEPElementRoutingNodePlacementTest, ARefusedNodeWithoutVectorsGivesBackTheTurnedElement) {
    // A quarter turn and a mirror image: the refused snap turned the element before it gave up.
    const auto terminal = Terminal(Workbench::StockPart::DuctTerminal);
    // Set to values that differ from a plain element's, so that a rotation that was reset instead
    // of restored would be noticed.
    terminal->SetBaseRotation(std::numbers::pi / 2.0);
    terminal->SetReflected(true);
    terminal->SetInnerRotation(Vector(0, 0, 1), Vector(1, 0, 0));
    Vector direction;
    Vector width;
    terminal->GetRotation(direction, width);

    const Vector given(9, 8, 7);
    // No direction or width is given here, so the element's own rotation from before the call is
    // the one to come back.
    MEPElem::MEPElementConstructionParameters parameters(given);
    parameters.SetClickedNode(Node(1));
    terminal->ApplyConstructionParameters(parameters);

    Vector directionAfter;
    Vector widthAfter;
    terminal->GetRotation(directionAfter, widthAfter);
    EXPECT_LT((directionAfter - direction).GetLengthSqr(), SamePoint);
    EXPECT_LT((widthAfter - width).GetLengthSqr(), SamePoint);
    // Base rotation, reflection and inner rotation can combine to the same vectors in more than
    // one way, so the first two are checked on their own as well.
    EXPECT_DOUBLE_EQ(terminal->GetBaseRotation(), std::numbers::pi / 2.0);
    EXPECT_TRUE(terminal->GetReflected());
    // The refusal concerns the node only; the given position is still applied.
    EXPECT_LT((terminal->GetPosition() - given).GetLengthSqr(), SamePoint);
    EXPECT_TRUE(RoutingElement::GetConnectedNodeAtPort(terminal->GetPort(0)).IsNull());
}

}  // namespace
