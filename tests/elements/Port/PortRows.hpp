#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Foundation/Containers.hpp"
#include "Geometry/Vector3.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Support/Elements/TestElement.hpp"

namespace PortTests {

/// One library-part row of a port.
struct TestPortRow {
    MEPElem::ConnectorClass connectorClass = MEPElem::ConnectorClass::Duct;
    Geometry::Vector3<double> position;
    Geometry::Vector3<double> direction{1.0, 0.0, 0.0};
    Geometry::Vector3<double> width{0.0, 1.0, 0.0};
    const char* connectionType = "{51E5E5B4-48F3-4E61-958F-DF9D168056B0}";
    const char* mepSystem = "3";
};

/// The catalogue's connection types by GUID text: duct with connector (style 2), plain duct (style 1), pipe
/// with connector (2), plain pipe (1), plain cable carrier (1).
inline constexpr const char* DuctWithConnector = "{51E5E5B4-48F3-4E61-958F-DF9D168056B0}";
inline constexpr const char* PlainDuct = "{179FC42C-A611-4465-9DF4-9926B7C64A8E}";
inline constexpr const char* PipeWithConnector = "{6673ACFC-285D-4CE0-8F7B-07AF1318B092}";
inline constexpr const char* PlainPipe = "{B58525F9-A8D8-454D-A768-BF66DE95BC32}";
inline constexpr const char* PlainCableCarrier = "{81BB1508-D83E-4135-B070-0A5A77E5D5B3}";

/// A library part's port parameters with the rows: "MEP_NumberConnections", "MEP_Position" (3 x 3, the
/// identity frame at the origin), the two numeric connection arrays (rows x 26) and the text array (rows x
/// 4).
KPS::Parameters MakePortParameters(const QZ::Array<TestPortRow>& rows);

/// A new test element with those parameters and one port per row.
ODB::Ref<Testing::TestElement> MakeElementWithPorts(const QZ::Array<TestPortRow>& rows);

}  // namespace PortTests
