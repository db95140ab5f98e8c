#pragma once

#include "Export.hpp"
#include "FlexibleSegment/FlexibleSegmentGeometry.hpp"
#include "Foundation/Containers.hpp"

/// The points by which a flexible segment's library part knows its centre line.
namespace MEPElem::FlexibleSegmentCentreLine {

/// A spline's control points; a polyline's points part after part, a point shared by two neighbouring parts
/// once. In the coordinates of the geometry; empty for an empty geometry.
MEP_API QZ::Array<Geometry::Vector3<double>> Points(const FlexibleSegmentGeometry& geometry);

}  // namespace MEPElem::FlexibleSegmentCentreLine
