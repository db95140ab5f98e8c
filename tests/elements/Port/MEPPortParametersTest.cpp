#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Port/MEPPortParameters.hpp"
#include "PortRows.hpp"
#include "Support/Host/ExpectedReports.hpp"

using MEPElem::AddParWrapper;
using MEPElem::MEPPortParamAccessor;
using MEPElem::MEPPortParamGetter;
namespace Column = MEPElem::PortColumn;
namespace Name = MEPElem::PortParameter;

namespace {

double Cell(const KPS::Parameters& parameters, int row, int column,
            const char* array = Name::NumConnectionData) {
    return AddParWrapper::GetDoubleArrayOneValue(parameters, array, row, column);
}

void SetCell(KPS::Parameters& parameters, int row, int column, double value,
             const char* array = Name::NumConnectionData) {
    AddParWrapper::SetDoubleArrayOneValue(parameters, array, row, column, value);
}

/// Two duct rows.
KPS::Parameters TwoRows() {
    return PortTests::MakePortParameters({{}, {}});
}

}  // namespace

TEST(MEPPortParametersTest, EachReadTakesItsOwnColumnOfTheRow) {
    KPS::Parameters parameters = TwoRows();
    const int row = 2;
    SetCell(parameters, row, Column::Width, 0.8);
    SetCell(parameters, row, Column::Height, 0.5);
    SetCell(parameters, row, Column::WallThickness, 0.002);
    SetCell(parameters, row, Column::ConnectorSize, 0.03);
    SetCell(parameters, row, Column::ConnectorDepth, 0.04);
    SetCell(parameters, row, Column::Sex, 2);
    SetCell(parameters, row, Column::Shape, 3);
    SetCell(parameters, row, Column::Visible, 7);
    SetCell(parameters, row, Column::Length, 1.5);
    SetCell(parameters, row, Column::ArrayID, 11);
    SetCell(parameters, row, Column::FlowDirection, 1);
    SetCell(parameters, row, Column::Representative, 1);
    SetCell(parameters, row, Column::Width, 0.6, Name::NumConnectedConnectionData);
    SetCell(parameters, row, Column::Shape, 2, Name::NumConnectedConnectionData);
    AddParWrapper::SetStringArrayOneValue(parameters, Name::StrConnectionData, row, Column::Name, "Outlet");
    AddParWrapper::SetStringArrayOneValue(parameters, Name::StrConnectionData, row, Column::NominalDiameter,
                                          "DN50");
    AddParWrapper::SetStringArrayOneValue(parameters, Name::StrConnectionData, row, Column::MEPSystem, "12");

    const MEPPortParamGetter rows(parameters);
    EXPECT_EQ(rows.GetPortCount(), 2);
    EXPECT_EQ(rows.GetWidth(row, false), 0.8);
    EXPECT_EQ(rows.GetWidth(row, true), 0.6);
    EXPECT_EQ(rows.GetHeight(row, false), 0.5);
    EXPECT_EQ(rows.GetWallThickness(row), 0.002);
    EXPECT_EQ(rows.GetConnectorHeight(row), 0.03);
    EXPECT_EQ(rows.GetConnectorDepth(row), 0.04);
    EXPECT_EQ(rows.GetSex(row), MEPElem::ConnectionSex::Female);
    EXPECT_EQ(rows.GetShape(row, false), MEPElem::ConnectorShape::Oval);
    EXPECT_EQ(rows.GetShape(row, true), MEPElem::ConnectorShape::Circular);
    EXPECT_TRUE(rows.IsVisible(row));
    EXPECT_EQ(rows.GetLength(row), 1.5);
    EXPECT_EQ(rows.GetArrayID(row), 11);
    EXPECT_EQ(rows.GetFlowDirection(row), MEPElem::FlowDirection::In);
    EXPECT_TRUE(rows.IsRepresentative(row));
    EXPECT_EQ(rows.GetName(row), "Outlet");
    EXPECT_EQ(rows.GetNominalDiameter(row), "DN50");
    EXPECT_EQ(rows.GetMEPSystem(row, false), ADB::CreateAttributeIndex(12));
    EXPECT_EQ(rows.GetConnectorClass(row), MEPElem::ConnectorClass::Duct);
    // Row 1 is untouched by all of this.
    EXPECT_EQ(rows.GetWidth(1, false), 0.0);
    EXPECT_FALSE(rows.IsVisible(1));
}

