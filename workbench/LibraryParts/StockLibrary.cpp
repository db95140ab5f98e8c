/*
 * Builds the stock library's parts in code from one table that gives each part its identity and
 * its ports. MakeStockPart turns a table entry into a parameter list, fills one connection row per
 * port, runs the part's script once and wraps the result as a library part; AddStockLibrary does
 * so for every entry. Order matters there: the common parameters come first, because later steps
 * write into arrays and values that they add, and the script comes last. The table is built on
 * first use and not changed afterwards, and making and finding a part both take the id from it.
 */
#include "LibraryParts/StockLibrary.hpp"

#include <algorithm>

#include "AddParWrapper.hpp"
#include "Connector/ConnectionType.hpp"
#include "Foundation/Report.hpp"
#include "LibraryParts/StockScripts.hpp"
#include "Port/MEPPortParameters.hpp"

namespace Workbench {

namespace {

using MEPElem::AddParWrapper;
using MEPElem::ConnectorClass;
using MEPElem::ConnectorShape;
using Vector = Geometry::Vector3<double>;
namespace Column = MEPElem::PortColumn;
namespace Parameter = MEPElem::PortParameter;

/// A port of a fixed part: position, direction and width vector along (d, w, h) of the part's frame.
struct PortSpec {
    // Also picks the default section and the plain connection type that SetRow writes for this
    // port.
    ConnectorClass connectorClass;
    Vector position;
    Vector direction;
    Vector width;
};

// The part's own axes as (d, w, h) triples. They are right-handed, d x w = h, on which the width
// vectors below depend.
constexpr Vector Origin{0.0, 0.0, 0.0};
constexpr Vector AlongD{1.0, 0.0, 0.0};
constexpr Vector AlongW{0.0, 1.0, 0.0};
constexpr Vector AlongH{0.0, 0.0, 1.0};

/// The port at the part's origin, facing back along d.
PortSpec Inlet(ConnectorClass connectorClass) {
    // The width vector is h x direction: h x (-d) = -w. An inlet is thus turned half round h
    // against an outlet.
    return {connectorClass, Origin, -AlongD, -AlongW};
}
/// A port at `length` along d, facing on along d.
PortSpec Outlet(ConnectorClass connectorClass, double length) {
    // Here h x d = w. A length of 0.0 puts the port on the inlet's spot, which the table uses
    // where a script places the port.
    return {connectorClass, length * AlongD, AlongD, AlongW};
}
/// A port beside the axis at `offset` along d, facing w; its width vector h x w is -d.
PortSpec Branch(ConnectorClass connectorClass, double offset, double reach) {
    // For example, Branch(Duct, 0.3, 0.3) lies at (0.3, 0.3, 0), faces (0, 1, 0) and has the width
    // vector (-1, 0, 0).
    return {connectorClass, offset * AlongD + reach * AlongW, AlongW, -AlongD};
}

// One table entry. The order of the ports is the order of the connection rows: ports[0] becomes
// row 1. There must be at least one port, because MakeStockPart reads the first one's class to
// choose the starting sizes of several families.
struct PartDescription {
    StockPart part;
    const char* name;
    QZ::Guid mainGuid;
    QZ::Guid revisionGuid;
    // Chooses the parameters and script of a straight segment. The other families are told apart
    // by their StockPart value, in IsTransition and its neighbours.
    bool straight;
    QZ::Array<PortSpec> ports;
};

/// The size that a part's port starts with, by connector class: width, height and wall thickness in metres.
struct SectionSpec {
    // Stored as a number in two ways: as a double in the connection rows, as an integer in a
    // take-off's DuctShapeType.
    ConnectorShape shape;
    double width;
    double height;
    double wallThickness;
};

// The one source of starting sizes: connection rows, straight widths, transition lengths, bend
// radii and a take-off's host duct all read it, so a change here moves them together. The tee's
// sizes and the lengths in the part table are written out separately.
SectionSpec DefaultSection(ConnectorClass connectorClass) {
    switch (connectorClass) {
        case ConnectorClass::Pipe: return {ConnectorShape::Circular, 0.1, 0.1, 0.003};
        case ConnectorClass::CableCarrier: return {ConnectorShape::Rectangular, 0.3, 0.1, 0.001};
        // Leaves the switch for the return below, which gives a value on every path; a class
        // outside the three cases would get the duct's size too.
        case ConnectorClass::Duct: break;
    }
    return {ConnectorShape::Rectangular, 0.4, 0.2, 0.002};
}

// Used for the outlets of the straight parts in the table and for their length parameters, so that
// the two agree.
constexpr double StraightLength = 1.0;

constexpr auto Duct = ConnectorClass::Duct;
constexpr auto Pipe = ConnectorClass::Pipe;
constexpr auto Tray = ConnectorClass::CableCarrier;

// The table behind every function on stock parts. Positions, directions and width vectors reach
// the parameters only through AddLayout, that is, for parts that run the Fixed script; for the
// other families only the number and the classes of the ports count. A new family member needs an
// entry here and a place in its Is... function.
const QZ::Array<PartDescription>& Descriptions() {
    // Built on the first call and kept until the program ends, so references into it, such as
    // those from DescriptionOf, stay valid. The order of the entries is the order in which parts
    // are listed and added to the library. StockPartId makes the id from both GUIDs and the name,
    // so changing one of them changes the part's id.
    static const QZ::Array<PartDescription> descriptions{
        {StockPart::DuctStraight,
         "Duct Straight",
         QZ::Guid("{B7E95812-80A9-4485-B100-63E4D832AC71}"),
         QZ::Guid("{65171805-52D8-4CBE-B944-3140E074CC72}"),
         true,
         {Inlet(Duct), Outlet(Duct, StraightLength)}},
        {StockPart::PipeStraight,
         "Pipe Straight",
         QZ::Guid("{06CFBD8A-1AA7-4575-88B4-A8539DCF3988}"),
         QZ::Guid("{175A5209-D1AD-4272-A079-2E5060EEDE32}"),
         true,
         {Inlet(Pipe), Outlet(Pipe, StraightLength)}},
        {StockPart::CableCarrierStraight,
         "Cable Carrier Straight",
         QZ::Guid("{57D1FF88-7132-4FB5-B552-9558539E9EAF}"),
         QZ::Guid("{B75C56F3-3031-4CA1-BE8C-57CA24241C89}"),
         true,
         {Inlet(Tray), Outlet(Tray, StraightLength)}},
        {StockPart::DuctTerminal,
         "Air Terminal",
         QZ::Guid("{0CD29DA4-8CA1-427A-B450-C05CA72D9E67}"),
         QZ::Guid("{EBDB1AB5-76CC-4BF5-9424-414236F8272C}"),
         false,
         {Inlet(Duct)}},
        {StockPart::PipeTerminal,
         "Pipe Terminal",
         QZ::Guid("{92CD1AD4-4CB5-42F0-A609-4AD35636B475}"),
         QZ::Guid("{AF1453C5-8FE1-4B8D-B0B3-3B0998A52E1C}"),
         false,
         {Inlet(Pipe)}},
        {StockPart::DuctAccessory,
         "Damper",
         QZ::Guid("{FB7EDF60-E6CF-42AA-BF7A-D9F7FEE6887C}"),
         QZ::Guid("{414B72F6-7E48-491B-9C02-C0D65E90709F}"),
         false,
         {Inlet(Duct), Outlet(Duct, 0.3)}},
        {StockPart::PipeAccessory,
         "Valve",
         QZ::Guid("{81B7F0B6-C08A-4E1E-9763-4424D4006517}"),
         QZ::Guid("{FABCC53B-556E-41ED-AAE6-DC64B476284B}"),
         false,
         {Inlet(Pipe), Outlet(Pipe, 0.15)}},
        {StockPart::DuctFitting,
         "Duct Fitting",
         QZ::Guid("{B2858BB2-0236-41D1-A0FF-85C62BF2FE37}"),
         QZ::Guid("{A6EDABEE-5825-4B36-B9F5-EC2ACAD3AE88}"),
         false,
         {Inlet(Duct), Outlet(Duct, 0.6), Branch(Duct, 0.3, 0.3)}},
        {StockPart::PipeFitting,
         "Pipe Fitting",
         QZ::Guid("{C18AEDB6-21EA-422B-A4C8-23DD5BA1440D}"),
         QZ::Guid("{7C3C36FE-9921-407D-87BF-5893770ED3BC}"),
         false,
         {Inlet(Pipe), Outlet(Pipe, 0.2), Branch(Pipe, 0.1, 0.1)}},
        {StockPart::CableCarrierFitting,
         "Cable Carrier Fitting",
         QZ::Guid("{AC04B868-94B2-4970-A777-1D3AB07FBD5B}"),
         QZ::Guid("{D4523515-F4B7-4DA5-A2BF-B56731AFF502}"),
         false,
         {Inlet(Tray), Outlet(Tray, 0.5), Branch(Tray, 0.25, 0.25)}},
        // The pipe port points down; h x (-h) is no width vector, so it takes d.
        {StockPart::AirHandlingUnit,
         "Air Handling Unit",
         QZ::Guid("{E382B562-D2D6-47EF-B169-81A42EFC8634}"),
         QZ::Guid("{2D70EA2A-DA50-4279-BFD7-708460DB00C2}"),
         false,
         {Inlet(Duct), Outlet(Duct, 1.5), {Pipe, 0.75 * AlongD - 0.4 * AlongH, -AlongH, AlongD}}},
        {StockPart::Pump,
         "Pump",
         QZ::Guid("{5D2F692A-506B-4413-A7FB-C9D77AF42E45}"),
         QZ::Guid("{D581455F-F96E-4DBD-B4A7-7602056C0719}"),
         false,
         {Inlet(Pipe), Outlet(Pipe, 0.4)}},
        {StockPart::DuctTransition,
         "Duct Transition",
         QZ::Guid("{3F0C8A52-7D1E-4B6A-9C25-51E8A0D4B7F1}"),
         QZ::Guid("{A9D2E614-38B7-4C0F-8E5A-6B1F72C39D08}"),
         false,
         {Inlet(Duct), Outlet(Duct, 0.4)}},
        {StockPart::PipeTransition,
         "Pipe Transition",
         QZ::Guid("{C64B1E07-92A3-4D58-B0F6-2E7A85C1D943}"),
         QZ::Guid("{5E8F3A21-B4C6-47D9-A1E0-93C2D6F8B754}"),
         false,
         {Inlet(Pipe), Outlet(Pipe, 0.1)}},
        {StockPart::CableCarrierTransition,
         "Cable Carrier Transition",
         QZ::Guid("{81D7A3C5-6E2F-4B90-8A4D-C3F1E7B25A96}"),
         QZ::Guid("{2B6E9D14-F073-4A8C-95B1-D4A8C6E3F217}"),
         false,
         {Inlet(Tray), Outlet(Tray, 0.3)}},
        // A bend's far port comes from its script; the layout only gives the rows.
        {StockPart::DuctBend,
         "Duct Bend",
         QZ::Guid("{6A1F0C3E-58B2-4D97-A3E4-0F7C2B95D816}"),
         QZ::Guid("{D3E85B71-2C4A-4F06-9B1D-7A60E4C3F528}"),
         false,
         {Inlet(Duct), Outlet(Duct, 0.0)}},
        {StockPart::PipeBend,
         "Pipe Bend",
         QZ::Guid("{0B7D4E29-A6C1-4358-8F2E-C95A13D7B064}"),
         QZ::Guid("{E4A2C618-7F3B-49D5-B0C7-2D8E61F95A3B}"),
         false,
         {Inlet(Pipe), Outlet(Pipe, 0.0)}},
        {StockPart::CableCarrierBend,
         "Cable Carrier Bend",
         QZ::Guid("{9C35E7A0-1D4F-4B28-86E9-B3F0A52C7D41}"),
         QZ::Guid("{47F1B9D3-E2A5-4C60-9D8B-15C7E3A0F69E}"),
         false,
         {Inlet(Tray), Outlet(Tray, 0.0)}},
        // A tee's ports come from its script: the main run's two ends, then the branch.
        {StockPart::DuctTee,
         "Duct Tee",
         QZ::Guid("{18C7F9F4-0BCB-477C-9F59-67A543553AB7}"),
         QZ::Guid("{465BEE58-6BF6-4043-B955-39A83F490EAE}"),
         false,
         {Inlet(Duct), Outlet(Duct, 0.0), Outlet(Duct, 0.0)}},
        {StockPart::PipeTee,
         "Pipe Tee",
         QZ::Guid("{9D2EF456-23AB-4397-9513-A3FA61FB91FC}"),
         QZ::Guid("{FF1BAF07-7C62-4D50-BB4E-2721161E7F18}"),
         false,
         {Inlet(Pipe), Outlet(Pipe, 0.0), Outlet(Pipe, 0.0)}},
        {StockPart::CableCarrierTee,
         "Cable Carrier Tee",
         QZ::Guid("{7E642362-22DC-465D-BA4B-B284ED47C846}"),
         QZ::Guid("{4ACFDAAC-E983-4F5C-BB25-18455C54F22B}"),
         false,
         {Inlet(Tray), Outlet(Tray, 0.0), Outlet(Tray, 0.0)}},
        // A flexible segment's ports sit at the ends of its centre line, a straight metre without one.
        {StockPart::DuctFlexibleSegment,
         "Flexible Duct",
         QZ::Guid("{9AA31785-902C-40E4-9EDE-5334C797145D}"),
         QZ::Guid("{DA7FA84B-FB2E-44B1-BA33-1DDA5EC23860}"),
         false,
         {Inlet(Duct), Outlet(Duct, 1.0)}},
        {StockPart::PipeFlexibleSegment,
         "Flexible Pipe",
         QZ::Guid("{8D542133-3F44-443B-8461-E2EA1B839905}"),
         QZ::Guid("{0FE5AC96-EF92-448C-A3B2-FDAC5C81AC12}"),
         false,
         {Inlet(Pipe), Outlet(Pipe, 1.0)}},
        // A take-off's ports come from its script: the inlet on the duct's surface, then the outlet.
        {StockPart::DuctTakeOff,
         "Duct Take-Off",
         QZ::Guid("{0FD2FD0B-C98B-4323-B22F-0388E289B2B0}"),
         QZ::Guid("{613B6381-11CF-47A7-9F36-4708577F5503}"),
         false,
         {Inlet(Duct), Outlet(Duct, 0.0)}},
    };
    return descriptions;
}

// Searches from the front, so of two entries for the same part the first would win. Every
// StockPart value that is passed in needs an entry.
const PartDescription& DescriptionOf(StockPart part) {
    const auto& descriptions = Descriptions();
    const auto found =
        std::find_if(descriptions.begin(), descriptions.end(),
                     [part](const PartDescription& description) { return description.part == part; });
    QZ::Assert(found != descriptions.end(), "found != descriptions.end ()");
    // Where the assertion lets the program go on, a part without an entry gets the first one, the
    // straight duct, rather than a reference past the end.
    return found != descriptions.end() ? *found : descriptions.front();
}

/// The catalogue's plain connection type of the class, as a row's text: the GUID in braces.
QZ::UniString PlainConnectionTypeText(ConnectorClass connectorClass) {
    // Takes the first type in the catalogue's order that matches both the class and the plain
    // style.
    for (const MEPElem::ConnectionType& type : MEPElem::ConnectionType::GetAvailableConnectionTypes()) {
        if (type.GetConnectorClass() == connectorClass &&
            type.GetStyle() == MEPElem::ConnectionStyle::Plain) {
            return QZ::UniString("{" + type.GetGuid().ToUniString().ToUtf8() + "}");
        }
    }
    // Past the assertion the text is empty, and SetRow would write that into the row.
    QZ::Assert(false, "the catalogue has a plain connection type of every class");
    return {};
}

/// The names that every MEP part has, and those that segments and their runs ask for, with their starting
/// values.
void AddCommonParameters(KPS::Parameters& parameters, int portCount) {
    // A and B get a neutral 1.0 here; AddStraightParameters later overwrites both.
    parameters.AddNumber(KPS::ParamAName, 1.0);
    parameters.AddNumber(KPS::ParamBName, 1.0);
    parameters.AddNumber("ZZYZX", 0.0);
    parameters.AddInteger(Parameter::NumberConnections, portCount);
    // Three rows of three: origin, d and w. The third axis needs no row, as it follows from d x w:
    // (1, 0, 0) x (0, 1, 0) = (0, 0, 1).
    parameters.AddNumberArray(Parameter::Position, 3, 3);
    parameters.AddInteger("SetProgram", 0);
    parameters.AddInteger(Parameter::CurrentConnection, 1);
    parameters.AddInteger("qz_ui_current_page", 1);
    parameters.AddInteger("ui_page_idx", 1);
    parameters.AddInteger("qz_detlevel_3D", 1);
    parameters.AddInteger("qz_detlevel_3D_m", 1);
    parameters.AddBoolean("useSysMat", true);
    parameters.AddBoolean("MEP_InsShow", false);
    parameters.AddNumber("MEP_InsThickness", 0.0);
    parameters.AddInteger("MEP_version", 1);
    parameters.AddNumber("vq_toplevel", 0.0);
    parameters.AddNumber("vq_bottomlevel", 0.0);
    parameters.AddBoolean("vq_mep_connectionpage_active", true);
    // The same count as NumberConnections above and as the rows of the connection arrays below;
    // all must agree.
    parameters.AddInteger("qz_Connections", portCount);
    // One row per port. SetRow fills this array and the text array, but not the one for the
    // connected side, which has the same shape.
    parameters.AddNumberArray(Parameter::NumConnectionData, portCount, Column::Count);
    parameters.AddNumberArray(Parameter::NumConnectedConnectionData, portCount, Column::Count);
    parameters.AddTextArray(Parameter::StrConnectionData, portCount, Column::TextCount);
    parameters.AddBoolean("same_con", false);

    // The frame starts as the identity: o at the origin, d along x, w along y.
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 2, 1, {1.0, 0.0, 0.0});
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 3, 1, {0.0, 1.0, 0.0});
}

