#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Geometry/Vector3.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace ODB {
class IdSpace;
}

namespace MEPElem {
class MEPElement;
class RoutingNode;
class Tee;
}  // namespace MEPElem

namespace MEPElem::RouteGeneration {

/// One node per port of a tee, in port order; null where no node is connected.
using TeeNodeList = QZ::Array<ODB::Ref<RoutingNode>>;

/// Re-evaluates the connection at the node after an edit: a port that no longer fits the node is let go; a
/// tee whose three runs still form a tee is attached again, and otherwise it goes and the runs that met
/// there are joined where they can be. Objects are looked up in the given id space.
MEP_API void UpdateConnectionAtNode(const ODB::Ref<RoutingNode>& node, const ODB::IdSpace& idSpace);

/// The host's release toggle of the newer tee update: on, the nodes of a dissolved tee are joined only where
/// the host lets all their runs change, and a node left straight by the join is merged away. Read anew on
/// every call.
MEP_API bool IsUpdate1FeatureEnabled();

/// Joins two nodes of different runs (merge, or a tee on an inner node). True when one of them went.
MEP_API bool JoinNodes(const ODB::Ref<RoutingNode>& a, const ODB::Ref<RoutingNode>& b);
/// Joins the pair (0, 1), else (1, 2), else (2, 0) of the nodes a tee left; one join at most. Nothing for
/// fewer than three nodes.
MEP_API void JoinThreeNodes(const TeeNodeList& nodes);
/// The node's two segments are alike and lie on one reference line.
MEP_API bool IsRemovableInLineNode(const ODB::ConstRef<RoutingNode>& node);
/// The nodes at the element's ports when its runs no longer form a tee at the position; empty when they do,
/// or when a run may not be changed.
MEP_API TeeNodeList CollectJoinableNodesAtTee(const ODB::Ref<MEPElement>& element,
                                              const Geometry::Vector3<double>& position,
                                              const ODB::IdSpace& idSpace);
/// Attaches the tee again, or deletes it and joins its runs.
MEP_API void UpdateTeeAtNode(const ODB::Ref<Tee>& tee, const Geometry::Vector3<double>& position,
                             const ODB::IdSpace& idSpace);
/// Deletes the tee and joins the nodes that were at its ports.
MEP_API void RemoveTeeAndJoin(const ODB::Ref<Tee>& tee);
/// Joins the runs at an element that is no longer a tee, when they form none; the element stays.
MEP_API void JoinRoutesAtDissolvedTee(const ODB::Ref<MEPElement>& element,
                                      const Geometry::Vector3<double>& position, const ODB::IdSpace& idSpace);

}  // namespace MEPElem::RouteGeneration
