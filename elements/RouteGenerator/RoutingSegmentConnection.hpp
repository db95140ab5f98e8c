#pragma once

#include "RouteGenerator/RouteConnection.hpp"

namespace MEPElem {
class RoutingSegment;
}

namespace MEPElem::RouteGeneration {

/// A run end to be joined to the inside of a segment of another run: that run is split there and a tee
/// joins the three runs.
class MEP_API RoutingSegmentConnection final : public RouteConnection {
public:
    /// A null segment is allowed; then nothing is connectable.
    explicit RoutingSegmentConnection(const ODB::Ref<RoutingSegment>& segment);
    RoutingSegmentConnection(const RoutingSegmentConnection& other);
    RoutingSegmentConnection& operator=(const RoutingSegmentConnection& other);
    ~RoutingSegmentConnection() override;

    /// Splits the segment's run at the end node and forms a tee: success with the id of the split-off run.
    /// When the three runs form no tee the split stays. BadParameter, with the model as it was, when the
    /// node does not fit, the split fails or the tee cannot be made.
    ConnectResult TryConnectToNode(const ODB::Ref<RoutingNode>& node) override;
    bool IsConnectableToNode(const ODB::ConstRef<RoutingNode>& node) const override;
    bool IsConnectable() const override;
    /// A rectangular segment wants the point in one of its two planes; any other shape takes every point.
    bool IsConnectableFromPoint(const Geometry::Vector3<double>& point) const override;
    bool IsConnectableRoute(const ODB::ConstRef<RoutingElement>& element) const override;
    bool IsConnectableDomainAndSystem(const ODB::ConstRef<RoutingElement>& element) const override;
    /// Where the vertical line through the plan point meets the segment.
    ConnectionProjection ProjectToConnection(const Geometry::Point2<double>& planPoint) const override;
    /// The segment's cross section is rectangular.
    bool IsDirectionalConnection() const override;
    /// The planes through the segment's begin spanned by its direction and its width (and height) vector;
    /// those that cannot be made are left out.
    ConnectionConstraint GetConnectionConstraint() const override;
    QZ::Optional<RoutingSegmentCrossSectionData> GetPreferredCrossSection() const override;
    QZ::Array<Geometry::Vector3<double>> GetPosition() const override;

private:
    ODB::Ref<RoutingSegment> routingSegment;
};

}  // namespace MEPElem::RouteGeneration
