#include "Port/MEPPortParameters.hpp"

#include <cmath>
#include <string>

#include "AddParWrapper.hpp"
#include "Connector/ConnectionMEPSystem.hpp"
#include "Foundation/Report.hpp"
#include "Geometry/Transformation3D.hpp"
#include "MEPElement/MEPElement.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem {

namespace {

/// Numbers compare with this tolerance before they are written.
constexpr double ValueTolerance = 1e-5;
constexpr double DegreesToRadians = 0.017453292519943295;
/// Column 18 above this counts as connected.
constexpr double ConnectedThreshold = 0.5;

const char* NumericArray(bool connected) {
    return connected ? PortParameter::NumConnectedConnectionData : PortParameter::NumConnectionData;
}

bool IsDuctOrCableCarrier(ConnectorClass connectorClass) {
    return connectorClass == ConnectorClass::Duct || connectorClass == ConnectorClass::CableCarrier;
}

int ToRow(unsigned int row) {
    return static_cast<int>(row);
}

/// The add-pars of the port's element; the null set for a port of no element, which reads as missing.
const KPS::ParameterGetter& AddParsOf(const MEPPort& port) {
    static const KPS::Parameters none;
    const ODB::ConstRef<MEPElement> element = port.GetMEPElement();
    return element.IsNull() ? none : element->GetAddPar();
}

}  // namespace

MEPPortParamGetter::MEPPortParamGetter(const KPS::ParameterGetter& parameters) : getter(parameters) {}

MEPPortParamGetter::MEPPortParamGetter(const MEPElement& element) : getter(element.GetAddPar()) {}

MEPPortParamGetter::MEPPortParamGetter(const MEPPort& port) : getter(AddParsOf(port)) {}

int MEPPortParamGetter::GetPortCount() const {
    return AddParWrapper::GetInt_Ptr(getter, PortParameter::NumberConnections);
}

int MEPPortParamGetter::GetCurrentPort() const {
    return AddParWrapper::GetInt_Ptr(getter, PortParameter::CurrentConnection);
}

Geometry::Vector3<double> MEPPortParamGetter::GetInnerPosition() const {
    Geometry::Vector3<double> position;
    constexpr int positionRow = 1;
    AddParWrapper::GetVectorFromMatrix_Ptr(getter, PortParameter::Position, positionRow, 1, position);
    return position;
}

Geometry::Vector3<double> MEPPortParamGetter::GetVector(int row, int firstColumn, bool connected) const {
    Geometry::Vector3<double> vector;
    AddParWrapper::GetVectorFromMatrix_Ptr(getter, NumericArray(connected), row, firstColumn, vector);
    if (!connected && AddParWrapper::IsParamAvailable(getter, PortParameter::XRotationAngle)) {
        const double angle =
            AddParWrapper::GetDouble(getter, PortParameter::XRotationAngle) * DegreesToRadians;
        vector = Geometry::TMRotateVect(vector, XAxis, angle);
    }
    return vector;
}

double MEPPortParamGetter::GetNumber(int row, int column, bool connected) const {
    return AddParWrapper::GetDoubleArrayOneValue_Ptr(getter, NumericArray(connected), row, column);
}

Geometry::Vector3<double> MEPPortParamGetter::GetPosition(int row) const {
    return GetVector(row, PortColumn::Position, false);
}

Geometry::Vector3<double> MEPPortParamGetter::GetDirectionVector(int row, bool connected) const {
    return GetVector(row, PortColumn::DirectionVector, connected);
}

Geometry::Vector3<double> MEPPortParamGetter::GetWidthVector(int row, bool connected) const {
    return GetVector(row, PortColumn::WidthVector, connected);
}

double MEPPortParamGetter::GetWidth(unsigned int row, bool connected) const {
    return GetNumber(ToRow(row), PortColumn::Width, connected);
}

