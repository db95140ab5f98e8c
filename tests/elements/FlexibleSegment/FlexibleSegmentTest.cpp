/*
 * Checks a flexible segment from its stored fields up to its connection with a routing run. The
 * centre line goes in through SetGeometry in model coordinates, is held in the element's frame,
 * and comes back through GetLocalGeometry and GetGeometry; length and port directions are derived
 * from it. UpdatePortDirections works on the centre line set before it and takes a partner port or
 * null for either end. The run tests share a fixture whose run, segment and second element are
 * made anew for each test, so a test may change them freely, while a loop over cases has to undo
 * its own connections.
 */
#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FlexibleSegment/FlexibleSegmentConstructionParameters.hpp"
#include "FlexibleSegmentFixture.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "ModelElements/Markers.hpp"
#include "ObjectDatabase/Database.hpp"
#include "Port/MEPPort.hpp"
#include "RouteGenerator/RoutingSegmentCalculationRuntimeData.hpp"
#include "Segment/Segment.hpp"
#include "Support/Elements/TestRouting.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "ToolSettings/SymbDefault.hpp"

namespace FlexibleSegmentTests {
namespace {

using MEPElem::ConnectorShape;
using MEPElem::FlexibleSegment;
using MEPElem::FlexibleSegmentConstructionParameters;
using MEPElem::FlexibleSegmentGeometry;
using MEPElem::MEPPort;
using Points = QZ::Array<Vector>;

// ConnectToRoutingElement answers with a plain Int32, 0 for success, so the error code is cast
// once here to be comparable with it.
constexpr Int32 BadParameter = static_cast<Int32>(QZ::ErrorCode::BadParameter);

TEST(FlexibleSegmentClassTest, TheClassIsAnAbstractSegmentWithItsHistory) {
    const ODB::DynamicClass& flexible = FlexibleSegment::dynamicClass;
    EXPECT_EQ(flexible.GetName(), "MEP::FlexibleSegment");
    EXPECT_EQ(flexible.GetGuid(), QZ::Guid("{D48F7369-261B-4ABF-A773-8F28EE454875}"));
    EXPECT_FALSE(flexible.GetVersion().has_value());
    EXPECT_TRUE(flexible.IsAbstract());
    EXPECT_TRUE(flexible.GetProperties().Has(XQUtil::ClassSinceVQ27));
    EXPECT_TRUE(flexible.IsCompatibleWith(MEPElem::Segment::GetClassInfoStatic()));
    EXPECT_EQ(flexible.GetBaseDynamicClass(), MEPElem::Segment::GetDynamicClassStatic());

    // Added, added, deleted, added: only the flag and the centre line are stored now.
    ASSERT_EQ(flexible.GetHistoryStepCount(), 5U);
    EXPECT_FALSE(flexible.FindField("mControlPoints").has_value());
    EXPECT_TRUE(flexible.FindField("mNeedsParamScriptUpdate").has_value());
    EXPECT_TRUE(flexible.FindField("mLocalGeometry").has_value());

    // A segment that nobody has filled has an empty centre line and a cleared flag; the tests for
    // segments without a centre line start from this state.
    const TestFlexibleSegment segment;
    EXPECT_TRUE(segment.GetLocalGeometry().IsEmpty());
    EXPECT_FALSE(segment.NeedsParamScriptUpdate());
}

// Control points are no longer a field of the class, so reading an old record has to turn them
// into the centre line. Points that practically coincide with their predecessor are dropped first,
// and a spline is made only if at least two remain.
TEST(FlexibleSegmentClassTest, AnOldStoreOpensWithASplineThroughItsControlPoints) {
    struct Case {
        const char* name;
        Points stored;
        FlexibleSegmentGeometry expected;
    };
    // In the second case the third point lies 0.000001 from the second and goes, which leaves the
    // same three points as the first case. In the third case two equal points shrink to one, too
    // few for a curve, so the result is the empty geometry, just as for one point or none.
    const Case cases[] = {
        {"three points", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, Spline({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}})},
        {"a point that repeats its predecessor",
         {{0, 0, 0}, {1, 1, 0}, {1, 1, 0.000001}, {2, 0, 0}},
         Spline({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}})},
        {"the same point twice", {{1, 2, 3}, {1, 2, 3}}, FlexibleSegmentGeometry()},
        {"one point", {{1, 2, 3}}, FlexibleSegmentGeometry()},
        {"no points", {}, FlexibleSegmentGeometry()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ODB::Database target;
        const ODB::Ref<TestFlexibleSegment> read =
            StoredWithControlPoints<TestFlexibleSegment>(target, c.stored);
        // Stops the test before the dereference below if the record did not open as the expected
        // class.
        ASSERT_FALSE(read.IsNull());
        EXPECT_EQ(read->GetLocalGeometry(), c.expected);
    }
}

TEST(FlexibleSegmentClassTest, TheCentreLineAndTheFlagAreSavedAndReopened) {
    ODB::Database source;
    const ODB::Ref<TestFlexibleSegment> segment = ODB::New<TestFlexibleSegment>();
    segment->SetGeometry(Spline({{0, 0, 0}, {1, 2, 0}, {3, 2, 1}}));
    segment->SetNeedsParamScriptUpdate(true);
    ASSERT_EQ(source.Add(segment), QZ::NoError);
    QZ::Bytes bytes;
    ASSERT_TRUE(source.SaveToBytes(bytes).IsOk());

    // A second database makes sure that the element found comes from the bytes and is not the one
    // still held by the source. The id survives the round trip, which is why the original's id
    // finds it.
    ODB::Database target;
    ASSERT_TRUE(target.LoadFromBytes(bytes).IsOk());
    const auto read = ODB::DynamicCast<TestFlexibleSegment>(target.GetIdSpace().Find(segment->GetId()));
    ASSERT_FALSE(read.IsNull());
    EXPECT_EQ(read->GetLocalGeometry(), segment->GetLocalGeometry());
    EXPECT_TRUE(read->NeedsParamScriptUpdate());
    EXPECT_TRUE(read->HasEqualFields(*segment));
}

// Carries the fields one by one through an ObjectState, driven by the schema instead of by names
// written here, so a stored field added to the class later is covered without a change to the
// loop.
TEST(FlexibleSegmentClassTest, TheStoredFieldsGoThroughAnObjectStateAndBack) {
    TestFlexibleSegment segment;
    segment.SetGeometry(Spline({{0, 0, 0}, {1, 2, 0}, {3, 2, 1}}));
    segment.SetNeedsParamScriptUpdate(true);

    QZ::ObjectState os;
    TestFlexibleSegment restored;
    for (const ODB::DynamicClass::SchemaField& field : TestFlexibleSegment::dynamicClass.GetSchema()) {
        // The schema may list fields of other kinds; only stored ones are carried over and
        // compared afterwards.
        if (field.kind != ODB::DynamicClass::FieldKind::Stored) {
            continue;
        }
        SCOPED_TRACE(field.name);
        const ODB::FieldValue value = segment.GetFieldValue(field.name);
        ASSERT_EQ(field.type->Store(os, field.name, value.GetData()), QZ::NoError);
        // The value is restored into a fresh FieldValue of the field's type, so what reaches the
        // second segment has come out of the object state and not straight from the first segment.
        ODB::FieldValue read(field.type);
        ASSERT_EQ(field.type->Restore(os, field.name, read.GetData()), QZ::NoError);
        ASSERT_EQ(restored.SetFieldValue(field.name, read), QZ::NoError);
    }
    // The state is keyed by field name. Finding the centre line there shows that the loop really
    // stored it, which equal segments alone would not prove.
    EXPECT_NE(os.FindState("mLocalGeometry"), nullptr);
    EXPECT_EQ(restored.GetLocalGeometry(), segment.GetLocalGeometry());
    EXPECT_TRUE(restored.NeedsParamScriptUpdate());
    EXPECT_TRUE(restored.HasEqualFields(segment));
}

// SetGeometry converts with the placement the element has at that moment, so position and rotation
// are set before it. The local point is the model point minus the position, turned back by the
// rotation: (1, 4, 0) gives (0, 2, 0) and then (2, 0, 0); (0, 5, 0) gives (-1, 3, 0) and then (3,
// 1, 0).
TEST_F(FlexibleSegmentTest, TheCentreLineIsKeptInTheElementsFrame) {
    const ODB::Ref<TestFlexibleSegment> segment = MakeSegment();
    segment->SetPosition({1, 2, 0});
    segment->SetBaseRotation(std::numbers::pi / 2);  // a quarter turn about the vertical
    segment->SetGeometry(Spline({{1, 2, 0}, {1, 4, 0}, {0, 5, 0}}));

    // The two placement calls before SetGeometry do not count as geometry updates; only the new
    // centre line does.
    EXPECT_EQ(segment->geometryUpdates, 1);
    const auto& local =
        std::get<MEPElem::FlexibleSegmentSplineGeometry>(segment->GetLocalGeometry().geometry);
    ASSERT_EQ(local.GetControlPoints().size(), 3U);
    EXPECT_THAT(local.GetControlPoints()[0], IsNear3(Vector(0, 0, 0)));
    EXPECT_THAT(local.GetControlPoints()[1], IsNear3(Vector(2, 0, 0)));
    EXPECT_THAT(local.GetControlPoints()[2], IsNear3(Vector(3, 1, 0)));

    // Moving the element carries the curve along.
    segment->SetPosition({0, 0, 0});
    // The stored points have not changed, but the position is now the origin while the quarter
    // turn remains, so the local (3, 1, 0) comes out as (-1, 3, 0).
    const auto model = std::get<MEPElem::FlexibleSegmentSplineGeometry>(segment->GetGeometry().geometry);
    EXPECT_THAT(model.GetControlPoints()[2], IsNear3(Vector(-1, 3, 0)));

    segment->SetGeometry(FlexibleSegmentGeometry());
    EXPECT_TRUE(segment->GetLocalGeometry().IsEmpty());
    // One more than before: emptying the centre line counts as an update, moving the element in
    // between did not.
    EXPECT_EQ(segment->geometryUpdates, 2);
}

TEST_F(FlexibleSegmentTest, TheLengthIsThatOfTheCentreLine) {
    struct Case {
        const char* name;
        Vector position;
        FlexibleSegmentGeometry geometry;
        double length;
    };
    // The slanted line runs 3 along x and 4 along y, hence 5, and shows that the element's
    // position does not enter into the length. An empty centre line has length 0 and is not an
    // error.
    const Case cases[] = {
        {"a straight line", {0, 0, 0}, Line({0, 0, 0}, {2, 0, 0}), 2.0},
        {"a slanted line away from the origin", {5, 1, 0}, Line({5, 1, 0}, {8, 5, 0}), 5.0},
        {"a spline through points on a line", {0, 0, 0}, Spline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), 2.0},
        {"no centre line", {0, 0, 0}, FlexibleSegmentGeometry(), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ODB::Ref<TestFlexibleSegment> segment = MakeSegment();
        segment->SetPosition(c.position);
        segment->SetGeometry(c.geometry);
        EXPECT_NEAR(segment->GetLength(), c.length, 1e-9);
    }
}

TEST_F(FlexibleSegmentTest, PortsFaceAlongTheCentreLineWithUnitVectors) {
    const ODB::Ref<TestFlexibleSegment> segment = MakeSegment();
    // Rising at 53 degrees: the first normal of the line, (t.y, -t.x, 0), is 0.6 long.
    segment->SetGeometry(Line({0, 0, 0}, {0.6, 0, 0.8}));
    // With null for both partners the directions come from the centre line itself, and both ports
    // end up marked as not connected.
    segment->UpdatePortDirections(nullptr, nullptr, FlexibleSegment::ConstructionResolution);

    const ODB::ConstRef<MEPPort> start = segment->GetPort(0);
    const ODB::ConstRef<MEPPort> end = segment->GetPort(1);
    // The start port looks backwards out of the segment, against the line's direction, and the end
    // port looks forwards. The width is the same at both ends: the normal (0, -0.6, 0) scaled to
    // length one is (0, -1, 0).
    EXPECT_THAT(start->GetDirectionVector(), IsNear3(Vector(-0.6, 0, -0.8)));
    EXPECT_THAT(start->GetWidthVector(), IsNear3(Vector(0, -1, 0)));
    EXPECT_THAT(end->GetDirectionVector(), IsNear3(Vector(0.6, 0, 0.8)));
    EXPECT_THAT(end->GetWidthVector(), IsNear3(Vector(0, -1, 0)));
    EXPECT_FALSE(start->GetConnectedFlag());
    EXPECT_FALSE(end->GetConnectedFlag());
}

TEST_F(FlexibleSegmentTest, PortsFaceTheirPartnersAndAreMarkedConnected) {
    const ODB::Ref<TestFlexibleSegment> segment = MakeSegment();
    // The curve lies in the plane z = 0, so the direction (0, 0, -1) expected at the end port
    // cannot come from its tangent. It can only be the partner's direction reversed, which shows
    // that a partner takes precedence over the centre line.
    segment->SetGeometry(Spline({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}));
    // A partner at each end: one facing +x, one facing up; the ports face against them.
    const ODB::Ref<TestFlexibleSegment> partners = MakeSegment();
    partners->GetPort(0)->SetDirection({1, 0, 0}, {0, 0, 1});
    partners->GetPort(1)->SetDirection({0, 0, 1}, {1, 0, 0});
    segment->UpdatePortDirections(partners->GetPort(0), partners->GetPort(1),
                                  FlexibleSegment::ConstructionResolution);

    for (const auto& [index, direction, width] : {std::tuple{0U, Vector(-1, 0, 0), Vector(0, 0, 1)},
                                                  std::tuple{1U, Vector(0, 0, -1), Vector(1, 0, 0)}}) {
        SCOPED_TRACE(index);
        const ODB::ConstRef<MEPPort> port = segment->GetPort(index);
        EXPECT_THAT(port->GetDirectionVector(), IsNear3(direction));
        EXPECT_NEAR(port->GetWidthVector().GetLength(), 1.0, 1e-9);
        EXPECT_TRUE(port->GetConnectedFlag());
    }
    EXPECT_THAT(segment->GetPort(0)->GetWidthVector(), IsNear3(Vector(0, 0, 1)));
}

TEST_F(FlexibleSegmentTest, WithoutACentreLinePortsStayAsTheyAre) {
    const ODB::Ref<TestFlexibleSegment> segment = MakeSegment();
    const ODB::Ref<TestFlexibleSegment> partner = MakeSegment();
    // Partners are passed here, yet without a centre line the call changes neither direction nor
    // connected flag. The ports keep the directions they were made with, -x at the start and +x at
    // the end.
    segment->UpdatePortDirections(partner->GetPort(1), partner->GetPort(0), 1.0);
    EXPECT_THAT(segment->GetPort(0)->GetDirectionVector(), IsNear3(Vector(-1, 0, 0)));
    EXPECT_THAT(segment->GetPort(1)->GetDirectionVector(), IsNear3(Vector(1, 0, 0)));
    EXPECT_FALSE(segment->GetPort(0)->GetConnectedFlag());
    EXPECT_FALSE(segment->GetPort(1)->GetConnectedFlag());
}

// A spline of one point cannot be had from old control points, so the record is written by hand
// and read back through Read, which accepts it. Everything that later uses the centre line must
// therefore cope with too few points.
TEST_F(FlexibleSegmentTest, ADamagedStoredCentreLineMeasuresNothingAndLeavesThePortsQuietly) {
    // A centre line of one control point, as only a damaged record can hold it.
    QZ::OChannel oc;
    {
        // The frames nest in the order in which Read expects them. They are locals of the inner
        // block, so they are destroyed, innermost first, before the bytes are taken from the
        // channel below.
        const QZ::OutputFrame geometry(oc, &FlexibleSegmentGeometry::classInfo);
        const QZ::OutputFrame variant(oc, &QZ::VariantExtensionsPrivate::classInfo);
        oc.Write(UInt16{0});
        const QZ::OutputFrame spline(oc, &MEPElem::FlexibleSegmentSplineGeometry::classInfo);
        const QZ::OutputFrame array(oc, &QZ::ArrayPrivate::classInfo);
        // An array is written as its element count followed by the elements, here one point with
        // three coordinates.
        oc.Write(UInt32{1});
        QZ::WriteAll(oc, 1.0, 2.0, 3.0);
    }
    FlexibleSegmentGeometry damaged;
    const QZ::Bytes bytes(oc.GetBytes().begin(), oc.GetBytes().end());
    QZ::IChannel ic(bytes);
    ASSERT_EQ(damaged.Read(ic), QZ::NoError);

    const ODB::Ref<TestFlexibleSegment> segment = MakeSegment();
    segment->SetPosition({5, 0, 0});
    segment->SetGeometry(damaged);
    const auto controlPoints = [](const FlexibleSegmentGeometry& geometry) {
        return std::get<MEPElem::FlexibleSegmentSplineGeometry>(geometry.geometry).GetControlPoints();
    };
    // The change of frame works point by point and does not need a valid curve: with the element
    // at x = 5 the stored x is 1 - 5 = -4, and GetGeometry adds the 5 again.
    EXPECT_EQ(controlPoints(segment->GetLocalGeometry()), (Points{{-4, 2, 3}}));
    EXPECT_EQ(controlPoints(segment->GetGeometry()), (Points{{1, 2, 3}}));
    EXPECT_EQ(segment->GetLength(), 0.0);
    // The call behaves as it does for an empty centre line: the ports keep their initial
    // directions.
    segment->UpdatePortDirections(nullptr, nullptr, FlexibleSegment::ConstructionResolution);
    EXPECT_THAT(segment->GetPort(0)->GetDirectionVector(), IsNear3(Vector(-1, 0, 0)));
    EXPECT_THAT(segment->GetPort(1)->GetDirectionVector(), IsNear3(Vector(1, 0, 0)));
}

TEST_F(FlexibleSegmentTest, SizesShapeAndSystemGoToBothPorts) {
    const ODB::Ref<TestFlexibleSegment> segment = MakeSegment();
    segment->SetShape(ConnectorShape::Circular);
    segment->SetWidth(0.3);
    segment->SetHeight(0.3);
    segment->SetMEPSystem(ADB::CreateAttributeIndex(4));
    // The values are set on the segment once and read from the ports, because a flexible segment
    // has the same cross-section and system at both ends.
    for (const UInt32 index : {0U, 1U}) {
        const ODB::ConstRef<MEPPort> port = segment->GetPort(index);
        EXPECT_EQ(port->GetShape(), ConnectorShape::Circular);
        EXPECT_DOUBLE_EQ(port->GetWidth(), 0.3);
        EXPECT_DOUBLE_EQ(port->GetHeight(), 0.3);
        EXPECT_EQ(port->GetMEPSystem(), ADB::CreateAttributeIndex(4));
    }
}

// A run from (-3, 0, 0) to (0, 0, 0) with a segment of the same system, so that joining succeeds
// unless a test changes something. The second element only lends its ports.
class FlexibleSegmentRunTest : public FlexibleSegmentTest {
protected:
    void SetUp() override {
        FlexibleSegmentTest::SetUp();
        run = Testing::TestRoutingElement::NewChain({{-3, 0, 0}, {0, 0, 0}});
        run->SetMEPSystemIndex(System);
        segment = MakeSegment();
        segment->SetMEPSystem(System);
        other = MakeSegment();
    }

