#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "RouteGenerator/RoutingNodeCalculationRuntimeData.hpp"
#include "RouteGenerator/RoutingSegmentCalculationRuntimeData.hpp"

namespace MEPElem {
class MEPCrossSectionData;
class MEPPort;
class RoutingElement;
}  // namespace MEPElem

namespace MEPElem::RouteGeneration {

/// The transient model of one run for one generation pass: one record per node and one per segment, built
/// from the run, calculated once and read by the generation of the run's parts. It writes nothing into the
/// run. A run of n >= 2 nodes gets n node records and n - 1 segment records (node i is record i, segment i
/// joins nodes i and i + 1); a run of fewer than two nodes gets none, and calculating it does nothing.
///
/// Indices are not checked: node indices must be below GetNodesCount and segment indices below
/// GetSegmentsCount; the "end" accessors at a node need a node index of at least 1, the "begin" ones one
/// below the segment count.
class MEP_API RoutingElementCalculationRuntimeData {
public:
    explicit RoutingElementCalculationRuntimeData(const ODB::ConstRef<RoutingElement>& element);
    RoutingElementCalculationRuntimeData(const RoutingElementCalculationRuntimeData& other);
    RoutingElementCalculationRuntimeData& operator=(const RoutingElementCalculationRuntimeData& other);
    ~RoutingElementCalculationRuntimeData();

    /// The whole run.
    void CalculateGenerationData();
    /// Edge data of the segments of nodes first..last and of their outer neighbours, then node and bend data
    /// of the inner nodes of the range, then transition data of every node of the range. A last index past
    /// the run's end stands for its last node.
    void CalculatePartialGenerationData(unsigned first, unsigned last);

    unsigned GetNodesCount() const;
    unsigned GetSegmentsCount() const;
    const RoutingNodeCalculationRuntimeData& GetNodeData(unsigned nodeIndex) const {
        return nodes[nodeIndex];
    }
    const RoutingSegmentCalculationRuntimeData& GetSegmentData(unsigned segmentIndex) const {
        return segments[segmentIndex];
    }
    bool HasBendAtNode(unsigned nodeIndex) const { return nodes[nodeIndex].HasBend(); }
    bool HasTransitionAtNode(unsigned nodeIndex) const { return nodes[nodeIndex].HasTransition(); }
    const ODB::ConstRef<RoutingElement>& GetRoutingElement() const { return element; }

    /// Node 0: the begin of segment 0's straight part; node i > 0: the end of segment i - 1's.
    Geometry::Vector3<double> GetAlignedNodeCoord(unsigned nodeIndex) const;
    const Geometry::Vector3<double>& GetSegmentBeginCoordAtNode(unsigned nodeIndex) const;
    const Geometry::Vector3<double>& GetSegmentEndCoordAtNode(unsigned nodeIndex) const;
    const RoutingElementPartGeometryDescriptor& GetSegmentBeginGeometryAtNode(unsigned nodeIndex) const;
    const RoutingElementPartGeometryDescriptor& GetSegmentEndGeometryAtNode(unsigned nodeIndex) const;
    /// Moves the begin of segment i's straight part (the end of segment i - 1's) to the point projected onto
    /// the segment's line, so that a moved coordinate stays on the straight line.
    void SetSegmentBeginCoordAtNode(unsigned nodeIndex, const Geometry::Vector3<double>& point);
    void SetSegmentEndCoordAtNode(unsigned nodeIndex, const Geometry::Vector3<double>& point);

    ODB::ConstRef<MEPCrossSectionData> GetCrossSectionOfSegment(unsigned segmentIndex) const;
    /// The ports connected at the run's first and last node; null when nothing is connected.
    ODB::ConstRef<MEPPort> GetConnectedPortAtRoutingElementBegin() const;
    ODB::ConstRef<MEPPort> GetConnectedPortAtRoutingElementEnd() const;
    bool HasConnectingPortGeometryAtRoutingElementBegin() const;
    bool HasConnectingPortGeometryAtRoutingElementEnd() const;
    /// The geometry of the connected port as seen from the run: the run's direction, the port's own width
    /// vector and cross section, and the port's centre offsets in the end segment's cross-section plane.
    /// The port must exist.
    RoutingElementPartGeometryDescriptor GetConnectingPortGeometryAtRoutingElementBegin() const;
    RoutingElementPartGeometryDescriptor GetConnectingPortGeometryAtRoutingElementEnd() const;
    /// The move from the run's first (last) node to the foot of the connected port's position on the
    /// first (last) reference line; zero without a port.
    Geometry::Vector3<double> GetCutForward() const;
    Geometry::Vector3<double> GetCutBack() const;

    static Geometry::Vector3<double> CalculateBendWidthVector(const Geometry::Vector3<double>& origin,
                                                              const Geometry::Vector3<double>& normal,
                                                              const Geometry::Vector3<double>& target);

private:
    void InitializeGenerationData();
    unsigned GetLastNodeIndex() const;

    QZ::Array<RoutingNodeCalculationRuntimeData> nodes;
    QZ::Array<RoutingSegmentCalculationRuntimeData> segments;
    ODB::ConstRef<RoutingElement> element;
    RouteCalculation::RoutingElementRefLineAdapter refLine;
};

}  // namespace MEPElem::RouteGeneration
