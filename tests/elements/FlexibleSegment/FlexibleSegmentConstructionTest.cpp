/*
 * Applies construction parameters and tool settings to flexible segments and checks where the
 * element, its two ports and their links end up. The join tests share a fixture in which a
 * partner's port 0 lies exactly where the new curve ends, so one changed size decides whether the
 * two connect. Filling from settings is tested on a segment whose connected flags contradict its
 * real links, which shows what is kept and what is worked out again. The last test compares how a
 * routing run's end accepts a flexible port and an ordinary one.
 */
#include <cmath>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FlexibleSegment/FlexibleSegmentConstructionParameters.hpp"
#include "FlexibleSegmentFixture.hpp"
#include "Port/MEPPort.hpp"
#include "RouteGenerator/PortConnection.hpp"
#include "RouteGenerator/RoutingSegmentCalculationRuntimeData.hpp"
#include "Support/Elements/TestRouting.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "ToolSettings/FieldMask.hpp"
#include "ToolSettings/SymbDefault.hpp"
#include "elements/MEPElement/PlacedTestElement.hpp"
#include "elements/MEPElement/TestMEPSettings.hpp"

namespace FlexibleSegmentTests {
namespace {

using MEPElem::ConnectorShape;
using MEPElem::FlexibleSegmentConstructionParameters;
using MEPElem::MEPPort;
using MEPElem::RoutingElement;

// FillWithDefaults answers a plain Int32, so the error codes are converted once here for
// comparison.
constexpr Int32 BadParameter = static_cast<Int32>(QZ::ErrorCode::BadParameter);
constexpr Int32 InvalidArgument = static_cast<Int32>(QZ::ErrorCode::InvalidArgument);

/// A flexible segment whose port 1 sits at (2, 0, 0) facing +x, and a partner whose port 0 meets it.
class FlexibleSegmentJoinTest : public FlexibleSegmentTest {
protected:
    // The part has to exist before the two segments that are made from it. Moving the partner to x
    // = 2 puts its port 0 at the end of the first segment.
    void SetUp() override {
        FlexibleSegmentTest::SetUp();
        part = &AddPart(StraightRows());
        segment = MakeSegment(*part);
        partner = MakeSegment(*part);
        partner->SetPosition({2, 0, 0});
    }

    /// Parameters with a curve that ends at the partner, sized like the partner's port.
    FlexibleSegmentConstructionParameters ToPartner() const {
        // The last point (2, 0, 0) is the partner's position. Shape and sizes are copied from the
        // partner's port because an end that differs in size is not linked, as a test below shows
        // by changing the width alone.
        FlexibleSegmentConstructionParameters parameters(Spline({{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0}}));
        const ODB::ConstRef<MEPPort> port = partner->GetPort(0);
        parameters.SetShape(port->GetShape());
        parameters.SetWidth(port->GetWidth());
        parameters.SetHeight(port->GetHeight());
        parameters.SetEndPort(partner->GetPort(0));
        return parameters;
    }

