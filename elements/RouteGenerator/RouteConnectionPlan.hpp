#pragma once

#include "Geometry/Point2.hpp"
#include "Geometry/Vector3.hpp"
#include "RouteGenerator/RouteTolerances.hpp"

namespace MEPElem::RouteGeneration {

/// Whether the plan point (x, y) lies on the point seen from above: within LengthTolerance in x and y, and
/// the plan distance squared at most NullVectorLengthSqrTolerance.
inline bool IsOnPointInPlan(const Geometry::Vector3<double>& point,
                            const Geometry::Point2<double>& planPoint) {
    const double dx = point.x - planPoint.x;
    const double dy = point.y - planPoint.y;
    return Geometry::IsNearZero(dx, LengthTolerance) && Geometry::IsNearZero(dy, LengthTolerance) &&
           dx * dx + dy * dy <= NullVectorLengthSqrTolerance;
}

}  // namespace MEPElem::RouteGeneration
