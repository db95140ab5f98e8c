#pragma once

#include "Export.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPElem {
class BendConstructionParameters;
class MEPPort;
class RigidSegment;
class RigidSegmentConstructionParameters;
class RoutingElement;
class RoutingHole;
class RoutingNode;
class TransitionConstructionParameters;
}  // namespace MEPElem

namespace MEPElem::RouteGeneration {

class RoutingElementCalculationRuntimeData;
class RoutingNodeCalculationRuntimeData;
class RoutingSegmentCalculationRuntimeData;
class TransitionCalculationRuntimeData;

/// No rigid segment is generated for a straight part shorter than this; metres.
inline constexpr double MinimumRigidSegmentLength = 1e-5;

/// Brings every generated part of the run into line with its current geometry: per node its bend and
/// transition, per segment its rigid segment with one hole port per routing hole. Parts are created,
/// updated or deleted; a second update of an unchanged run creates and deletes nothing. A run of fewer than
/// two nodes is left alone.
MEP_API void UpdateRoutingElement(const ODB::Ref<RoutingElement>& element);

/// The parts of nodes first..last (inclusive) and of the segments between them.
MEP_API void UpdateRoutingElementPart(const ODB::Ref<RoutingElement>& element, unsigned first, unsigned last);
MEP_API void UpdateNodeSubElements(const ODB::Ref<RoutingElement>& element,
                                   const RoutingElementCalculationRuntimeData& data, unsigned first,
                                   unsigned last);
/// Brings the node's transitions down to one and updates it.
MEP_API void UpdateNodeTransitions(const ODB::Ref<RoutingNode>& node,
                                   const RoutingElementCalculationRuntimeData& data, unsigned nodeIndex);
/// The rigid segments of segments first..last - 1.
MEP_API void UpdateSegments(const ODB::Ref<RoutingElement>& element,
                            const RoutingElementCalculationRuntimeData& data, unsigned first, unsigned last);

/// Gives the rigid segment one hole port per routing hole of its routing segment, hole k on port k + 2,
/// each following its routing hole's cross section and placed where the routing hole is. A rigid segment
/// without an owner segment, or with fewer than its two end ports, is left alone.
MEP_API void UpdateRigidSegmentHoles(const ODB::Ref<RigidSegment>& rigidSegment);
/// The rigid-segment port that carries the hole's cross section; null when none does.
MEP_API ODB::ConstRef<MEPPort> GetHolePort(const ODB::Ref<RoutingHole>& hole);

/// At the node's centre point, along and across the bend's begin, turning by the run's angle there.
MEP_API BendConstructionParameters
MakeBendConstructionParameters(const RoutingNodeCalculationRuntimeData& node);
/// From the straight part's begin along its direction; its length is measured along that direction and is
/// 0 when the part's end lies behind its begin.
MEP_API RigidSegmentConstructionParameters
MakeRigidSegmentConstructionParameters(const RoutingSegmentCalculationRuntimeData& segment);
MEP_API TransitionConstructionParameters
MakeTransitionConstructionParameters(const TransitionCalculationRuntimeData& transition);

}  // namespace MEPElem::RouteGeneration
