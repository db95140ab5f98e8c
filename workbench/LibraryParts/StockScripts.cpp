/*
 * Computes where a part's ports lie and how they face, from its placement frame and its own
 * parameters. Most scripts share one course: read the frame, work out each port, write only the
 * rows that exist, then call Finish. Finish has to come last, because it reads the written rows
 * back to derive the levels and then clears the dirty marks that ShareConnection still needs.
 * Nothing is kept between runs: the parameters and the context hold all the state. Rows and
 * columns count from 1 here, so row 1 is the port that the header calls port 0.
 */
#include "LibraryParts/StockScripts.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "AddParWrapper.hpp"
#include "Connector/ConnectionType.hpp"
#include "Connector/ConnectorEnums.hpp"
#include "Port/MEPPortParameters.hpp"

namespace Workbench {

namespace {

using MEPElem::AddParWrapper;
using Vector = Geometry::Vector3<double>;
namespace Column = MEPElem::PortColumn;
namespace Parameter = MEPElem::PortParameter;

constexpr const char* StraightLength = "MEP_StraightLength";
constexpr const char* SameConnection = "same_con";
constexpr const char* BendAngle = "MEP_BendAngle";  // degrees
constexpr const char* BendRadius = "MEP_BendRadius";
constexpr const char* BendStyle = "MEP_BendStyleID";
// The row number is appended, so row 2 reads "ConThroatLength_2".
constexpr const char* ThroatLengthPrefix = "ConThroatLength_";
constexpr const char* OffsetY = "MEP_offset_y";
constexpr const char* OffsetZ = "MEP_offset_z";
constexpr const char* BranchOffset = "MEP_BranchOffset";
constexpr const char* BranchAngle = "MEP_BranchAngle";  // degrees
constexpr const char* BranchLength = "ConLength_3";
constexpr const char* DuctWidth = "DuctWidth";
constexpr const char* DuctDepth = "DuctDepth";
constexpr const char* DuctWallThickness = "DuctWallThickness";
// Laid out like "MEP_Position"; only its third row, the duct's width axis, is read.
constexpr const char* DuctPosition = "Duct_Straight_Position";
constexpr const char* OutletLength = "ConLength_1";

/// "MEP_BendStyleID" of a bend whose cutback is half the width plus a throat length; any other style follows
/// the radius.
constexpr int ThroatStyle = 2;
/// Vectors closer to parallel than this count as parallel.
constexpr double ParallelTolerance = 1e-9;
constexpr const char* SetProgram = "SetProgram";
constexpr const char* BottomLevel = "vq_bottomlevel";
constexpr const char* TopLevel = "vq_toplevel";
constexpr const char* Height = "ZZYZX";

/// The part's frame from "MEP_Position": origin, direction, width, and h = d x w.
struct Frame {
    Vector o;
    Vector d{1.0, 0.0, 0.0};
    Vector w{0.0, 1.0, 0.0};
    Vector h{0.0, 0.0, 1.0};

