#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Connector/ConnectionType.hpp"
#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/FunctionRef.hpp"
#include "Foundation/UniString.hpp"
#include "Geometry/Vector3.hpp"
#include "Kernel/RenovationStatus.hpp"
#include "ModelElements/MEPDomain.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "Port/MEPPortParameters.hpp"
#include "SharedProjects/Object.hpp"

namespace KPS {
class Parameters;
}

namespace ODB {
class IdSpace;
}

namespace MEPElem {

class MEPCrossSectionData;
class MEPElement;

/// A connection point of an MEP element, where another element is attached. A port keeps no data of its
/// own: its geometry, connection type, MEP system and flags are its row (index + 1) in the owner's
/// connection arrays, its size and shape are its cross section, and its owner and partner are links.
///
/// Writers of the row copy the owner's add-pars, write the copy and store it with the owner's UpdateAddPar.
/// The size setters change the cross section only: the row follows at the owner's next derived-data update,
/// which calls UpdateDerivedDataInSymb of every port.
class MEP_API MEPPort : public JZ::Object {
public:
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    /// The port parameter names, for callers: the module itself uses the first three.
    static const QZ::FixArray<const char*, 6> mParams;

    /// Port to its cross section (one to one, the port owns it).
    static const ODB::Association11<MEPPort, MEPCrossSectionData> crossSectionOfPort;
    /// A connection: the port passed first to Connect is the left one.
    static const ODB::Association11<MEPPort, MEPPort> connectedPort;

    ~MEPPort() override;

    // The slots that the connectors fill.
    virtual XQAttr::MEPDomain GetMEPDomain() const = 0;
    /// How deep the connector of this port reaches into a partner joined by `type`.
    virtual double GetDepth(const ConnectionType& type) const = 0;
    /// Whether the port's row is of the connector class of this port's class.
    virtual bool TestPortType() const = 0;
    virtual Geometry::Vector3<double> GetConnectedPosition() const;
    /// The point that must meet the partner's for the two to connect.
    virtual Geometry::Vector3<double> GetCoincidencePosition() const;
    /// Takes the other's shape, connection type, width and height (height and width when swapped).
    virtual void SetToConnectable(const ODB::ConstRef<MEPPort>& other, bool swapped);
    /// Same domain, MEP system, shape and connection type; with checkPosition the coincidence points meet,
    /// with checkDirections the ports face each other and their sizes match (crosswise for perpendicular
    /// width vectors), otherwise crosswise when swapped.
    virtual bool IsConnectable(const ODB::ConstRef<MEPPort>& other, bool swapped, bool checkDirections,
                               bool checkPosition) const;
    /// Unit, perpendicular direction and width vectors, a horizontal width vector or d x w for non-circular
    /// ports, a partner when connected (connectable with checkPartner), and with checkDerivedData an
    /// up-to-date row. The first flag has no effect on a port.
    virtual bool IsConsistent(bool unused, bool checkDerivedData, bool checkPartner) const;
    virtual bool HasChangedDerivedData() const;
    /// Writes the port's derived values (the connected flag, and the connectors' sizes) into its row of
    /// `parameters`.
    virtual void UpdateDerivedDataInSymb(KPS::Parameters& parameters) const;
    virtual bool NeedDerivedDataUpdate() const;

    // Links.
    /// Links port1 (left) and port2 (right) when they are connectable, neither is connected and they are not
    /// linked already; otherwise nothing happens and nothing is reported.
    static void Connect(const ODB::Ref<MEPPort>& port1, const ODB::Ref<MEPPort>& port2);
    /// Removes the port's connection, on whichever side it is.
    static void Disconnect(const ODB::Ref<MEPPort>& port);
    /// Links a cross section to a port, replacing the one the port had, which is deleted when no port
    /// holds it then.
    static void ConnectCrossSectionToPort(const ODB::Ref<MEPCrossSectionData>& crossSection,
                                          const ODB::Ref<MEPPort>& port);
    /// Repeats the connection among the copies of both ports in `idSpace`: InvalidArgument for a null id
    /// space, BadParameter when a copy is missing or already connected, NoError when there is nothing to do.
    int ConnectInIdSpace(ODB::IdSpace* idSpace) const;

