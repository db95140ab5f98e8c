#pragma once

#include "Export.hpp"
#include "RouteGenerator/RoutingElementPartGeometryDescriptor.hpp"

namespace MEPElem::RouteGeneration {

/// A bend at a node as route generation computes it before any bend exists.
class MEP_API BendCalculationRuntimeData {
public:
    /// `begCoord` and `endCoord`: where the bend meets the straight parts before and after the node;
    /// `angle`: the run's turning angle at the node, radians.
    BendCalculationRuntimeData(const Geometry::Vector3<double>& begCoord,
                               const Geometry::Vector3<double>& endCoord, double angle,
                               const RoutingElementPartGeometryDescriptor& begGeometry,
                               const RoutingElementPartGeometryDescriptor& endGeometry);
    BendCalculationRuntimeData(const BendCalculationRuntimeData& other);
    BendCalculationRuntimeData& operator=(const BendCalculationRuntimeData& other);
    ~BendCalculationRuntimeData();

    const Geometry::Vector3<double>& GetBegCoord() const { return begCoord; }
    const Geometry::Vector3<double>& GetEndCoord() const { return endCoord; }
    double GetAngle() const { return angle; }
    const RoutingElementPartGeometryDescriptor& GetBegGeometry() const { return begGeometry; }
    const RoutingElementPartGeometryDescriptor& GetEndGeometry() const { return endGeometry; }

private:
    Geometry::Vector3<double> begCoord;
    Geometry::Vector3<double> endCoord;
    double angle;
    RoutingElementPartGeometryDescriptor begGeometry;
    RoutingElementPartGeometryDescriptor endGeometry;
};

}  // namespace MEPElem::RouteGeneration
