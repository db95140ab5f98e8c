/*
 * Exercises ports through elements whose parameters hold one table row per port. A port's state is
 * spread over that row, a separate cross-section object and the link to a partner, and the tests
 * check how the three stay in step. Size changes land in the cross section first, while positions
 * and directions are read from the row and carried into the model by the element's placement. To
 * refresh a row, a test copies the element's parameters, lets the port update the copy and then
 * stores it back with UpdateAddPar. Most connection tests start from two unconnected ducts facing
 * each other at the origin and change one property at a time.
 */
#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Connector/DuctConnector.hpp"
#include "Connector/PipeConnector.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "PortRows.hpp"
#include "Support/Host/ExpectedReports.hpp"

using MEPElem::AddParWrapper;
using MEPElem::ConnectorShape;
using MEPElem::MEPPort;
using PortTests::MakeElementWithPorts;
using PortTests::TestPortRow;
using Vector = Geometry::Vector3<double>;
namespace Column = MEPElem::PortColumn;
namespace Name = MEPElem::PortParameter;

namespace {

// Rows count from 1 here while GetPort counts from 0, so the port at index 1 is read with row 2.
// Pass another array name to read the copy of the partner's data instead of the port's own row.
double Cell(const MEPElem::MEPElement& element, int row, int column,
            const char* array = Name::NumConnectionData) {
    return AddParWrapper::GetDoubleArrayOneValue(element.GetAddPar(), array, row, column);
}

/// A duct port at the origin pointing along `direction` with the width vector `width`, of size w x h.
struct Ends {
    ODB::Ref<Testing::TestElement> first;
    ODB::Ref<Testing::TestElement> second;
    ODB::Ref<MEPPort> a;
    ODB::Ref<MEPPort> b;
};

// The first port is fixed at 0.8 x 0.5, pointing along +x with its width along +y; only the second
// one varies, and it points along -x. The ports are returned unconnected, so a test can still
// change either end before it calls Connect.
Ends FacingDucts(const Vector& widthOfB, double w, double h) {
    Ends ends;
    ends.first = MakeElementWithPorts({{.direction = {1, 0, 0}, .width = {0, 1, 0}}});
    ends.second = MakeElementWithPorts({{.direction = {-1, 0, 0}, .width = widthOfB}});
    ends.a = ends.first->GetPort(0);
    ends.b = ends.second->GetPort(0);
    // The setters change the cross sections and not the rows, so a test that reads sizes from a
    // row has to run the derived data update first.
    ends.a->SetWidth(0.8);
    ends.a->SetHeight(0.5);
    ends.b->SetWidth(w);
    ends.b->SetHeight(h);
    return ends;
}

}  // namespace

TEST(MEPPortTest, AnElementGetsOnePortOfTheRowsClassWithADefaultCrossSection) {
    const auto element = MakeElementWithPorts(
        {{.connectorClass = MEPElem::ConnectorClass::Duct},
         {.connectorClass = MEPElem::ConnectorClass::Pipe, .connectionType = PortTests::PlainPipe}});
    // The count is asserted because both GetPort calls below rely on two ports being there.
    ASSERT_EQ(element->GetPortCount(), 2u);
    const ODB::Ref<MEPPort> duct = element->GetPort(0);
    const ODB::Ref<MEPPort> pipe = element->GetPort(1);
    EXPECT_TRUE(ODB::IsType<MEPElem::DuctConnector>(duct));
    EXPECT_TRUE(ODB::IsType<MEPElem::PipeConnector>(pipe));
    EXPECT_EQ(pipe->GetIndex(), 1u);
    EXPECT_EQ(pipe->GetMEPElement(), element);
    EXPECT_TRUE(duct->TestPortType());
    EXPECT_EQ(duct->GetWidth(), 0.8);
    EXPECT_EQ(pipe->GetShape(), ConnectorShape::Circular);
    // Goes from the port to its cross section and back, which shows that the section knows the
    // port it belongs to.
    EXPECT_EQ(MEPPort::GetPort(MEPPort::GetCrossSetionData(pipe)), pipe);
    EXPECT_EQ(pipe->GetConnectionType().GetGuid(), QZ::Guid(PortTests::PlainPipe));
}