double MEPPortParamGetter::GetHeight(unsigned int row, bool connected) const {
    QZ::Precondition(IsDuctOrCableCarrier(GetConnectorClass(ToRow(row))),
                     "GetConnectorClass (index) == ConnectorClass::Duct || GetConnectorClass (index) == "
                     "ConnectorClass::CableCarrier");
    return GetNumber(ToRow(row), PortColumn::Height, connected);
}

double MEPPortParamGetter::GetWallThickness(unsigned int row) const {
    return GetNumber(ToRow(row), PortColumn::WallThickness);
}

double MEPPortParamGetter::GetConnectorHeight(int row) const {
    return GetNumber(row, PortColumn::ConnectorSize);
}

double MEPPortParamGetter::GetConnectorSizeByStyle(int row, const std::source_location& where) const {
    const double size = GetNumber(row, PortColumn::ConnectorSize);
    constexpr int firstRow = 1;
    const QZ::Optional<ConnectionType> type = GetConnectionType(firstRow);
    if (!type.has_value()) {
        QZ::Precondition(false, "connectionType.has_value ()", {}, where);
        return size;
    }
    return type->GetStyle() == ConnectionStyle::Plain ? 0.0 : size;
}

double MEPPortParamGetter::GetConnectorDiameter(int row) const {
    return GetConnectorSizeByStyle(row, std::source_location::current());
}

double MEPPortParamGetter::GetFlangeSize(int row) const {
    return GetConnectorSizeByStyle(row, std::source_location::current());
}

double MEPPortParamGetter::GetConnectorDepth(int row) const {
    return GetNumber(row, PortColumn::ConnectorDepth);
}

bool MEPPortParamGetter::GetConnectedFlag(int row) const {
    return GetNumber(row, PortColumn::Connected) > ConnectedThreshold;
}

ConnectorClass MEPPortParamGetter::GetConnectorClass(int row) const {
    return static_cast<ConnectorClass>(AddParWrapper::GetIntArrayOneValue_Ptr(
        getter, PortParameter::NumConnectionData, row, PortColumn::ConnectorClass));
}

ConnectionSex MEPPortParamGetter::GetSex(int row) const {
    return static_cast<ConnectionSex>(AddParWrapper::GetIntArrayOneValue_Ptr(
        getter, PortParameter::NumConnectionData, row, PortColumn::Sex));
}

ConnectorShape MEPPortParamGetter::GetShape(int row, bool connected) const {
    return static_cast<ConnectorShape>(
        AddParWrapper::GetIntArrayOneValue_Ptr(getter, NumericArray(connected), row, PortColumn::Shape));
}

bool MEPPortParamGetter::IsVisible(int row) const {
    return AddParWrapper::GetIntArrayOneValue_Ptr(getter, PortParameter::NumConnectionData, row,
                                                  PortColumn::Visible) != 0;
}

double MEPPortParamGetter::GetLength(int row) const {
    return GetNumber(row, PortColumn::Length);
}

int MEPPortParamGetter::GetArrayID(int row) const {
    return AddParWrapper::GetIntArrayOneValue_Ptr(getter, PortParameter::NumConnectionData, row,
                                                  PortColumn::ArrayID);
}

FlowDirection MEPPortParamGetter::GetFlowDirection(int row) const {
    return static_cast<FlowDirection>(AddParWrapper::GetIntArrayOneValue_Ptr(
        getter, PortParameter::NumConnectionData, row, PortColumn::FlowDirection));
}

bool MEPPortParamGetter::IsRepresentative(int row) const {
    return GetNumber(row, PortColumn::Representative) > 0.0;
}

QZ::Optional<ConnectionType> MEPPortParamGetter::GetConnectionType(int row) const {
    const QZ::UniString text = AddParWrapper::GetStringArrayOneValue_Ptr(
        getter, PortParameter::StrConnectionData, row, PortColumn::ConnectionType);
    // The ports of a run mostly name one connection type: its text is read once.
    thread_local QZ::UniString lastText;
    thread_local QZ::Guid lastGuid;
    if (text != lastText) {
        lastGuid = QZ::Guid(std::string_view(text.ToUtf8()));
        lastText = text;
    }
    QZ::Optional<ConnectionType> type = ConnectionType::Find(lastGuid);
    if (!type.has_value()) {
        QZ::LogError("InvalidConnectionType - Asked for connection type by invalid index (bad KPS?)");
    }
    return type;
}

