#pragma once

#include "Geometry/Point2.hpp"
#include "Geometry/Vector3.hpp"
#include "RouteGenerator/RouteTolerances.hpp"

namespace MEPElem::RouteGeneration {

/// Squared plan distance up to which a plan point lies on a point: LengthTolerance squared, so that a point
/// LengthTolerance off along x or y still counts; square metres.
inline constexpr double PlanPointSqrTolerance = LengthTolerance * LengthTolerance;

/// Whether the plan point (x, y) lies on the point seen from above: within LengthTolerance in x and y, and
/// the plan distance squared at most PlanPointSqrTolerance.
inline bool IsOnPointInPlan(const Geometry::Vector3<double>& point,
                            const Geometry::Point2<double>& planPoint) {
    const double dx = point.x - planPoint.x;
    const double dy = point.y - planPoint.y;
    return Geometry::IsNearZero(dx, LengthTolerance) && Geometry::IsNearZero(dy, LengthTolerance) &&
           dx * dx + dy * dy <= PlanPointSqrTolerance;
}

}  // namespace MEPElem::RouteGeneration