    // A plain pointer to the part that AddPart hands out by reference; the fixture does not own it
    // through this member.
    const LM::LibPart* part = nullptr;
    ODB::Ref<TestFlexibleSegment> segment;
    ODB::Ref<TestFlexibleSegment> partner;
};

TEST_F(FlexibleSegmentTest, ConstructionPlacesTheCentreLineSizesAndPorts) {
    const ODB::Ref<TestFlexibleSegment> segment = MakeSegment();
    FlexibleSegmentConstructionParameters parameters(Spline({{1, 1, 0}, {2, 2, 0}, {3, 1, 0}}));
    parameters.SetShape(ConnectorShape::Circular);
    parameters.SetWidth(0.25);
    parameters.SetHeight(0.25);
    parameters.SetMEPSystem(ADB::CreateAttributeIndex(6));
    segment->ApplyConstructionParameters(parameters);

    // The element moves to the curve's first point. The geometry read back equals the given one,
    // while the local geometry starts at (0, 0, 0), so the points are stored relative to the
    // element.
    EXPECT_THAT(segment->GetPosition(), IsNear3(Vector(1, 1, 0)));
    // Applying the parameters must update the geometry once, not once for each value that is set.
    EXPECT_EQ(segment->geometryUpdates, 1);
    EXPECT_EQ(segment->GetGeometry(), parameters.geometry);
    EXPECT_THAT(segment->GetLocalGeometry().GetFirstPointPosition(), IsNear3(Vector(0, 0, 0)));
    for (const UInt32 index : {0U, 1U}) {
        SCOPED_TRACE(index);
        const ODB::ConstRef<MEPPort> port = segment->GetPort(index);
        EXPECT_EQ(port->GetShape(), ConnectorShape::Circular);
        EXPECT_DOUBLE_EQ(port->GetWidth(), 0.25);
        EXPECT_EQ(port->GetMEPSystem(), ADB::CreateAttributeIndex(6));
        EXPECT_FALSE(port->GetConnectedFlag());
    }
    // Free ends leave along their chords.
    const double half = std::sqrt(0.5);
    // The first chord runs from (1, 1, 0) to (2, 2, 0); port 0 looks out of the segment, against
    // it, hence (-half, -half, 0). The last chord, from (2, 2, 0) to (3, 1, 0), is followed
    // forwards and gives (half, -half, 0).
    EXPECT_THAT(segment->GetPort(0)->GetDirectionVector(), IsNear3(Vector(-half, -half, 0)));
    EXPECT_THAT(segment->GetPort(1)->GetDirectionVector(), IsNear3(Vector(half, -half, 0)));
}

TEST_F(FlexibleSegmentTest, AGivenDirectionWithoutWidthKeepsThePortsWidth) {
    const FlexibleSegmentConstructionParameters plain(Spline({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}));
    // A given direction is made unit.
    const FlexibleSegmentConstructionParameters turned(Vector(0, 0, 2), std::nullopt, Vector(0, 0, 1),
                                                       std::nullopt, plain.geometry);
    // The reference gets the same curve without any vectors, so its width vectors are the values
    // the ports have when none is given.
    const ODB::Ref<TestFlexibleSegment> reference = MakeSegment();
    const ODB::Ref<TestFlexibleSegment> segment = MakeSegment();
    reference->ApplyConstructionParameters(plain);
    segment->ApplyConstructionParameters(turned);
    for (const UInt32 index : {0U, 1U}) {
        SCOPED_TRACE(index);
        // The curve lies in the xy plane, so a direction along z can only come from the parameters
        // and not from a chord.
        EXPECT_THAT(segment->GetPort(index)->GetDirectionVector(), IsNear3(Vector(0, 0, 1)));
        EXPECT_THAT(segment->GetPort(index)->GetWidthVector(),
                    IsNear3(reference->GetPort(index)->GetWidthVector()));
    }
}

TEST_F(FlexibleSegmentJoinTest, TheEndJoinsItsPortAndTheRunThere) {
    // The run begins at (2, 0, 0), the same point as the partner's port 0 and the end of the
    // curve.
    const ODB::Ref<Testing::TestRoutingElement> run =
        Testing::TestRoutingElement::NewChain({{2, 0, 0}, {5, 0, 0}});
    // Gives the run the system of the partner's port, so that differing systems play no part in
    // the result.
    run->SetMEPSystemIndex(partner->GetPort(0)->GetMEPSystem());
    FlexibleSegmentConstructionParameters parameters = ToPartner();
    parameters.SetRoutingElementAtEnd(run);
    segment->ApplyConstructionParameters(parameters);

    const ODB::ConstRef<MEPPort> end = segment->GetPort(1);
    EXPECT_EQ(end->GetConnectedPort(), partner->GetPort(0));
    EXPECT_TRUE(end->GetConnectedFlag());
    // The last chord is (1, -0.5, 0), yet the port points along (1, 0, 0): a given end port
    // decides the direction, not the curve.
    EXPECT_THAT(end->GetDirectionVector(), IsNear3(Vector(1, 0, 0)));
    // Two ports now lie at the run's beginning. The run must answer the new segment's end, not the
    // partner's port.
    EXPECT_EQ(RoutingElement::GetConnectedPortAtRoutingElementBegin(ODB::ConstRef<RoutingElement>(run)), end);
}

TEST_F(FlexibleSegmentJoinTest, AnEndPortThatCannotTakeTheEndStaysFree) {
    FlexibleSegmentConstructionParameters parameters = ToPartner();
    // Only the width differs from the port's, by 0.1, and that alone must prevent the link.
    parameters.SetWidth(partner->GetPort(0)->GetWidth() + 0.1);
    segment->ApplyConstructionParameters(parameters);
    EXPECT_TRUE(segment->GetPort(1)->GetConnectedPort().IsNull());
    // It faces the partner all the same, for the tool to link afterwards.
    EXPECT_THAT(segment->GetPort(1)->GetDirectionVector(), IsNear3(Vector(1, 0, 0)));
}

TEST_F(FlexibleSegmentTest, OtherParametersAreReportedAndOnlyPlaceTheElement) {
    const ODB::Ref<TestFlexibleSegment> segment = MakeSegment();
    MEPElem::MEPElementConstructionParameters parameters;
    parameters.SetPosition({4, 0, 0});
    {
        // The block limits the expected report to this one call. The base parameters carry a
        // position but no centre line, so the element moves to (4, 0, 0) and its geometry is never
        // updated.
        const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition,
                                                "FlexibleSegmentConstructionParameters::GetClassInfoStatic");
        segment->ApplyConstructionParameters(parameters);
    }
    EXPECT_THAT(segment->GetPosition(), IsNear3(Vector(4, 0, 0)));
    EXPECT_EQ(segment->geometryUpdates, 0);
}

TEST_F(FlexibleSegmentJoinTest, FillingKeepsThePortDirectionsAndConnections) {
    struct Case {
        const char* name;
        // A factory instead of a finished object, so each case gets fresh settings that use the
        // part of the running test.
        std::function<QZ::Owner<EDB::DefaultElem>(const LM::LibPart&)> settings;
        // Null means that filling must stay silent. A report does not imply an error: settings of
        // another MEP element are reported and still fill the segment.
        const char* report;
        Int32 result;
    };
    const auto flexible = [this](const LM::LibPart& p) {
        auto settings = std::make_unique<TestFlexibleSettings>();
        UsePart(*settings, p);
        return QZ::Owner<EDB::DefaultElem>(std::move(settings));
    };
    const auto otherMEP = [this](const LM::LibPart& p) {
        auto settings = std::make_unique<Testing::TestMEPSettings>();
        UsePart(*settings, p);
        return QZ::Owner<EDB::DefaultElem>(std::move(settings));
    };
    const auto notMEP = [](const LM::LibPart&) {
        return QZ::Owner<EDB::DefaultElem>(std::make_unique<XQElem::SymbDefault>());
    };
    const Case cases[] = {
        {"flexible settings", flexible, nullptr, 0},
        {"other MEP settings", otherMEP, "FlexibleSegmentDefault::GetClassInfoStatic", 0},
        {"settings of no MEP element", notMEP, "FlexibleSegmentDefault::GetClassInfoStatic", InvalidArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new segment, because filling changes it, while the partner stays the
        // same. The assertion after connecting makes sure that the partner's port really took the
        // new link.
        segment = MakeSegment(*part);
        MEPPort::Connect(segment->GetPort(1), partner->GetPort(0));
        ASSERT_EQ(segment->GetPort(1)->GetConnectedPort(), partner->GetPort(0));
        // The line has length 1, as 0.36 + 0.64 = 1, so its end point is also the direction port 1
        // gets. It slopes out of the part's straight layout, so a direction overwritten by the
        // part would be noticed.
        segment->SetGeometry(Line({0, 0, 0}, {0.6, 0, 0.8}));
        segment->UpdatePortDirections(nullptr, nullptr, 1.0);
        // Port 0 has no direction to keep and claims a partner that it does not have.
        segment->GetPort(0)->SetDirection({0, 0, 0}, {0, 1, 0});
        segment->GetPort(0)->SetConnectedFlag(true);
        // The opposite lie for port 1: it is linked but its flag says otherwise, so a successful
        // fill has to raise the flag from the link.
        segment->GetPort(1)->SetConnectedFlag(false);

        const QZ::Owner<EDB::DefaultElem> settings = c.settings(*part);
        // The mask is built from the class of the settings at hand, which differs from case to
        // case.
        const XQUtil::FieldMask full = XQUtil::FieldMask::Full(settings->GetClassInfo());
        Int32 result = 0;
        if (c.report != nullptr) {
            const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, c.report);
            result = segment->FillWithDefaults(*settings, full);
        } else {
            result = segment->FillWithDefaults(*settings, full);
        }
        EXPECT_EQ(result, c.result);
        const ODB::ConstRef<MEPPort> start = segment->GetPort(0);
        const ODB::ConstRef<MEPPort> end = segment->GetPort(1);
        // Direction and link of port 1 survive in all three cases, including the one that fails.
        EXPECT_THAT(end->GetDirectionVector(), IsNear3(Vector(0.6, 0, 0.8)));
        EXPECT_EQ(end->GetConnectedPort(), partner->GetPort(0));
        if (c.result == 0) {
            // Port 0 takes its direction from the settings' part.
            EXPECT_THAT(start->GetDirectionVector(), IsNear3(Vector(-1, 0, 0)));
            EXPECT_FALSE(start->GetConnectedFlag());
            EXPECT_TRUE(end->GetConnectedFlag());
        } else {
            // After InvalidArgument both wrong flags are still there, so the call gave up before
            // it corrected them.
            EXPECT_TRUE(start->GetConnectedFlag());
            EXPECT_FALSE(end->GetConnectedFlag());
        }
    }
}

TEST_F(FlexibleSegmentTest, APartWithFewerThanTwoPortsCannotFillTheElement) {
    const ODB::Ref<TestFlexibleSegment> segment = MakeSegment();
    TestFlexibleSettings settings;
    // The part has a single row and so a single port, while the segment needs one for each end.
    // The shortage is answered as an error code.
    UsePart(settings, AddPart({{{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}}}));
    EXPECT_EQ(segment->FillWithDefaults(settings, XQUtil::FieldMask::Full(&TestFlexibleSettings::classInfo)),
              BadParameter);
}

TEST_F(FlexibleSegmentTest, ARunEndMeetsAFlexiblePortOnItsCentreLine) {
    const ODB::Ref<Testing::TestRoutingElement> run =
        Testing::TestRoutingElement::NewChain({{-3, 0, 0}, {0, 0, 0}});
    const ODB::Ref<MEPElem::RoutingSegment> last =
        RoutingElement::GetLastSegment(ODB::Ref<RoutingElement>(run));
    // The offset shifts the centre line away from the line through the run's nodes, so the node
    // and the end of the centre line become two different points.
    last->SetReferenceOffsetX(0.1);
    const Vector alignment =
        MEPElem::RouteGeneration::RoutingSegmentCalculationRuntimeData::CalculateSegmentAlignmentVector(last);
    // If the shift were close to zero, both points would coincide and the expectations at the end
    // would no longer tell the two kinds of port apart.
    ASSERT_GT(alignment.GetLength(), 0.05);
    // The zero vector stands for the last node's position, to which the shift is added.
    const Vector centreLineEnd = Vector(0, 0, 0) + alignment;

    // Both ports face the run from the end of its centre line; only the flexible one is met there.
    const ODB::Ref<TestFlexibleSegment> flexible = MakeSegment();
    flexible->SetPosition(centreLineEnd);
    const ODB::Ref<Testing::PlacedTestElement> terminal = Testing::MakeElement(
        Testing::PartParameters({{MEPElem::ConnectorClass::Duct, {0, 0, 0}, {-1, 0, 0}, {0, 1, 0}}}));
    terminal->SetPosition(centreLineEnd);
    run->SetMEPSystemIndex(flexible->GetPort(0)->GetMEPSystem());
    // The run took its system from the flexible port. The terminal must have the same one, or its
    // refusal below could be due to the system instead of the position.
    ASSERT_EQ(terminal->GetPort(0)->GetMEPSystem(), run->GetMEPSystemIndex());
    const ODB::ConstRef<MEPElem::RoutingNode> end =
        RoutingElement::GetLastNode(ODB::ConstRef<RoutingElement>(run));
    // Both ports lie at the same shifted point, so the differing answers come from the kind of
    // element that owns the port.
    EXPECT_TRUE(MEPElem::RouteGeneration::PortConnection(flexible->GetPort(0)).IsConnectableToNode(end));
    EXPECT_FALSE(MEPElem::RouteGeneration::PortConnection(terminal->GetPort(0)).IsConnectableToNode(end));
}

}  // namespace
}  // namespace FlexibleSegmentTests