/// The pens and fill that parts with a drawing of their own list; their drawing takes the element's pens.
void AddDrawingPens(KPS::Parameters& parameters) {
    // Called for straights, bends, tees, flexible segments and take-offs. Transitions and parts
    // with the Fixed script do not get these parameters.
    parameters.AddInteger("qz_cont_pen", 0);
    parameters.AddInteger("qz_fill_type", 0);
    parameters.AddInteger("qz_fill_pen", 0);
    parameters.AddInteger("qz_back_pen", 0);
}

// Runs after AddCommonParameters, which adds the A and B that are set at the end. The table's port
// positions play no part here.
void AddStraightParameters(KPS::Parameters& parameters, const SectionSpec& section) {
    parameters.AddNumber("MEP_StraightLength", StraightLength);
    parameters.AddInteger("qz_symb_display_option_id", 0);
    AddDrawingPens(parameters);
    // A and B exist already, so they are set, not added. A stock duct ends with A = 1.0 and B =
    // 0.4, a pipe with A = 1.0 and B = 0.1.
    AddParWrapper::SetDouble(parameters, KPS::ParamAName, StraightLength);
    AddParWrapper::SetDouble(parameters, KPS::ParamBName, section.width);
}

/// A stock transition starts as long as its equal default ends make it: as long as the begin side is wide.
void AddTransitionParameters(KPS::Parameters& parameters, ConnectorClass connectorClass) {
    // Gives 0.4 for ducts, 0.1 for pipes and 0.3 for cable carriers. The table's outlets repeat
    // these numbers by hand and do not follow a change of the default widths.
    const double length = DefaultSection(connectorClass).width;
    parameters.AddNumber("MEP_StraightLength", length);
    parameters.AddNumber("MEP_offset_y", 0.0);
    parameters.AddNumber("MEP_offset_z", 0.0);
    // Only cable carriers have this second length; it starts equal to the whole length, 0.3.
    if (connectorClass == ConnectorClass::CableCarrier) {
        parameters.AddNumber("MEP_TransitionLength", length);
    }
}

