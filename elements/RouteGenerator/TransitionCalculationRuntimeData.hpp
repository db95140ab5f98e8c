#pragma once

#include "Export.hpp"
#include "Foundation/Types.hpp"
#include "RouteGenerator/RoutingElementPartGeometryDescriptor.hpp"

namespace MEPElem::RouteGeneration {

/// A transition at a node as route generation computes it before any transition exists.
class MEP_API TransitionCalculationRuntimeData {
public:
    /// Where a transition lies relative to its node; kept as a plain integer.
    enum NodeRelativePosition : Int32 {
        /// On the segment after the node, from a port or a bend's end forward.
        After = 0,
        /// On the segment before the node, ending at a port or a bend's begin.
        Before = 1,
        /// Across the node itself, half on each side.
        On = 2,
    };

    /// `offsetY` and `offsetZ`: the begin geometry's centre offsets minus the end geometry's, metres.
    TransitionCalculationRuntimeData(const Geometry::Vector3<double>& begCoord,
                                     const Geometry::Vector3<double>& endCoord,
                                     const RoutingElementPartGeometryDescriptor& begGeometry,
                                     const RoutingElementPartGeometryDescriptor& endGeometry, double offsetY,
                                     double offsetZ);
    TransitionCalculationRuntimeData(const TransitionCalculationRuntimeData& other);
    TransitionCalculationRuntimeData& operator=(const TransitionCalculationRuntimeData& other);
    ~TransitionCalculationRuntimeData();

    const Geometry::Vector3<double>& GetBegCoord() const { return begCoord; }
    const Geometry::Vector3<double>& GetEndCoord() const { return endCoord; }
    const RoutingElementPartGeometryDescriptor& GetBegGeometry() const { return begGeometry; }
    const RoutingElementPartGeometryDescriptor& GetEndGeometry() const { return endGeometry; }
    double GetOffsetY() const { return offsetY; }
    double GetOffsetZ() const { return offsetZ; }

private:
    Geometry::Vector3<double> begCoord;
    Geometry::Vector3<double> endCoord;
    RoutingElementPartGeometryDescriptor begGeometry;
    RoutingElementPartGeometryDescriptor endGeometry;
    double offsetY;
    double offsetZ;
};

}  // namespace MEPElem::RouteGeneration
