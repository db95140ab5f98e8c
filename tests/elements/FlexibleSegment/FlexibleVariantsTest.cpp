/*
 * Makes flexible ducts and pipes from stock library parts in a stock project and compares them
 * with their centre line and their library part parameters. A test takes stock settings, wraps a
 * spline or polyline in construction parameters, and passes both to Create through the fixture's
 * Duct or Pipe. What the element wrote is read back from GetAddPar as matrix rows counted from 1,
 * with control points in one matrix and port data in another. Preconditions that are meant to be
 * reported are awaited by an ExpectedReports object whose scope encloses just the calls concerned.
 */
#include <functional>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Connector/DuctConnector.hpp"
#include "Connector/PipeConnector.hpp"
#include "DuctFlexibleSegment/DuctFlexibleSegment.hpp"
#include "DuctTerminal/DuctTerminal.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "MEPUtils.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "PipeFlexibleSegment/PipeFlexibleSegment.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"

namespace {

using MEPElem::AddParWrapper;
using MEPElem::DuctFlexibleSegment;
using MEPElem::DuctFlexibleSegmentDefault;
using MEPElem::FlexibleSegmentConstructionParameters;
using MEPElem::FlexibleSegmentGeometry;
using MEPElem::PipeFlexibleSegment;
using MEPElem::PipeFlexibleSegmentDefault;
using Workbench::StockPart;
using Vector = Geometry::Vector3<double>;
using Points = QZ::Array<Vector>;
namespace Column = MEPElem::PortColumn;
namespace Parameter = MEPElem::PortParameter;

// The matrix parameter of the library part that holds one control point per row, with x, y and z
// in its three columns.
constexpr const char* ControlPoints = "MEP_ControlPoints";
// Text of the precondition that is reported for a centre line of another kind; it has to match the
// condition as written in the element's code, so rewording that condition means changing it here.
constexpr const char* NotASpline = "std::holds_alternative<FlexibleSegmentSplineGeometry>";

// Create gives no value for points that make no spline. The check then fails the test, and the
// empty geometry returned in its place avoids reading an optional without a value.
FlexibleSegmentGeometry Spline(const Points& points) {
    const QZ::Optional<MEPElem::FlexibleSegmentSplineGeometry> spline =
        MEPElem::FlexibleSegmentSplineGeometry::Create(points);
    EXPECT_TRUE(spline.has_value());
    return spline.has_value() ? FlexibleSegmentGeometry(*spline) : FlexibleSegmentGeometry();
}

// A polyline of a single straight part, with the same handling of a failed Create as in Spline.
FlexibleSegmentGeometry Line(const Vector& start, const Vector& end) {
    using Polyline = MEPElem::FlexibleSegmentPolylineGeometry;
    const QZ::Optional<Polyline> polyline = Polyline::Create({Polyline::LinePart(start, end)});
    EXPECT_TRUE(polyline.has_value());
    return polyline.has_value() ? FlexibleSegmentGeometry(*polyline) : FlexibleSegmentGeometry();
}

int RowsOf(const KPS::Parameters& parameters, const char* name) {
    // Starts at 0, so a lookup that writes nothing yields no rows and ControlPointRows returns an
    // empty array.
    int rows = 0;
    int columns = 0;
    AddParWrapper::GetVarType(parameters, name, nullptr, nullptr, &rows, &columns);
    return rows;
}

Points ControlPointRows(const KPS::Parameters& parameters) {
    Points rows;
    // Rows and columns of parameter matrices are counted from 1, hence the start at 1 and the
    // inclusive end. Column 1 is where the three coordinates begin.
    for (int row = 1; row <= RowsOf(parameters, ControlPoints); ++row) {
        Vector point;
        AddParWrapper::GetVectorFromMatrix(parameters, ControlPoints, row, 1, point);
        rows.push_back(point);
    }
    return rows;
}

testing::AssertionResult PointsNear(const Points& actual, const Points& expected) {
    // The sizes are compared first, since the loop indexes both arrays by the size of one. After
    // that the first point that differs ends the comparison and is named in the message.
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure() << actual.size() << " points, not " << expected.size();
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (!Testing::VectorsNear(actual[i], expected[i])) {
            return testing::AssertionFailure() << "point " << i << " is " << Testing::Describe(actual[i])
                                               << ", not " << Testing::Describe(expected[i]);
        }
    }
    return testing::AssertionSuccess();
}

