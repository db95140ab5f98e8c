#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Bend/BendDefault.hpp"
#include "Connector/ConnectionType.hpp"
#include "Foundation/Profiler.hpp"
#include "PartRuntime/Parameters.hpp"
#include "PipeRouting/PipeRoutingElementDefault.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"
#include "RigidSegment/RigidSegmentConstructionParameters.hpp"
#include "RouteGenerator/RouteCalculation.hpp"
#include "RouteGenerator/Routing.hpp"
#include "RouteGenerator/RoutingElementCalculationRuntimeData.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Routing/RoutingSegment.hpp"
#include "RunFixture.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"
#include "Transition/Transition.hpp"
#include "elements/MEPElement/PlacedTestElement.hpp"

using namespace MEPElem::RouteGeneration;
using MEPElem::RoutingElement;
using Testing::Leg;
using Testing::VectorsNear;
using XQElem::Anchor;
using Vector = Geometry::Vector3<double>;

namespace {

class RuntimeDataTest : public Testing::RunFixture {
protected:
    RoutingElementCalculationRuntimeData Calculate(const ODB::Ref<RoutingElement>& run) {
        RoutingElementCalculationRuntimeData data(run);
        data.CalculateGenerationData();
        return data;
    }
};

}  // namespace

TEST_F(RuntimeDataTest, RecordsFollowTheRun) {
    const RoutingElementCalculationRuntimeData data(Draw({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}));
    ASSERT_EQ(data.GetNodesCount(), 3U);
    ASSERT_EQ(data.GetSegmentsCount(), 2U);
    EXPECT_EQ(data.GetAlignedNodeCoord(0), data.GetSegmentData(0).GetBeginCoord());
    EXPECT_EQ(data.GetAlignedNodeCoord(2), data.GetSegmentData(1).GetEndCoord());
    EXPECT_EQ(data.GetSegmentData(1).GetBeginCoord(), (Vector{2, 0, 0}));
    for (unsigned index = 0; index < 3; ++index) {
        EXPECT_FALSE(data.HasBendAtNode(index));
        EXPECT_FALSE(data.HasTransitionAtNode(index));
    }
}

