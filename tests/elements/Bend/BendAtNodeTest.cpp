/*
 * Draws duct and pipe runs in a stock project and checks the bends that a routing node owns: the
 * generator that comes with the node, and the bends derived from it. DuctRun and PipeRun prepare
 * settings from stock parts, apply the fixture's optional overrides and create the run, so an
 * override has to be set before the run is drawn. The tests then derive a bend at a node and look
 * at its ports, whose cross sections take their size from the node's legs, and at the parameters
 * written for its library part. Failed creation, lost ports and section comparison are covered
 * too.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Bend/AssociativeBendCrossSectionData.hpp"
#include "Bend/BendConstructionParameters.hpp"
#include "Bend/BendGeometryCalculator.hpp"
#include "Connector/ConnectionType.hpp"
#include "DuctBend/DuctBend.hpp"
#include "DuctRouting/DuctRoutingElement.hpp"
#include "DuctRouting/DuctRoutingElementConstructionParameters.hpp"
#include "DuctRouting/DuctRoutingNode.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PartRuntime/Parameters.hpp"
#include "PipeBend/PipeBend.hpp"
#include "PipeRouting/PipeRoutingElement.hpp"
#include "PipeRouting/PipeRoutingElementConstructionParameters.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Port/MEPPortParameters.hpp"
#include "RigidSegment/RigidSegmentDefault.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingNodeTransitionPlacement.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"
#include "Transition/TransitionDefault.hpp"

using MEPElem::Bend;
using MEPElem::BendConstructionParameters;
using MEPElem::RoutingElement;
using MEPElem::RoutingNode;
using Workbench::StockPart;
using Vector = Geometry::Vector3<double>;
namespace Column = MEPElem::PortColumn;
namespace Parameter = MEPElem::PortParameter;

namespace {

constexpr double Pi = std::numbers::pi;

/// Runs of the stock project, drawn through the domain's creation with stock parts for all generated
/// elements; no route generation runs, so each node has its generator bend and nothing else.
class BendAtNodeTest : public testing::Test {
protected:
    // Serves duct and pipe settings alike, as both reach the bend and transition through the
    // node's settings and the straight part through the segment's. It returns void because gtest's
    // ASSERT macros need that.
    template <class Settings>
    void SetUpParts(Settings& settings, StockPart bend, StockPart transition, StockPart straight) {
        ASSERT_EQ(Workbench::SetUpToolSettings(settings.GetRoutingNodeDefault().GetBendDefault(), bend,
                                               stock.GetLibrarySet()),
                  QZ::NoError);
        ASSERT_EQ(Workbench::SetUpToolSettings(settings.GetRoutingNodeDefault().GetTransitionDefault(),
                                               transition, stock.GetLibrarySet()),
                  QZ::NoError);
        ASSERT_EQ(Workbench::SetUpToolSettings(settings.GetRoutingSegmentDefault().GetRigidSegmentDefault(),
                                               straight, stock.GetLibrarySet()),
                  QZ::NoError);
        // The legs join plainly, with the catalogue's plain type of their domain.
        const MEPElem::ConnectorClass connectorClass = Workbench::StockPortClasses(straight).front();
        // The straight part's first port decides the domain. The first plain type of that
        // connector class is taken; if there were none, the settings would keep the connection
        // type they have.
        for (const MEPElem::ConnectionType& type : MEPElem::ConnectionType::GetAvailableConnectionTypes()) {
            if (type.GetConnectorClass() == connectorClass &&
                type.GetStyle() == MEPElem::ConnectionStyle::Plain) {
                settings.GetRoutingSegmentDefault().SetConnectionType(type);
                break;
            }
        }
    }

    /// A duct run through the points, every leg of the section but the last, which may have its own width.
    ODB::Ref<RoutingElement> DuctRun(const QZ::Array<Vector>& points, double width = 0.4, double height = 0.2,
                                     QZ::Optional<double> lastWidth = {}) {
        MEPElem::DuctRoutingElementDefault settings;
        SetUpParts(settings, StockPart::DuctBend, StockPart::DuctTransition, StockPart::DuctStraight);
        // Applied after SetUpParts, which prepares the same bend settings from the stock part.
        // Without an override the prepared factor stays.
        if (bendFactor.has_value()) {
            settings.GetRoutingNodeDefault().GetBendDefault().SetRadiusFactor(*bendFactor);
        }
        // A run has one leg fewer than points, so three points give two equal sections. At least
        // two points are required; with none the unsigned subtraction would wrap around.
        MEPElem::RoutingElementConstructionParameters::CrossSections sections(
            points.size() - 1, {width, height, MEPElem::ConnectorShape::Rectangular, {}});
        // Only the final leg is changed: with three points and a last width of 0.6, the legs are
        // 0.4 and 0.6 wide.
        if (lastWidth.has_value()) {
            sections.back().SetWidth(*lastWidth);
        }
        const MEPElem::DuctRoutingElementConstructionParameters parameters(points, sections, {}, {}, {});
        return MEPElem::DuctRoutingElement::Create(parameters, settings, stock.GetProject()->GetMainElemSet(),
                                                   stock.GetProject()->GetFloorStructure(), ODB::NullId);
    }

    // The diameter is passed as both width and height, since the section has the same members for
    // round and rectangular shapes.
    ODB::Ref<RoutingElement> PipeRun(const QZ::Array<Vector>& points, double diameter) {
        MEPElem::PipeRoutingElementDefault settings;
        SetUpParts(settings, StockPart::PipeBend, StockPart::PipeTransition, StockPart::PipeStraight);
        // Calling an empty std::function throws, so the callback is tested first. It receives
        // settings that already hold the stock pipe bend and can build on their parameters.
        if (pipeBendSettings) {
            pipeBendSettings(settings.GetRoutingNodeDefault().GetBendDefault());
        }
        const MEPElem::RoutingElementConstructionParameters::CrossSections sections(
            points.size() - 1, {diameter, diameter, MEPElem::ConnectorShape::Circular, {}});
        const MEPElem::PipeRoutingElementConstructionParameters parameters(points, sections, {}, {}, {});
        return MEPElem::PipeRoutingElement::Create(parameters, settings, stock.GetProject()->GetMainElemSet(),
                                                   stock.GetProject()->GetFloorStructure(), ODB::NullId);
    }

    Workbench::StockProject stock;
    // Read by DuctRun while it draws; a later change does not reach a run that exists.
    QZ::Optional<double> bendFactor;
    // Read by PipeRun only, at the same stage as the factor is for ducts.
    std::function<void(MEPElem::BendDefault&)> pipeBendSettings;
};

/// The model pose of a bend's port.
Testing::PortPose Pose(const ODB::Ref<Bend>& bend, UInt32 index) {
    return Testing::PoseOf(bend->GetPort(index));
}

}  // namespace

TEST_F(BendAtNodeTest, ANodesGeneratorBendIsADefaultSubElementOfTheNode) {
    // Three points give nodes 0, 1 and 2; node 1 is the corner where the run turns from x to y.
    const ODB::Ref<RoutingElement> run = DuctRun({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    ASSERT_TRUE(run);
    const ODB::Ref<RoutingNode> node = RoutingElement::GetNode(run, 1);
    const ODB::Ref<Bend> generator = RoutingNode::GetBendGenerator(node);
    ASSERT_TRUE(generator);
    // The node hands out its bend as the common base type, so the check for the duct type shows
    // that the run's domain chose the class.
    EXPECT_TRUE(ODB::IsType<MEPElem::DuctBend>(generator));
    EXPECT_TRUE(generator->IsSubElem());
    EXPECT_TRUE(generator->IsDefaultSubElement());
    EXPECT_EQ(generator->GetOwnerElem(), ODB::Ref<EDB::GeneralElem>(node));
    // The generator is where derivation starts, so it names no source; bends derived from it name
    // the generator.
    EXPECT_FALSE(generator->GetDerivationSource());
    EXPECT_EQ(generator->GetOwnInfoString(), QZ::UniString("DUCT BEND - 001"));
}

// A derived bend starts with the generator's settings as they are when it is made.
TEST_F(BendAtNodeTest, ADerivedBendJoinsTheNodesListWithTheGeneratorsSettings) {
    bendFactor = 1.5;
    const ODB::Ref<RoutingElement> run = DuctRun({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    ASSERT_TRUE(run);
    const ODB::Ref<RoutingNode> node = RoutingElement::GetNode(run, 1);
    const ODB::Ref<Bend> generator = RoutingNode::GetBendGenerator(node);
    ASSERT_TRUE(generator);
    EXPECT_EQ(generator->GetRadiusFactor(), 1.5);
    // The run was drawn with 1.5 and the generator now has 1.25. A derived bend with 1.25 must
    // therefore have read the generator itself, not the settings that the run was created from.
    generator->SetRadiusFactor(1.25);

    const ODB::Id requested(QZ::Guid("{C2D75E01-8B4A-4F39-A6E2-31F09B7C4D58}"));
    // The parameters are the corner point, the direction of the incoming leg, the direction
    // towards which the run turns, and the angle of the turn in radians.
    const ODB::Ref<MEPElem::DuctBend> bend = MEPElem::DuctBend::CreateDerivedSubElement(
        node, BendConstructionParameters({3, 0, 0}, {1, 0, 0}, {0, 1, 0}, Pi / 2), requested);
    ASSERT_TRUE(bend);
    EXPECT_EQ(bend->GetRadiusFactor(), 1.25);
    EXPECT_EQ(bend.GetId(), requested);
    EXPECT_FALSE(bend->IsDefaultSubElement());
    EXPECT_EQ(bend->GetDerivationSource(), ODB::Ref<EDB::GeneralElem>(generator));
    // The count is 1 although the node also has its generator, so the list holds derived bends
    // only.
    EXPECT_EQ(RoutingNode::GetBendCount(node), 1u);
    EXPECT_EQ(RoutingNode::GetBendAtIndex(node, 0), ODB::Ref<Bend>(bend));
    EXPECT_EQ(RoutingNode::GetBendGenerator(node), generator);
}

// Both ports follow the leg that the node takes, through the bend's geometry; the reference values of the
// stock duct, 0.4 x 0.2 at radius factor 1, come out.
TEST_F(BendAtNodeTest, ABendAtAnInnerNodeMeetsItsLegsAtOneCutbackFromTheCorner) {
    struct Case {
        const char* name;
        QZ::Array<Vector> points;
        // The direction across the incoming leg towards the side of the turn: -y where the run
        // bends to -y, and +z where it rises.
        Vector width;
        double angle;
        // Port 0 lies on the incoming leg and port 1 on the outgoing one, both at the same
        // distance from the corner.
        Vector port0;
        Vector port1;
        double portWidth;  // across the turn: the leg's height where the run turns up
        double portHeight;
    };
    // The distance from corner to port is radius times tan(angle / 2), and the radius here equals
    // the size across the turn. At a right angle that is 0.4, so port 0 lies at 3 - 0.4 = 2.6. At
    // 45 degrees it is 0.4 x 0.41421 = 0.16569, which gives 2.83431 on the incoming leg and steps
    // of 0.117157 in x and -y on the outgoing one. The riser turns across the duct's height of
    // 0.2, so its port 0 lies at 2.8.
    const Case cases[] = {
        {"right angle",
         {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}},
         {0, 1, 0},
         Pi / 2,
         {2.6, 0, 0},
         {3, 0.4, 0},
         0.4,
         0.2},
        {"45 degrees",
         {{0, 0, 0}, {3, 0, 0}, {6, -3, 0}},
         {0, -1, 0},
         Pi / 4,
         {2.83431, 0, 0},
         {3.11716, -0.117157, 0},
         0.4,
         0.2},
        {"up a riser",
         {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}},
         {0, 0, 1},
         Pi / 2,
         {2.8, 0, 0},
         {3, 0, 0.2},
         0.2,
         0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ODB::Ref<RoutingElement> run = DuctRun(c.points);
        ASSERT_TRUE(run);
        const ODB::Ref<RoutingNode> node = RoutingElement::GetNode(run, 1);
        const ODB::Ref<MEPElem::DuctBend> bend = MEPElem::DuctBend::CreateDerivedSubElement(
            node, BendConstructionParameters(c.points[1], {1, 0, 0}, c.width, c.angle), ODB::NullId);
        ASSERT_TRUE(bend);
        // Checks the type of the sections before their sizes, because a plain section with copied
        // sizes would pass the size checks below as well.
        for (const UInt32 index : {0u, 1u}) {
            EXPECT_TRUE(MEPElem::IsAssociativeBendCrossSectionData(
                MEPElem::MEPPort::GetCrossSetionData(bend->GetPort(index))));
        }
        for (const UInt32 index : {0u, 1u}) {
            EXPECT_DOUBLE_EQ(bend->GetPort(index)->GetWidth(), c.portWidth);
            EXPECT_DOUBLE_EQ(bend->GetPort(index)->GetHeight(), c.portHeight);
        }
        // The expected coordinates are rounded: 2.83431 stands for 2.834315, about 5e-6 away, so
        // the tolerance has to be 1e-5.
        EXPECT_TRUE(Testing::VectorsNear(Pose(bend, 0).position, c.port0, 1e-5));
        EXPECT_TRUE(Testing::VectorsNear(Pose(bend, 1).position, c.port1, 1e-5));
        // Ports face away from the bend, so port 0 looks back against the direction in which the
        // incoming leg runs.
        EXPECT_TRUE(Testing::VectorsNear(Pose(bend, 0).direction, {-1, 0, 0}));
        // The zoom origin is the corner where the legs' axes meet, a point that lies on neither
        // port.
        EXPECT_TRUE(Testing::VectorsNear(bend->GetZoomOrigin(), c.points[1], 1e-5));
        // The library part takes the angle in degrees, while the construction parameters give it
        // in radians: Pi / 4 becomes 45.
        EXPECT_DOUBLE_EQ(MEPElem::AddParWrapper::GetDouble(bend->GetAddPar(), "MEP_BendAngle"),
                         c.angle * 180 / Pi);
    }
}

// Where the legs differ the node takes the narrower or the wider one; the same sections follow a new choice.
TEST_F(BendAtNodeTest, BothPortsTakeTheSizeOfTheLegThatTheNodeChooses) {
    const ODB::Ref<RoutingElement> run = DuctRun({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, 0.4, 0.2, 0.6);
    ASSERT_TRUE(run);
    const ODB::Ref<RoutingNode> node = RoutingElement::GetNode(run, 1);
    const ODB::Ref<MEPElem::DuctBend> bend = MEPElem::DuctBend::CreateDerivedSubElement(
        node, BendConstructionParameters({3, 0, 0}, {1, 0, 0}, {0, 1, 0}, Pi / 2), ODB::NullId);
    ASSERT_TRUE(bend);
    // Kept to show that a new choice changes what the section reports, not which section the port
    // has.
    const ODB::Ref<MEPElem::MEPCrossSectionData> section =
        MEPElem::MEPPort::GetCrossSetionData(bend->GetPort(0));
    // No placement has been chosen yet, and both ports take the narrower leg. Port 1 therefore
    // differs from its own leg, which is 0.6 wide.
    EXPECT_EQ(bend->GetPort(0)->GetWidth(), 0.4);
    EXPECT_EQ(bend->GetPort(1)->GetWidth(), 0.4);

    // The choice belongs to the node and the bend is updated after it. Both ports then report 0.6
    // through the section they had before, so that section looks its size up through the node.
    node->SetPreferredTransitionPlacement(MEPElem::RouteGeneration::PreferredTransitionPlacement::Wider);
    bend->UpdateAssociativePorts();
    EXPECT_EQ(MEPElem::MEPPort::GetCrossSetionData(bend->GetPort(0)), section);
    EXPECT_EQ(bend->GetPort(0)->GetWidth(), 0.6);
    EXPECT_EQ(bend->GetPort(1)->GetWidth(), 0.6);
}

TEST_F(BendAtNodeTest, TheLegsConnectionDataReachesTheBendsRows) {
    const ODB::Ref<RoutingElement> run = DuctRun({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    ASSERT_TRUE(run);
    const ODB::Ref<RoutingNode> node = RoutingElement::GetNode(run, 1);
    const ODB::Ref<MEPElem::RoutingSegment> incoming = RoutingElement::GetIncomingSegmentOfNode(node);
    // Set before the bend is made, because creating it fills its parameters from the legs. Only
    // the incoming leg is changed, so that the two rows can be told apart.
    incoming->SetWallThickness(0.004);
    incoming->SetFlangeWidth(0.03);
    const ODB::Ref<MEPElem::DuctBend> bend = MEPElem::DuctBend::CreateDerivedSubElement(
        node, BendConstructionParameters({3, 0, 0}, {1, 0, 0}, {0, 1, 0}, Pi / 2), ODB::NullId);
    ASSERT_TRUE(bend);
    const KPS::Parameters& parameters = bend->GetAddPar();
    // Reads one cell of the connection matrix. Row 1 belongs to port 0 and the incoming leg, row 2
    // to port 1 and the outgoing leg.
    const auto cell = [&](int row, int column) {
        return MEPElem::AddParWrapper::GetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, row,
                                                              column);
    };
    EXPECT_DOUBLE_EQ(cell(1, Column::WallThickness), 0.004);
    EXPECT_DOUBLE_EQ(cell(1, Column::ConnectorSize), 0.03);
    // The outgoing leg was left alone, so its row must show that leg's own thickness and not the
    // 0.004 of the incoming one.
    EXPECT_DOUBLE_EQ(cell(2, Column::WallThickness),
                     RoutingElement::GetOutgoingSegmentOfNode(node)->GetWallThickness(false));
    // The radius is the factor times the width in the plane of the turn, here 1 x 0.4.
    EXPECT_DOUBLE_EQ(MEPElem::AddParWrapper::GetDouble(parameters, "MEP_BendRadius"), 0.4);
}

// At the ends of a run a bend follows nothing; one that is not the generator writes no derived data there.
// A bend whose settings its library part refuses is not made: the node keeps its bends, and the id asked for
// stays free with nothing left in the project.
TEST_F(BendAtNodeTest, ABendWhoseFillingFailsLeavesNothingBehind) {
    const ODB::Ref<RoutingElement> run = DuctRun({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    ASSERT_TRUE(run);
    const ODB::Ref<RoutingNode> node = RoutingElement::GetNode(run, 1);
    MEPElem::DuctBendDefault refused;
    ASSERT_EQ(Workbench::SetUpToolSettings(refused, StockPart::DuctBend, stock.GetLibrarySet()), QZ::NoError);
    // The settings accept parameters with no connections; the refusal comes only when a bend is
    // filled from them, which is the stage under test.
    KPS::Parameters noPorts;
    noPorts.AddNumber("MEP_NumberConnections", 0.0);
    ASSERT_TRUE(refused.SetMainSymbParameters(noPorts));
    const std::size_t bends = RoutingNode::GetBends(node).size();
    const ODB::IdSpace& ids = *stock.GetProject()->GetIdSpace();
    // Counted before the attempt, like the bends above, so that the checks compare against the
    // state just before it.
    const UInt32 objects = ids.GetCount();
    // The id is generated in advance so that it can be looked up after a creation that returns no
    // element.
    const ODB::Id id = ODB::Id::Generate();

    EXPECT_FALSE(
        MEPElem::DuctBend::CreateGeneratorSubElement(node, BendConstructionParameters(), refused, id));
    EXPECT_EQ(RoutingNode::GetBends(node).size(), bends);
    EXPECT_FALSE(ids.Contains(id));
    // The id check covers the bend alone. An equal count of objects shows that no port or cross
    // section made along the way was left either.
    EXPECT_EQ(ids.GetCount(), objects);
}

TEST_F(BendAtNodeTest, ABendAtAnEndNodeGetsNoFollowingSections) {
    const ODB::Ref<RoutingElement> run = DuctRun({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    ASSERT_TRUE(run);
    // Node 0 has an outgoing leg but no incoming one, so there are no two legs for a bend to join.
    const ODB::Ref<RoutingNode> end = RoutingElement::GetNode(run, 0);
    const ODB::Ref<MEPElem::DuctBend> bend = MEPElem::DuctBend::CreateDerivedSubElement(
        end, BendConstructionParameters({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, Pi / 2), ODB::NullId);
    ASSERT_TRUE(bend);
    // The bend is still made and its port has a cross section, just not one that follows the node.
    EXPECT_FALSE(
        MEPElem::IsAssociativeBendCrossSectionData(MEPElem::MEPPort::GetCrossSetionData(bend->GetPort(0))));
    EXPECT_FALSE(bend->DerivedDataCanBeUpdated(bend->GetAddPar()));
    // The same question gets the opposite answer for the generator, although it sits at the same
    // end node.
    EXPECT_TRUE(RoutingNode::GetBendGenerator(end)->DerivedDataCanBeUpdated(
        RoutingNode::GetBendGenerator(end)->GetAddPar()));
}

// A bend that has lost a port follows nothing more and writes nothing.
TEST_F(BendAtNodeTest, ABendWithFewerThanTwoPortsLeavesItsSectionsAndParametersAlone) {
    const ODB::Ref<RoutingElement> run = DuctRun({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    ASSERT_TRUE(run);
    const ODB::Ref<RoutingNode> node = RoutingElement::GetNode(run, 1);
    const ODB::Ref<MEPElem::DuctBend> bend = MEPElem::DuctBend::CreateDerivedSubElement(
        node, BendConstructionParameters({3, 0, 0}, {1, 0, 0}, {0, 1, 0}, Pi / 2), ODB::NullId);
    ASSERT_TRUE(bend);
    // The reference is kept because the bend no longer leads to the port once it is disconnected.
    const ODB::Ref<MEPElem::MEPPort> lost = bend->GetPort(1);
    ASSERT_EQ(bend->DisconnectPort(lost), 0);
    // A plain section takes the place of the following one. If the update still linked ports, it
    // would put an associative section back and the comparison would fail.
    const ODB::Ref<MEPElem::DuctCrossSectionData> plain = ODB::New<MEPElem::DuctCrossSectionData>();
    MEPElem::MEPPort::ConnectCrossSectionToPort(plain, bend->GetPort(0));

    bend->UpdateAssociativePorts();
    EXPECT_EQ(MEPElem::MEPPort::GetCrossSetionData(bend->GetPort(0)),
              ODB::Ref<MEPElem::MEPCrossSectionData>(plain));
    EXPECT_FALSE(bend->DerivedDataCanBeUpdated(bend->GetAddPar()));
    // UpdateDerivedDataInSymb writes into the parameters it is given, so it gets a copy. The copy
    // still equals the bend's own set afterwards, which shows that nothing was written.
    KPS::Parameters parameters(bend->GetAddPar());
    bend->UpdateDerivedDataInSymb(parameters);
    EXPECT_EQ(parameters, bend->GetAddPar());
    // The port was taken off the bend, so the test deletes it itself.
    lost->Delete();
}

// A pipe slides into its connector: the depth of the leg's connection type comes on top of the cutback.
TEST_F(BendAtNodeTest, APipeBendAddsTheConnectorDepthOfEachLegsConnectionType) {
    constexpr double Depth = 0.03;
    // Only stored here; PipeRun calls it while it prepares the settings, so it must be assigned
    // before the run is drawn.
    pipeBendSettings = [&](MEPElem::BendDefault& settings) {
        KPS::Parameters parameters(settings.GetMainSymbParameters());
        // Both rows get the same depth. A difference between the two ports can then come only from
        // the connection types of their legs.
        for (const int row : {1, 2}) {
            MEPElem::AddParWrapper::SetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, row,
                                                           Column::ConnectorDepth, Depth);
        }
        ASSERT_TRUE(settings.SetMainSymbParameters(parameters));
    };
    const ODB::Ref<RoutingElement> run = PipeRun({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, 0.1);
    ASSERT_TRUE(run);
    const ODB::Ref<RoutingNode> node = RoutingElement::GetNode(run, 1);
    // Any pipe type with a connector will do; without a break the loop ends with the last match.
    // The optional stays empty when the catalogue has none, and the test then stops.
    QZ::Optional<MEPElem::ConnectionType> socket;
    for (const MEPElem::ConnectionType& type : MEPElem::ConnectionType::GetAvailableConnectionTypes()) {
        if (type.GetConnectorClass() == MEPElem::ConnectorClass::Pipe &&
            type.GetStyle() == MEPElem::ConnectionStyle::WithConnector) {
            socket = type;
        }
    }
    ASSERT_TRUE(socket.has_value());
    // Only the incoming leg gets the connector, and it does so before the bend is derived. The
    // outgoing leg keeps the plain type from SetUpParts.
    RoutingElement::GetIncomingSegmentOfNode(node)->SetConnectionType(*socket);
    const ODB::Ref<MEPElem::PipeBend> bend = MEPElem::PipeBend::CreateDerivedSubElement(
        node, BendConstructionParameters({3, 0, 0}, {1, 0, 0}, {0, 1, 0}, Pi / 2), ODB::NullId);
    ASSERT_TRUE(bend);
    // At a right angle the cutback equals the radius, 0.1 for this diameter. Port 0 adds the depth
    // and gets 0.13, while port 1 stays at 0.1.
    EXPECT_NEAR(bend->GetCutbackLength(0), 0.1 + Depth, 1e-12);
    EXPECT_NEAR(bend->GetCutbackLength(1), 0.1, 1e-12) << "the outgoing leg joins plainly";
    // The longer cutback also moves the port along the leg, to 3 - 0.13 = 2.87.
    EXPECT_TRUE(Testing::VectorsNear(Pose(bend, 0).position, {3 - 0.1 - Depth, 0, 0}, 1e-5));
}

// Equal shapes, sizes within 1e-5 and the same DN: a route update keeps the bend.
TEST_F(BendAtNodeTest, SectionsOfBendsCompareBySizeWithinTheTolerance) {
    struct Case {
        const char* name;
        double otherWidth;
        bool equal;
    };
    // The two widths lie on either side of the limit: 0.400005 differs from 0.4 by half of it and
    // 0.40002 by twice as much.
    const Case cases[] = {{"5e-6 apart", 0.400005, true}, {"2e-5 apart", 0.40002, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two runs differ in width alone, as DuctRun gives them the same shape and height and
        // no DN.
        const ODB::Ref<RoutingElement> left = DuctRun({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
        const ODB::Ref<RoutingElement> right = DuctRun({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, c.otherWidth);
        ASSERT_TRUE(left);
        ASSERT_TRUE(right);
        // The sections are built on the nodes directly, with no bend in between, because a node is
        // all they need to find their size.
        const MEPElem::AssociativeBendCrossSectionData leftSection(RoutingElement::GetNode(left, 1));
        const MEPElem::AssociativeBendCrossSectionData rightSection(RoutingElement::GetNode(right, 1));
        EXPECT_EQ(leftSection.GetAssociativeWidth(), 0.4);
        EXPECT_EQ(
            leftSection.IsEqualForRouteUpdater(ODB::ConstRef<MEPElem::MEPCrossSectionData>(&rightSection)),
            c.equal);
    }
    const ODB::Ref<RoutingElement> run = DuctRun({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    const MEPElem::AssociativeBendCrossSectionData section(RoutingElement::GetNode(run, 1));
    // Comparing with a section of another kind is reported as an assertion. The expectation must
    // exist before the call, so that the report counts as expected, and the comparison still
    // answers false.
    const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion, "IsAssociativeBendCrossSectionData");
    // The leg's own section is a plain one of the same size, so the false comes from its type and
    // not from its dimensions.
    EXPECT_FALSE(section.IsEqualForRouteUpdater(MEPElem::RoutingSegment::GetCrossSectionData(
        RoutingElement::GetIncomingSegmentOfNode(RoutingElement::GetNode(run, 1)))));
}
