#pragma once

#include "RouteGenerator/RouteConnection.hpp"

namespace MEPElem::RouteGeneration {

/// A run end to be joined to a port. A node meets a take-off port anywhere on the line of its direction,
/// a flexible segment's port with its centre line, and any other port at its position (a tee's at the tee's
/// zoom origin); the run's neighbouring node has to lie on the ray that leaves the port.
class MEP_API PortConnection final : public RouteConnection {
public:
    /// A null port is allowed; then nothing is connectable.
    explicit PortConnection(const ODB::Ref<MEPPort>& port);
    PortConnection(const PortConnection& other);
    PortConnection& operator=(const PortConnection& other);
    ~PortConnection() override;

    /// Links the run end to the port; BadParameter, changing nothing, when it does not fit.
    ConnectResult TryConnectToNode(const ODB::Ref<RoutingNode>& node) override;
    bool IsConnectableToNode(const ODB::ConstRef<RoutingNode>& node) const override;
    /// No run is connected at the port yet.
    bool IsConnectable() const override;
    bool IsConnectableFromPoint(const Geometry::Vector3<double>& point) const override;
    bool IsConnectableRoute(const ODB::ConstRef<RoutingElement>& element) const override;
    bool IsConnectableDomainAndSystem(const ODB::ConstRef<RoutingElement>& element) const override;
    ConnectionProjection ProjectToConnection(const Geometry::Point2<double>& planPoint) const override;
    bool IsDirectionalConnection() const override;
    /// The port's direction and width vectors.
    ConnectionConstraint GetConnectionConstraint() const override;
    /// The port's cross section.
    QZ::Optional<RoutingSegmentCrossSectionData> GetPreferredCrossSection() const override;
    QZ::Array<Geometry::Vector3<double>> GetPosition() const override;

private:
    enum class VerifyMethod : Int32 {
        Position = 0,
        Direction = 1,
        AlignedPosition = 2,
    };

    VerifyMethod GetVerifyMethod() const;
    /// The tee's zoom origin for a port of a tee, else the port's position.
    Geometry::Vector3<double> GetNodeTargetLocation() const;
    bool HasValidPosition(const ODB::ConstRef<RoutingNode>& node) const;
    bool HasValidDirection(const ODB::ConstRef<RoutingNode>& node) const;
    bool HasValidAlignedPosition(const ODB::ConstRef<RoutingNode>& node) const;

    ODB::Ref<MEPPort> portToConnect;
};

}  // namespace MEPElem::RouteGeneration
