#pragma once

#include <source_location>

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Connector/ConnectionType.hpp"
#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/UniString.hpp"
#include "Geometry/Vector3.hpp"
#include "PartRuntime/ParameterAccessor.hpp"

/// A port's data in its library part: one row per port in the connection arrays "MEP_NumConnectionData"
/// (26 numbers), "MEP_NumConnectedConnectionData" (the partner's copy, same columns) and
/// "MEP_StrConnectionData" (4 texts). The port with index i owns row i + 1. Lengths are in metres, vectors
/// in the library part's frame. A missing parameter or cell reads as 0, 0.0, false or the empty text, and a
/// write to it has no effect.
namespace MEPElem {

class MEPElement;
class MEPPort;

/// What changed in a row, kept in its column 10 so that the library part's script can tell.
enum class DirtyFlagType : Int32 {
    Attributes = 1,  ///< Flow direction, visibility, MEP system or nominal diameter.
    Geometry = 2,    ///< Geometry, size, shape, connection type, array id or length.
};

/// The flow direction of a port, stored as the integer of column 25.
enum class FlowDirection : Int32 {
    Undefined = 0,
    In = 1,
    Out = 2,
};

/// The sex of a pipe connector, stored as the integer of column 20. Connected pipes have mirrored sexes.
enum class ConnectionSex : Int32 {
    Neutral = 0,
    Male = 1,
    Female = 2,
};

/// The columns of the rows.
namespace PortColumn {
inline constexpr int Position = 1;
inline constexpr int DirectionVector = 4;
inline constexpr int WidthVector = 7;
inline constexpr int DirtyFlag = 10;
inline constexpr int Width = 12;
inline constexpr int Height = 13;
inline constexpr int WallThickness = 14;
inline constexpr int ConnectorSize = 15;  ///< Connector height, connector diameter or flange size.
inline constexpr int ConnectorDepth = 17;
inline constexpr int Connected = 18;
inline constexpr int ConnectorClass = 19;
inline constexpr int Sex = 20;
inline constexpr int Shape = 21;
inline constexpr int Visible = 22;
inline constexpr int Length = 23;
inline constexpr int ArrayID = 24;
inline constexpr int FlowDirection = 25;
inline constexpr int Representative = 26;
inline constexpr int Count = 26;

inline constexpr int ConnectionType = 1;
inline constexpr int MEPSystem = 2;
inline constexpr int Name = 3;
inline constexpr int NominalDiameter = 4;
inline constexpr int TextCount = 4;
}  // namespace PortColumn

/// The names of the library-part parameters that hold ports.
namespace PortParameter {
inline constexpr const char* NumberConnections = "MEP_NumberConnections";
inline constexpr const char* NumConnectionData = "MEP_NumConnectionData";
inline constexpr const char* NumConnectedConnectionData = "MEP_NumConnectedConnectionData";
inline constexpr const char* StrConnectionData = "MEP_StrConnectionData";
inline constexpr const char* Position = "MEP_Position";
inline constexpr const char* XRotationAngle = "x_rotation_angle";
inline constexpr const char* CurrentConnection = "ui_current_con";
}  // namespace PortParameter

/// Reads the rows of one parameter set. Lives on the stack for one operation; `connected` chooses the
/// partner copy "MEP_NumConnectedConnectionData" over the port's own array.
class MEP_API MEPPortParamGetter {
public:
    explicit MEPPortParamGetter(const KPS::ParameterGetter& parameters);
    /// The element's add-pars.
    explicit MEPPortParamGetter(const MEPElement& element);
    /// The add-pars of the port's element.
    explicit MEPPortParamGetter(const MEPPort& port);

    /// "MEP_NumberConnections"; 0 when missing.
    int GetPortCount() const;
    /// "ui_current_con"; 0 when missing.
    int GetCurrentPort() const;
    /// Row 1 of "MEP_Position".
    Geometry::Vector3<double> GetInnerPosition() const;