    // Maps coordinates along (d, w, h) into the part's frame. The origin is left out so that
    // directions can use it too; for a position the caller adds o. With d = (0, 1, 0), w = (-1, 0,
    // 0) and h = (0, 0, 1), the coordinates (2, 1, 0) give (-1, 2, 0).
    Vector Along(const Vector& coordinates) const {
        return coordinates.x * d + coordinates.y * w + coordinates.z * h;
    }
};

// Row 1 of the matrix is o, row 2 is d and row 3 is w. Since h is derived and not read, the frame
// is always right-handed, and a mirrored part has to be told apart by the context's reflected
// flag.
Frame ReadFrame(const KPS::Parameters& parameters) {
    Frame frame;
    AddParWrapper::GetVectorFromMatrix(parameters, Parameter::Position, 1, 1, frame.o);
    AddParWrapper::GetVectorFromMatrix(parameters, Parameter::Position, 2, 1, frame.d);
    AddParWrapper::GetVectorFromMatrix(parameters, Parameter::Position, 3, 1, frame.w);
    // Nothing is normalised: h is a unit vector only when d and w are perpendicular unit vectors.
    frame.h = Geometry::Cross(frame.d, frame.w);
    return frame;
}

/// The rows of an array parameter; 0 when the part lacks it.
int RowsOf(const KPS::Parameters& parameters, const char* name) {
    bool isArray = false;
    int rows = 0;
    int columns = 0;
    // A result other than 0 means that the parameter was not found. A scalar of that name also
    // counts as no rows.
    if (AddParWrapper::GetVarType(parameters, name, nullptr, &isArray, &rows, &columns) != 0 || !isArray) {
        return 0;
    }
    return rows;
}

/// The ports that have a row to write: the declared count, a negative one as none, as far as the array goes.
int PortRows(const KPS::Parameters& parameters) {
    // With 3 declared ports and an array of 2 rows the result is 2; a declared -1 gives 0. The
    // loops and row tests of the scripts rely on this to stay inside the array.
    const int declared = std::max(AddParWrapper::GetInt(parameters, Parameter::NumberConnections), 0);
    return std::min(declared, RowsOf(parameters, Parameter::NumConnectionData));
}

double Cell(const KPS::Parameters& parameters, int row, int column) {
    return AddParWrapper::GetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, row, column);
}

// Each vector fills three neighbouring columns, so nine cells of the row change and its sizes,
// class, shape and marks stay as they were.
void WritePort(KPS::Parameters& parameters, int row, const Vector& position, const Vector& direction,
               const Vector& width) {
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::NumConnectionData, row, Column::Position,
                                     position);
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::NumConnectionData, row, Column::DirectionVector,
                                     direction);
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::NumConnectionData, row, Column::WidthVector,
                                     width);
}

/// How far a port's outline reaches above and below its centre: half its width along the width vector and
/// half its height along direction x width. A pipe's or a circular port's height is its width.
double HalfVerticalReach(const KPS::Parameters& parameters, int row) {
    Vector direction;
    Vector width;
    AddParWrapper::GetVectorFromMatrix(parameters, Parameter::NumConnectionData, row, Column::DirectionVector,
                                       direction);
    AddParWrapper::GetVectorFromMatrix(parameters, Parameter::NumConnectionData, row, Column::WidthVector,
                                       width);
    const double sizeAlongWidth = Cell(parameters, row, Column::Width);
    // The array stores codes as doubles, so they are rounded before the cast; plain truncation
    // would turn 1.9999 into 1.
    const auto connectorClass =
        static_cast<MEPElem::ConnectorClass>(std::lround(Cell(parameters, row, Column::ConnectorClass)));
    const auto shape =
        static_cast<MEPElem::ConnectorShape>(std::lround(Cell(parameters, row, Column::Shape)));
    const bool round =
        connectorClass == MEPElem::ConnectorClass::Pipe || shape == MEPElem::ConnectorShape::Circular;
    const double sizeAlongHeight = round ? sizeAlongWidth : Cell(parameters, row, Column::Height);
    const Vector heightVector = Geometry::Cross(direction, width);
    // A port 0.4 wide and 0.2 high that faces along x with a level width vector has width.z = 0
    // and heightVector.z = 1, so it reaches 0.1. Rolled by 90 degrees the two swap and it reaches
    // 0.2. The absolute values make the sign of either vector irrelevant.
    return (std::abs(width.z) * sizeAlongWidth + std::abs(heightVector.z) * sizeAlongHeight) / 2.0;
}

