#pragma once

#include "RouteGenerator/RouteConnection.hpp"

namespace MEPElem::RouteGeneration {

/// A run end to be joined to a node of another run: two end nodes merge the runs, an end node on an inner
/// node forms a tee there.
class MEP_API RoutingNodeConnection final : public RouteConnection {
public:
    /// A null node is allowed; then nothing is connectable.
    explicit RoutingNodeConnection(const ODB::Ref<RoutingNode>& node);
    RoutingNodeConnection(const RoutingNodeConnection& other);
    RoutingNodeConnection& operator=(const RoutingNodeConnection& other);
    ~RoutingNodeConnection() override;

    /// Merges the two runs, or splits the other run at its inner node and forms a tee there (success with
    /// the id of the split-off run). BadParameter, with the model as it was, when neither can be done.
    ConnectResult TryConnectToNode(const ODB::Ref<RoutingNode>& node) override;
    /// AreNodesConnectable (node, own node).
    bool IsConnectableToNode(const ODB::ConstRef<RoutingNode>& node) const override;
    /// The node is not yet attached to a port at either end of its run.
    bool IsConnectable() const override;
    bool IsConnectableFromPoint(const Geometry::Vector3<double>& point) const override;
    bool IsConnectableRoute(const ODB::ConstRef<RoutingElement>& element) const override;
    bool IsConnectableDomainAndSystem(const ODB::ConstRef<RoutingElement>& element) const override;
    ConnectionProjection ProjectToConnection(const Geometry::Point2<double>& planPoint) const override;
    bool IsDirectionalConnection() const override;
    ConnectionConstraint GetConnectionConstraint() const override;
    QZ::Optional<RoutingSegmentCrossSectionData> GetPreferredCrossSection() const override;
    QZ::Array<Geometry::Vector3<double>> GetPosition() const override;

private:
    /// One of the two nodes is an end node, the other an inner node: splits the inner node's run there and
    /// joins the three runs with a tee. Success with the split-off run's id; BadParameter, with the model as
    /// it was, when no tee can be formed, the split fails or the tee cannot be made.
    ConnectResult ConnectRoutingElementEndNodeWithInBetweenNode(
        const ODB::Ref<RoutingNode>& nodeToConnect) const;

    ODB::Ref<RoutingNode> routingNode;
};

}  // namespace MEPElem::RouteGeneration
