/*
 * Tests duct, pipe and cable-carrier connectors as ports that share a table of connection data
 * with their element, one row to a port. A test writes a cell or calls a setter on the port and
 * then looks at the other side, which shows where a value is kept and how the dirty flag is
 * marked. The cross-section is held apart from the table: UpdateDerivedDataInSymb writes it into a
 * parameter set, and the element has to take that set back through UpdateAddPar. Until then port
 * and row can differ, which NeedDerivedDataUpdate detects.
 */
#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Connector/CableCarrierConnector.hpp"
#include "Connector/DuctConnector.hpp"
#include "Connector/PipeConnector.hpp"
#include "Port/MEPPortData.hpp"
#include "elements/Port/PortRows.hpp"

using MEPElem::AddParWrapper;
using MEPElem::CableCarrierConnector;
using MEPElem::ConnectionSex;
using MEPElem::ConnectionType;
using MEPElem::ConnectorClass;
using MEPElem::ConnectorShape;
using MEPElem::DuctConnector;
using MEPElem::PipeConnector;
using PortTests::MakeElementWithPorts;
namespace Column = MEPElem::PortColumn;
namespace Name = MEPElem::PortParameter;

namespace {

// Ports are counted from 0, table rows from 1: port 0 belongs to row 1, the row that Cell and
// SetCell use.
template <class Connector>
ODB::Ref<Connector> PortOf(const ODB::Ref<Testing::TestElement>& element, UInt32 index = 0) {
    return ODB::DynamicCast<Connector>(element->GetPort(index));
}

double Cell(const ODB::Ref<Testing::TestElement>& element, int column) {
    return AddParWrapper::GetDoubleArrayOneValue(element->GetAddPar(), Name::NumConnectionData, 1, column);
}

// Goes round the port's setters, so a test can put a value or a flag into the row without the
// marking that a setter does. The change is made in a local parameter set, and UpdateAddPar has to
// hand it back to the element.
void SetCell(const ODB::Ref<Testing::TestElement>& element, int column, double value) {
    KPS::Parameters parameters = element->GetAddPar();
    AddParWrapper::SetDoubleArrayOneValue(parameters, Name::NumConnectionData, 1, column, value);
    element->UpdateAddPar(parameters);
}

// The GUID must be one that Find knows, because the result is dereferenced at once.
ConnectionType TypeOf(const char* guid) {
    return *ConnectionType::Find(QZ::Guid(guid));
}

PortTests::TestPortRow PipeRow(const char* type = PortTests::PipeWithConnector) {
    return {.connectorClass = ConnectorClass::Pipe, .connectionType = type};
}

}  // namespace

TEST(ConnectorsTest, EachConnectorHasItsDomainAndJoinsItsOwnClassOnly) {
    // The empty braces take the defaults of the row: a rectangular duct port, 0.8 wide and 0.5
    // high.
    const auto element = MakeElementWithPorts(
        {{},
         PipeRow(),
         {.connectorClass = ConnectorClass::CableCarrier, .connectionType = PortTests::PlainCableCarrier}});
    const auto duct = PortOf<DuctConnector>(element, 0);
    const auto pipe = PortOf<PipeConnector>(element, 1);
    const auto carrier = PortOf<CableCarrierConnector>(element, 2);
    ASSERT_TRUE(duct && pipe && carrier);
    EXPECT_EQ(duct->GetMEPDomain(), XQAttr::MEPDomain::Duct);
    EXPECT_EQ(pipe->GetMEPDomain(), XQAttr::MEPDomain::Pipe);
    EXPECT_EQ(carrier->GetMEPDomain(), XQAttr::MEPDomain::CableCarrier);
    EXPECT_TRUE(duct->TestPortType() && pipe->TestPortType() && carrier->TestPortType());
    EXPECT_EQ(DuctConnector::dynamicClass.GetGuid(), QZ::Guid("{F64B32E6-94BA-48D5-89CB-142128F44689}"));
    EXPECT_EQ(DuctConnector::dynamicClass.GetVersion(), (QZ::ClassVersion{1, 1}));
    EXPECT_EQ(PipeConnector::dynamicClass.GetBase(), &MEPElem::MEPPort::dynamicClass);

    // A duct port and a cable-carrier port of the same size, shape, system and type still do not join.
    const auto other =
        MakeElementWithPorts({{.connectorClass = ConnectorClass::CableCarrier, .direction = {-1, 0, 0}}});
    const auto otherCarrier = other->GetPort(0);
    // Gives the carrier port the duct port's own 0.8 by 0.5, so that the size cannot be the reason
    // for the refusal.
    otherCarrier->SetWidth(0.8);
    otherCarrier->SetHeight(0.5);
    EXPECT_FALSE(duct->IsConnectable(otherCarrier, false, false, false));
    // A null partner is simply not connectable.
    EXPECT_FALSE(duct->IsConnectable(ODB::ConstRef<MEPElem::MEPPort>(), false, false, false));
}