    ODB::Ref<MEPElement> GetMEPElement();
    ODB::ConstRef<MEPElement> GetMEPElement() const;
    /// The 0-based position in the owner's port list; the row is one more.
    unsigned int GetIndex() const;
    ODB::Ref<MEPPort> GetConnectedPort();
    ODB::ConstRef<MEPPort> GetConnectedPort() const;
    static ODB::ConstRef<MEPPort> GetConnectedPort(const ODB::ConstRef<MEPPort>& port);
    static ODB::Ref<MEPPort> GetConnectedPort(const ODB::Ref<MEPPort>& port);
    ODB::Ref<MEPElement> GetConnectedMEPElement();
    ODB::ConstRef<MEPElement> GetConnectedMEPElement() const;
    static ODB::ConstRef<MEPElement> GetConnectedMEPElement(const ODB::ConstRef<MEPPort>& port);
    static ODB::Ref<MEPCrossSectionData> GetCrossSetionData(const ODB::Ref<MEPPort>& port);
    static ODB::ConstRef<MEPCrossSectionData> GetCrossSetionData(const ODB::ConstRef<MEPPort>& port);
    static ODB::Ref<MEPPort> GetPort(const ODB::Ref<MEPCrossSectionData>& crossSection);
    static ODB::ConstRef<MEPPort> GetPort(const ODB::ConstRef<MEPCrossSectionData>& crossSection);
    bool IsConnected() const;
    /// Answers for `port` alone.
    bool IsConnected(const ODB::ConstRef<MEPPort>& port) const;
    bool IsConnectedAsLeft() const;
    bool IsConnectedAsRight() const;
    /// Same domain, MEP system, connection type, local position and cross section, for route updating.
    bool IsEqualForRouteUpdater(const ODB::ConstRef<MEPPort>& other) const;

    // Geometry, in model coordinates unless said otherwise.
    /// In the library part's frame.
    Geometry::Vector3<double> GetLocalPosition() const;
    Geometry::Vector3<double> GetPosition() const;
    /// The offset from the element's origin, in model orientation.
    Geometry::Vector3<double> GetRelativePosition() const;
    Geometry::Vector3<double> GetDirectionVector(bool connected = false) const;
    Geometry::Vector3<double> GetWidthVector(bool connected = false) const;
    void GetDirection(Geometry::Vector3<double>& direction, Geometry::Vector3<double>& width,
                      bool connected = false) const;
    /// The local position in the element's unrotated frame: along its direction, width and d x w.
    Geometry::Vector3<double> GetDefaultLocalPosition() const;

    // The row.
    int GetArrayID() const;
    bool GetConnectedFlag() const;
    ConnectorClass GetConnectorClass() const;
    FlowDirection GetFlowDirection() const;
    double GetLength() const;
    QZ::UniString GetName() const;
    bool IsRepresentative() const;
    bool IsVisible() const;
    /// The row's type, else row 1's.
    ConnectionType GetConnectionType() const;
    ConnectionType GetFallbackConnectionType() const;
    /// `connected` changes nothing.
    ADB::AttributeIndex GetMEPSystem(bool connected = false) const;
    /// The owner's; Undefined for a port without owner.
    Phasing::RenovationStatusType GetRenovationStatus() const;

    // The cross section.
    double GetWidth() const;
    double GetHeight() const;
    ConnectorShape GetShape() const;
    QZ::UniString GetShapeString() const;
    void SetWidth(double width);
    void SetHeight(double height);
    void SetShape(ConnectorShape shape);

    // Writers of the row.
    void SetArrayID(int id);
    void SetConnectedFlag(bool connected);
    void SetConnectionType(const ConnectionType& type);
    void SetFlangeSize(double size);
    void SetFlowDirection(FlowDirection direction);
    void SetLength(double length);
    void SetVisible(bool visible);
    void SetMEPSystem(const ADB::AttributeIndex& system);
    /// Both in model orientation; stored in the element's.
    void SetDirection(const Geometry::Vector3<double>& direction, const Geometry::Vector3<double>& width);

protected:
    explicit MEPPort(const ODB::DynamicClass* dynamicClass);
    MEPPort(const MEPPort& other);
    MEPPort& operator=(const MEPPort& other);

    /// Marks the port's row in a parameter set that the caller holds.
    void SetAsDirty(KPS::ParameterAccessor& parameters, DirtyFlagType flag) const;
    /// The port's row: index + 1.
    int GetRow() const;
    /// Copies the owner's add-pars, lets `write` change the copy and stores it on the owner, whether or not
    /// anything changed. Nothing for a port without owner.
    void WriteOwnerParameters(QZ::FunctionRef<void(KPS::Parameters&)> write) const;
};

/// A new duct, pipe or cable-carrier connector for connector class 1, 2 or 3, with a new default cross
/// section of its domain; null for another class.
MEP_API ODB::Ref<MEPPort> CreatePortForConnectorClass(ConnectorClass connectorClass);

/// A new default cross section of the port's domain (duct, pipe, cable carrier).
MEP_API ODB::Ref<MEPCrossSectionData> CreateCrossSectionDataForDomain(const ODB::ConstRef<MEPPort>& port);

}  // namespace MEPElem