TEST_F(RuntimeDataTest, RunsBelowTwoNodesGetNothing) {
    const ODB::Ref<RoutingElement> single = Draw({{1, 1, 0}});
    ASSERT_FALSE(single.IsNull());
    RoutingElementCalculationRuntimeData data(single);
    data.CalculateGenerationData();
    EXPECT_EQ(data.GetNodesCount(), 0U);
    EXPECT_EQ(data.GetSegmentsCount(), 0U);
    // Only an update of a run that has a segment is timed.
    const auto updates = [] { return QZ::Profiler::GetRecord("MEPUpdateRoutingElement").runs; };
    const UInt64 before = updates();
    UpdateRoutingElement(single);
    EXPECT_EQ(updates(), before);
    UpdateRoutingElement(Draw({{0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(updates(), before + 1);
}

TEST_F(RuntimeDataTest, PartialCalculationReachesTheRangeAndItsNeighbours) {
    // Anchored at the bottom left, every leg's centre line lies 0.2 right of and 0.1 above its nodes: a
    // segment whose edge data ran has moved.
    const Leg leg{0.4, 0.2, Anchor::LeftBottom};
    RoutingElementCalculationRuntimeData data(
        Draw({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}, {leg, leg, leg, leg, leg}));
    data.CalculatePartialGenerationData(2, 3);
    const Vector moved{0, -0.2, -0.1};
    for (unsigned index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        const bool reached = index >= 1 && index <= 4;
        EXPECT_TRUE(VectorsNear(data.GetSegmentData(index).GetBeginCoord(),
                                Vector{double(index), 0, 0} + (reached ? moved : Vector{})));
        EXPECT_EQ(data.GetSegmentData(index).HasEdgeGeometry(), reached);
    }
}

TEST_F(RuntimeDataTest, ARangePastTheRunsEndStopsAtItsLastNode) {
    // A 0.3 wide corner: its bend cuts 0.3 back from (2, 0, 0) on either leg.
    const Leg leg{0.3, 0.2};
    const ODB::Ref<RoutingElement> run = Draw({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, {leg, leg});
    RoutingElementCalculationRuntimeData data(run);
    data.CalculatePartialGenerationData(1, 7);
    ASSERT_TRUE(data.HasBendAtNode(1));
    EXPECT_TRUE(VectorsNear(data.GetNodeData(1).GetBendCalculation().GetBegCoord(), {1.7, 0, 0}));
    // Updating the parts of such a range keeps the corner's bend.
    UpdateRoutingElementPart(run, 0, 7);
    EXPECT_EQ(MEPElem::RoutingNode::GetBendCount(RoutingElement::GetNode(run, 1)), 1U);
}

TEST_F(RuntimeDataTest, StraightPartsEndWhereTheCentreLinesCross) {
    struct Case {
        const char* name;
        Anchor anchor;
        Vector end;
        Vector begin;
    };
    // A left turn at (2, 0, 0): the second leg's width vector is (-1, 0, 0).
    const Case cases[] = {
        {"centred", Anchor::Center, {2, 0, 0}, {2, 0, 0}},
        {"hung on their left side", Anchor::LeftCenter, {2.2, -0.2, 0}, {2.2, -0.2, 0}},
        {"hung on their right side", Anchor::RightCenter, {1.8, 0.2, 0}, {1.8, 0.2, 0}},
    };
    for (const auto& [name, anchor, end, begin] : cases) {
        SCOPED_TRACE(name);
        const Leg leg{0.4, 0.2, anchor};
        const RoutingElementCalculationRuntimeData data(Draw({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, {leg, leg}));
        RoutingSegmentCalculationRuntimeData first = data.GetSegmentData(0);
        RoutingSegmentCalculationRuntimeData second = data.GetSegmentData(1);
        first.CalculateEdgeData(data);
        second.CalculateEdgeData(data);
        EXPECT_TRUE(VectorsNear(first.GetEndCoord(), end));
        EXPECT_TRUE(VectorsNear(second.GetBeginCoord(), begin));
        EXPECT_NEAR(first.GetEdgeGeometry().GetCenterY(), second.GetEdgeGeometry().GetCenterY(), 1e-12);
    }
}

TEST_F(RuntimeDataTest, BendsTakeTheirCutBackFromBothStraightParts) {
    const Leg leg{0.3, 0.2};
    const RoutingElementCalculationRuntimeData data =
        Calculate(Draw({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, {leg, leg}));
    ASSERT_TRUE(data.HasBendAtNode(1));
    const BendCalculationRuntimeData& bend = data.GetNodeData(1).GetBendCalculation();
    // Radius factor 1 on a width of 0.3: radius 0.3, and at a right angle a cut back of 0.3 on either side.
    EXPECT_NEAR(bend.GetAngle(), std::numbers::pi / 2, 1e-12);
    EXPECT_TRUE(VectorsNear(data.GetNodeData(1).GetAlignedNodeCoord(), {2, 0, 0}));
    EXPECT_TRUE(VectorsNear(bend.GetBegCoord(), {1.7, 0, 0}));
    EXPECT_TRUE(VectorsNear(bend.GetEndCoord(), {2, 0.3, 0}));
    EXPECT_TRUE(VectorsNear(bend.GetBegGeometry().GetWidthVector(), {0, 1, 0}));
    EXPECT_TRUE(VectorsNear(bend.GetEndGeometry().GetWidthVector(), {-1, 0, 0}));
    EXPECT_TRUE(VectorsNear(data.GetSegmentData(0).GetEndCoord(), {1.7, 0, 0}));
    EXPECT_TRUE(VectorsNear(data.GetSegmentData(1).GetBeginCoord(), {2, 0.3, 0}));
    EXPECT_FALSE(data.HasTransitionAtNode(1));
}

TEST_F(RuntimeDataTest, CornersWithoutRoomGetNeitherBendNorTransition) {
    // The bend takes the narrower leg, 0.3 wide: too short for its cut back of 0.3. A straight transition
    // from 0.4 to 0.3 here would meet nothing.
    const RoutingElementCalculationRuntimeData data =
        Calculate(Draw({{0, 0, 0}, {0.25, 0, 0}, {0.25, 0.25, 0}}, {Leg{0.4, 0.2}, Leg{0.3, 0.2}}));
    EXPECT_FALSE(data.HasBendAtNode(1));
    EXPECT_FALSE(data.HasTransitionAtNode(1));
    EXPECT_EQ(data.GetNodeData(1).GetAlignedNodeCoord(), data.GetSegmentData(0).GetEndCoord());
}

TEST_F(RuntimeDataTest, ASizeChangeOnAStraightRunIsCentredOnItsNode) {
    const ODB::Ref<RoutingElement> run =
        Draw({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {Leg{0.4, 0.2}, Leg{0.3, 0.2}});
    const double slope =
        MEPElem::RoutingNode::GetTransitionGenerator(RoutingElement::GetNode(run, 1))->GetAngle();
    const RoutingElementCalculationRuntimeData data = Calculate(run);
    // A straight node has no bend: its corner stays where the first straight part ended.
    EXPECT_FALSE(data.HasBendAtNode(1));
    EXPECT_TRUE(VectorsNear(data.GetNodeData(1).GetAlignedNodeCoord(), {2, 0, 0}));
    ASSERT_TRUE(data.HasTransitionAtNode(1));
    const TransitionCalculationRuntimeData& transition = data.GetNodeData(1).GetTransitionCalculation();
    // Each wall steps in by 0.05 over the transition's length.
    const double length = std::tan(slope) * 0.05;
    EXPECT_TRUE(VectorsNear(transition.GetBegCoord(), {2 - length / 2, 0, 0}));
    EXPECT_TRUE(VectorsNear(transition.GetEndCoord(), {2 + length / 2, 0, 0}));
    EXPECT_EQ(data.GetSegmentData(0).GetEndCoord(), transition.GetBegCoord());
    EXPECT_EQ(data.GetSegmentData(1).GetBeginCoord(), transition.GetEndCoord());
    EXPECT_NEAR(transition.GetBegGeometry().GetCrossSectionData().GetWidth(), 0.4, 1e-12);
    EXPECT_NEAR(transition.GetEndGeometry().GetCrossSectionData().GetWidth(), 0.3, 1e-12);
    // A centred run's straight parts and transition add up to its length.
    EXPECT_NEAR(
        Geometry::Dist3D(data.GetSegmentData(0).GetBeginCoord(), data.GetSegmentData(0).GetEndCoord()) +
            length +
            Geometry::Dist3D(data.GetSegmentData(1).GetBeginCoord(), data.GetSegmentData(1).GetEndCoord()),
        4.0, 1e-9);
}

TEST_F(RuntimeDataTest, ATransitionFitsWhenItTakesNoMoreThanItsStraightParts) {
    // From 0.4 to 0.3 wide across a straight node: half the transition lies on the short first leg. Needing
    // up to 1e-5 more than the leg has still fits.
    const auto runWithFirstLeg = [&](double length) {
        return Draw({{0, 0, 0}, {length, 0, 0}, {length + 3, 0, 0}}, {Leg{0.4, 0.2}, Leg{0.3, 0.2}});
    };
    const double slope =
        MEPElem::RoutingNode::GetTransitionGenerator(RoutingElement::GetNode(runWithFirstLeg(3), 1))
            ->GetAngle();
    const double half = std::tan(slope) * 0.05 / 2;
    struct Case {
        double leg;
        bool fits;
    };
    const Case cases[] = {{half + 1e-3, true}, {half, true}, {half - 0.5e-5, true}, {half - 2e-5, false}};
    for (const auto& [leg, fits] : cases) {
        SCOPED_TRACE(leg - half);
        const RoutingElementCalculationRuntimeData data = Calculate(runWithFirstLeg(leg));
        EXPECT_EQ(data.HasTransitionAtNode(1), fits);
    }
}

TEST_F(RuntimeDataTest, MovedCoordinatesStayOnTheSegmentsLine) {
    RoutingElementCalculationRuntimeData data = Calculate(Draw({{0, 0, 0}, {2, 0, 0}}));
    data.SetSegmentBeginCoordAtNode(0, {0.5, 0.3, -0.1});
    data.SetSegmentEndCoordAtNode(1, {1.5, -0.2, 0.4});
    EXPECT_TRUE(VectorsNear(data.GetSegmentData(0).GetBeginCoord(), {0.5, 0, 0}));
    EXPECT_TRUE(VectorsNear(data.GetSegmentData(0).GetEndCoord(), {1.5, 0, 0}));
    EXPECT_NEAR(MakeRigidSegmentConstructionParameters(data.GetSegmentData(0)).GetLength(), 1.0, 1e-12);
    // A begin moved past the end leaves no length, rather than a piece turned round outside its leg.
    data.SetSegmentBeginCoordAtNode(0, {1.8, 0, 0});
    EXPECT_EQ(MakeRigidSegmentConstructionParameters(data.GetSegmentData(0)).GetLength(), 0.0);
}

TEST_F(RuntimeDataTest, AtTheRunsEndsTransitionsMeetTheConnectedPorts) {
    const ODB::Ref<RoutingElement> run = Draw({{0, 0, 0}, {3, 0, 0}});
    // At the begin a narrower port in line with the run; at the end one turned by a right angle, 0.3 wide
    // and 0.4 high, whose centre lies 0.1 to the left of the run.
    const ODB::Ref<Testing::PlacedTestElement> begin =
        Testing::MakeElement(Testing::PartParameters({{.position = {0, 0, 0}, .direction = {-1, 0, 0}}}));
    const ODB::Ref<Testing::PlacedTestElement> end = Testing::MakeElement(
        Testing::PartParameters({{.position = {3, 0.1, 0}, .direction = {1, 0, 0}, .width = {0, 0, 1}}}));
    const ODB::Ref<MEPElem::MEPPort> beginPort =
        MEPElem::MEPElement::GetPort(ODB::Ref<MEPElem::MEPElement>(begin), 0);
    const ODB::Ref<MEPElem::MEPPort> endPort =
        MEPElem::MEPElement::GetPort(ODB::Ref<MEPElem::MEPElement>(end), 0);
    beginPort->SetWidth(0.3);
    beginPort->SetHeight(0.2);
    endPort->SetWidth(0.3);
    endPort->SetHeight(0.4);
    RoutingElement::ConnectRoutingElementBeginToPort(run, beginPort);
    RoutingElement::ConnectRoutingElementEndToPort(run, endPort);
    const double slope =
        std::tan(MEPElem::RoutingNode::GetTransitionGenerator(RoutingElement::GetNode(run, 0))->GetAngle());

    const RoutingElementCalculationRuntimeData data = Calculate(run);
    ASSERT_TRUE(data.HasTransitionAtNode(0));
    ASSERT_TRUE(data.HasTransitionAtNode(1));
    // Each wall steps in by 0.05 at the begin.
    const TransitionCalculationRuntimeData& after = data.GetNodeData(0).GetTransitionCalculation();
    EXPECT_TRUE(VectorsNear(after.GetBegCoord(), {0, 0, 0}));
    EXPECT_TRUE(VectorsNear(after.GetEndCoord(), {slope * 0.05, 0, 0}));
    EXPECT_EQ(data.GetSegmentData(0).GetBeginCoord(), after.GetEndCoord());
    // At the end the port's 0.4 runs along the leg's 0.4 and its 0.3 across the leg's 0.2: the step is the
    // 0.1 offset across, which outweighs the 0.05 step up.
    const TransitionCalculationRuntimeData& before = data.GetNodeData(1).GetTransitionCalculation();
    EXPECT_NEAR(before.GetOffsetY(), 0.1, 1e-12);
    EXPECT_NEAR(before.GetOffsetZ(), 0.0, 1e-12);
    EXPECT_TRUE(VectorsNear(before.GetBegCoord(), {3 - slope * 0.1, 0, 0}));
    EXPECT_TRUE(VectorsNear(before.GetEndCoord(), {3, 0.1, 0}));
    EXPECT_EQ(data.GetSegmentData(0).GetEndCoord(), before.GetBegCoord());
}

TEST_F(RuntimeDataTest, APortBeyondTheLegsEndLeavesTheLegNoPart) {
    // The port lies 0.5 past the far end of a 1 m leg: the leg's straight part runs backwards and has no
    // room for anything, neither for a transition to the narrower port nor for a rigid segment.
    const ODB::Ref<RoutingElement> run = Draw({{0, 0, 0}, {1, 0, 0}});
    const ODB::Ref<Testing::PlacedTestElement> element =
        Testing::MakeElement(Testing::PartParameters({{.position = {1.5, 0, 0}, .direction = {-1, 0, 0}}}));
    const ODB::Ref<MEPElem::MEPPort> port =
        MEPElem::MEPElement::GetPort(ODB::Ref<MEPElem::MEPElement>(element), 0);
    port->SetWidth(0.3);
    port->SetHeight(0.2);
    RoutingElement::ConnectRoutingElementBeginToPort(run, port);
    const RoutingElementCalculationRuntimeData data = Calculate(run);
    EXPECT_TRUE(VectorsNear(data.GetSegmentData(0).GetBeginCoord(), {1.5, 0, 0}));
    EXPECT_FALSE(data.HasTransitionAtNode(0));
    EXPECT_EQ(MakeRigidSegmentConstructionParameters(data.GetSegmentData(0)).GetLength(), 0.0);
}

TEST_F(RuntimeDataTest, ARiserTakesItsWidthVectorFromAConnectedPort) {
    const ODB::Ref<RoutingElement> run = Draw({{0, 0, 0}, {0, 0, 3}});
    const MEPElem::RouteCalculation::RoutingElementRefLineAdapter line{ODB::ConstRef<RoutingElement>(run)};
    EXPECT_TRUE(VectorsNear(line.GetWidthVector(0), {0, 1, 0}));
    QZ::Array<ODB::Ref<Testing::PlacedTestElement>> elements;
    const auto portFacing = [&](const Vector& position, const Vector& direction, const Vector& width) {
        elements.push_back(Testing::MakeElement(
            Testing::PartParameters({{.position = position, .direction = direction, .width = width}})));
        return MEPElem::MEPElement::GetPort(ODB::Ref<MEPElem::MEPElement>(elements.back()), 0);
    };
    RoutingElement::ConnectRoutingElementEndToPort(run, portFacing({0, 0, 3}, {0, 0, -1}, {-1, 0, 0}));
    EXPECT_TRUE(VectorsNear(line.GetWidthVector(0), {-1, 0, 0}));
    RoutingElement::ConnectRoutingElementBeginToPort(run, portFacing({0, 0, 0}, {0, 0, 1}, {0.6, 0.8, 0}));
    EXPECT_TRUE(VectorsNear(line.GetWidthVector(0), {0.6, 0.8, 0}));
    EXPECT_TRUE(VectorsNear(line.GetHeightVector(0), Geometry::Cross(Vector{0, 0, 1}, Vector{0.6, 0.8, 0})));
    // Answers worked out once for a generation pass are the same.
    const MEPElem::RouteCalculation::FixedRefLineScope fixed{ODB::ConstRef<RoutingElement>(run)};
    EXPECT_TRUE(VectorsNear(line.GetWidthVector(0), {0.6, 0.8, 0}));
}

// Damaged files: a port whose width vector runs along the riser or has no length, a run far from the origin
// where the projection leaves rounding off the plane, and a point nowhere. None of them is a fault report.
TEST_F(RuntimeDataTest, OffsetsOnTheSectionPlaneSurviveDamagedData) {
    const auto offsetOf = [](const ODB::Ref<RoutingElement>& run, const Vector& point) {
        return CalculateOffsetOnSegmentPlane(
            RoutingElement::GetFirstSegment(ODB::ConstRef<RoutingElement>(run)), point);
    };
    QZ::Array<ODB::Ref<Testing::PlacedTestElement>> elements;
    for (const Vector& width : {Vector{0, 0, 1}, Vector{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << "port width (" << width.x << ", " << width.y << ", " << width.z << ")");
        const ODB::Ref<RoutingElement> riser = Draw({{0, 0, 0}, {0, 0, 3}});
        elements.push_back(Testing::MakeElement(
            Testing::PartParameters({{.position = {0, 0, 0}, .direction = {0, 0, 1}, .width = width}})));
        RoutingElement::ConnectRoutingElementBeginToPort(
            riser, MEPElem::MEPElement::GetPort(ODB::Ref<MEPElem::MEPElement>(elements.back()), 0));
        // The section lies as that of a riser without ports: width (0, 1, 0), height (0, 0, 1) x (0, 1, 0).
        const Geometry::Point2<double> offset = offsetOf(riser, {0.3, 0.5, 1});
        EXPECT_NEAR(offset.x, -0.5, 1e-9);
        EXPECT_NEAR(offset.y, 0.3, 1e-9);
    }
    // Along (1, 2, 0) the width vector is (-2, 1, 0) / sqrt 5 and the height vector (0, 0, 1).
    const Vector origin{3e11, 7e11, 2};
    const ODB::Ref<RoutingElement> far = Draw({origin, origin + Vector{1e11, 2e11, 0}});
    const Geometry::Point2<double> offset = offsetOf(far, origin + Vector{5e10 - 0.4, 1e11 + 0.2, 0.1});
    EXPECT_NEAR(offset.x, -0.2 * std::sqrt(5.0), 1e-3);
    EXPECT_NEAR(offset.y, -0.1, 1e-3);
    const Geometry::Point2<double> nowhere = offsetOf(far, {std::nan(""), 0, 0});
    EXPECT_EQ(nowhere.x, 0.0);
    EXPECT_EQ(nowhere.y, 0.0);
}

// A pipe slides into its bend's connectors: where a leg's connection type has a connector, its depth comes on
// top of the bend's cut back on that leg, and only on that one.
TEST(PipeBendRuntimeDataTest, ConnectorDepthLengthensTheCutBackOfItsOwnLeg) {
    constexpr double Depth = 0.03;
    Workbench::StockProject project;
    MEPElem::PipeRoutingElementDefault settings;
    ASSERT_EQ(Workbench::SetUpRunSettings(settings, project.GetLibrarySet()), QZ::NoError);
    MEPElem::BendDefault& bendSettings = settings.GetRoutingNodeDefault().GetBendDefault();
    KPS::Parameters parameters(bendSettings.GetMainSymbParameters());
    for (const int row : {1, 2}) {
        MEPElem::AddParWrapper::SetDoubleArrayOneValue(parameters, MEPElem::PortParameter::NumConnectionData,
                                                       row, MEPElem::PortColumn::ConnectorDepth, Depth);
    }
    ASSERT_TRUE(bendSettings.SetMainSymbParameters(parameters));
    QZ::Optional<MEPElem::ConnectionType> plainType;
    QZ::Optional<MEPElem::ConnectionType> socket;
    for (const MEPElem::ConnectionType& type : MEPElem::ConnectionType::GetAvailableConnectionTypes()) {
        if (type.GetConnectorClass() == MEPElem::ConnectorClass::Pipe) {
            (type.GetStyle() == MEPElem::ConnectionStyle::Plain ? plainType : socket) = type;
        }
    }
    ASSERT_TRUE(plainType.has_value());
    ASSERT_TRUE(socket.has_value());

    const MEPElem::RouteGeneration::RoutingSegmentCrossSectionData round(
        0.1, 0.1, MEPElem::ConnectorShape::Circular, std::nullopt);
    const Workbench::RunSketch sketch{{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, {{round}, {round}}};
    const auto bendOf = [&](int socketLeg) {
        const ODB::Ref<RoutingElement> run = Workbench::DrawRun(settings, sketch, *project.GetProject());
        for (UInt32 leg = 0; leg < 2; ++leg) {
            RoutingElement::GetSegment(run, leg)->SetConnectionType(
                static_cast<int>(leg) == socketLeg ? *socket : *plainType);
        }
        RoutingElementCalculationRuntimeData data(run);
        data.CalculateGenerationData();
        EXPECT_TRUE(data.HasBendAtNode(1));
        return data.GetNodeData(1).GetBendCalculation();
    };
    const BendCalculationRuntimeData plain = bendOf(-1);
    const BendCalculationRuntimeData incoming = bendOf(0);
    const BendCalculationRuntimeData outgoing = bendOf(1);
    EXPECT_TRUE(VectorsNear(incoming.GetBegCoord(), plain.GetBegCoord() - Vector{Depth, 0, 0}));
    EXPECT_TRUE(VectorsNear(incoming.GetEndCoord(), plain.GetEndCoord()));
    EXPECT_TRUE(VectorsNear(outgoing.GetBegCoord(), plain.GetBegCoord()));
    EXPECT_TRUE(VectorsNear(outgoing.GetEndCoord(), plain.GetEndCoord() + Vector{0, Depth, 0}));
}