// Takes any element, so the same helper serves ducts and pipes when a test asks which library part
// they ended up with.
LM::LibPartId PartOf(const ODB::ConstRef<EDB::GeneralElem>& element) {
    return XQElem::LibPartConnections::GetLibPartId(element);
}

/// Flexible ducts and pipes of the stock parts, made on story 0 of a stock project.
class FlexibleVariantsTest : public testing::Test {
protected:
    template <class Settings>
    Settings SettingsOf(StockPart part) const {
        // The settings get the library part from the project's library set and a home story. A
        // failed setup is recorded, but the settings are returned all the same, so a later check
        // may fail as a consequence.
        Settings settings;
        EXPECT_EQ(Workbench::SetUpToolSettings(settings, part, stock.GetLibrarySet()), QZ::NoError);
        settings.SetHomeStory(0);
        return settings;
    }

    /// The stock settings with the connector class of one port's row changed.
    template <class Settings>
    Settings WithPortClass(StockPart part, int row, MEPElem::ConnectorClass connectorClass) const {
        // GetMainSymbParameters is read into a local, one cell of it is changed, and the whole set
        // is written back; without the write-back the settings would keep the old class. Row 1 is
        // the start port and row 2 the end port. The class is cast to double because the matrix
        // holds numbers.
        Settings settings = SettingsOf<Settings>(part);
        KPS::Parameters parameters = settings.GetMainSymbParameters();
        AddParWrapper::SetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, row,
                                              Column::ConnectorClass, static_cast<double>(connectorClass));
        EXPECT_TRUE(settings.SetMainSymbParameters(parameters));
        return settings;
    }

    ODB::Ref<DuctFlexibleSegment> Duct(const FlexibleSegmentConstructionParameters& parameters,
                                       const DuctFlexibleSegmentDefault& settings) const {
        return DuctFlexibleSegment::Create(parameters, settings, Project()->GetMainElemSet(),
                                           Project()->GetFloorStructure(), ODB::NullId);
    }
    // Shorthand for tests in which only the centre line matters: no partner ports and the
    // unchanged stock settings.
    ODB::Ref<DuctFlexibleSegment> Duct(const FlexibleSegmentGeometry& geometry) const {
        return Duct(FlexibleSegmentConstructionParameters(geometry),
                    SettingsOf<DuctFlexibleSegmentDefault>(StockPart::DuctFlexibleSegment));
    }
    ODB::Ref<PipeFlexibleSegment> Pipe(const FlexibleSegmentGeometry& geometry,
                                       const PipeFlexibleSegmentDefault& settings) const {
        return PipeFlexibleSegment::Create(FlexibleSegmentConstructionParameters(geometry), settings,
                                           Project()->GetMainElemSet(), Project()->GetFloorStructure(),
                                           ODB::NullId);
    }

    const ODB::Ref<EDB::Project>& Project() const { return stock.GetProject(); }

    // Owns the project and the library set that every helper above draws on. The test framework
    // builds a new fixture object for each test, so elements made in one test are not in the
    // project of another.
    Workbench::StockProject stock;
};

