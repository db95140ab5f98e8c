/*
 * Flattens a centre line into one list of points, walking a polyline's parts in order and adding a
 * point only when it differs from the one added just before.
 */
#include "FlexibleSegment/FlexibleSegmentCentreLine.hpp"

#include <variant>

namespace MEPElem::FlexibleSegmentCentreLine {

namespace {

using Point = Geometry::Vector3<double>;

void Append(QZ::Array<Point>& points, const Point& point) {
    // Just the last point is compared, so a point the line returns to later is kept. A line to
    // (1,0,0) and a spline from (1,0,0) share one entry.
    if (points.empty() || points.back() != point) {
        points.push_back(point);
    }
}

}  // namespace

QZ::Array<Point> Points(const FlexibleSegmentGeometry& geometry) {
    if (const auto* spline = std::get_if<FlexibleSegmentSplineGeometry>(&geometry.geometry)) {
        return spline->GetControlPoints();
    }
    QZ::Array<Point> points;
    const auto& polyline = std::get<FlexibleSegmentPolylineGeometry>(geometry.geometry);
    for (const FlexibleSegmentPolylineGeometry::Part& part : polyline.GetPolyline()) {
        if (const auto* line = std::get_if<FlexibleSegmentPolylineGeometry::LinePart>(&part)) {
            Append(points, line->start);
            Append(points, line->end);
        } else {
            for (const Point& point :
                 std::get<FlexibleSegmentPolylineGeometry::SplinePart>(part).controlPoints) {
                Append(points, point);
            }
        }
    }
    return points;
}

}  // namespace MEPElem::FlexibleSegmentCentreLine