/// Sets the levels from the extent of the ports, and clears the marks that asked for this run.
void Finish(KPS::Parameters& parameters) {
    const int rows = PortRows(parameters);
    // Starting from opposite infinities lets the first port set both levels. Without any port they
    // would stay infinite, hence the reset to 0 after the loop.
    double bottom = std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();
    for (int row = 1; row <= rows; ++row) {
        // The position's third cell is z.
        const double z = Cell(parameters, row, Column::Position + 2);
        const double reach = HalfVerticalReach(parameters, row);
        bottom = std::min(bottom, z - reach);
        top = std::max(top, z + reach);
    }
    if (rows == 0) {
        bottom = 0.0;
        top = 0.0;
    }
    AddParWrapper::SetDouble(parameters, BottomLevel, bottom);
    AddParWrapper::SetDouble(parameters, TopLevel, top);
    // Example: ports at z = 0 and z = 0.5 that each reach 0.1 give a bottom of -0.1, a top of 0.6
    // and a height of 0.7.
    AddParWrapper::SetDouble(parameters, Height, top - bottom);

    AddParWrapper::SetInt(parameters, SetProgram, 0);
    // Marks are cleared over the whole array, including rows beyond the declared count that
    // PortRows leaves out.
    const int allRows = RowsOf(parameters, Parameter::NumConnectionData);
    for (int row = 1; row <= allRows; ++row) {
        AddParWrapper::SetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, row,
                                              Column::DirtyFlag, 0.0);
    }
}

QZ::UniString Text(const KPS::Parameters& parameters, int row, int column) {
    return AddParWrapper::GetStringArrayOneValue(parameters, Parameter::StrConnectionData, row, column);
}

/// The direction at `degrees` from d towards w.
Vector Turned(const Frame& frame, double degrees) {
    // 90 degrees gives w and a negative angle turns towards -w. The result has unit length as long
    // as d and w are perpendicular unit vectors.
    const double radians = degrees * std::numbers::pi / 180.0;
    return std::cos(radians) * frame.d + std::sin(radians) * frame.w;
}

bool IsPipeRow(const KPS::Parameters& parameters, int row) {
    return static_cast<MEPElem::ConnectorClass>(std::lround(Cell(parameters, row, Column::ConnectorClass))) ==
           MEPElem::ConnectorClass::Pipe;
}

/// Whether the row's connection type is a catalogue type with a connector (flange or sleeve).
bool HasConnector(const KPS::Parameters& parameters, int row) {
    const QZ::Guid guid(Text(parameters, row, Column::ConnectionType).ToUtf8());
    // An id that the catalogue does not know yields no value and counts as having no connector.
    const QZ::Optional<MEPElem::ConnectionType> type = MEPElem::ConnectionType::Find(guid);
    return type.has_value() && type->GetStyle() == MEPElem::ConnectionStyle::WithConnector;
}

/// How far port `row` (1 or 2) lies from the corner of a bend of half-angle `halfRadians`, along its leg.
double Cutback(const KPS::Parameters& parameters, int row, double halfRadians) {
    double cutback = 0.0;
    if (AddParWrapper::GetInt(parameters, BendStyle) == ThroatStyle) {
        const std::string throat = ThroatLengthPrefix + std::to_string(row);
        // The port's own width is used, so the two legs can differ. At 90 degrees the tangent is
        // 1, and a width of 0.4 with a throat of 0.1 gives 0.2 + 0.1 = 0.3.
        cutback = std::tan(halfRadians) * Cell(parameters, row, Column::Width) / 2.0 +
                  AddParWrapper::GetDouble(parameters, throat.c_str());
    } else {
        // At 60 degrees the half-angle is 30 and its tangent 0.577, so a radius of 0.3 gives a
        // cutback of 0.173. Both legs get the same value here.
        cutback = std::tan(halfRadians) * AddParWrapper::GetDouble(parameters, BendRadius);
    }
    // Applies to both styles and moves the port further out along its leg. The class is tested
    // first, so the catalogue is not searched for ducts and cable carriers.
    if (IsPipeRow(parameters, row) && HasConnector(parameters, row)) {
        cutback += Cell(parameters, row, Column::ConnectorDepth);
    }
    return cutback;
}