TEST(MEPPortParametersTest, AMissingParameterOrRowReadsAsZeroAndIsNotWritten) {
    KPS::Parameters empty;
    empty.AddInteger("other", 1);
    MEPPortParamAccessor rows(empty);
    EXPECT_EQ(rows.GetPortCount(), 0);
    EXPECT_EQ(rows.GetCurrentPort(), 0);
    EXPECT_EQ(rows.GetPosition(1), (Geometry::Vector3<double>{}));
    rows.SetLength(2.0, 1);
    rows.SetConnectedFlag(true, 1);
    EXPECT_EQ(rows.GetLength(1), 0.0);

    KPS::Parameters parameters = TwoRows();
    const KPS::Parameters before = parameters;
    MEPPortParamAccessor(parameters).SetLength(2.0, 3);
    EXPECT_EQ(parameters, before);
}

TEST(MEPPortParametersTest, TheConnectedFlagIsAboveOneHalfAndIsWrittenWithoutMark) {
    KPS::Parameters parameters = TwoRows();
    MEPPortParamAccessor rows(parameters);
    SetCell(parameters, 1, Column::Connected, 0.5);
    EXPECT_FALSE(rows.GetConnectedFlag(1));
    SetCell(parameters, 1, Column::Connected, 0.51);
    EXPECT_TRUE(rows.GetConnectedFlag(1));
    rows.SetConnectedFlag(false, 1);
    EXPECT_EQ(Cell(parameters, 1, Column::Connected), 0.0);
    rows.SetConnectedFlag(true, 1);
    EXPECT_EQ(Cell(parameters, 1, Column::Connected), 1.0);
    EXPECT_EQ(Cell(parameters, 1, Column::DirtyFlag), 0.0);
}