/// A stock bend starts as a right angle of the radius-based style whose radius is its width (factor 1); its
/// throat lengths are what the throat-based style then needs for the same radius.
void AddBendParameters(KPS::Parameters& parameters, ConnectorClass connectorClass) {
    // The sizes follow from the width alone. A duct of 0.4 gets radius 0.4 and throat lengths of
    // 0.2, a pipe of 0.1 gets 0.1 and 0.05.
    constexpr double RightAngleDegrees = 90.0;
    constexpr int RadiusBasedStyle = 1;
    const double width = DefaultSection(connectorClass).width;
    parameters.AddNumber("MEP_BendAngle", RightAngleDegrees);
    parameters.AddInteger("MEP_BendStyleID", RadiusBasedStyle);
    parameters.AddInteger("MEP_BendTypeID", 0);
    parameters.AddNumber("MEP_BendRadius", width);
    // With the centre line at radius width, the inner edge turns at width - width / 2 = width / 2.
    // At a right angle the tangent length equals that radius, since tan 45° = 1; another starting
    // angle or radius would need another formula.
    parameters.AddNumber("ConThroatLength_1", width / 2.0);
    parameters.AddNumber("ConThroatLength_2", width / 2.0);
    AddDrawingPens(parameters);
}

/// A stock tee starts square, its branch halfway along a main run of 1 m (pipes 0.2 m), reaching 0.8 m out
/// (pipes 0.1 m) from the main run's axis.
void AddTeeParameters(KPS::Parameters& parameters, ConnectorClass connectorClass) {
    constexpr double RightAngleDegrees = 90.0;
    // Ducts and cable carriers share one set of sizes. These are fixed numbers, not taken from
    // DefaultSection.
    const bool pipe = connectorClass == ConnectorClass::Pipe;
    parameters.AddNumber("MEP_StraightLength", pipe ? 0.2 : 1.0);
    // Half the length above, written out on its own: 0.2 / 2 = 0.1 and 1.0 / 2 = 0.5. A change of
    // one needs a change of the other to keep the branch in the middle.
    parameters.AddNumber("MEP_BranchOffset", pipe ? 0.1 : 0.5);
    // The 3 is the branch's connection row, the third port in the table.
    parameters.AddNumber("ConLength_3", pipe ? 0.1 : 0.8);
    parameters.AddNumber("MEP_BranchAngle", RightAngleDegrees);
    AddDrawingPens(parameters);
}