// The default size depends on the class: ducts and cable carriers start 0.8 wide, pipes 0.025.
TEST(MEPPortTest, CreatingAPortForAClassGivesItACrossSectionOfTheDomain) {
    struct Case {
        MEPElem::ConnectorClass connectorClass;
        XQAttr::MEPDomain domain;
        double width;
    };
    const Case cases[] = {
        {MEPElem::ConnectorClass::Duct, XQAttr::MEPDomain::Duct, 0.8},
        {MEPElem::ConnectorClass::Pipe, XQAttr::MEPDomain::Pipe, 0.025},
        {MEPElem::ConnectorClass::CableCarrier, XQAttr::MEPDomain::CableCarrier, 0.8},
    };
    for (const Case& c : cases) {
        const ODB::Ref<MEPPort> port = MEPElem::CreatePortForConnectorClass(c.connectorClass);
        ASSERT_FALSE(port.IsNull());
        EXPECT_EQ(port->GetMEPDomain(), c.domain);
        EXPECT_EQ(port->GetWidth(), c.width);
        // A section made afresh for the port's domain must be of the same class as the one the
        // port was created with.
        EXPECT_EQ(MEPElem::CreateCrossSectionDataForDomain(port)->GetClassInfo(),
                  MEPPort::GetCrossSetionData(port)->GetClassInfo());
    }
    // An unsupported class value gives a null reference rather than a port of some fallback class,
    // so a caller has to check the result.
    EXPECT_TRUE(MEPElem::CreatePortForConnectorClass(static_cast<MEPElem::ConnectorClass>(4)).IsNull());
}

TEST(MEPPortTest, ANewCrossSectionReplacesThePortsOldOneWhichLeavesTheProject) {
    ODB::IdSpace project;
    const ODB::Ref<MEPPort> port = MEPElem::CreatePortForConnectorClass(MEPElem::ConnectorClass::Duct);
    const ODB::Ref<MEPElem::MEPCrossSectionData> old = MEPPort::GetCrossSetionData(port);
    // Both objects get an id in the project so that the count below can show the old section
    // leaving it.
    ASSERT_EQ(port.GenerateId(&project), QZ::NoError);
    ASSERT_EQ(old.GenerateId(&project), QZ::NoError);
    const ODB::Ref<MEPElem::DuctCrossSectionData> replacement = ODB::New<MEPElem::DuctCrossSectionData>();
    replacement->SetWidth(0.3);
    MEPPort::ConnectCrossSectionToPort(replacement, port);
    EXPECT_EQ(MEPPort::GetCrossSetionData(port), replacement);
    EXPECT_EQ(port->GetWidth(), 0.3);
    // The local reference turns null because replacing the section deletes the old object and does
    // not merely unlink it. The remaining count of 1 is the port; the replacement was given no id
    // here.
    EXPECT_TRUE(old.IsNull());
    EXPECT_EQ(project.GetCount(), 1u);

    // Giving the port the section it has already keeps it; taking another port's leaves that port's alone.
    MEPPort::ConnectCrossSectionToPort(replacement, port);
    EXPECT_EQ(MEPPort::GetCrossSetionData(port), replacement);
    const ODB::Ref<MEPPort> other = MEPElem::CreatePortForConnectorClass(MEPElem::ConnectorClass::Duct);
    MEPPort::ConnectCrossSectionToPort(replacement, other);
    EXPECT_EQ(MEPPort::GetCrossSetionData(other), replacement);
    // A section belongs to one port at a time, so moving it leaves the first port without one
    // until another is connected.
    EXPECT_TRUE(MEPPort::GetCrossSetionData(port).IsNull());
    EXPECT_FALSE(replacement.IsNull());
}

