#pragma once

#include "Export.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/UniString.hpp"
#include "ModelElements/MEPDomain.hpp"

namespace MEPElem {

/// The outline of a connector's cross section. Stored: one byte on a channel, four bytes in a field.
enum class ConnectorShape : Int32 {
    Rectangular = 1,
    Circular = 2,
    Oval = 3,
    UShape = 4,
};

/// The trade of a connector. The host numbers the same trades as `XQAttr::MEPDomain`.
enum class ConnectorClass : Int32 {
    Duct = 1,
    Pipe = 2,
    CableCarrier = 3,
};

/// How two connectors are joined.
enum class ConnectionStyle : Int32 {
    Unknown = 0,        ///< The connection type is not in the catalogue.
    Plain = 1,          ///< The parts meet directly: the connector's size and depth count as 0.
    WithConnector = 2,  ///< A flange or sleeve: the connector's size and depth are taken as stored.
};

/// "Rectangular", "Circular", "Oval" or "UShape"; empty for any other value.
MEP_API QZ::UniString ShapeToString(ConnectorShape shape);

/// Duct, pipe and cable carrier to the domains 1, 2 and 4; anything else to 0.
MEP_API XQAttr::MEPDomain ClassToDomain(ConnectorClass connectorClass);

/// The inverse of ClassToDomain, for the three MEP domains only.
MEP_API ConnectorClass DomainToClass(XQAttr::MEPDomain domain);

}  // namespace MEPElem

namespace QZ {

/// One signed byte; reading takes it as the shape without checking its range.
MEP_API ErrorCode Write(OChannel& oc, const MEPElem::ConnectorShape& shape);
MEP_API ErrorCode Read(IChannel& ic, MEPElem::ConnectorShape& shape);

}  // namespace QZ