/// A stock flexible segment starts as a straight metre along d: two control points, which the module
/// replaces by those of the element's centre line, and the spline's resolution.
void AddFlexibleParameters(KPS::Parameters& parameters) {
    // One row per control point. Fewer than two would leave no row for the end point set below.
    constexpr int ControlPoints = 2;
    constexpr int Coordinates = 3;
    constexpr double Resolution = 10.0;
    parameters.AddNumberArray("MEP_ControlPoints", ControlPoints, Coordinates);
    // Only the second point is written, at 1 m along d; the first keeps the array's starting
    // values. The distance matches the 1.0 of the outlets in the table.
    AddParWrapper::SetVectorInMatrix(parameters, "MEP_ControlPoints", 2, 1, {1.0, 0.0, 0.0});
    parameters.AddNumber("MEP_Resolution", Resolution);
    AddDrawingPens(parameters);
}

/// A stock take-off starts on the stock duct along d, its hole facing w, and reaches 0.15 m beyond the duct's
/// surface. The module writes the host duct's values over these once the take-off sits in a hole.
void AddTakeOffParameters(KPS::Parameters& parameters) {
    constexpr double OutletLength = 0.15;
    // Read from the same source as the stock duct's own connection rows, so a new take-off fits
    // that duct: 0.4 wide, 0.2 deep, walls of 0.002.
    const SectionSpec duct = DefaultSection(ConnectorClass::Duct);
    parameters.AddNumber("ConLength_1", OutletLength);
    parameters.AddNumber("DuctWidth", duct.width);
    parameters.AddNumber("DuctDepth", duct.height);
    parameters.AddNumber("DuctWallThickness", duct.wallThickness);
    parameters.AddInteger("DuctShapeType", static_cast<int>(duct.shape));
    // Laid out like the part's own frame: origin, d, w. Rows 2 and 3 are written below; the
    // origin's row is left as added.
    parameters.AddNumberArray("Duct_Straight_Position", 3, 3);
    AddParWrapper::SetVectorInMatrix(parameters, "Duct_Straight_Position", 2, 1, AlongD);
    AddParWrapper::SetVectorInMatrix(parameters, "Duct_Straight_Position", 3, 1, AlongW);
    AddDrawingPens(parameters);
}