TEST(MEPPortTest, APortReadsAndWritesItsOwnRow) {
    // The row gives the system as text, and the port returns it as an attribute index: "7" reads
    // back as index 7.
    const auto element = MakeElementWithPorts({{}, {.position = {1, 2, 3}, .mepSystem = "7"}});
    const ODB::Ref<MEPPort> port = element->GetPort(1);
    EXPECT_EQ(port->GetLocalPosition(), (Vector{1, 2, 3}));
    EXPECT_EQ(port->GetMEPSystem(), ADB::CreateAttributeIndex(7));

    port->SetLength(2.5);
    port->SetArrayID(4);
    port->SetVisible(true);
    port->SetFlowDirection(MEPElem::FlowDirection::Out);
    port->SetMEPSystem(ADB::CreateAttributeIndex(9));
    // The first vector is the direction and the second the width vector. The element is not
    // turned, so both read back unchanged.
    port->SetDirection({0, 0, 1}, {1, 0, 0});
    EXPECT_EQ(port->GetLength(), 2.5);
    EXPECT_EQ(port->GetArrayID(), 4);
    EXPECT_TRUE(port->IsVisible());
    EXPECT_EQ(port->GetFlowDirection(), MEPElem::FlowDirection::Out);
    EXPECT_EQ(port->GetMEPSystem(), ADB::CreateAttributeIndex(9));
    EXPECT_EQ(port->GetDirectionVector(), (Vector{0, 0, 1}));
    EXPECT_EQ(port->GetWidthVector(), (Vector{1, 0, 0}));
    // Port index 1 writes to row 2, whose DirtyFlag cell reads 2.0 after the setters have run.
    EXPECT_EQ(Cell(*element, 2, Column::DirtyFlag), 2.0);
    // The first port's row is left alone.
    EXPECT_EQ(Cell(*element, 1, Column::Length), 0.0);
    EXPECT_EQ(element->GetPort(0)->GetDirectionVector(), (Vector{1, 0, 0}));
}

TEST(MEPPortTest, SizeSettersChangeTheCrossSectionAndTheRowFollowsAtTheDerivedDataUpdate) {
    const auto element = MakeElementWithPorts({{}});
    const ODB::Ref<MEPPort> port = element->GetPort(0);
    port->SetWidth(0.6);
    port->SetHeight(0.3);
    port->SetShape(ConnectorShape::Oval);
    EXPECT_EQ(port->GetWidth(), 0.6);
    EXPECT_EQ(port->GetShapeString(), "Oval");
    // The getters already answer 0.6 from the cross section while the cell still holds 0.0. This
    // gap is what NeedDerivedDataUpdate reports.
    EXPECT_EQ(Cell(*element, 1, Column::Width), 0.0);
    EXPECT_TRUE(port->NeedDerivedDataUpdate());

    // The port writes into the parameters it is handed, not into the element. Without the
    // UpdateAddPar call the element would keep its old row and the cells read below would still be
    // 0.0.
    KPS::Parameters parameters = element->GetAddPar();
    port->UpdateDerivedDataInSymb(parameters);
    element->UpdateAddPar(parameters);
    EXPECT_EQ(Cell(*element, 1, Column::Width), 0.6);
    EXPECT_EQ(Cell(*element, 1, Column::Height), 0.3);
    // The row stores the shape as a number, and Oval is written as 3.0.
    EXPECT_EQ(Cell(*element, 1, Column::Shape), 3.0);
    EXPECT_FALSE(port->HasChangedDerivedData());
    EXPECT_FALSE(port->NeedDerivedDataUpdate());
}

TEST(MEPPortTest, ConnectLinksTwoFreeConnectablePortsLeftToRight) {
    Ends ends = FacingDucts({0, 1, 0}, 0.8, 0.5);
    // The order of the arguments decides the sides: the first port becomes the left end, the
    // second the right one.
    MEPPort::Connect(ends.a, ends.b);
    EXPECT_TRUE(ends.a->IsConnectedAsLeft());
    EXPECT_TRUE(ends.b->IsConnectedAsRight());
    EXPECT_EQ(ends.a->GetConnectedPort(), ends.b);
    EXPECT_EQ(ends.b->GetConnectedPort(), ends.a);
    EXPECT_EQ(ends.a->GetConnectedMEPElement(), ends.second);
    EXPECT_TRUE(ends.a->IsConnected(ends.b));

    // A third port cannot join a connected one.
    const auto third = MakeElementWithPorts({{.direction = {-1, 0, 0}}});
    const ODB::Ref<MEPPort> c = third->GetPort(0);
    c->SetWidth(0.8);
    c->SetHeight(0.5);
    // The new port matches in direction and size, so the existing link is what keeps it out. The
    // test sees the refusal by asking the ports, since the call itself reports nothing here.
    MEPPort::Connect(ends.a, c);
    EXPECT_FALSE(c->IsConnected());
    EXPECT_FALSE(ends.a->IsConnected(c));

    // Disconnecting either end clears both; here the right port is passed and the left one is free
    // as well.
    MEPPort::Disconnect(ends.b);
    EXPECT_FALSE(ends.a->IsConnected());
    EXPECT_FALSE(ends.b->IsConnected());
    EXPECT_TRUE(ends.a->GetConnectedMEPElement().IsNull());
}