// The rows hold the control points in the element's frame, which starts at the first point. A point within
// 1 mm of the last one written repeats it, so that no row leaves the curve.
TEST_F(FlexibleVariantsTest, AFlexibleDuctWritesItsControlPointsWithoutNearDuplicates) {
    // The duct starts away from the origin, so rows that were written in model coordinates instead
    // of the element's frame would not match.
    const Vector start{1, 2, 0};
    struct Case {
        const char* name;
        Points points;
        Points rows;
    };
    // The number of rows stays that of the control points; a near duplicate repeats the row before
    // it instead of being left out. In the last case 1.0006 is 0.6 mm from the written 1 and
    // becomes 1. The next point, 1.0012, is measured against that written 1 and not against
    // 1.0006, so it is 1.2 mm away and is kept.
    const Case cases[] = {
        {"2 mm apart",
         {{0, 0, 0}, {1, 0, 0}, {1.002, 0, 0}, {2, 0.5, 0}},
         {{0, 0, 0}, {1, 0, 0}, {1.002, 0, 0}, {2, 0.5, 0}}},
        {"0.5 mm apart",
         {{0, 0, 0}, {1, 0, 0}, {1.0005, 0, 0}, {2, 0.5, 0}},
         {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0.5, 0}}},
        {"two close after another",
         {{0, 0, 0}, {1, 0, 0}, {1.0006, 0, 0}, {1.0012, 0, 0}, {2, 0, 0}},
         {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1.0012, 0, 0}, {2, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Points model;
        for (const Vector& point : c.points) {
            // The cases are given relative to the start, which makes the expected rows easy to
            // compare; here they are moved to where the duct lies.
            model.push_back(start + point);
        }
        const ODB::Ref<DuctFlexibleSegment> duct = Duct(Spline(model));
        ASSERT_TRUE(duct);
        EXPECT_TRUE(PointsNear(ControlPointRows(duct->GetAddPar()), c.rows));
        // The derived data bring them back into parameters that lost them.
        KPS::Parameters parameters = duct->GetAddPar();
        // Cuts the matrix down to one row and fills that with a point off the curve.
        // UpdateDerivedDataInSymb then has to restore both the size and the contents, and it works
        // on the parameters passed in, not on those of the element.
        AddParWrapper::ModifyArrayDimensions(parameters, ControlPoints, 1, 3);
        AddParWrapper::SetVectorInMatrix(parameters, ControlPoints, 1, 1, {9, 9, 9});
        duct->UpdateDerivedDataInSymb(parameters);
        EXPECT_TRUE(PointsNear(ControlPointRows(parameters), c.rows));

        // A new centre line replaces every row.
        duct->SetGeometry(Spline({start, start + Vector{0, 3, 0}}));
        // The matrix shrinks from four or five rows to two, so no row of the former curve is left
        // at its end.
        EXPECT_TRUE(PointsNear(ControlPointRows(duct->GetAddPar()), {{0, 0, 0}, {0, 3, 0}}));
    }
}

// A duct's centre line is a spline. A polyline is reported where the element is made and where it takes the
// centre line; the element is made all the same, and no control points are written for it.
TEST_F(FlexibleVariantsTest, ADuctOnAPolylineIsReportedAndWritesNoControlPoints) {
    // The rows the library part brings along by default. They are the expected result, because a
    // duct that writes no control points leaves them as they were.
    const Points stockRows =
        ControlPointRows(Workbench::MakeStockPart(StockPart::DuctFlexibleSegment).GetDefaultParameters());
    ODB::Ref<DuctFlexibleSegment> duct;
    {
        // Two reports are expected, and only while this object lives. The duct is declared outside
        // the block so that it can be examined after the expectation has ended.
        const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, NotASpline, 2);
        duct = Duct(Line({0, 0, 0}, {2, 0, 0}));
    }
    ASSERT_TRUE(duct);
    EXPECT_TRUE(PointsNear(ControlPointRows(duct->GetAddPar()), stockRows));
    KPS::Parameters parameters = duct->GetAddPar();
    // Bringing the derived data up to date also leaves the rows alone for a polyline, so the stock
    // rows remain.
    duct->UpdateDerivedDataInSymb(parameters);
    EXPECT_TRUE(PointsNear(ControlPointRows(parameters), stockRows));
}

TEST_F(FlexibleVariantsTest, APipeWithoutALibraryPartIsNotMade) {
    // The home story is set as in the other tests, so the library part is all that these settings
    // lack.
    PipeFlexibleSegmentDefault settings;
    settings.SetHomeStory(0);
    const UInt32 before = Project()->GetMainElemSet()->GetElemCount();
    EXPECT_FALSE(Pipe(Spline({{0, 0, 0}, {2, 0, 0}}), settings));
    // Refusal must leave no half-made element behind, so the count of the main element set is the
    // same as before the attempt.
    EXPECT_EQ(Project()->GetMainElemSet()->GetElemCount(), before);
}