// Gives each port a row with three vectors of three numbers, at the columns Position, Direction
// and Width. Row 2 of the valve, for example, holds (0.15, 0, 0), (1, 0, 0) and (0, 1, 0).
void AddLayout(KPS::Parameters& parameters, const QZ::Array<PortSpec>& ports) {
    const int count = static_cast<int>(QZ::Count(ports));
    parameters.AddNumberArray(PortLayout::Name, count, PortLayout::Count);
    // Parameter rows count from 1 and the port array from 0, hence row - 1 below.
    for (int row = 1; row <= count; ++row) {
        const PortSpec& port = ports[row - 1];
        AddParWrapper::SetVectorInMatrix(parameters, PortLayout::Name, row, PortLayout::Position,
                                         port.position);
        AddParWrapper::SetVectorInMatrix(parameters, PortLayout::Name, row, PortLayout::Direction,
                                         port.direction);
        AddParWrapper::SetVectorInMatrix(parameters, PortLayout::Name, row, PortLayout::Width, port.width);
    }
}

// Fills one port's row with the starting values of its class. The row counts from 1, and
// AddCommonParameters must have added the arrays with at least that many rows. Row 1 alone is
// marked as representative, so each part has exactly one such port.
void SetRow(KPS::Parameters& parameters, int row, ConnectorClass connectorClass) {
    const SectionSpec section = DefaultSection(connectorClass);
    // The array holds only doubles, so enum values and flags are stored as numbers too.
    const auto set = [&](int column, double value) {
        AddParWrapper::SetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, row, column, value);
    };
    set(Column::ConnectorClass, static_cast<double>(connectorClass));
    set(Column::Shape, static_cast<double>(section.shape));
    set(Column::Width, section.width);
    // A pipe's height cell keeps the value it was added with, although DefaultSection names a
    // height for pipes as well.
    if (connectorClass != ConnectorClass::Pipe) {
        set(Column::Height, section.height);
    }
    set(Column::WallThickness, section.wallThickness);
    set(Column::Visible, 1.0);
    set(Column::Representative, row == 1 ? 1.0 : 0.0);
    AddParWrapper::SetStringArrayOneValue(parameters, Parameter::StrConnectionData, row,
                                          Column::ConnectionType, PlainConnectionTypeText(connectorClass));
}

}  // namespace

