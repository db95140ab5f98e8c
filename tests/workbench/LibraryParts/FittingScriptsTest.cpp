/*
 * Runs the stock scripts for bends, transitions, tees and take-offs on parameters built by hand
 * and checks the port poses they write. Fitting builds the input with its flags raised, a test
 * adds the lengths and angles of its case, and one script runs on the result. ExpectPorts then
 * compares the rows and checks that the flags were lowered; two tests look at chosen rows directly
 * instead. A pose is a position, a facing direction and a width direction, in that order.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Connector/ConnectionType.hpp"
#include "Connector/ConnectorEnums.hpp"
#include "LibraryParts/StockScripts.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Support/Elements/PortCheckers.hpp"

using MEPElem::AddParWrapper;
using Testing::PortPose;
using Vector = Geometry::Vector3<double>;
namespace Column = MEPElem::PortColumn;
namespace Parameter = MEPElem::PortParameter;

namespace {

// Sine and cosine of 45 degrees, about 0.7071: the root of one half, not one half itself.
const double Half = std::sqrt(0.5);

/// A fitting along x from the origin, w along y, with `ports` rectangular rows of 0.4 x 0.2.
KPS::Parameters Fitting(int ports, MEPElem::ConnectorClass connectorClass = MEPElem::ConnectorClass::Duct) {
    KPS::Parameters parameters;
    parameters.AddInteger(Parameter::NumberConnections, ports);
    parameters.AddNumberArray(Parameter::NumConnectionData, ports, Column::Count);
    parameters.AddTextArray(Parameter::StrConnectionData, ports, Column::TextCount);
    // Row 1 is the origin, row 2 the direction of the fitting and row 3 its width direction; rows
    // and columns count from 1.
    parameters.AddNumberArray(Parameter::Position, 3, 3);
    parameters.AddNumber("vq_bottomlevel", 0.0);
    parameters.AddNumber("vq_toplevel", 0.0);
    parameters.AddNumber("ZZYZX", 0.0);
    // Starts at 1 so that the 0 ExpectPorts looks for has to come from the script. The dirty flag
    // of each row is raised below to the same effect.
    parameters.AddInteger("SetProgram", 1);
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 2, 1, Vector{1, 0, 0});
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 3, 1, Vector{0, 1, 0});
    for (int row = 1; row <= ports; ++row) {
        const auto set = [&](int column, double value) {
            AddParWrapper::SetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, row, column,
                                                  value);
        };
        set(Column::Width, 0.4);
        set(Column::Height, 0.2);
        set(Column::ConnectorClass, static_cast<double>(connectorClass));
        set(Column::Shape, static_cast<double>(MEPElem::ConnectorShape::Rectangular));
        set(Column::DirtyFlag, 1.0);
        set(Column::ConnectorDepth, 0.05);
    }
    return parameters;
}

void Number(KPS::Parameters& parameters, const char* name, double value) {
    parameters.AddNumber(name, value);
}

// Compares the rows from 1 on with the expected poses, in order. The list sets how many rows are
// looked at, so a row beyond its end goes unchecked. Call it after the script, as it expects the
// flags to be 0.
void ExpectPorts(const KPS::Parameters& parameters, std::initializer_list<PortPose> ports) {
    int row = 1;
    for (const PortPose& expected : ports) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(Testing::PosesNear(Testing::RowPose(parameters, row), expected));
        EXPECT_EQ(AddParWrapper::GetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, row,
                                                        Column::DirtyFlag),
                  0.0);
        ++row;
    }
    EXPECT_EQ(AddParWrapper::GetInt(parameters, "SetProgram"), 0);
}

}  // namespace

// Cutbacks along each leg from the corner; the far port faces along the second leg.
TEST(FittingScriptsTest, ABendPlacesItsFarPortAlongTheTurnedLeg) {
    // With style 1 each leg is radius x tan(angle / 2) long. At 90 degrees and radius 0.4 that is
    // 0.4, so the corner is at (0.4, 0) and the end at (0.4, 0.4). At 45 degrees it is 0.4 x
    // 0.4142 = 0.1657, which puts the end at about (0.2828, 0.1172). A negative angle turns
    // towards negative y.
    struct Case {
        const char* name;
        double angle;
        int style;
        PortPose end;
    };
    // Style 2: tan 45 x 0.2 + throat 0.1 = 0.3 on each leg.
    const Case cases[] = {
        {"90 degrees, radius 0.4", 90.0, 1, {{0.4, 0.4, 0}, {0, 1, 0}, {-1, 0, 0}}},
        {"45 degrees, radius 0.4",
         45.0,
         1,
         {{0.4 * std::tan(M_PI / 8) * (1 + Half), 0.4 * std::tan(M_PI / 8) * Half, 0},
          {Half, Half, 0},
          {-Half, Half, 0}}},
        {"-90 degrees, radius 0.4", -90.0, 1, {{0.4, -0.4, 0}, {0, -1, 0}, {1, 0, 0}}},
        {"90 degrees, throat", 90.0, 2, {{0.3, 0.3, 0}, {0, 1, 0}, {-1, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KPS::Parameters parameters = Fitting(2);
        Number(parameters, "MEP_BendAngle", c.angle);
        // The radius and both throats are given in each case, and the style decides which counts:
        // the throat case ends at 0.3 although the radius would give 0.4.
        Number(parameters, "MEP_BendRadius", 0.4);
        parameters.AddInteger("MEP_BendStyleID", c.style);
        Number(parameters, "ConThroatLength_1", 0.1);
        Number(parameters, "ConThroatLength_2", 0.1);
        Workbench::Scripts::Bend(parameters, {});
        // Port 1 stays at the origin facing back, whatever the angle; the turn moves the far port
        // alone.
        ExpectPorts(parameters, {{{0, 0, 0}, {-1, 0, 0}, {0, -1, 0}}, c.end});
        // The bend lies flat, so its levels are half the height of 0.2 below and above z = 0 for
        // each angle.
        EXPECT_NEAR(AddParWrapper::GetDouble(parameters, "vq_bottomlevel"), -0.1, 1e-9);
        EXPECT_NEAR(AddParWrapper::GetDouble(parameters, "vq_toplevel"), 0.1, 1e-9);
    }
}

// A pipe's connector depth lengthens the leg only where its connection type has a connector.
TEST(FittingScriptsTest, APipeBendAddsConnectorDepthOnlyForConnectorTypes) {
    QZ::UniString withConnector;
    // Looks through the catalogue for a pipe type whose style has a connector; if several fit, the
    // last one is used.
    for (const MEPElem::ConnectionType& type : MEPElem::ConnectionType::GetAvailableConnectionTypes()) {
        if (type.GetConnectorClass() == MEPElem::ConnectorClass::Pipe &&
            type.GetStyle() == MEPElem::ConnectionStyle::WithConnector) {
            withConnector = QZ::UniString("{" + type.GetGuid().ToUniString().ToUtf8() + "}");
        }
    }
    // Without such a type the comparison below would have nothing to show, so the test ends here.
    ASSERT_FALSE(withConnector.IsEmpty());
    KPS::Parameters parameters = Fitting(2, MEPElem::ConnectorClass::Pipe);
    Number(parameters, "MEP_BendAngle", 90.0);
    Number(parameters, "MEP_BendRadius", 0.4);
    parameters.AddInteger("MEP_BendStyleID", 1);
    // Both rows carry the depth 0.05 from Fitting, and the type set in row 2 is what tells them
    // apart. Were the depth added to the first leg too, x would be 0.45 instead of 0.4.
    AddParWrapper::SetStringArrayOneValue(parameters, Parameter::StrConnectionData, 2, Column::ConnectionType,
                                          withConnector);
    Workbench::Scripts::Bend(parameters, {});
    // Row 1 has no catalogue type: 0.4 along d; row 2 adds its depth 0.05 along e.
    EXPECT_TRUE(Testing::PosesNear(Testing::RowPose(parameters, 2), {{0.4, 0.45, 0}, {0, 1, 0}, {-1, 0, 0}}));
    // The depth goes into the length of the leg but has to come out of the script unchanged, hence
    // the exact comparison.
    EXPECT_EQ(AddParWrapper::GetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, 2,
                                                    Column::ConnectorDepth),
              0.05);
}

TEST(FittingScriptsTest, ATransitionOffsetsItsFarPortAlongWidthAndHeight) {
    struct Case {
        const char* name;
        bool reflected;
        Vector end;
    };
    // The far port is at (length, y offset, z offset). Reflection turns the sign of the z offset
    // alone, from -0.05 to 0.05; x, the y offset and the directions of both ports stay as they
    // are.
    const Case cases[] = {
        {"plain", false, {0.34641, -0.1, -0.05}},
        {"reflected", true, {0.34641, -0.1, 0.05}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KPS::Parameters parameters = Fitting(2);
        Number(parameters, "MEP_StraightLength", 0.34641);
        Number(parameters, "MEP_offset_y", -0.1);
        Number(parameters, "MEP_offset_z", -0.05);
        LM::ScriptContext context;
        context.reflected = c.reflected;
        Workbench::Scripts::Transition(parameters, context);
        ExpectPorts(parameters, {{{0, 0, 0}, {-1, 0, 0}, {0, -1, 0}}, {c.end, {1, 0, 0}, {0, 1, 0}}});
    }
}

TEST(FittingScriptsTest, ATeeHasItsBranchAtTheClampedOffset) {
    struct Case {
        const char* name;
        double offset;
        double angle;
        bool reflected;
        PortPose branch;
    };
    // With a length of 1.0 the offset is held between 0 and 1: 1.7 becomes 1.0 and -0.3 becomes
    // 0.0. The branch port is 0.8 away from that point along the branch, so at 45 degrees it sits
    // at about (0.5 + 0.5657, 0.5657).
    const Case cases[] = {
        {"at the middle", 0.5, 90.0, false, {{0.5, 0.8, 0}, {0, 1, 0}, {-1, 0, 0}}},
        {"past the end", 1.7, 90.0, false, {{1.0, 0.8, 0}, {0, 1, 0}, {-1, 0, 0}}},
        {"before the start", -0.3, 90.0, false, {{0.0, 0.8, 0}, {0, 1, 0}, {-1, 0, 0}}},
        {"at 45 degrees",
         0.5,
         45.0,
         false,
         {{0.5 + 0.8 * Half, 0.8 * Half, 0}, {Half, Half, 0}, {-Half, Half, 0}}},
        {"reflected", 0.25, 90.0, true, {{-0.25, 0.8, 0}, {0, 1, 0}, {1, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KPS::Parameters parameters = Fitting(3);
        Number(parameters, "MEP_StraightLength", 1.0);
        Number(parameters, "MEP_BranchOffset", c.offset);
        Number(parameters, "MEP_BranchAngle", c.angle);
        Number(parameters, "ConLength_3", 0.8);
        LM::ScriptContext context;
        context.reflected = c.reflected;
        Workbench::Scripts::Tee(parameters, context);
        // A reflected tee runs towards negative x, so positions and directions along x change
        // sign. The width directions of ports 1 and 2 lie along y and stay, while that of the
        // branch lies along x and turns round.
        const double x = c.reflected ? -1.0 : 1.0;
        ExpectPorts(parameters,
                    {{{0, 0, 0}, {-x, 0, 0}, {0, -1, 0}}, {{x, 0, 0}, {x, 0, 0}, {0, 1, 0}}, c.branch});
    }
}

TEST(FittingScriptsTest, ATeeWithoutLengthsUsesTheDefaultsOfItsDomain) {
    struct Case {
        const char* name;
        MEPElem::ConnectorClass connectorClass;
        double length;
        double offset;
        double branch;
    };
    // A duct tee is 1.0 long with a branch of 0.8, a pipe tee 0.2 long with a branch of 0.1. In
    // both the branch leaves from the middle, at 0.5 and 0.1.
    const Case cases[] = {
        {"duct", MEPElem::ConnectorClass::Duct, 1.0, 0.5, 0.8},
        {"pipe", MEPElem::ConnectorClass::Pipe, 0.2, 0.1, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KPS::Parameters parameters = Fitting(3, c.connectorClass);
        // The angle is still given; the straight length, the branch offset and the length of port
        // 3 are left out for the script to fill in.
        Number(parameters, "MEP_BranchAngle", 90.0);
        Workbench::Scripts::Tee(parameters, {});
        EXPECT_TRUE(
            Testing::PosesNear(Testing::RowPose(parameters, 2), {{c.length, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
        EXPECT_TRUE(Testing::PosesNear(Testing::RowPose(parameters, 3),
                                       {{c.offset, c.branch, 0}, {0, 1, 0}, {-1, 0, 0}}));
    }
}

// The duct 0.4 wide along y and 0.2 deep along z, wall 0.002, outlet 0.15.
TEST(FittingScriptsTest, ATakeOffStartsAtTheDuctSurfaceOnTheSideOfTheHole) {
    struct Case {
        const char* name;
        Vector w;
        Vector h;
        bool reflected;
        double surface;
    };
    // The surface is half the duct's size in the direction of the hole plus the wall: 0.4 / 2 +
    // 0.002 = 0.202 through the side and 0.2 / 2 + 0.002 = 0.102 through the top.
    const Case cases[] = {
        {"through the side", {0, 1, 0}, {0, 0, 1}, false, 0.202},
        {"through the top", {0, 0, 1}, {0, -1, 0}, false, 0.102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KPS::Parameters parameters = Fitting(2);
        AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 1, 1, Vector{1.5, 0, 0});
        AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 2, 1, Vector{1, 0, 0});
        // The width direction of the frame is the direction in which the take-off leaves the duct,
        // so this row picks the side of the hole.
        AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 3, 1, c.w);
        parameters.AddNumberArray("Duct_Straight_Position", 3, 3);
        // The duct's width runs along y. A hole along y therefore counts the width of 0.4, and a
        // hole along z the depth of 0.2.
        AddParWrapper::SetVectorInMatrix(parameters, "Duct_Straight_Position", 3, 1, Vector{0, 1, 0});
        Number(parameters, "DuctWidth", 0.4);
        Number(parameters, "DuctDepth", 0.2);
        Number(parameters, "DuctWallThickness", 0.002);
        Number(parameters, "ConLength_1", 0.15);
        Workbench::Scripts::TakeOff(parameters, {});
        // Port 1 lies on the surface and faces into the duct. Port 2 is the outlet length further
        // out, at 0.202 + 0.15 = 0.352 or 0.102 + 0.15 = 0.252, and faces away.
        const Vector o{1.5, 0, 0};
        // h x (-w) = d, h x w = -d.
        ExpectPorts(parameters, {{o + c.surface * c.w, -1.0 * c.w, {1, 0, 0}},
                                 {o + (c.surface + 0.15) * c.w, c.w, {-1, 0, 0}}});
    }
}

TEST(FittingScriptsTest, AReflectedTakeOffNegatesXOfEveryResult) {
    KPS::Parameters parameters = Fitting(2);
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 1, 1, Vector{1.5, 0, 0});
    parameters.AddNumberArray("Duct_Straight_Position", 3, 3);
    AddParWrapper::SetVectorInMatrix(parameters, "Duct_Straight_Position", 3, 1, Vector{0, 1, 0});
    // The hole points along y, as Fitting set it, and so does the duct's width; the width and the
    // wall are enough to find the surface, and no depth is given.
    Number(parameters, "DuctWidth", 0.4);
    Number(parameters, "DuctWallThickness", 0.002);
    Number(parameters, "ConLength_1", 0.15);
    LM::ScriptContext context;
    context.reflected = true;
    Workbench::Scripts::TakeOff(parameters, context);
    // This is the result through the side with x negated: 1.5 becomes -1.5 and the width
    // directions turn round. The distances 0.202 and 0.352 lie along y and stay.
    ExpectPorts(parameters,
                {{{-1.5, 0.202, 0}, {0, -1, 0}, {-1, 0, 0}}, {{-1.5, 0.352, 0}, {0, 1, 0}, {1, 0, 0}}});
}