// The heights differ, 0.5 against 0.4, and that alone is enough for Connect to leave both ports
// free.
TEST(MEPPortTest, PortsThatCannotJoinAreNotConnected) {
    Ends ends = FacingDucts({0, 1, 0}, 0.8, 0.4);
    MEPPort::Connect(ends.a, ends.b);
    EXPECT_FALSE(ends.a->IsConnected());
}

TEST(MEPPortTest, FacingRectangularPortsMatchStraightOrCrosswiseByTheirWidthVectors) {
    // One over the square root of two, so that the slanted width vector below still has unit
    // length.
    const double diagonal = 0.7071067811865476;
    struct Case {
        const char* what;
        Vector widthOfB;
        double w;
        double h;
        bool connectable;
    };
    // Parallel width vectors compare width with width; perpendicular ones compare width with
    // height. With the second port's width along z, its 0.5 lies along the first port's height of
    // 0.5 and its height of 0.8 along the first port's width of 0.8, so the turned size fits. At
    // 45 degrees neither comparison applies and even equal sizes are refused.
    const Case cases[] = {
        {"parallel, same size", {0, 1, 0}, 0.8, 0.5, true},
        {"parallel, turned size", {0, 1, 0}, 0.5, 0.8, false},
        {"perpendicular, turned size", {0, 0, 1}, 0.5, 0.8, true},
        {"perpendicular, same size", {0, 0, 1}, 0.8, 0.5, false},
        {"at 45 degrees", {0, diagonal, diagonal}, 0.8, 0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ends ends = FacingDucts(c.widthOfB, c.w, c.h);
        EXPECT_EQ(ends.a->IsConnectable(ends.b, false, true, true), c.connectable);
    }
}

TEST(MEPPortTest, ASquarePortIsComparedStraightWhateverItsWidthVector) {
    // The first port is already 0.5 high, so setting its width to 0.5 makes both square. The width
    // vectors are perpendicular, yet the ports fit.
    Ends ends = FacingDucts({0, 0, 1}, 0.5, 0.5);
    ends.a->SetWidth(0.5);
    EXPECT_TRUE(ends.a->IsConnectable(ends.b, false, true, true));
}

TEST(MEPPortTest, PortsMustFaceEachOtherAndMeetWithinTheTolerance) {
    Ends ends = FacingDucts({0, 1, 0}, 0.8, 0.5);
    // Moves the second port along x by rewriting the position in its only row, which leaves its
    // direction and cross section as they were.
    const auto farther = [&](double x) {
        KPS::Parameters parameters = ends.second->GetAddPar();
        AddParWrapper::SetVectorInMatrix(parameters, Name::NumConnectionData, 1, Column::Position, {x, 0, 0});
        ends.second->UpdateAddPar(parameters);
    };
    // The two distances bracket the tolerance: 0.9e-5 still counts as meeting and 1.1e-5 does not.
    farther(0.9e-5);
    EXPECT_TRUE(ends.a->IsConnectable(ends.b, false, true, true));
    farther(1.1e-5);
    EXPECT_FALSE(ends.a->IsConnectable(ends.b, false, true, true));
    // The last flag switches the position check on; with false the same gap is accepted.
    EXPECT_TRUE(ends.a->IsConnectable(ends.b, false, true, false));

    // Both ports now point along +x. The third argument asks for facing directions, so the pair is
    // refused with true and accepted once it is false as well.
    ends.b->SetDirection({1, 0, 0}, {0, 1, 0});
    EXPECT_FALSE(ends.a->IsConnectable(ends.b, false, true, false));
    EXPECT_TRUE(ends.a->IsConnectable(ends.b, false, false, false));
}

TEST(MEPPortTest, TheDomainSystemShapeAndConnectionTypeMustAgreeWhateverTheFlags) {
    // Builds a fresh pair for each property, since the change stays on the port. The flags are
    // tried all off and all on, to show that none of them lifts these requirements.
    const auto differing = [](const char* what, auto change) {
        SCOPED_TRACE(what);
        Ends ends = FacingDucts({0, 1, 0}, 0.8, 0.5);
        change(ends.b);
        for (const bool flag : {false, true}) {
            EXPECT_FALSE(ends.a->IsConnectable(ends.b, flag, flag, flag));
        }
    };
    differing("system",
              [](const ODB::Ref<MEPPort>& port) { port->SetMEPSystem(ADB::CreateAttributeIndex(4)); });
    differing("shape", [](const ODB::Ref<MEPPort>& port) { port->SetShape(ConnectorShape::Oval); });
    differing("connection type", [](const ODB::Ref<MEPPort>& port) {
        port->SetConnectionType(*MEPElem::ConnectionType::Find(QZ::Guid(PortTests::PlainDuct)));
    });
    const auto duct = MakeElementWithPorts({{.direction = {1, 0, 0}}});
    const auto pipe = MakeElementWithPorts({{.connectorClass = MEPElem::ConnectorClass::Pipe,
                                             .direction = {-1, 0, 0},
                                             .connectionType = PortTests::DuctWithConnector}});
    // With the same three flags off, ducts pointing the same way are accepted in the tolerance
    // test, but a duct and a pipe are not.
    EXPECT_FALSE(duct->GetPort(0)->IsConnectable(pipe->GetPort(0), false, false, false));
}

TEST(MEPPortTest, AdaptingToAPartnerTakesItsShapeTypeAndSizeTurnedWhenSwapped) {
    Ends ends = FacingDucts({0, 1, 0}, 0.8, 0.5);
    ends.b->SetShape(ConnectorShape::Oval);
    ends.b->SetConnectionType(*MEPElem::ConnectionType::Find(QZ::Guid(PortTests::PlainDuct)));
    // The second argument turns the size: the partner's 0.8 x 0.5 becomes 0.5 wide and 0.8 high.
    // Shape and connection type are taken over as they are.
    ends.a->SetToConnectable(ends.b, true);
    EXPECT_EQ(ends.a->GetWidth(), 0.5);
    EXPECT_EQ(ends.a->GetHeight(), 0.8);
    EXPECT_EQ(ends.a->GetShape(), ConnectorShape::Oval);
    EXPECT_EQ(ends.a->GetConnectionType().GetGuid(), QZ::Guid(PortTests::PlainDuct));
}

TEST(MEPPortTest, ARowThatSaysConnectedWithoutAPartnerNeedsAnUpdateThatClearsIt) {
    const auto element = MakeElementWithPorts({{}});
    KPS::Parameters parameters = element->GetAddPar();
    // Marks the row as connected by hand while no link exists, so row and port disagree.
    AddParWrapper::SetDoubleArrayOneValue(parameters, Name::NumConnectionData, 1, Column::Connected, 1.0);
    element->UpdateAddPar(parameters);
    const ODB::Ref<MEPPort> port = element->GetPort(0);
    EXPECT_TRUE(port->HasChangedDerivedData());

    KPS::Parameters updated = element->GetAddPar();
    port->UpdateDerivedDataInSymb(updated);
    // Reads the cell from the updated copy, because the copy is not stored back in the element.
    EXPECT_EQ(AddParWrapper::GetDoubleArrayOneValue(updated, Name::NumConnectionData, 1, Column::Connected),
              0.0);
}

TEST(MEPPortTest, AConnectedPortIsUpToDateOnceItsRowHoldsThePartnersCopy) {
    Ends ends = FacingDucts({0, 1, 0}, 0.8, 0.5);
    MEPPort::Connect(ends.a, ends.b);
    // Connecting makes the link but does not bring the row up to date, so the port asks for an
    // update straight away.
    EXPECT_TRUE(ends.a->NeedDerivedDataUpdate());
    // Both elements go through the update, since each row keeps its own data and a copy of the
    // other port's.
    for (const auto& element : {ends.first, ends.second}) {
        KPS::Parameters parameters = element->GetAddPar();
        element->GetPort(0)->UpdateDerivedDataInSymb(parameters);
        element->UpdateAddPar(parameters);
    }
    EXPECT_FALSE(ends.a->NeedDerivedDataUpdate());
    EXPECT_TRUE(ends.a->IsConsistent(false, true, true));
    // Reading the vector's column gives its first component, the x of the partner's direction (-1,
    // 0, 0).
    EXPECT_EQ(Cell(*ends.first, 1, Column::DirectionVector, Name::NumConnectedConnectionData), -1.0);

    // Only the partner's width vector flips, from +y to -y. That makes the copy held by the first
    // port stale, so a port can need an update although nothing of its own has changed.
    ends.b->SetDirection({-1, 0, 0}, {0, -1, 0});
    EXPECT_TRUE(ends.a->NeedDerivedDataUpdate());
}

TEST(MEPPortTest, ThePartnersCopyIsKeptInTheFrameOfTheElementThatHoldsIt) {
    // The first element is turned a quarter: its port points along +y in the model, the partner's along -y.
    const auto first = MakeElementWithPorts({{.direction = {1, 0, 0}, .width = {0, 1, 0}}});
    const auto second = MakeElementWithPorts({{.direction = {0, -1, 0}, .width = {1, 0, 0}}});
    // A quarter turn carries +x to +y and +y to -x. The first port therefore has model direction
    // +y and width -x; the partner has -y and +x, so they face each other with parallel widths and
    // can connect.
    first->SetBaseRotation(1.5707963267948966);
    const ODB::Ref<MEPPort> a = first->GetPort(0);
    const ODB::Ref<MEPPort> b = second->GetPort(0);
    MEPPort::Connect(a, b);
    ASSERT_TRUE(a->IsConnected());
    for (const auto& element : {first, second}) {
        KPS::Parameters parameters = element->GetAddPar();
        element->GetPort(0)->UpdateDerivedDataInSymb(parameters);
        element->UpdateAddPar(parameters);
    }
    // Reads the stored vector without any conversion, so the expected values are in the frame of
    // the element that owns the row. For the first element the model vectors are turned back a
    // quarter: -y becomes -x and +x becomes -y.
    const auto copied = [](const MEPElem::MEPElement& element, int column) {
        Vector stored;
        AddParWrapper::GetVectorFromMatrix(element.GetAddPar(), Name::NumConnectedConnectionData, 1, column,
                                           stored);
        return stored;
    };
    const auto near = [](const Vector& actual, const Vector& expected) {
        EXPECT_NEAR((actual - expected).GetLength(), 0.0, 1e-9)
            << actual.x << ' ' << actual.y << ' ' << actual.z;
    };
    // In the first element's frame the partner points back along -x, its width along -y.
    near(copied(*first, Column::DirectionVector), {-1, 0, 0});
    near(copied(*first, Column::WidthVector), {0, -1, 0});
    // The second element is not turned: the first port's model directions +y and -x.
    near(copied(*second, Column::DirectionVector), {0, 1, 0});
    near(copied(*second, Column::WidthVector), {-1, 0, 0});
    // With true the port returns the partner's direction from its copy, turned into the model, so
    // it must agree with what the partner says itself.
    near(a->GetDirectionVector(true), b->GetDirectionVector());
    EXPECT_FALSE(a->NeedDerivedDataUpdate());
    EXPECT_FALSE(b->NeedDerivedDataUpdate());

    // Half a turn swings the partner's model direction from -y to +y. The copy depends on the
    // placement of both elements, so turning the partner's element is enough to make it stale.
    second->SetBaseRotation(3.141592653589793);
    EXPECT_TRUE(a->NeedDerivedDataUpdate());
}

// Covers the results in turn: -50 without an id space, 0 for a port with no connection to repeat,
// and -7003 when the copies cannot be found or are already linked.
TEST(MEPPortTest, AConnectionIsRepeatedAmongTheCopiesInAnIdSpace) {
    EXPECT_EQ(MEPElem::CreatePortForConnectorClass(MEPElem::ConnectorClass::Duct)->ConnectInIdSpace(nullptr),
              -50);

    Ends ends = FacingDucts({0, 1, 0}, 0.8, 0.5);
    ODB::IdSpace source;
    ODB::IdSpace copies;
    ASSERT_EQ(ends.a->ConnectInIdSpace(&copies), 0);
    MEPPort::Connect(ends.a, ends.b);
    // Only the left port has an id so far and the target space is still empty, so the connection
    // cannot be repeated.
    ends.a.GenerateId(&source);
    EXPECT_EQ(ends.a->ConnectInIdSpace(&copies), -7003);

    ends.b.GenerateId(&source);
    const ODB::Ref<MEPPort> copyOfA = MEPElem::CreatePortForConnectorClass(MEPElem::ConnectorClass::Duct);
    const ODB::Ref<MEPPort> copyOfB = MEPElem::CreatePortForConnectorClass(MEPElem::ConnectorClass::Duct);
    // Copies are matched to their originals by id, so each copy takes the id of its source in the
    // other space.
    ASSERT_EQ(copyOfA.SetId(&copies, ends.a.GetId()), QZ::NoError);
    ASSERT_EQ(copyOfB.SetId(&copies, ends.b.GetId()), QZ::NoError);
    // The call comes from the right port, yet the copy of the left port becomes the left end: the
    // sides follow the originals and not the caller.
    EXPECT_EQ(ends.b->ConnectInIdSpace(&copies), 0);
    EXPECT_TRUE(copyOfA->IsConnectedAsLeft());
    EXPECT_EQ(copyOfA->GetConnectedPort(), copyOfB);
    EXPECT_EQ(ends.a->ConnectInIdSpace(&copies), -7003);
    // The copies belong to no element: the link between them holds them until they are deleted.
    copyOfA->Delete();
    copyOfB->Delete();
}

TEST(MEPPortTest, RouteUpdatingComparesSystemTypePositionAndCrossSection) {
    Ends ends = FacingDucts({0, 1, 0}, 0.8, 0.5);
    // The two ports point in opposite directions and still count as equal, so direction plays no
    // part in this comparison.
    EXPECT_TRUE(ends.a->IsEqualForRouteUpdater(ends.b));
    ends.b->SetWidth(0.7);
    EXPECT_FALSE(ends.a->IsEqualForRouteUpdater(ends.b));
}

TEST(MEPPortTest, APortsGeometryFollowsItsElementIntoTheModel) {
    const auto element =
        MakeElementWithPorts({{.position = {1, 0, 0}, .direction = {1, 0, 0}, .width = {0, 1, 0}}});
    const double quarterTurn = 1.5707963267948966;
    element->SetBaseRotation(quarterTurn);
    element->SetPosition2D({10, 20});
    const ODB::Ref<MEPPort> port = element->GetPort(0);
    const auto near = [](const Vector& actual, const Vector& expected) {
        EXPECT_NEAR((actual - expected).GetLength(), 0.0, 1e-9)
            << actual.x << ' ' << actual.y << ' ' << actual.z;
    };
    near(port->GetLocalPosition(), {1, 0, 0});
    // The local (1, 0, 0) turns to (0, 1, 0) and is then shifted by (10, 20), giving (10, 21, 0).
    // The relative position below has the turn but not the shift.
    near(port->GetPosition(), {10, 21, 0});
    near(port->GetRelativePosition(), {0, 1, 0});
    near(port->GetDirectionVector(), {0, 1, 0});
    near(port->GetWidthVector(), {-1, 0, 0});

    // The setter takes model directions and stores them in the element's frame. Turning (-1, 0, 0)
    // back a quarter gives the (0, 1, 0) found in the row.
    port->SetDirection({-1, 0, 0}, {0, -1, 0});
    Vector stored;
    AddParWrapper::GetVectorFromMatrix(element->GetAddPar(), Name::NumConnectionData, 1,
                                       Column::DirectionVector, stored);
    near(stored, {0, 1, 0});
    near(port->GetDirectionVector(), {-1, 0, 0});
}

TEST(MEPPortTest, TheDefaultLocalPositionIsAlongTheElementsInnerFrame) {
    const auto element = MakeElementWithPorts({{.position = {1.5, 2, 0}}});
    element->SetInnerPosition({0.5, 0, 0});
    element->SetInnerRotation({0, 1, 0}, {-1, 0, 0});
    // The offset from the inner origin is (1.5, 2, 0) - (0.5, 0, 0) = (1, 2, 0). Its share along
    // the inner x axis (0, 1, 0) is 2, and along the inner y axis (-1, 0, 0) it is -1.
    const Vector position = element->GetPort(0)->GetDefaultLocalPosition();
    EXPECT_NEAR(position.x, 2.0, 1e-9);
    EXPECT_NEAR(position.y, -1.0, 1e-9);
    EXPECT_NEAR(position.z, 0.0, 1e-9);
}

TEST(MEPPortTest, AnElementConnectedThroughTwoPortsIsListedTwice) {
    const auto first =
        MakeElementWithPorts({{.direction = {1, 0, 0}}, {.position = {0, 1, 0}, .direction = {1, 0, 0}}});
    const auto second =
        MakeElementWithPorts({{.direction = {-1, 0, 0}}, {.position = {0, 1, 0}, .direction = {-1, 0, 0}}});
    for (UInt32 index = 0; index < 2; ++index) {
        MEPPort::Connect(first->GetPort(index), second->GetPort(index));
    }
    // The list has one entry per connected port and is not reduced to distinct elements, so a
    // caller that visits each element once must drop the repeats itself.
    const ODB::RefList<MEPElem::MEPElement> connected = first->GetConnectedMEPElements();
    EXPECT_EQ(connected, (ODB::RefList<MEPElem::MEPElement>{second, second}));
}

TEST(MEPPortTest, DeletingAPortTakesItsCrossSectionAndItsConnection) {
    Ends ends = FacingDucts({0, 1, 0}, 0.8, 0.5);
    MEPPort::Connect(ends.a, ends.b);
    // Taken before the deletion, because the deleted port can no longer be asked for its section;
    // the reference turning null shows that the section went with it.
    const ODB::Ref<MEPElem::MEPCrossSectionData> crossSection = MEPPort::GetCrossSetionData(ends.b);
    ends.b->Delete();
    EXPECT_TRUE(crossSection.IsNull());
    EXPECT_FALSE(ends.a->IsConnected());
}

TEST(MEPPortTest, APortIsConsistentWithAnOrthonormalUntiltedFrame) {
    const double diagonal = 0.7071067811865476;
    struct Case {
        const char* what;
        Vector direction;
        Vector width;
        ConnectorShape shape;
        bool consistent;
    };
    // A tilted width has both a horizontal and a vertical part, as (0, 0.707, 0.707) does; that is
    // refused for a rectangle but accepted for a circle. The last two cases break the frame
    // itself: a width with a part of 0.707 along the direction, and a direction of length 2.
    const Case cases[] = {
        {"horizontal frame", {1, 0, 0}, {0, 1, 0}, ConnectorShape::Rectangular, true},
        {"upright port, horizontal width", {0, 0, 1}, {1, 0, 0}, ConnectorShape::Rectangular, true},
        {"tilted section", {1, 0, 0}, {0, diagonal, diagonal}, ConnectorShape::Rectangular, false},
        {"tilted circular section", {1, 0, 0}, {0, diagonal, diagonal}, ConnectorShape::Circular, true},
        {"not perpendicular", {1, 0, 0}, {diagonal, diagonal, 0}, ConnectorShape::Rectangular, false},
        {"not a unit direction", {2, 0, 0}, {0, 1, 0}, ConnectorShape::Rectangular, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto element = MakeElementWithPorts({{.direction = c.direction, .width = c.width}});
        const ODB::Ref<MEPPort> port = element->GetPort(0);
        // The shape is set on the port after creation, since the row built above gives only the
        // two vectors.
        port->SetShape(c.shape);
        EXPECT_EQ(port->IsConsistent(false, false, true), c.consistent);
    }
}