TEST(MEPPortParametersTest, NumbersWithinTheToleranceAreNotWrittenAndWrittenOnesMarkTheRow) {
    struct Case {
        const char* what;
        int column;
        void (*write)(MEPPortParamAccessor&, double);
    };
    const Case cases[] = {
        {"length", Column::Length,
         [](MEPPortParamAccessor& rows, double value) { rows.SetLength(value, 2); }},
        {"width", Column::Width,
         [](MEPPortParamAccessor& rows, double value) { rows.SetWidth(2, value, false); }},
        {"height", Column::Height,
         [](MEPPortParamAccessor& rows, double value) { rows.SetHeight(2, value, false); }},
        {"wall thickness", Column::WallThickness,
         [](MEPPortParamAccessor& rows, double value) { rows.SetWallThickness(2, value); }},
        {"flange size", Column::ConnectorSize,
         [](MEPPortParamAccessor& rows, double value) { rows.SetFlangeSize(value, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KPS::Parameters parameters = TwoRows();
        SetCell(parameters, 2, c.column, 2.0);
        MEPPortParamAccessor rows(parameters);
        c.write(rows, 2.000004);
        EXPECT_EQ(Cell(parameters, 2, c.column), 2.0);
        EXPECT_EQ(Cell(parameters, 2, Column::DirtyFlag), 0.0);
        c.write(rows, 2.00002);
        EXPECT_EQ(Cell(parameters, 2, c.column), 2.00002);
        EXPECT_EQ(Cell(parameters, 2, Column::DirtyFlag), 2.0);
    }
}

TEST(MEPPortParametersTest, VisibilityFlowAndSystemMarkTheRowWithOne) {
    KPS::Parameters parameters = TwoRows();
    MEPPortParamAccessor rows(parameters);
    SetCell(parameters, 1, Column::Visible, 7);
    rows.SetVisible(true, 1);
    EXPECT_EQ(Cell(parameters, 1, Column::Visible), 7.0);
    EXPECT_EQ(Cell(parameters, 1, Column::DirtyFlag), 0.0);

    rows.SetVisible(true, 2);
    EXPECT_EQ(Cell(parameters, 2, Column::Visible), 1.0);
    EXPECT_EQ(Cell(parameters, 2, Column::DirtyFlag), 1.0);

    KPS::Parameters flow = TwoRows();
    MEPPortParamAccessor(flow).SetFlowDirection(1, MEPElem::FlowDirection::Out);
    EXPECT_EQ(Cell(flow, 1, Column::FlowDirection), 2.0);
    EXPECT_EQ(Cell(flow, 1, Column::DirtyFlag), 1.0);

    KPS::Parameters system = TwoRows();
    MEPPortParamAccessor(system).SetMEPSystem(1, ADB::CreateAttributeIndex(12));
    EXPECT_EQ(AddParWrapper::GetStringArrayOneValue(system, Name::StrConnectionData, 1, Column::MEPSystem),
              "12");
    EXPECT_EQ(Cell(system, 1, Column::DirtyFlag), 1.0);
}

TEST(MEPPortParametersTest, AnArrayIdOrShapeIsWrittenOnlyWhenItDiffers) {
    KPS::Parameters parameters = TwoRows();
    MEPPortParamAccessor rows(parameters);
    rows.SetArrayID(0, 1);
    SetCell(parameters, 1, Column::Shape, 1);
    rows.SetShape(1, MEPElem::ConnectorShape::Rectangular, false);
    EXPECT_EQ(Cell(parameters, 1, Column::DirtyFlag), 0.0);
    rows.SetArrayID(5, 1);
    EXPECT_EQ(Cell(parameters, 1, Column::ArrayID), 5.0);
    EXPECT_EQ(Cell(parameters, 1, Column::DirtyFlag), 2.0);
}

TEST(MEPPortParametersTest, TheConnectedArrayIsComparedAndWrittenOnItsOwn) {
    KPS::Parameters parameters = TwoRows();
    SetCell(parameters, 1, Column::Width, 0.4);
    SetCell(parameters, 1, Column::Width, 0.3, Name::NumConnectedConnectionData);
    MEPPortParamAccessor(parameters).SetWidth(1, 0.4, true);
    EXPECT_EQ(Cell(parameters, 1, Column::Width, Name::NumConnectedConnectionData), 0.4);
    EXPECT_EQ(Cell(parameters, 1, Column::Width), 0.4);
}

TEST(MEPPortParametersTest, TheXRotationTurnsOwnVectorsOnReadingOnly) {
    KPS::Parameters parameters = TwoRows();
    parameters.AddNumber(Name::XRotationAngle, 90.0);
    MEPPortParamAccessor rows(parameters);
    rows.SetDirectionVector({0.0, 1.0, 0.0}, false, 1);
    rows.SetDirectionVector({0.0, 1.0, 0.0}, true, 1);
    AddParWrapper::SetVectorInMatrix(parameters, Name::NumConnectionData, 1, Column::Position,
                                     {1.0, 2.0, 0.0});

    // A quarter turn about x takes y to z.
    const Geometry::Vector3<double> turned = rows.GetDirectionVector(1, false);
    EXPECT_NEAR(turned.x, 0.0, 1e-12);
    EXPECT_NEAR(turned.y, 0.0, 1e-12);
    EXPECT_NEAR(turned.z, 1.0, 1e-12);
    const Geometry::Vector3<double> position = rows.GetPosition(1);
    EXPECT_NEAR(position.x, 1.0, 1e-12);
    EXPECT_NEAR(position.z, 2.0, 1e-12);
    EXPECT_EQ(rows.GetDirectionVector(1, true), (Geometry::Vector3<double>{0.0, 1.0, 0.0}));

    Geometry::Vector3<double> stored;
    AddParWrapper::GetVectorFromMatrix(parameters, Name::NumConnectionData, 1, Column::DirectionVector,
                                       stored);
    EXPECT_EQ(stored, (Geometry::Vector3<double>{0.0, 1.0, 0.0}));
    EXPECT_EQ(Cell(parameters, 1, Column::DirtyFlag), 2.0);
}

TEST(MEPPortParametersTest, TheConnectorSizeFollowsTheStyleOfTheFirstRow) {
    KPS::Parameters parameters = PortTests::MakePortParameters(
        {{.connectionType = PortTests::PlainDuct}, {.connectionType = PortTests::DuctWithConnector}});
    SetCell(parameters, 2, Column::ConnectorSize, 0.05);
    MEPPortParamGetter rows(parameters);
    EXPECT_EQ(rows.GetFlangeSize(2), 0.0);
    EXPECT_EQ(rows.GetConnectorDiameter(2), 0.0);
    EXPECT_EQ(rows.GetConnectorHeight(2), 0.05);

    AddParWrapper::SetStringArrayOneValue(parameters, Name::StrConnectionData, 1, Column::ConnectionType,
                                          PortTests::DuctWithConnector);
    EXPECT_EQ(rows.GetFlangeSize(2), 0.05);
}

TEST(MEPPortParametersTest, WithoutAFirstRowTypeTheConnectorSizeIsStoredValueAndTheReaderIsNamed) {
    KPS::Parameters parameters =
        PortTests::MakePortParameters({{.connectionType = ""}, {.connectionType = PortTests::PlainDuct}});
    SetCell(parameters, 2, Column::ConnectorSize, 0.05);
    const MEPPortParamGetter rows(parameters);
    std::vector<std::string> reporters;
    const QZ::ReportSink previous = QZ::SetReportSink([&](const QZ::Report& report) {
        if (report.kind == QZ::Report::Kind::Precondition) {
            reporters.push_back(report.function);
        }
    });
    const double diameter = rows.GetConnectorDiameter(2);
    const double flangeSize = rows.GetFlangeSize(2);
    QZ::SetReportSink(previous);
    EXPECT_EQ(diameter, 0.05);
    EXPECT_EQ(flangeSize, 0.05);
    EXPECT_EQ(reporters, (std::vector<std::string>{"MEPElem::MEPPortParamGetter::GetConnectorDiameter",
                                                   "MEPElem::MEPPortParamGetter::GetFlangeSize"}));
}

TEST(MEPPortParametersTest, AConnectionTypeIsWrittenInBracesWhenItDiffers) {
    KPS::Parameters parameters = TwoRows();
    MEPPortParamAccessor rows(parameters);
    const MEPElem::ConnectionType plain = *MEPElem::ConnectionType::Find(QZ::Guid(PortTests::PlainDuct));
    rows.SetConnectionType(*MEPElem::ConnectionType::Find(QZ::Guid(PortTests::DuctWithConnector)), 1);
    EXPECT_EQ(Cell(parameters, 1, Column::DirtyFlag), 0.0);

    rows.SetConnectionType(plain, 1);
    EXPECT_EQ(
        AddParWrapper::GetStringArrayOneValue(parameters, Name::StrConnectionData, 1, Column::ConnectionType),
        "{179FC42C-A611-4465-9DF4-9926B7C64A8E}");
    EXPECT_EQ(Cell(parameters, 1, Column::DirtyFlag), 2.0);
    EXPECT_EQ(rows.GetConnectionType(1), plain);
}

TEST(MEPPortParametersTest, ARowWithoutAKnownConnectionTypeIsLoggedAndTheFallbackReported) {
    KPS::Parameters parameters = PortTests::MakePortParameters({{.connectionType = ""}});
    MEPPortParamAccessor rows(parameters);
    {
        const Testing::ExpectedReports logged(QZ::Report::Kind::LogError, "InvalidConnectionType");
        EXPECT_FALSE(rows.GetConnectionType(1).has_value());
    }
    {
        const Testing::ExpectedReports logged(QZ::Report::Kind::LogError, "InvalidConnectionType");
        const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition,
                                                "connectionType.has_value ()");
        const MEPElem::ConnectionType fallback = rows.GetFallbackConnectionType();
        EXPECT_TRUE(fallback.GetGuid().IsNull());
        EXPECT_EQ(fallback.GetStyle(), MEPElem::ConnectionStyle::Plain);
    }
    {
        const Testing::ExpectedReports logged(QZ::Report::Kind::LogError, "InvalidConnectionType");
        rows.SetConnectionType(*MEPElem::ConnectionType::Find(QZ::Guid(PortTests::PlainDuct)), 1);
    }
    EXPECT_EQ(Cell(parameters, 1, Column::DirtyFlag), 2.0);
}

TEST(MEPPortParametersTest, AHeightOfAPipeRowIsReportedAndWrittenAllTheSame) {
    KPS::Parameters parameters =
        PortTests::MakePortParameters({{.connectorClass = MEPElem::ConnectorClass::Pipe}});
    MEPPortParamAccessor rows(parameters);
    const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition,
                                            "GetConnectorClass (index) == ConnectorClass::Duct", 2);
    rows.SetHeight(1, 0.3, false);
    EXPECT_EQ(rows.GetHeight(1, false), 0.3);
}
