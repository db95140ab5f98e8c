#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "RouteGenerator/RoutingElementPartGeometryDescriptor.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"

namespace MEPElem {
class RoutingSegment;
}

namespace MEPElem::RouteGeneration {

class RoutingElementCalculationRuntimeData;

/// One segment of a run during one generation pass. Its coordinates (metres) start at the node positions;
/// when all steps have run they are the two ends of the segment's straight part, and the edge geometry is
/// the geometry of that part.
class MEP_API RoutingSegmentCalculationRuntimeData {
public:
    explicit RoutingSegmentCalculationRuntimeData(const ODB::ConstRef<RoutingSegment>& segment);
    RoutingSegmentCalculationRuntimeData(const RoutingSegmentCalculationRuntimeData& other);
    RoutingSegmentCalculationRuntimeData& operator=(const RoutingSegmentCalculationRuntimeData& other);
    ~RoutingSegmentCalculationRuntimeData();

    /// The vector from the run's reference line to the segment's centre line, from its anchor, reference
    /// offset and cross section. No side effects.
    static Geometry::Vector3<double> CalculateSegmentAlignmentVector(
        const ODB::ConstRef<RoutingSegment>& segment);

    /// Moves the coordinates onto the centre line and trims them where the neighbouring centre lines cross
    /// it or where a connected port lies at a run end; then records the straight part's geometry. Moves the
    /// coordinates each time it runs: once per pass.
    void CalculateEdgeData(const RoutingElementCalculationRuntimeData& elementData);

    const ODB::ConstRef<RoutingSegment>& GetSegment() const { return segment; }
    const Geometry::Vector3<double>& GetBeginCoord() const { return beginCoord; }
    const Geometry::Vector3<double>& GetEndCoord() const { return endCoord; }
    bool HasEdgeGeometry() const { return edgeGeometry.has_value(); }
    /// Ask HasEdgeGeometry first: without one the precondition is reported and std::logic_error thrown.
    const RoutingElementPartGeometryDescriptor& GetEdgeGeometry() const;

private:
    friend class RoutingElementCalculationRuntimeData;

    double CalculateCenterY(double width) const;
    double CalculateCenterZ(double height) const;

    ODB::ConstRef<RoutingSegment> segment;
    RouteCalculation::RoutingElementRefLineAdapter refLine;
    Geometry::Vector3<double> beginCoord;
    Geometry::Vector3<double> endCoord;
    QZ::Optional<RoutingElementPartGeometryDescriptor> edgeGeometry;
};

}  // namespace MEPElem::RouteGeneration