// Derived from the table, so a new entry appears here without further change.
const QZ::Array<StockPart>& AllStockParts() {
    // The lambda runs once, on the first call, which lets the finished list be const.
    static const QZ::Array<StockPart> parts = [] {
        QZ::Array<StockPart> all;
        for (const PartDescription& description : Descriptions()) {
            all.push_back(description.part);
        }
        return all;
    }();
    return parts;
}

// Both MakeStockPart and FindStockPart take the id from here, which is what makes a part that was
// added findable.
LM::LibPartId StockPartId(StockPart part) {
    const PartDescription& description = DescriptionOf(part);
    return LM::LibPartId(description.mainGuid, description.revisionGuid, description.name);
}

// Entry i belongs to connection row i + 1. The air handling unit, for example, gives duct, duct,
// pipe.
QZ::Array<ConnectorClass> StockPortClasses(StockPart part) {
    QZ::Array<ConnectorClass> classes;
    for (const PortSpec& port : DescriptionOf(part).ports) {
        classes.push_back(port.connectorClass);
    }
    return classes;
}

// Reads the table's flag, unlike the tests below, which compare the part itself.
bool IsStraight(StockPart part) {
    return DescriptionOf(part).straight;
}

// A transition left out here would be built as a fixed part, with a layout and the Fixed script.
// The same holds for the other families below.
bool IsTransition(StockPart part) {
    return part == StockPart::DuctTransition || part == StockPart::PipeTransition ||
           part == StockPart::CableCarrierTransition;
}

