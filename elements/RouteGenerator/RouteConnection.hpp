#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/ErrorCode.hpp"
#include "Foundation/Result.hpp"
#include "Geometry/Intersection.hpp"
#include "Geometry/Plane3D.hpp"
#include "Geometry/Point2.hpp"
#include "Geometry/Sector3D.hpp"
#include "Geometry/Vector3.hpp"
#include "ObjectDatabase/Id.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "Routing/RoutingSegmentCrossSectionDataValue.hpp"

namespace MEPElem {
class MEPPort;
class RoutingElement;
class RoutingElementDefault;
class RoutingNode;
class Tee;
}  // namespace MEPElem

namespace MEPElem::RouteGeneration {

/// The route has to leave its connection along the direction vector, with the given width vector.
class MEP_API VectorConstraint {
public:
    VectorConstraint(const Geometry::Vector3<double>& directionVector,
                     const Geometry::Vector3<double>& widthVector)
        : directionVector(directionVector), widthVector(widthVector) {}
    VectorConstraint(const VectorConstraint&) = default;
    VectorConstraint(VectorConstraint&&) noexcept = default;
    VectorConstraint& operator=(const VectorConstraint&) = default;
    VectorConstraint& operator=(VectorConstraint&&) noexcept = default;
    ~VectorConstraint() = default;

    const Geometry::Vector3<double>& GetDirectionVector() const { return directionVector; }
    const Geometry::Vector3<double>& GetWidthVector() const { return widthVector; }

private:
    Geometry::Vector3<double> directionVector;
    Geometry::Vector3<double> widthVector;
};

/// A list of planes: the route's connecting point has to lie in one of them.
using PlaneConstraint = QZ::Array<Geometry::Plane3D>;
/// Empty: no constraint. Otherwise a direction to leave along, or planes to end in.
using ConnectionConstraint = QZ::Optional<QZ::Variant<VectorConstraint, PlaneConstraint>>;
/// Nothing found, a point, or a piece of line.
using ConnectionProjection =
    QZ::Variant<Geometry::EmptyIntersection3D, Geometry::Vector3<double>, Geometry::Sector3D>;
/// Success with no id, success with the id of a run that the connection made, or BadParameter.
using ConnectResult = QZ::Result<QZ::Optional<ODB::Id>, QZ::ErrorType>;

/// What the begin or the end of a run is to be joined to: a port, a node of another run or a segment of
/// another run. A connection is a plain object owned by its user; it caches nothing, so every query reads
/// the model anew. Its reference may be null: then it is not connectable.
class MEP_API RouteConnection {
public:
    virtual ~RouteConnection();

    /// Joins the run end (or inner node) to the target. Refuses with BadParameter before changing anything.
    virtual ConnectResult TryConnectToNode(const ODB::Ref<RoutingNode>& node) = 0;
    virtual bool IsConnectableToNode(const ODB::ConstRef<RoutingNode>& node) const = 0;
    /// Whether the target can take one more connection at all.
    virtual bool IsConnectable() const = 0;
    /// Whether a route whose connecting point's neighbour lies at the point can end here.
    virtual bool IsConnectableFromPoint(const Geometry::Vector3<double>& point) const = 0;
    virtual bool IsConnectableRoute(const ODB::ConstRef<RoutingElement>& element) const = 0;
    virtual bool IsConnectableDomainAndSystem(const ODB::ConstRef<RoutingElement>& element) const = 0;
    /// A plan point (x, y) on the target: the point of the target there, or nothing.
    virtual ConnectionProjection ProjectToConnection(const Geometry::Point2<double>& planPoint) const = 0;
    virtual bool IsDirectionalConnection() const = 0;
    virtual ConnectionConstraint GetConnectionConstraint() const = 0;
    virtual QZ::Optional<RoutingSegmentCrossSectionData> GetPreferredCrossSection() const = 0;
    /// The target's points: the port's, the node's, or the segment's two ends.
    virtual QZ::Array<Geometry::Vector3<double>> GetPosition() const = 0;

protected:
    RouteConnection() = default;
    RouteConnection(const RouteConnection&) = default;
    RouteConnection& operator=(const RouteConnection&) = default;
};

/// Domains first; the MEP systems only when the domains are equal.
MEP_API bool CheckDomain(const RoutingElementDefault& defaults, const ODB::ConstRef<MEPPort>& port);
MEP_API bool CheckDomainAndSystem(const ODB::ConstRef<RoutingElement>& a,
                                  const ODB::ConstRef<RoutingElement>& b);
MEP_API bool CheckDomainAndSystem(const ODB::ConstRef<RoutingElement>& element,
                                  const ODB::ConstRef<MEPPort>& port);
MEP_API bool CheckDomainAndSystem(const RoutingElementDefault& defaults,
                                  const ODB::ConstRef<RoutingElement>& element);

/// From the reference line to the centre line at an end node of a run: of the first segment at the first
/// node, of the last at the last node, else the zero vector.
MEP_API Geometry::Vector3<double> GetAlignmentVectorOfEndNode(const ODB::ConstRef<RoutingNode>& endNode);

/// The tee hanging at the run's other end than the node; null when none.
MEP_API ODB::ConstRef<Tee> GetTeeAtFarEndOfRoute(const ODB::ConstRef<RoutingNode>& node);

/// Whether the two nodes of different runs can be joined: at least one an end node, at one place, not both
/// ends of runs that hang on the same tee, of matching domain and system; never template nodes.
MEP_API bool AreNodesConnectable(const ODB::ConstRef<RoutingNode>& a, const ODB::ConstRef<RoutingNode>& b);

}  // namespace MEPElem::RouteGeneration