    /// A port of another element at the point.
    ODB::Ref<MEPPort> PortAt(const Vector& point) {
        // Every call moves the same element, so a port obtained earlier moves along with it and
        // only the latest point holds.
        other->SetPosition(point);
        return other->GetPort(0);
    }

    const ADB::AttributeIndex System = ADB::CreateAttributeIndex(3);
    ODB::Ref<Testing::TestRoutingElement> run;
    ODB::Ref<TestFlexibleSegment> segment;
    ODB::Ref<TestFlexibleSegment> other;
};

TEST_F(FlexibleSegmentRunTest, APortAtARunEndJoinsThatEnd) {
    struct Case {
        const char* name;
        Vector at;
        UInt32 ownPort;
        bool joins;
        bool atBegin;
    };
    // The port has to coincide with a run end to within a tolerance that lies between 1e-13 and
    // 1e-11. Either port of the segment may join either end, but the index must be 0 or 1, so port
    // 2 is refused even at the right place.
    const Case cases[] = {
        {"at the end", {0, 0, 0}, 0, true, false},
        {"at the begin, with port 1", {-3, 0, 0}, 1, true, true},
        {"1e-13 from the end", {1e-13, 0, 0}, 0, true, false},
        {"1e-11 from the end", {1e-11, 0, 0}, 0, false, false},
        {"half way", {-1.5, 0, 0}, 0, false, false},
        {"at the end, with port 2", {0, 0, 0}, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ODB::Ref<MEPPort> port = PortAt(c.at);
        // The question comes before the connection, since a run end that already has a port is
        // refused.
        EXPECT_EQ(segment->CanConnectToRoutingElement(run, c.ownPort, port), c.joins);
        EXPECT_EQ(segment->ConnectToRoutingElement(run, c.ownPort, port), c.joins ? 0 : BadParameter);
        const ODB::ConstRef<MEPPort> joined =
            c.atBegin ? MEPElem::RoutingElement::GetConnectedPortAtRoutingElementBegin(
                            ODB::ConstRef<MEPElem::RoutingElement>(run))
                      : MEPElem::RoutingElement::GetConnectedPortAtRoutingElementEnd(
                            ODB::ConstRef<MEPElem::RoutingElement>(run));
        EXPECT_EQ(joined.IsNull(), !c.joins);
        if (c.joins) {
            EXPECT_EQ(joined, segment->GetPort(c.ownPort));
        }
        // Frees the run for the next case. Both ports are released because the cases join with
        // either of them.
        MEPElem::RoutingElement::DisconnectConnectedPort(segment->GetPort(0));
        MEPElem::RoutingElement::DisconnectConnectedPort(segment->GetPort(1));
    }
}

// Only port 1 is joined, yet port 0 changes its system too, as the segment carries one system
// throughout. ConnectToRoutingElement replaces the segment's system 9 by the run's 3, whereas
// CanConnectToRoutingElement says no to a segment of another system.
TEST_F(FlexibleSegmentRunTest, JoiningGivesBothPortsTheRunsSystem) {
    segment->SetMEPSystem(ADB::CreateAttributeIndex(9));
    ASSERT_EQ(segment->ConnectToRoutingElement(run, 1, PortAt({0, 0, 0})), 0);
    EXPECT_EQ(segment->GetPort(0)->GetMEPSystem(), System);
    EXPECT_EQ(segment->GetPort(1)->GetMEPSystem(), System);
}

// A reference offset shifts the centre line of the run's segment away from the nodes. The place to
// join is then the node plus the alignment vector, and the node itself is too far away.
TEST_F(FlexibleSegmentRunTest, ARunEndIsTheCentreLineOfItsSegment) {
    MEPElem::RoutingElement::GetFirstSegment(ODB::Ref<MEPElem::RoutingElement>(run))
        ->SetReferenceOffsetX(0.1);
    const Vector alignment =
        MEPElem::RouteGeneration::RoutingSegmentCalculationRuntimeData::CalculateSegmentAlignmentVector(
            MEPElem::RoutingElement::GetFirstSegment(ODB::ConstRef<MEPElem::RoutingElement>(run)));
    // If the offset had no effect, both probes below would test the same point and the test would
    // say nothing.
    ASSERT_GT(alignment.GetLength(), 0.05);
    EXPECT_FALSE(segment->CanConnectToRoutingElement(run, 0, PortAt({0, 0, 0})));
    EXPECT_TRUE(segment->CanConnectToRoutingElement(run, 0, PortAt(Vector(0, 0, 0) + alignment)));
}

// Each obstacle is removed before the next one is set up, so every refusal has a single cause. The
// occupied end comes last because it is not released again.
TEST_F(FlexibleSegmentRunTest, ARunIsRefusedWhereItCannotTakeThePort) {
    const auto refuses = [&](const char* name) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(segment->CanConnectToRoutingElement(run, 0, PortAt({0, 0, 0})));
    };
    segment->SetMEPSystem(ADB::CreateAttributeIndex(5));
    refuses("another system");
    segment->SetMEPSystem(System);
    run->domain = XQAttr::MEPDomain::Pipe;
    refuses("another domain");
    run->domain = XQAttr::MEPDomain::Duct;
    // The end is taken by port 1 of the second element, while the port asked about is its port 0.
    MEPElem::RoutingElement::ConnectRoutingElementEndToPort(run, other->GetPort(1));
    refuses("a port there already");
}

TEST_F(FlexibleSegmentRunTest, NothingIsJoinedOrChangedWithoutARunPortOrSegments) {
    segment->SetMEPSystem(ADB::CreateAttributeIndex(9));
    const ODB::Ref<MEPPort> port = PortAt({0, 0, 0});
    // A chain of one node has no segments and hence no end to join, although the node lies exactly
    // at the port.
    const ODB::Ref<Testing::TestRoutingElement> bare = Testing::TestRoutingElement::NewChain({{0, 0, 0}});
    bare->SetMEPSystemIndex(System);
    EXPECT_EQ(segment->ConnectToRoutingElement(nullptr, 0, port), BadParameter);
    EXPECT_EQ(segment->ConnectToRoutingElement(run, 0, nullptr), BadParameter);
    EXPECT_EQ(segment->ConnectToRoutingElement(bare, 0, port), BadParameter);
    EXPECT_EQ(segment->ConnectToRoutingElement(run, 2, port), BadParameter);
    EXPECT_FALSE(segment->CanConnectToRoutingElement(bare, 0, port));
    EXPECT_FALSE(segment->CanConnectToRoutingElement(run, 0, nullptr));
    // The segment still has system 9 after four failed calls, so the arguments are checked before
    // the run's system is taken over.
    EXPECT_EQ(segment->GetPort(0)->GetMEPSystem(), ADB::CreateAttributeIndex(9));
    EXPECT_TRUE(MEPElem::RoutingElement::GetConnectedPortAtRoutingElementEnd(
                    ODB::ConstRef<MEPElem::RoutingElement>(run))
                    .IsNull());
}

}  // namespace
}  // namespace FlexibleSegmentTests