/// A port that faces `direction`: its width vector is h x direction.
void WriteFacing(KPS::Parameters& parameters, const Frame& frame, int row, const Vector& position,
                 const Vector& direction, bool mirrorX = false) {
    // Facing d gives w and facing -d gives -w, so direction x width is h at both ends of a part
    // and its section keeps the same upright.
    const Vector width = Geometry::Cross(frame.h, direction);
    // Mirroring comes last and negates x of the finished vectors, the origin's share included. The
    // width vector is derived before it; deriving it from a mirrored direction would give another
    // vector. With h along z, direction x width then points along -z, which HalfVerticalReach
    // tolerates because it takes absolute values.
    const auto mirrored = [mirrorX](Vector v) {
        if (mirrorX) {
            v.x = -v.x;
        }
        return v;
    };
    WritePort(parameters, row, mirrored(position), mirrored(direction), mirrored(width));
}

/// The length parameter, or `fallback` when the part lacks it.
double LengthOr(const KPS::Parameters& parameters, const char* name, double fallback) {
    bool isArray = false;
    int rows = 0;
    int columns = 0;
    // Only an absent parameter yields the fallback; a stored 0 is used as it is.
    if (AddParWrapper::GetVarType(parameters, name, nullptr, &isArray, &rows, &columns) != 0) {
        return fallback;
    }
    return AddParWrapper::GetDouble(parameters, name);
}

// Compares the same two texts that ShareConnection copies, so after sharing no two of its rows
// differ.
bool HaveSameConnection(const KPS::Parameters& parameters, int left, int right) {
    return Text(parameters, left, Column::ConnectionType) ==
               Text(parameters, right, Column::ConnectionType) &&
           Text(parameters, left, Column::MEPSystem) == Text(parameters, right, Column::MEPSystem);
}

/// The row whose connection was changed: a marked row that differs from an unmarked one, else a marked row
/// that differs from any other; 0 when no marked row stands out.
int ChangedConnectionRow(const KPS::Parameters& parameters, int rows) {
    const auto marked = [&](int row) { return Cell(parameters, row, Column::DirtyFlag) != 0.0; };
    // Unmarked rows show the state before the change, so they are compared first. Take types A, B,
    // A with rows 1 and 2 marked: row 1 equals the unmarked row 3, row 2 does not, and 2 is
    // returned. Comparing with any row at once would have returned row 1, because it differs from
    // row 2. The second pass serves the case where no unmarked row decides.
    for (const bool againstUnmarkedOnly : {true, false}) {
        for (int row = 1; row <= rows; ++row) {
            if (!marked(row)) {
                continue;
            }
            for (int other = 1; other <= rows; ++other) {
                if (other != row && (!againstUnmarkedOnly || !marked(other)) &&
                    !HaveSameConnection(parameters, row, other)) {
                    return row;
                }
            }
        }
    }
    return 0;
}

void ShareConnection(KPS::Parameters& parameters, int rows) {
    const int source = ChangedConnectionRow(parameters, rows);
    // Without a marked row, or when the marked rows agree with all the others, the texts stay
    // untouched.
    if (source == 0) {
        return;
    }
    const QZ::UniString type = Text(parameters, source, Column::ConnectionType);
    const QZ::UniString system = Text(parameters, source, Column::MEPSystem);
    for (int row = 1; row <= rows; ++row) {
        AddParWrapper::SetStringArrayOneValue(parameters, Parameter::StrConnectionData, row,
                                              Column::ConnectionType, type);
        AddParWrapper::SetStringArrayOneValue(parameters, Parameter::StrConnectionData, row,
                                              Column::MEPSystem, system);
    }
}

// Reads three columns from firstColumn on: 1 to 3 for the position, 4 to 6 for the direction, 7 to
// 9 for the width vector.
Vector LayoutVector(const KPS::Parameters& parameters, int row, int firstColumn) {
    Vector coordinates;
    AddParWrapper::GetVectorFromMatrix(parameters, PortLayout::Name, row, firstColumn, coordinates);
    return coordinates;
}

}  // namespace

