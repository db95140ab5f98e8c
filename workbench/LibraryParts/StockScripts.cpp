#include "LibraryParts/StockScripts.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "AddParWrapper.hpp"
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

    Vector Along(const Vector& coordinates) const {
        return coordinates.x * d + coordinates.y * w + coordinates.z * h;
    }
};

Frame ReadFrame(const KPS::Parameters& parameters) {
    Frame frame;
    AddParWrapper::GetVectorFromMatrix(parameters, Parameter::Position, 1, 1, frame.o);
    AddParWrapper::GetVectorFromMatrix(parameters, Parameter::Position, 2, 1, frame.d);
    AddParWrapper::GetVectorFromMatrix(parameters, Parameter::Position, 3, 1, frame.w);
    frame.h = Geometry::Cross(frame.d, frame.w);
    return frame;
}

/// The rows of an array parameter; 0 when the part lacks it.
int RowsOf(const KPS::Parameters& parameters, const char* name) {
    bool isArray = false;
    int rows = 0;
    int columns = 0;
    if (AddParWrapper::GetVarType(parameters, name, nullptr, &isArray, &rows, &columns) != 0 || !isArray) {
        return 0;
    }
    return rows;
}

/// The ports that have a row to write: the declared count, a negative one as none, as far as the array goes.
int PortRows(const KPS::Parameters& parameters) {
    const int declared = std::max(AddParWrapper::GetInt(parameters, Parameter::NumberConnections), 0);
    return std::min(declared, RowsOf(parameters, Parameter::NumConnectionData));
}

double Cell(const KPS::Parameters& parameters, int row, int column) {
    return AddParWrapper::GetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, row, column);
}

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
    const auto connectorClass =
        static_cast<MEPElem::ConnectorClass>(std::lround(Cell(parameters, row, Column::ConnectorClass)));
    const auto shape =
        static_cast<MEPElem::ConnectorShape>(std::lround(Cell(parameters, row, Column::Shape)));
    const bool round =
        connectorClass == MEPElem::ConnectorClass::Pipe || shape == MEPElem::ConnectorShape::Circular;
    const double sizeAlongHeight = round ? sizeAlongWidth : Cell(parameters, row, Column::Height);
    const Vector heightVector = Geometry::Cross(direction, width);
    return (std::abs(width.z) * sizeAlongWidth + std::abs(heightVector.z) * sizeAlongHeight) / 2.0;
}

/// Sets the levels from the extent of the ports, and clears the marks that asked for this run.
void Finish(KPS::Parameters& parameters) {
    const int rows = PortRows(parameters);
    double bottom = std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();
    for (int row = 1; row <= rows; ++row) {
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
    AddParWrapper::SetDouble(parameters, Height, top - bottom);

    AddParWrapper::SetInt(parameters, SetProgram, 0);
    const int allRows = RowsOf(parameters, Parameter::NumConnectionData);
    for (int row = 1; row <= allRows; ++row) {
        AddParWrapper::SetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, row,
                                              Column::DirtyFlag, 0.0);
    }
}

QZ::UniString Text(const KPS::Parameters& parameters, int row, int column) {
    return AddParWrapper::GetStringArrayOneValue(parameters, Parameter::StrConnectionData, row, column);
}

bool HaveSameConnection(const KPS::Parameters& parameters, int left, int right) {
    return Text(parameters, left, Column::ConnectionType) ==
               Text(parameters, right, Column::ConnectionType) &&
           Text(parameters, left, Column::MEPSystem) == Text(parameters, right, Column::MEPSystem);
}

/// The row whose connection was changed: a marked row that differs from an unmarked one, else a marked row
/// that differs from any other; 0 when no marked row stands out.
int ChangedConnectionRow(const KPS::Parameters& parameters, int rows) {
    const auto marked = [&](int row) { return Cell(parameters, row, Column::DirtyFlag) != 0.0; };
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
        WritePort(parameters, 1, frame.o, -frame.d, -frame.w);
    }
    if (rows >= 2) {
        WritePort(parameters, 2, frame.o + length * frame.d, frame.d, frame.w);
    }
    Finish(parameters);
}

void Scripts::Fixed(KPS::Parameters& parameters, const LM::ScriptContext& /*context*/) {
    const Frame frame = ReadFrame(parameters);
    const int rows = std::min(PortRows(parameters), RowsOf(parameters, PortLayout::Name));
    for (int row = 1; row <= rows; ++row) {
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