ConnectionType MEPPortParamGetter::GetFallbackConnectionType() const {
    constexpr int firstRow = 1;
    const QZ::Optional<ConnectionType> type = GetConnectionType(firstRow);
    if (!type.has_value()) {
        QZ::Precondition(false, "connectionType.has_value ()");
        return ConnectionType();
    }
    return *type;
}

ADB::AttributeIndex MEPPortParamGetter::GetMEPSystem(int row, bool /*connected*/) const {
    return ConnectionMEPSystem::FromString(AddParWrapper::GetStringArrayOneValue_Ptr(
        getter, PortParameter::StrConnectionData, row, PortColumn::MEPSystem));
}

QZ::UniString MEPPortParamGetter::GetName(int row) const {
    return AddParWrapper::GetStringArrayOneValue_Ptr(getter, PortParameter::StrConnectionData, row,
                                                     PortColumn::Name);
}

QZ::UniString MEPPortParamGetter::GetNominalDiameter(int row) const {
    return AddParWrapper::GetStringArrayOneValue_Ptr(getter, PortParameter::StrConnectionData, row,
                                                     PortColumn::NominalDiameter);
}

// Writes.

MEPPortParamAccessor::MEPPortParamAccessor(KPS::ParameterAccessor& parameters)
    : MEPPortParamGetter(parameters), accessor(parameters) {}

bool MEPPortParamAccessor::SetNumberIfDifferent(int row, int column, double value, bool connected) {
    const char* array = NumericArray(connected);
    if (std::abs(AddParWrapper::GetDoubleArrayOneValue_Ptr(getter, array, row, column) - value) <=
        ValueTolerance) {
        return false;
    }
    AddParWrapper::SetDoubleArrayOneValue(accessor, array, row, column, value);
    return true;
}

void MEPPortParamAccessor::SetDirectionVector(const Geometry::Vector3<double>& vector, bool connected,
                                              int row) {
    AddParWrapper::SetVectorInMatrix(accessor, NumericArray(connected), row, PortColumn::DirectionVector,
                                     vector);
    SetAsDirty(row, DirtyFlagType::Geometry);
}

void MEPPortParamAccessor::SetWidthVector(const Geometry::Vector3<double>& vector, bool connected, int row) {
    AddParWrapper::SetVectorInMatrix(accessor, NumericArray(connected), row, PortColumn::WidthVector, vector);
    SetAsDirty(row, DirtyFlagType::Geometry);
}

void MEPPortParamAccessor::SetWidth(unsigned int row, double width, bool connected) {
    if (SetNumberIfDifferent(ToRow(row), PortColumn::Width, width, connected)) {
        SetAsDirty(ToRow(row), DirtyFlagType::Geometry);
    }
}

void MEPPortParamAccessor::SetHeight(unsigned int row, double height, bool connected) {
    QZ::Precondition(IsDuctOrCableCarrier(GetConnectorClass(ToRow(row))),
                     "GetConnectorClass (index) == ConnectorClass::Duct || GetConnectorClass (index) == "
                     "ConnectorClass::CableCarrier");
    if (SetNumberIfDifferent(ToRow(row), PortColumn::Height, height, connected)) {
        SetAsDirty(ToRow(row), DirtyFlagType::Geometry);
    }
}

void MEPPortParamAccessor::SetWallThickness(unsigned int row, double thickness) {
    if (SetNumberIfDifferent(ToRow(row), PortColumn::WallThickness, thickness, false)) {
        SetAsDirty(ToRow(row), DirtyFlagType::Geometry);
    }
}

