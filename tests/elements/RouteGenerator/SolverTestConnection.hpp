/*
 * Test double for a route connection: position and preferred section come back as the constructor
 * received them, the general questions about connecting get a fixed yes, and everything that would
 * tie it to a node or project onto it comes back negative or empty.
 */
#pragma once

#include "RouteGenerator/RouteConnection.hpp"

namespace Testing {

/// A connection that only answers where it is and which section it prefers; it joins nothing.
class SolverTestConnection final : public MEPElem::RouteGeneration::RouteConnection {
public:
    using Section = MEPElem::RouteGeneration::RoutingSegmentCrossSectionData;

    // Both arguments are taken by value and moved into the fields. Leaving out the section stores
    // an empty optional, which callers then see as no preference.
    explicit SolverTestConnection(QZ::Array<Geometry::Vector3<double>> position,
                                  QZ::Optional<Section> preferred = {})
        : position(std::move(position)), preferred(std::move(preferred)) {}

    // Agrees with IsConnectableToNode, which says no for every node: a caller that tries anyway
    // gets an error code and the node is not touched.
    MEPElem::RouteGeneration::ConnectResult TryConnectToNode(const ODB::Ref<MEPElem::RoutingNode>&) override {
        return QZ::ErrorCode::BadParameter;
    }
    bool IsConnectableToNode(const ODB::ConstRef<MEPElem::RoutingNode>&) const override { return false; }
    bool IsConnectable() const override { return true; }
    bool IsConnectableFromPoint(const Geometry::Vector3<double>&) const override { return true; }
    bool IsConnectableRoute(const ODB::ConstRef<MEPElem::RoutingElement>&) const override { return true; }
    bool IsConnectableDomainAndSystem(const ODB::ConstRef<MEPElem::RoutingElement>&) const override {
        return true;
    }
    MEPElem::RouteGeneration::ConnectionProjection ProjectToConnection(
        const Geometry::Point2<double>&) const override {
        return Geometry::EmptyIntersection3D{};
    }
    bool IsDirectionalConnection() const override { return false; }
    MEPElem::RouteGeneration::ConnectionConstraint GetConnectionConstraint() const override { return {}; }
    QZ::Optional<Section> GetPreferredCrossSection() const override { return preferred; }
    QZ::Array<Geometry::Vector3<double>> GetPosition() const override { return position; }

    // Public and read afresh on each getter call, so a test can change the answers after
    // construction.
    QZ::Array<Geometry::Vector3<double>> position;
    QZ::Optional<Section> preferred;
};

}  // namespace Testing