bool IsBend(StockPart part) {
    return part == StockPart::DuctBend || part == StockPart::PipeBend || part == StockPart::CableCarrierBend;
}

// Covers only the tees proper: the three Fitting parts also have a branch port, but count as fixed
// parts with a layout.
bool IsTee(StockPart part) {
    return part == StockPart::DuctTee || part == StockPart::PipeTee || part == StockPart::CableCarrierTee;
}

// Two parts only, as the table has no flexible cable carrier.
bool IsFlexible(StockPart part) {
    return part == StockPart::DuctFlexibleSegment || part == StockPart::PipeFlexibleSegment;
}

bool IsTakeOff(StockPart part) {
    return part == StockPart::DuctTakeOff;
}

// The parameters are built in layers: common ones, those of the family, the connection rows, and
// last what the script makes of them. The families exclude each other, so exactly one branch adds
// its parameters.
LM::LibPart MakeStockPart(StockPart part) {
    const PartDescription& description = DescriptionOf(part);
    const int portCount = static_cast<int>(QZ::Count(description.ports));
    KPS::Parameters parameters;
    // Has to come first: the straight branch sets A and B, and SetRow writes into the connection
    // arrays, all of which are added here.
    AddCommonParameters(parameters, portCount);
    if (description.straight) {
        AddStraightParameters(parameters, DefaultSection(description.ports.front().connectorClass));
    } else if (IsTransition(part)) {
        AddTransitionParameters(parameters, description.ports.front().connectorClass);
    } else if (IsBend(part)) {
        AddBendParameters(parameters, description.ports.front().connectorClass);
    } else if (IsTee(part)) {
        AddTeeParameters(parameters, description.ports.front().connectorClass);
    } else if (IsFlexible(part)) {
        AddFlexibleParameters(parameters);
    } else if (IsTakeOff(part)) {
        AddTakeOffParameters(parameters);
    } else {
        // Parts that belong to no family keep their ports in a layout, the only place where the
        // table's vectors are used.
        AddLayout(parameters, description.ports);
    }
    for (int row = 1; row <= portCount; ++row) {
        SetRow(parameters, row, description.ports[row - 1].connectorClass);
    }
    // Tests the families in the same order as the branches above. The two chains must stay in
    // step, or a script would run on a part that lacks its family's parameters.
    const LM::Script script = description.straight ? &Scripts::Straight
                              : IsTransition(part) ? &Scripts::Transition
                              : IsBend(part)       ? &Scripts::Bend
                              : IsTee(part)        ? &Scripts::Tee
                              : IsFlexible(part)   ? &Scripts::Flexible
                              : IsTakeOff(part)    ? &Scripts::TakeOff
                                                   : &Scripts::Fixed;
    // Runs once with a default context before the part is made, so that the stored parameters
    // already hold the script's results, such as the far port of a bend. It must stay ahead of the
    // next line, which moves the parameters away.
    script(parameters, LM::ScriptContext{});
    // The part also receives the script itself, next to the parameters.
    return LM::LibPart(StockPartId(part), std::move(parameters), script);
}

// Hands back the library that the set returned, now filled in table order; the caller gets a
// reference, not a copy.
LM::LoadedLibrary& AddStockLibrary(LM::LibrarySet& set) {
    LM::LoadedLibrary& library = set.AddLibrary("Stock");
    for (const StockPart part : AllStockParts()) {
        library.AddLibPart(MakeStockPart(part));
    }
    return library;
}

// Asks the whole set by id, not only the library named Stock.
const LM::LibPart* FindStockPart(const LM::LibrarySet& set, StockPart part) {
    return set.GetLibPart(StockPartId(part));
}

}  // namespace Workbench