void MEPPortParamAccessor::SetFlangeSize(double size, int row) {
    if (std::abs(GetFlangeSize(row) - size) <= ValueTolerance) {
        return;
    }
    AddParWrapper::SetDoubleArrayOneValue(accessor, PortParameter::NumConnectionData, row,
                                          PortColumn::ConnectorSize, size);
    SetAsDirty(row, DirtyFlagType::Geometry);
}

void MEPPortParamAccessor::SetConnectedFlag(bool connected, int row) {
    AddParWrapper::SetDoubleArrayOneValue(accessor, PortParameter::NumConnectionData, row,
                                          PortColumn::Connected, connected ? 1.0 : 0.0);
}

void MEPPortParamAccessor::SetShape(unsigned int row, ConnectorShape shape, bool connected) {
    if (GetShape(ToRow(row), connected) == shape) {
        return;
    }
    AddParWrapper::SetIntArrayOneValue(accessor, NumericArray(connected), ToRow(row), PortColumn::Shape,
                                       static_cast<int>(shape));
    SetAsDirty(ToRow(row), DirtyFlagType::Geometry);
}

void MEPPortParamAccessor::SetVisible(bool visible, int row) {
    if (IsVisible(row) == visible) {
        return;
    }
    AddParWrapper::SetIntArrayOneValue(accessor, PortParameter::NumConnectionData, row, PortColumn::Visible,
                                       visible ? 1 : 0);
    SetAsDirty(row, DirtyFlagType::Attributes);
}

void MEPPortParamAccessor::SetLength(double length, int row) {
    if (SetNumberIfDifferent(row, PortColumn::Length, length, false)) {
        SetAsDirty(row, DirtyFlagType::Geometry);
    }
}

void MEPPortParamAccessor::SetArrayID(int id, int row) {
    if (GetArrayID(row) == id) {
        return;
    }
    AddParWrapper::SetIntArrayOneValue(accessor, PortParameter::NumConnectionData, row, PortColumn::ArrayID,
                                       id);
    SetAsDirty(row, DirtyFlagType::Geometry);
}

void MEPPortParamAccessor::SetFlowDirection(unsigned int row, FlowDirection direction) {
    if (GetFlowDirection(ToRow(row)) == direction) {
        return;
    }
    AddParWrapper::SetIntArrayOneValue(accessor, PortParameter::NumConnectionData, ToRow(row),
                                       PortColumn::FlowDirection, static_cast<int>(direction));
    SetAsDirty(ToRow(row), DirtyFlagType::Attributes);
}

void MEPPortParamAccessor::SetConnectionType(const ConnectionType& type, int row) {
    const QZ::Optional<ConnectionType> current = GetConnectionType(row);
    if (current.has_value() && current->GetGuid() == type.GetGuid()) {
        return;
    }
    AddParWrapper::SetStringArrayOneValue(accessor, PortParameter::StrConnectionData, row,
                                          PortColumn::ConnectionType,
                                          QZ::UniString("{") + type.GetGuid().ToUniString() + "}");
    SetAsDirty(row, DirtyFlagType::Geometry);
}

void MEPPortParamAccessor::SetMEPSystem(unsigned int row, const ADB::AttributeIndex& system) {
    if (GetMEPSystem(ToRow(row), false) == system) {
        return;
    }
    AddParWrapper::SetStringArrayOneValue(
        accessor, PortParameter::StrConnectionData, ToRow(row), PortColumn::MEPSystem,
        QZ::UniString(std::to_string(system.ToQZAttributeIndex_Deprecated())));
    SetAsDirty(ToRow(row), DirtyFlagType::Attributes);
}

void MEPPortParamAccessor::SetAsDirty(int row, DirtyFlagType flag) {
    AddParWrapper::SetDoubleArrayOneValue(accessor, PortParameter::NumConnectionData, row,
                                          PortColumn::DirtyFlag, static_cast<double>(flag));
}

}  // namespace MEPElem