void Scripts::Straight(KPS::Parameters& parameters, const LM::ScriptContext& /*context*/) {
    constexpr int EndRows = 2;
    const Frame frame = ReadFrame(parameters);
    const double length = AddParWrapper::GetDouble(parameters, StraightLength);
    const int rows = std::min(PortRows(parameters), EndRows);
    if (rows >= 1) {
        // These are the vectors that WriteFacing would derive in a frame of perpendicular unit
        // vectors, written directly.
        WritePort(parameters, 1, frame.o, -frame.d, -frame.w);
    }
    if (rows >= 2) {
        WritePort(parameters, 2, frame.o + length * frame.d, frame.d, frame.w);
    }
    // Finish goes by the declared count and not by EndRows, so a hole's row within that count
    // still affects the levels.
    Finish(parameters);
}

void Scripts::Bend(KPS::Parameters& parameters, const LM::ScriptContext& /*context*/) {
    const Frame frame = ReadFrame(parameters);
    const double degrees = AddParWrapper::GetDouble(parameters, BendAngle);
    // A turn towards -w has the same cutbacks as one towards w.
    const double half = std::abs(degrees) * std::numbers::pi / 360.0;
    // The sign of the angle is kept here, so e turns to the correct side while the cutbacks use
    // the absolute angle.
    const Vector e = Turned(frame, degrees);
    const int rows = PortRows(parameters);
    if (rows >= 1) {
        WriteFacing(parameters, frame, 1, frame.o, -frame.d);
    }
    if (rows >= 2) {
        // Port row 1 stays at o, so its cutback shifts the corner instead. In the default frame
        // with o at zero, 90 degrees and a cutback of 0.3 on both legs put the corner at (0.3, 0,
        // 0) and port row 2 at (0.3, 0.3, 0).
        const Vector corner = frame.o + Cutback(parameters, 1, half) * frame.d;
        WriteFacing(parameters, frame, 2, corner + Cutback(parameters, 2, half) * e, e);
    }
    Finish(parameters);
}

void Scripts::Transition(KPS::Parameters& parameters, const LM::ScriptContext& context) {
    const Frame frame = ReadFrame(parameters);
    const double length = AddParWrapper::GetDouble(parameters, StraightLength);
    // Only the offset uses the flipped h; WriteFacing keeps the frame's own, so the width vectors
    // do not change. In the default frame, length 1 with offsets 0.2 and 0.1 ends at (1, 0.2,
    // 0.1), or reflected at (1, 0.2, -0.1).
    const Vector h = context.reflected ? -frame.h : frame.h;
    const int rows = PortRows(parameters);
    if (rows >= 1) {
        WriteFacing(parameters, frame, 1, frame.o, -frame.d);
    }
    if (rows >= 2) {
        const Vector end = frame.o + length * frame.d +
                           AddParWrapper::GetDouble(parameters, OffsetY) * frame.w +
                           AddParWrapper::GetDouble(parameters, OffsetZ) * h;
        WriteFacing(parameters, frame, 2, end, frame.d);
    }
    Finish(parameters);
}

void Scripts::Tee(KPS::Parameters& parameters, const LM::ScriptContext& context) {
    const Frame frame = ReadFrame(parameters);
    // The row count is tested first, so the class is read only from a row that exists.
    const bool pipe = PortRows(parameters) >= 1 && IsPipeRow(parameters, 1);
    const double length = LengthOr(parameters, StraightLength, pipe ? 0.2 : 1.0);
    // std::clamp requires that the lower bound does not exceed the upper one, so a negative length
    // is raised to 0 for the bound. With length 1, an offset of 1.4 becomes 1.
    const double offset =
        std::clamp(LengthOr(parameters, BranchOffset, pipe ? 0.1 : 0.5), 0.0, std::max(length, 0.0));
    const double branch = LengthOr(parameters, BranchLength, pipe ? 0.1 : 0.8);
    const Vector e = Turned(frame, AddParWrapper::GetDouble(parameters, BranchAngle));
    const int rows = PortRows(parameters);
    const bool mirror = context.reflected;
    if (rows >= 1) {
        WriteFacing(parameters, frame, 1, frame.o, -frame.d, mirror);
    }
    if (rows >= 2) {
        WriteFacing(parameters, frame, 2, frame.o + length * frame.d, frame.d, mirror);
    }
    if (rows >= 3) {
        // In the default frame with length 1, offset 0.5, branch 0.8 and 90 degrees the branch
        // port lies at (0.5, 0.8, 0), mirrored at (-0.5, 0.8, 0).
        WriteFacing(parameters, frame, 3, frame.o + offset * frame.d + branch * e, e, mirror);
    }
    Finish(parameters);
}