    /// Own-array vectors are turned about the x axis by "x_rotation_angle" (degrees) when the part has it;
    /// the partner copy is never turned.
    Geometry::Vector3<double> GetPosition(int row) const;
    Geometry::Vector3<double> GetDirectionVector(int row, bool connected) const;
    Geometry::Vector3<double> GetWidthVector(int row, bool connected) const;

    /// The width; for a pipe the diameter.
    double GetWidth(unsigned int row, bool connected) const;
    /// Reports unless the row is a duct or cable-carrier row, and reads all the same.
    double GetHeight(unsigned int row, bool connected) const;
    double GetWallThickness(unsigned int row) const;
    double GetConnectorHeight(int row) const;
    /// 0.0 when row 1's connection type joins plainly (style 1), whatever this row's type is.
    double GetConnectorDiameter(int row) const;
    double GetFlangeSize(int row) const;
    double GetConnectorDepth(int row) const;
    /// Column 18 above 0.5.
    bool GetConnectedFlag(int row) const;
    ConnectorClass GetConnectorClass(int row) const;
    ConnectionSex GetSex(int row) const;
    ConnectorShape GetShape(int row, bool connected) const;
    bool IsVisible(int row) const;
    double GetLength(int row) const;
    int GetArrayID(int row) const;
    FlowDirection GetFlowDirection(int row) const;
    bool IsRepresentative(int row) const;

    /// The catalogue entry named by the row; nothing, with an error line in the log, for a text that names
    /// none.
    QZ::Optional<ConnectionType> GetConnectionType(int row) const;
    /// Row 1's connection type. When row 1 has none, reports and answers the default connection type (null
    /// GUID, plain style).
    ConnectionType GetFallbackConnectionType() const;
    /// `connected` selects nothing: there is no partner copy of the texts.
    ADB::AttributeIndex GetMEPSystem(int row, bool connected) const;
    QZ::UniString GetName(int row) const;
    QZ::UniString GetNominalDiameter(int row) const;

protected:
    const KPS::ParameterGetter& getter;

private:
    Geometry::Vector3<double> GetVector(int row, int firstColumn, bool connected) const;
    double GetNumber(int row, int column, bool connected = false) const;
    /// Column 15, or 0.0 for a plain connection type of row 1; a report names the caller at `where`.
    double GetConnectorSizeByStyle(int row, const std::source_location& where) const;
};

/// Writes the rows of one parameter set, which it also reads. A writer that compares first writes nothing
/// when the value is already there (numbers within 1e-5); a value that is written marks the row at once.
class MEP_API MEPPortParamAccessor : public MEPPortParamGetter {
public:
    explicit MEPPortParamAccessor(KPS::ParameterAccessor& parameters);

    /// Stored as given: the x rotation is applied on reading only.
    void SetDirectionVector(const Geometry::Vector3<double>& vector, bool connected, int row);
    void SetWidthVector(const Geometry::Vector3<double>& vector, bool connected, int row);
    void SetWidth(unsigned int row, double width, bool connected);
    /// Reports unless the row is a duct or cable-carrier row, and writes all the same.
    void SetHeight(unsigned int row, double height, bool connected);
    void SetWallThickness(unsigned int row, double thickness);
    void SetFlangeSize(double size, int row);
    /// 1.0 or 0.0; no dirty mark.
    void SetConnectedFlag(bool connected, int row);
    void SetShape(unsigned int row, ConnectorShape shape, bool connected);
    void SetVisible(bool visible, int row);
    void SetLength(double length, int row);
    void SetArrayID(int id, int row);
    void SetFlowDirection(unsigned int row, FlowDirection direction);
    /// "{GUID}" in text column 1.
    void SetConnectionType(const ConnectionType& type, int row);
    /// The attribute index as decimal text in text column 2.
    void SetMEPSystem(unsigned int row, const ADB::AttributeIndex& system);
    void SetAsDirty(int row, DirtyFlagType flag);

private:
    /// Writes a number unless it is within 1e-5 of the stored one; true when it wrote.
    bool SetNumberIfDifferent(int row, int column, double value, bool connected);

    KPS::ParameterAccessor& accessor;
};

}  // namespace MEPElem