TEST(ConnectorsTest, APlainConnectionTypeHasNoConnectorSizeOrDepth) {
    const auto withConnector = MakeElementWithPorts({{}});
    const auto plain = MakeElementWithPorts({{.connectionType = PortTests::PlainDuct}});
    // Both rows get the same numbers, so the 0.0 that the plain port answers comes from its type
    // and not from an empty cell.
    for (const auto& element : {withConnector, plain}) {
        SetCell(element, Column::ConnectorSize, 0.04);
        SetCell(element, Column::WallThickness, 0.002);
    }
    EXPECT_EQ(PortOf<DuctConnector>(withConnector)->GetConnectorHeight(), 0.04);
    EXPECT_EQ(PortOf<DuctConnector>(plain)->GetConnectorHeight(), 0.0);

    const auto duct = PortOf<DuctConnector>(withConnector);
    // The depth goes by the type passed in, not by the port's own type: the same port answers its
    // wall thickness, 0.002, for the type with a connector and 0.0 for the plain one.
    EXPECT_EQ(duct->GetDepth(TypeOf(PortTests::DuctWithConnector)), 0.002);
    EXPECT_EQ(duct->GetDepth(TypeOf(PortTests::PlainDuct)), 0.0);

    const auto pipes = MakeElementWithPorts({PipeRow()});
    // A pipe takes its depth from a column of its own, where a duct uses the wall thickness.
    SetCell(pipes, Column::ConnectorDepth, 0.03);
    const auto pipe = PortOf<PipeConnector>(pipes);
    EXPECT_EQ(pipe->GetDepth(TypeOf(PortTests::PipeWithConnector)), 0.03);
    EXPECT_EQ(pipe->GetDepth(TypeOf(PortTests::PlainPipe)), 0.0);

    const auto carriers = MakeElementWithPorts({{.connectorClass = ConnectorClass::CableCarrier}});
    // A cable carrier has no depth even for a type with a connector.
    EXPECT_EQ(carriers->GetPort(0)->GetDepth(TypeOf(PortTests::DuctWithConnector)), 0.0);
}

TEST(ConnectorsTest, ConnectorDataIsWrittenUncomparedAndMarked) {
    const auto element = MakeElementWithPorts({PipeRow()});
    const auto pipe = PortOf<PipeConnector>(element);
    // The cell already holds 0.002 when the setter writes 0.002. The flag still becomes 2, which a
    // setter that compared first would not do.
    SetCell(element, Column::WallThickness, 0.002);
    pipe->SetWallThickness(0.002);
    EXPECT_EQ(Cell(element, Column::DirtyFlag), 2.0);

    pipe->SetConnectorDiameter(0.06);
    pipe->SetConnectorDepth(0.03);
    pipe->SetSex(ConnectionSex::Male);
    EXPECT_EQ(pipe->GetConnectorDiameter(), 0.06);
    EXPECT_EQ(pipe->GetConnectorDepth(), 0.03);
    EXPECT_EQ(pipe->GetSex(), ConnectionSex::Male);

    // Clears the 2 left by the setters above, so that the 1 below can come only from the nominal
    // diameter, which is marked differently from the connector data.
    SetCell(element, Column::DirtyFlag, 0.0);
    pipe->SetNominalDiameter("DN50");
    EXPECT_EQ(pipe->GetNominalDiameter(), "DN50");
    EXPECT_EQ(Cell(element, Column::DirtyFlag), 1.0);
}

TEST(ConnectorsTest, APipeTakesThePartnersDiameterAndTheMirrorOfItsSex) {
    struct Case {
        int partnerSex;
        ConnectionSex expected;
    };
    // The partner's sex is a plain number, so that 5, which is none of the three known values, can
    // be put into the cell. It is mirrored like 2, to Male.
    const Case cases[] = {{1, ConnectionSex::Female},
                          {2, ConnectionSex::Male},
                          {0, ConnectionSex::Neutral},
                          {5, ConnectionSex::Male}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partnerSex);
        const auto own = MakeElementWithPorts({PipeRow()});
        const auto other = MakeElementWithPorts({PipeRow()});
        // Starts as Male, so that the results Female and Neutral must come from the partner.
        PortOf<PipeConnector>(own)->SetSex(ConnectionSex::Male);
        SetCell(other, Column::Sex, c.partnerSex);
        SetCell(other, Column::ConnectorSize, 0.07);
        // The port's width, 0.05, differs from the connector's diameter, 0.07, so that taking one
        // for the other would show.
        other->GetPort(0)->SetWidth(0.05);

        const auto pipe = PortOf<PipeConnector>(own);
        pipe->SetToConnectable(other->GetPort(0), false);
        EXPECT_EQ(pipe->GetSex(), c.expected);
        EXPECT_EQ(pipe->GetConnectorDiameter(), 0.07);
        EXPECT_EQ(pipe->GetWidth(), 0.05);
    }
}

