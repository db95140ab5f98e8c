#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Foundation/ClassInfo.hpp"
#include "Foundation/Guid.hpp"

namespace QZ {
class ObjectState;
class XMLIChannel;
class XMLOChannel;
}  // namespace QZ

namespace MEPElem {

/// How two connectors are joined: one of a fixed catalogue of five, which library parts, tool settings and
/// routing segments name by GUID. Two connection types are equal when their GUIDs are.
class MEP_API ConnectionType {
public:
    ConnectionType() = default;
    ConnectionType(const QZ::Guid& guid, const QZ::UniString& name, ConnectionStyle style,
                   ConnectorClass connectorClass);
    ConnectionType(const ConnectionType&) = default;
    ConnectionType& operator=(const ConnectionType&) = default;
    virtual ~ConnectionType();

    QZ::Guid GetGuid() const { return guid; }
    QZ::UniString GetName() const { return name; }
    ConnectionStyle GetStyle() const { return style; }
    ConnectorClass GetConnectorClass() const { return connectorClass; }

    bool operator==(const ConnectionType& other) const { return guid == other.guid; }

    /// The catalogue, built on first use with the names from the module's string resources.
    static const QZ::Array<ConnectionType>& GetAvailableConnectionTypes();

    /// The catalogue's first entry with the GUID; none for a GUID outside the catalogue.
    static QZ::Optional<ConnectionType> Find(const QZ::Guid& guid);

    // The stored forms. A failed read keeps what was read before the failing value.
    QZ::ErrorCode Write(QZ::OChannel& oc) const;
    QZ::ErrorCode Read(QZ::IChannel& ic);
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& outXML) const;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& inXML);
    /// BadParameter when the state holds a connection type already.
    QZ::ErrorCode Store(QZ::ObjectState& os) const;
    /// Error when a key is missing or the GUID text is not one.
    QZ::ErrorCode Restore(const QZ::ObjectState& os);

    static const QZ::ClassInfo classInfo;

private:
    QZ::Guid guid;
    QZ::UniString name;
    ConnectionStyle style = ConnectionStyle::Plain;
    ConnectorClass connectorClass = ConnectorClass::Duct;
};

}  // namespace MEPElem