// Each end lies where the centre line ends, facing away from it; the length is that of the centre line.
TEST_F(FlexibleVariantsTest, EitherVariantRunsAlongItsCentreLine) {
    const auto pipeSettings = SettingsOf<PipeFlexibleSegmentDefault>(StockPart::PipeFlexibleSegment);
    struct Case {
        const char* name;
        // Each case makes its element through a function returning the common base class, so ducts
        // and pipes fit in one table. The element is made inside the loop, under the trace that
        // names the case.
        std::function<ODB::Ref<MEPElem::FlexibleSegment>()> make;
        Vector end;
    };
    const Case cases[] = {
        {"duct on a spline",
         [&] {
             return Duct(Spline({{1, 1, 0}, {2, 1, 0}, {3.5, 1, 0}}));
         },
         {3.5, 1, 0}},
        {"pipe on a spline",
         [&] {
             return Pipe(Spline({{1, 1, 0}, {1, 2, 0}, {1, 3, 0}}), pipeSettings);
         },
         {1, 3, 0}},
        {"pipe on a line",
         [&] {
             return Pipe(Line({1, 1, 0}, {1, 1, 2}), pipeSettings);
         },
         {1, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ODB::Ref<MEPElem::FlexibleSegment> flexible = c.make();
        ASSERT_TRUE(flexible);
        ASSERT_EQ(flexible->GetPortCount(), 2U);
        const Vector start{1, 1, 0};
        // The points of each case lie on one straight line, so the distance between the ends is
        // also the length, and one direction holds at both ends. For the duct, (3.5, 1, 0) - (1,
        // 1, 0) = (2.5, 0, 0) gives a length of 2.5 and the direction (1, 0, 0).
        const Vector along = (c.end - start) / (c.end - start).GetLength();
        EXPECT_NEAR(flexible->GetLength(), (c.end - start).GetLength(), 1e-6);
        const Testing::PortPose first = Testing::PoseOf(flexible->GetPort(0));
        const Testing::PortPose last = Testing::PoseOf(flexible->GetPort(1));
        EXPECT_TRUE(Testing::VectorsNear(first.position, start));
        EXPECT_TRUE(Testing::VectorsNear(last.position, c.end));
        EXPECT_TRUE(Testing::VectorsNear(first.direction, -along));
        EXPECT_TRUE(Testing::VectorsNear(last.direction, along));
        // The vertical pipe makes this check matter: for the direction (0, 0, 1) a width formed as
        // (y, -x, 0) would have length zero, yet the width must still be a unit vector.
        EXPECT_NEAR(first.width.GetLength(), 1.0, 1e-9);
        EXPECT_NEAR(last.width.GetLength(), 1.0, 1e-9);
    }
}

// A duct terminal facing back along x at the far end: the flexible duct joins it and its end faces it.
TEST_F(FlexibleVariantsTest, AFlexibleDuctJoinsThePortAtItsEnd) {
    auto terminalSettings = SettingsOf<MEPElem::DuctTerminalDefault>(StockPart::DuctTerminal);
    const ODB::Ref<MEPElem::DuctTerminal> terminal = MEPElem::DuctTerminal::Create(
        MEPElem::MEPElementConstructionParameters({3, 0.5, 0}, {1, 0, 0}, {0, 1, 0}), terminalSettings,
        Project()->GetMainElemSet(), Project()->GetFloorStructure(), ODB::NullId);
    ASSERT_TRUE(terminal);
    const ODB::Ref<MEPElem::MEPPort> partner = terminal->GetPort(0);
    // The spline below ends at this very point. Were the terminal's port elsewhere, the checks on
    // the joined end would prove nothing, so the test stops here.
    ASSERT_TRUE(Testing::VectorsNear(partner->GetPosition(), {3, 0.5, 0}));

    FlexibleSegmentConstructionParameters parameters(Spline({{0, 0, 0}, {1.5, 1, 0}, {3, 0.5, 0}}));
    // Naming the port in the construction parameters is what makes Create connect the end; no
    // separate connecting call follows.
    parameters.SetEndPort(partner);
    const ODB::Ref<DuctFlexibleSegment> duct =
        Duct(parameters, SettingsOf<DuctFlexibleSegmentDefault>(StockPart::DuctFlexibleSegment));
    ASSERT_TRUE(duct);
    const ODB::Ref<MEPElem::MEPPort> end = duct->GetPort(1);
    EXPECT_EQ(end->GetConnectedPort(), partner);
    EXPECT_TRUE(Testing::VectorsNear(end->GetPosition(), partner->GetPosition()));
    // The last stretch of the spline drops from y = 1 to y = 0.5, so the direction along x shows
    // that the end was turned to face its partner instead of following the curve.
    EXPECT_TRUE(Testing::VectorsNear(end->GetDirectionVector(), -partner->GetDirectionVector()));
    EXPECT_NEAR(end->GetDirectionVector().GetLength(), 1.0, 1e-9);
    // No start port was named, so the start stays free.
    EXPECT_FALSE(duct->GetPort(0)->IsConnected());
}

// The getter goes by the start port, while the setter needs both ports to belong to the element's
// own domain. A duct with a pipe port at its end still reads 0.002 but cannot be changed; with the
// pipe port at its start it reads 0.0 and cannot be changed either.
TEST_F(FlexibleVariantsTest, TheWallThicknessIsKeptOnBothEndPortsOfTheDomainsConnectors) {
    using MEPElem::ConnectorClass;
    struct Case {
        const char* name;
        std::function<ODB::Ref<MEPElem::FlexibleSegment>()> make;
        std::function<double(const MEPElem::FlexibleSegment&)> get;
        std::function<void(MEPElem::FlexibleSegment&, double)> set;
        double before;
        bool changes;
    };
    const auto getDuct = [](const MEPElem::FlexibleSegment& s) {
        // The table works on the base class, while the wall thickness is reached through the duct
        // or pipe class. A cast of a reference throws if a getter is paired with the wrong kind of
        // element, so a mistake in the table fails the test.
        return dynamic_cast<const DuctFlexibleSegment&>(s).GetWallThickness();
    };
    const auto setDuct = [](MEPElem::FlexibleSegment& s, double t) {
        dynamic_cast<DuctFlexibleSegment&>(s).SetWallThickness(t);
    };
    const auto getPipe = [](const MEPElem::FlexibleSegment& s) {
        return dynamic_cast<const PipeFlexibleSegment&>(s).GetWallThickness();
    };
    const auto setPipe = [](MEPElem::FlexibleSegment& s, double t) {
        dynamic_cast<PipeFlexibleSegment&>(s).SetWallThickness(t);
    };
    const FlexibleSegmentGeometry centreLine = Spline({{0, 0, 0}, {2, 0, 0}});
    // The stock duct walls are 2 mm thick, the pipe walls 3 mm.
    const Case cases[] = {
        {"duct", [&] { return Duct(centreLine); }, getDuct, setDuct, 0.002, true},
        {"pipe",
         [&] {
             return Pipe(centreLine, SettingsOf<PipeFlexibleSegmentDefault>(StockPart::PipeFlexibleSegment));
         },
         getPipe, setPipe, 0.003, true},
        {"duct whose end is a pipe port",
         [&] {
             return Duct(FlexibleSegmentConstructionParameters(centreLine),
                         WithPortClass<DuctFlexibleSegmentDefault>(StockPart::DuctFlexibleSegment, 2,
                                                                   ConnectorClass::Pipe));
         },
         getDuct, setDuct, 0.002, false},
        {"duct whose start is a pipe port",
         [&] {
             return Duct(FlexibleSegmentConstructionParameters(centreLine),
                         WithPortClass<DuctFlexibleSegmentDefault>(StockPart::DuctFlexibleSegment, 1,
                                                                   ConnectorClass::Pipe));
         },
         getDuct, setDuct, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ODB::Ref<MEPElem::FlexibleSegment> flexible = c.make();
        ASSERT_TRUE(flexible);
        ASSERT_EQ(flexible->GetPortCount(), 2U);
        const auto wallOf = [&](int row) {
            // Reads the cell of the port matrix directly and fetches the parameters anew at each
            // call, so it shows what the setter stored without relying on the getter under test.
            return AddParWrapper::GetDoubleArrayOneValue(flexible->GetAddPar(), Parameter::NumConnectionData,
                                                         row, Column::WallThickness);
        };
        // Taken before the setter runs: where nothing may change, each row is compared with its
        // own former value, which need not be what the getter returns.
        const double rowsBefore[] = {wallOf(1), wallOf(2)};
        EXPECT_DOUBLE_EQ(c.get(*flexible), c.before);
        c.set(*flexible, 0.004);
        // A refused setter leaves the getter's answer as it was, 0.002 or 0.0 in the last two
        // cases. An accepted one puts 0.004 into both rows and not just into the one the getter
        // reads.
        EXPECT_DOUBLE_EQ(c.get(*flexible), c.changes ? 0.004 : c.before);
        EXPECT_DOUBLE_EQ(wallOf(1), c.changes ? 0.004 : rowsBefore[0]);
        EXPECT_DOUBLE_EQ(wallOf(2), c.changes ? 0.004 : rowsBefore[1]);
    }
}

// The pipe asks for its own settings class; the duct leaves that to the flexible segment, which takes the
// settings of either domain.
TEST_F(FlexibleVariantsTest, APipeReportsSettingsOfAnotherClassAndFillsAllTheSame) {
    // Each element is filled with the settings of the other domain, and the library part it has
    // afterwards tells whose settings were taken.
    const FlexibleSegmentGeometry centreLine = Spline({{0, 0, 0}, {2, 0, 0}});
    const auto ductSettings = SettingsOf<DuctFlexibleSegmentDefault>(StockPart::DuctFlexibleSegment);
    const auto pipeSettings = SettingsOf<PipeFlexibleSegmentDefault>(StockPart::PipeFlexibleSegment);
    const ODB::Ref<PipeFlexibleSegment> pipe = Pipe(centreLine, pipeSettings);
    const ODB::Ref<DuctFlexibleSegment> duct = Duct(centreLine);
    ASSERT_TRUE(pipe);
    ASSERT_TRUE(duct);
    {
        // The report does not stop the call: it still returns 0, and the pipe ends up with the
        // duct's library part. The scope closes before the duct is filled, so this expectation
        // does not cover that call.
        const Testing::ExpectedReports expected(
            QZ::Report::Kind::Precondition,
            "defElem.GetClassInfo ()->IsCompatibleWith (PipeFlexibleSegmentDefault::GetClassInfoStatic ())");
        EXPECT_EQ(pipe->FillWithDefaults(ductSettings, *ductSettings.GetFullFieldMask()), 0);
    }
    EXPECT_EQ(PartOf(pipe), ductSettings.GetMainSymbLibPartId());
    EXPECT_EQ(duct->FillWithDefaults(pipeSettings, *pipeSettings.GetFullFieldMask()), 0);
    EXPECT_EQ(PartOf(duct), pipeSettings.GetMainSymbLibPartId());
}

// Flexible settings take what the MEP settings take from any element, not only from one of their class.
TEST_F(FlexibleVariantsTest, FlexibleSettingsPickUpFromAnElementOfAnyClass) {
    const ODB::Ref<PipeFlexibleSegment> pipe =
        Pipe(Spline({{0, 0, 0}, {2, 0, 0}}),
             SettingsOf<PipeFlexibleSegmentDefault>(StockPart::PipeFlexibleSegment));
    ASSERT_TRUE(pipe);
    // The settings begin with the duct part, so finding the pipe part after the pickup proves that
    // it came from the element.
    auto settings = SettingsOf<DuctFlexibleSegmentDefault>(StockPart::DuctFlexibleSegment);
    settings.PickupDefaults(pipe, *settings.GetFullFieldMask());
    EXPECT_EQ(settings.GetMainSymbLibPartId(), Workbench::StockPartId(StockPart::PipeFlexibleSegment));
}

TEST_F(FlexibleVariantsTest, TheStockPartsSuitTheFlexibleSettings) {
    // The settings are held through their common base class, so one loop can check both domains.
    const struct {
        StockPart part;
        QZ::Owner<MEPElem::MEPElementDefault> settings;
    } cases[] = {
        {StockPart::DuctFlexibleSegment, std::make_unique<DuctFlexibleSegmentDefault>()},
        {StockPart::PipeFlexibleSegment, std::make_unique<PipeFlexibleSegmentDefault>()},
    };
    for (const auto& c : cases) {
        const LM::LibPart* part = Workbench::FindStockPart(stock.GetLibrarySet(), c.part);
        // The part is dereferenced in the next lines, so the test ends here if the library set
        // does not contain it.
        ASSERT_NE(part, nullptr);
        // Returns 0 when the part's default parameters fit the settings. The line after it makes
        // sure that both parts have the matrix that the control point helpers of this test read.
        EXPECT_EQ(MEPUtils::CheckMEPElemKPSParameters(*c.settings, part->GetDefaultParameters()), 0);
        EXPECT_TRUE(AddParWrapper::IsParamAvailable(part->GetDefaultParameters(), ControlPoints));
    }
}

}  // namespace