void Scripts::TakeOff(KPS::Parameters& parameters, const LM::ScriptContext& context) {
    const Frame frame = ReadFrame(parameters);
    Vector ductWidthAxis{0.0, 1.0, 0.0};
    AddParWrapper::GetVectorFromMatrix(parameters, DuctPosition, 3, 1, ductWidthAxis);
    // The cross product's length is the product of both lengths and the sine of the angle, so
    // scaling the tolerance by the lengths tests the sine alone. Opposite axes count as parallel
    // too.
    const bool acrossWidth = Geometry::Cross(frame.w, ductWidthAxis).GetLength() <=
                             ParallelTolerance * frame.w.GetLength() * ductWidthAxis.GetLength();
    // Leaving along the width axis, the take-off crosses half the width to reach the surface; in
    // any other direction it crosses half the depth.
    const double section = AddParWrapper::GetDouble(parameters, acrossWidth ? DuctWidth : DuctDepth);
    // A width of 0.4 and a wall of 0.001 put the surface at 0.201; with an outlet of 0.1, port row
    // 2 lies 0.301 from o.
    const double surface = section / 2.0 + AddParWrapper::GetDouble(parameters, DuctWallThickness);
    const double outlet = AddParWrapper::GetDouble(parameters, OutletLength);
    const int rows = PortRows(parameters);
    const bool mirror = context.reflected;
    if (rows >= 1) {
        WriteFacing(parameters, frame, 1, frame.o + surface * frame.w, -frame.w, mirror);
    }
    if (rows >= 2) {
        WriteFacing(parameters, frame, 2, frame.o + (surface + outlet) * frame.w, frame.w, mirror);
    }
    Finish(parameters);
}

void Scripts::Flexible(KPS::Parameters& parameters, const LM::ScriptContext& context) {
    constexpr int EndRows = 2;
    constexpr double FallbackLength = 1.0;
    const int rows = std::min(PortRows(parameters), EndRows);
    // front() and back() need at least one point, so an empty line is handled apart. A line of a
    // single point puts both ports on it.
    if (context.centreLine.empty()) {
        const Frame frame = ReadFrame(parameters);
        if (rows >= 1) {
            WritePort(parameters, 1, frame.o, -frame.d, -frame.w);
        }
        if (rows >= 2) {
            WritePort(parameters, 2, frame.o + FallbackLength * frame.d, frame.d, frame.w);
        }
    } else {
        if (rows >= 1) {
            AddParWrapper::SetVectorInMatrix(parameters, Parameter::NumConnectionData, 1, Column::Position,
                                             context.centreLine.front());
        }
        if (rows >= 2) {
            AddParWrapper::SetVectorInMatrix(parameters, Parameter::NumConnectionData, 2, Column::Position,
                                             context.centreLine.back());
        }
    }
    Finish(parameters);
}

void Scripts::Fixed(KPS::Parameters& parameters, const LM::ScriptContext& /*context*/) {
    const Frame frame = ReadFrame(parameters);
    // A port without a layout row keeps the vectors it had, but still takes part in the sharing
    // and in the levels below.
    const int rows = std::min(PortRows(parameters), RowsOf(parameters, PortLayout::Name));
    for (int row = 1; row <= rows; ++row) {
        // Only the position gets o added; the other two are directions.
        WritePort(parameters, row, frame.o + frame.Along(LayoutVector(parameters, row, PortLayout::Position)),
                  frame.Along(LayoutVector(parameters, row, PortLayout::Direction)),
                  frame.Along(LayoutVector(parameters, row, PortLayout::Width)));
    }
    if (AddParWrapper::GetBool(parameters, SameConnection)) {
        ShareConnection(parameters, PortRows(parameters));
    }
    Finish(parameters);
}

}  // namespace Workbench