TEST(ConnectorsTest, ADuctTakesThePartnersConnectorHeight) {
    const auto own = MakeElementWithPorts({{}});
    const auto other = MakeElementWithPorts({{}});
    SetCell(other, Column::ConnectorSize, 0.03);
    PortOf<DuctConnector>(own)->SetToConnectable(other->GetPort(0), false);
    EXPECT_EQ(PortOf<DuctConnector>(own)->GetConnectorHeight(), 0.03);
}

TEST(ConnectorsTest, AFemalePipeMeetsItsPartnerAtItsConnectedPosition) {
    const auto element =
        MakeElementWithPorts({{.connectorClass = ConnectorClass::Pipe, .position = {1, 2, 3}}});
    const auto pipe = PortOf<PipeConnector>(element);
    pipe->SetSex(ConnectionSex::Female);
    // The three positions are one point for this female pipe, whose connector depth the test
    // leaves unset.
    EXPECT_EQ(pipe->GetCoincidencePosition(), pipe->GetConnectedPosition());
    EXPECT_EQ(pipe->GetConnectedPosition(), pipe->GetPosition());
}

TEST(ConnectorsTest, TheDerivedDataUpdateWritesTheCrossSectionIntoTheRow) {
    const auto element = MakeElementWithPorts(
        {{},
         PipeRow(),
         {.connectorClass = ConnectorClass::CableCarrier, .connectionType = PortTests::PlainCableCarrier}});
    // The ports write their rows one after another into this one set, and the element gets it back
    // once after the loop. Handing back a set fetched before another change would undo that
    // change.
    KPS::Parameters parameters = element->GetAddPar();
    for (const auto& port : element->GetPorts()) {
        EXPECT_TRUE(port->HasChangedDerivedData());
        port->UpdateDerivedDataInSymb(parameters);
    }
    element->UpdateAddPar(parameters);
    // Fetches the element's parameters anew at each call, so it sees what UpdateAddPar stored.
    const auto cell = [&](int row, int column) {
        return AddParWrapper::GetDoubleArrayOneValue(element->GetAddPar(), Name::NumConnectionData, row,
                                                     column);
    };
    EXPECT_EQ(cell(1, Column::Width), 0.8);
    EXPECT_EQ(cell(1, Column::Height), 0.5);
    EXPECT_EQ(cell(1, Column::Shape), 1.0);
    EXPECT_EQ(cell(2, Column::Width), 0.025);
    EXPECT_EQ(cell(3, Column::Height), 0.4);
    EXPECT_EQ(cell(1, Column::DirtyFlag), 0.0);
    // Both answers turn false only now that the rows agree with the ports.
    for (const auto& port : element->GetPorts()) {
        EXPECT_FALSE(port->HasChangedDerivedData());
        EXPECT_FALSE(port->NeedDerivedDataUpdate());
    }

    // The port now says 0.2 while its row still holds 0.4, and this difference alone asks for an
    // update.
    element->GetPort(2)->SetHeight(0.2);
    EXPECT_TRUE(element->GetPort(2)->NeedDerivedDataUpdate());
}

TEST(ConnectorsTest, OnlyADuctRowMustAgreeWithItsCrossSectionsShape) {
    const auto element = MakeElementWithPorts({{}, PipeRow()});
    KPS::Parameters parameters = element->GetAddPar();
    // Brings both rows in line with their ports first, so that the shape cells changed below are
    // the only difference left.
    for (const auto& port : element->GetPorts()) {
        port->UpdateDerivedDataInSymb(parameters);
    }
    // The duct's cross-section is rectangular, number 1, so a 2 in its row is a contradiction. The
    // pipe's row gets a 1 and is still taken as up to date.
    AddParWrapper::SetDoubleArrayOneValue(parameters, Name::NumConnectionData, 1, Column::Shape, 2);
    AddParWrapper::SetDoubleArrayOneValue(parameters, Name::NumConnectionData, 2, Column::Shape, 1);
    element->UpdateAddPar(parameters);
    EXPECT_TRUE(element->GetPort(0)->NeedDerivedDataUpdate());
    EXPECT_FALSE(element->GetPort(1)->NeedDerivedDataUpdate());
}
