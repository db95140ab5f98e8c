/*
 * Runs the Straight and Fixed stock scripts directly on copied default parameters and checks the
 * port rows, levels and marks they leave behind. A test takes the defaults of a part, changes the
 * frame, length or single cells, calls the script, and reads the results back as poses or values.
 * Inputs have to be written before the call, since the rows and levels are worked out during it.
 * The file-local helpers wrap access to the parameter arrays, whose rows and columns count from 1.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "LibraryParts/StockScripts.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Support/Elements/PortCheckers.hpp"

using MEPElem::AddParWrapper;
using Testing::PortPose;
using Vector = Geometry::Vector3<double>;
namespace Column = MEPElem::PortColumn;
namespace Parameter = MEPElem::PortParameter;

namespace {

/// A part frame: the rows of "MEP_Position".
struct Frame {
    // Origin of the part, stored in row 1 and given in the same units as the port positions.
    Vector o;
    // Unit direction of the part's axis, stored in row 2. A straight's second port lies along it.
    Vector d;
    // Unit width vector at right angles to d, stored in row 3. The height vector is not stored but
    // follows as h = d x w, so the order of the two matters: swapping them turns h round.
    Vector w;
};

// About 0.7071, the component of a unit vector at 45 degrees: {Half, 0, Half} has length 1.
const double Half = std::sqrt(0.5);

// Writes only the frame. The port rows keep their old values until a script has run on the same
// parameters.
void SetFrame(KPS::Parameters& parameters, const Frame& frame) {
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 1, 1, frame.o);
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 2, 1, frame.d);
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 3, 1, frame.w);
}

// Returns by value, because the part is a temporary that is gone after this statement; a reference
// to its defaults would dangle.
KPS::Parameters DefaultsOf(Workbench::StockPart part) {
    return Workbench::MakeStockPart(part).GetDefaultParameters();
}

double Cell(const KPS::Parameters& parameters, int row, int column) {
    return AddParWrapper::GetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, row, column);
}

void SetCell(KPS::Parameters& parameters, int row, int column, double value) {
    AddParWrapper::SetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, row, column, value);
}

QZ::UniString Text(const KPS::Parameters& parameters, int row, int column) {
    return AddParWrapper::GetStringArrayOneValue(parameters, Parameter::StrConnectionData, row, column);
}

// Asks only for the dimensions and passes null for the outputs it doesn't need. The count starts
// at 0, which is what the caller gets if the lookup writes nothing.
int Rows(const KPS::Parameters& parameters, const char* name) {
    int rows = 0;
    int columns = 0;
    AddParWrapper::GetVarType(parameters, name, nullptr, nullptr, &rows, &columns);
    return rows;
}

}  // namespace

// A 0.4 x 0.2 duct: ports at both ends facing out, levels from the outline of its end sections.
TEST(StockScriptsTest, AStraightHasItsPortsAtBothEndsFacingOutward) {
    struct Case {
        const char* name;
        Frame frame;
        double length;
        PortPose start;
        PortPose end;
        double bottom;
        double top;
    };
    // In the raised case h = (0, 1, 0) x (-1, 0, 0) = (0, 0, 1), so the 0.2 high section spans 3 -
    // 0.1 to 3 + 0.1, and the end lies at y = 2 + 2.5 = 4.5. In the rising case h is horizontal,
    // so the section adds nothing and the levels are those of the two ends, 1 and 1 + 3 = 4.
    const Case cases[] = {
        {"along x",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
         2.0,
         {{0, 0, 0}, {-1, 0, 0}, {0, -1, 0}},
         {{2, 0, 0}, {1, 0, 0}, {0, 1, 0}},
         -0.1,
         0.1},
        {"along y, raised",
         {{1, 2, 3}, {0, 1, 0}, {-1, 0, 0}},
         2.5,
         {{1, 2, 3}, {0, -1, 0}, {1, 0, 0}},
         {{1, 4.5, 3}, {0, 1, 0}, {-1, 0, 0}},
         2.9,
         3.1},
        {"rising",
         {{0, 0, 1}, {0, 0, 1}, {1, 0, 0}},
         3.0,
         {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}},
         {{0, 0, 4}, {0, 0, 1}, {1, 0, 0}},
         1.0,
         4.0},
        // Its height vector (-1, 0, 1)/sqrt 2 lifts the section's edge by 0.1/sqrt 2.
        {"sloped",
         {{0, 0, 0}, {Half, 0, Half}, {0, 1, 0}},
         std::sqrt(2.0),
         {{0, 0, 0}, {-Half, 0, -Half}, {0, -1, 0}},
         {{1, 0, 1}, {Half, 0, Half}, {0, 1, 0}},
         -0.1 * Half,
         1.0 + 0.1 * Half},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KPS::Parameters parameters = DefaultsOf(Workbench::StockPart::DuctStraight);
        SetFrame(parameters, c.frame);
        AddParWrapper::SetDouble(parameters, "MEP_StraightLength", c.length);
        Workbench::Scripts::Straight(parameters, {});
        // Port 1 faces against d and its width vector is turned round with it, so both ports look
        // out of the duct with the same height vector.
        EXPECT_TRUE(Testing::PosesNear(Testing::RowPose(parameters, 1), c.start));
        EXPECT_TRUE(Testing::PosesNear(Testing::RowPose(parameters, 2), c.end));
        EXPECT_NEAR(AddParWrapper::GetDouble(parameters, "vq_bottomlevel"), c.bottom, 1e-9);
        EXPECT_NEAR(AddParWrapper::GetDouble(parameters, "vq_toplevel"), c.top, 1e-9);
        // This value is the height between the two levels, not a level itself: the sloped case
        // gives 1.0707 + 0.0707 = 1.1414.
        EXPECT_NEAR(AddParWrapper::GetDouble(parameters, "ZZYZX"), c.top - c.bottom, 1e-9);
    }
}

TEST(StockScriptsTest, StraightsInLineMeetAtTheirEnds) {
    const Frame first{{0.5, -1, 2}, {Half, Half, 0}, {-Half, Half, 0}};
    KPS::Parameters left = DefaultsOf(Workbench::StockPart::PipeStraight);
    SetFrame(left, first);
    AddParWrapper::SetDouble(left, "MEP_StraightLength", 1.7);
    Workbench::Scripts::Straight(left, {});

    KPS::Parameters right = DefaultsOf(Workbench::StockPart::PipeStraight);
    // The second pipe starts where the first one ends: 1.7 along the diagonal from (0.5, -1, 2) is
    // about (1.702, 0.202, 2). Taking the position from the row, not from a recomputed value, ties
    // the check to what the script wrote.
    SetFrame(right, {Testing::RowPose(left, 2).position, first.d, first.w});
    Workbench::Scripts::Straight(right, {});
    EXPECT_TRUE(Testing::PortsMeet(Testing::RowPose(left, 2), Testing::RowPose(right, 1)));
}

// The module asks for a run by marking rows and setting "SetProgram"; it keeps the count, the hole rows and
// the connector depth.
TEST(StockScriptsTest, AScriptClearsTheMarksAndKeepsWhatTheModuleOwns) {
    KPS::Parameters parameters = DefaultsOf(Workbench::StockPart::DuctStraight);
    // This constant hides the helper of the same name, which is why the call further down is
    // written ::Rows.
    constexpr int Rows = 4;  // Two ends, one hole, and a spare row that no port uses.
    AddParWrapper::SetInt(parameters, Parameter::NumberConnections, 3);
    for (const char* name : {Parameter::NumConnectionData, Parameter::NumConnectedConnectionData}) {
        // Both numeric port arrays get the same row count, so a row number means the same port in
        // each.
        AddParWrapper::ModifyArrayDimensions(parameters, name, Rows, Column::Count);
    }
    // The hole sits off the axis and faces sideways, a pose that neither end of the straight has.
    // If the script wrote to row 3, the position and direction checks below would notice.
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::NumConnectionData, 3, Column::Position,
                                     {0.5, 0.2, 0});
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::NumConnectionData, 3, Column::DirectionVector,
                                     {0, 1, 0});
    // The spare row 4 is marked as well, although the port count is 3. Clearing must therefore go
    // by the rows of the array, not by the count.
    for (int row = 1; row <= Rows; ++row) {
        SetCell(parameters, row, Column::DirtyFlag, 2.0);
        SetCell(parameters, row, Column::ConnectorDepth, 0.05);
    }
    AddParWrapper::SetInt(parameters, "SetProgram", 1);

    Workbench::Scripts::Straight(parameters, {});

    EXPECT_EQ(AddParWrapper::GetInt(parameters, "SetProgram"), 0);
    EXPECT_EQ(AddParWrapper::GetInt(parameters, Parameter::NumberConnections), 3);
    EXPECT_EQ(::Rows(parameters, Parameter::NumConnectionData), Rows);
    EXPECT_TRUE(Testing::VectorsNear(Testing::RowPose(parameters, 3).position, {0.5, 0.2, 0}));
    EXPECT_TRUE(Testing::VectorsNear(Testing::RowPose(parameters, 3).direction, {0, 1, 0}));
    for (int row = 1; row <= Rows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Cell(parameters, row, Column::DirtyFlag), 0.0);
        // An exact comparison is right here: the depth has to come through untouched, not be
        // computed again.
        EXPECT_EQ(Cell(parameters, row, Column::ConnectorDepth), 0.05);
    }
}

TEST(StockScriptsTest, AStraightWithFewerRowsThanPortsWritesTheRowsItHas) {
    KPS::Parameters parameters = DefaultsOf(Workbench::StockPart::CableCarrierStraight);
    // One row is left while the port count still says 2. The script must stop at the end of the
    // array, neither failing nor adding the missing row, and must leave the count alone.
    AddParWrapper::ModifyArrayDimensions(parameters, Parameter::NumConnectionData, 1, Column::Count);
    SetFrame(parameters, {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}});
    Workbench::Scripts::Straight(parameters, {});
    EXPECT_EQ(Rows(parameters, Parameter::NumConnectionData), 1);
    EXPECT_TRUE(Testing::VectorsNear(Testing::RowPose(parameters, 1).position, {1, 1, 1}));
    EXPECT_EQ(AddParWrapper::GetInt(parameters, Parameter::NumberConnections), 2);
}

// A fixed part moves as a whole: its rows in any frame are the rows of the unit frame carried by it.
TEST(StockScriptsTest, AFixedPartsPortsFollowItsFrame) {
    const Frame frames[] = {
        {{2, 3, 0.5}, {0, 1, 0}, {-1, 0, 0}},
        {{-1, 0, 4}, {Half, -Half, 0}, {Half, Half, 0}},
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},  // Tipped up: h = d x w is -x.
    };
    for (const Workbench::StockPart part : Workbench::AllStockParts()) {
        // The kinds named here are left out; the parts that remain are the ones run through
        // Scripts::Fixed below.
        if (Workbench::IsStraight(part) || Workbench::IsBend(part) || Workbench::IsTransition(part) ||
            Workbench::IsTee(part) || Workbench::IsFlexible(part) || Workbench::IsTakeOff(part)) {
            continue;
        }
        SCOPED_TRACE(Workbench::StockPartId(part).GetName().ToUtf8());
        const KPS::Parameters unit = DefaultsOf(part);
        const int ports = AddParWrapper::GetInt(unit, Parameter::NumberConnections);
        // With no ports the row loop would not run and the part would pass without being checked.
        ASSERT_GT(ports, 0);
        for (const Frame& frame : frames) {
            const Vector h = Geometry::Cross(frame.d, frame.w);
            // Reads v as coordinates along d, w and h. In the first frame (1.5, 0, 0) becomes (0,
            // 1.5, 0), and adding the origin puts a port there at (2, 4.5, 0.5). Directions and
            // widths are only turned, so the origin is added to positions alone.
            const auto carry = [&](const Vector& v) { return v.x * frame.d + v.y * frame.w + v.z * h; };
            // Each frame starts from the unmoved defaults, so nothing carries over from the frame
            // before.
            KPS::Parameters moved = unit;
            SetFrame(moved, frame);
            Workbench::Scripts::Fixed(moved, {});
            for (int row = 1; row <= ports; ++row) {
                SCOPED_TRACE(row);
                const PortPose before = Testing::RowPose(unit, row);
                const PortPose after = Testing::RowPose(moved, row);
                EXPECT_TRUE(Testing::PoseIsOrthonormal(after));
                EXPECT_TRUE(Testing::PosesNear(
                    after, {frame.o + carry(before.position), carry(before.direction), carry(before.width)}));
                // Wherever it is defined, the width vector is h x the direction.
                const Vector expectedWidth = Geometry::Cross(h, after.direction);
                // A port facing along h makes the cross product zero, and no width can be derived
                // from it. At right angles to h the length is 1, so 0.5 separates the two cases
                // well clear of rounding.
                if (expectedWidth.GetLength() > 0.5) {
                    EXPECT_TRUE(Testing::VectorsNear(after.width, expectedWidth));
                }
            }
        }
    }
}

TEST(StockScriptsTest, EquipmentReachesFromItsLowestPortToTheTopOfItsDucts) {
    const KPS::Parameters unit = DefaultsOf(Workbench::StockPart::AirHandlingUnit);
    // Duct ports at both ends of a 1.5 long box, a pipe port 0.4 below its middle, facing down.
    EXPECT_TRUE(Testing::PosesNear(Testing::RowPose(unit, 2), {{1.5, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    EXPECT_TRUE(Testing::VectorsNear(Testing::RowPose(unit, 3).position, {0.75, 0, -0.4}));
    EXPECT_TRUE(Testing::VectorsNear(Testing::RowPose(unit, 3).direction, {0, 0, -1}));
    // The lowest point is the pipe port at -0.4 and the highest is the duct's upper edge at 0.1,
    // which gives the height of 0.5 checked last.
    EXPECT_NEAR(AddParWrapper::GetDouble(unit, "vq_bottomlevel"), -0.4, 1e-9);
    EXPECT_NEAR(AddParWrapper::GetDouble(unit, "vq_toplevel"), 0.1, 1e-9);
    EXPECT_NEAR(AddParWrapper::GetDouble(unit, "ZZYZX"), 0.5, 1e-9);
}

TEST(StockScriptsTest, WithSameConnectionEveryRowTakesTheChangedRowsTypeAndSystem) {
    const QZ::UniString flanged = "{51E5E5B4-48F3-4E61-958F-DF9D168056B0}";
    for (const bool same : {true, false}) {
        SCOPED_TRACE(same ? "same connection" : "each its own");
        KPS::Parameters parameters = DefaultsOf(Workbench::StockPart::DuctFitting);
        const QZ::UniString plain = Text(parameters, 1, Column::ConnectionType);
        // If the default type were the same as the new one, the comparison below could not tell a
        // shared row from an untouched one.
        ASSERT_NE(plain, flanged);
        AddParWrapper::SetBool(parameters, "same_con", same);
        AddParWrapper::SetStringArrayOneValue(parameters, Parameter::StrConnectionData, 2,
                                              Column::ConnectionType, flanged);
        AddParWrapper::SetStringArrayOneValue(parameters, Parameter::StrConnectionData, 2, Column::MEPSystem,
                                              "12");
        // The mark of 2 names the row whose type and system are spread to the others.
        SetCell(parameters, 2, Column::DirtyFlag, 2.0);
        SetCell(parameters, 3, Column::DirtyFlag, 1.0);  // Marked too, but unchanged: row 2 is the one.

        Workbench::Scripts::Fixed(parameters, {});

        // Rows 1 and 3 were not edited, so they show whether sharing took place. With "same_con"
        // off they must keep what they had.
        for (const int row : {1, 3}) {
            SCOPED_TRACE(row);
            EXPECT_EQ(Text(parameters, row, Column::ConnectionType), same ? flanged : plain);
            EXPECT_EQ(Text(parameters, row, Column::MEPSystem), same ? QZ::UniString("12") : QZ::UniString());
        }
        EXPECT_EQ(Text(parameters, 2, Column::ConnectionType), flanged);
    }
}

TEST(StockScriptsTest, WithSameConnectionAndNoMarkedRowNothingIsShared) {
    KPS::Parameters parameters = DefaultsOf(Workbench::StockPart::PipeAccessory);
    AddParWrapper::SetBool(parameters, "same_con", true);
    AddParWrapper::SetStringArrayOneValue(parameters, Parameter::StrConnectionData, 2, Column::MEPSystem,
                                          "5");
    // No row is marked before the run, so the edited row 2 isn't taken as a source even though
    // sharing is on. Its own text must survive and row 1 must not receive it.
    Workbench::Scripts::Fixed(parameters, {});
    EXPECT_TRUE(Text(parameters, 1, Column::MEPSystem).IsEmpty());
    EXPECT_EQ(Text(parameters, 2, Column::MEPSystem), QZ::UniString("5"));
}
