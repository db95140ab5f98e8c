#pragma once

#include "Foundation/Containers.hpp"
#include "Geometry/Line3D.hpp"
#include "Geometry/Plane3D.hpp"
#include "Geometry/Sector3D.hpp"
#include "Geometry/Tolerance.hpp"
#include "Geometry/Vector3.hpp"

namespace Geometry {

/// The result of an intersection that found nothing: parallel apart, or skew.
struct EmptyIntersection3D {
    friend bool operator==(const EmptyIntersection3D&, const EmptyIntersection3D&) = default;
};

/// Nothing, one point, or the whole line where the two overlap.
using LineIntersection3D = QZ::Variant<EmptyIntersection3D, Point3D, Line3D>;
/// Nothing, one point of the sector, or the whole sector where it lies on the line.
using SectorIntersection3D = QZ::Variant<EmptyIntersection3D, Point3D, Sector3D>;

/// Two lines meet where their nearest points lie within the distance tolerance; the point is midway between
/// them. Parallel lines overlap when colinear (the result is then the first line) and otherwise miss.
LineIntersection3D Intersect(const Line3D& a, const Line3D& b, Tolerance tolerance = {});

/// A line meets a plane in one point unless it is parallel to it; then it lies in the plane (the result is
/// the line) or misses it.
LineIntersection3D Intersect(const Plane3D& plane, const Line3D& line, Tolerance tolerance = {});
LineIntersection3D Intersect(const Line3D& line, const Plane3D& plane, Tolerance tolerance = {});

/// As two lines, kept to the sector: a crossing beyond an end by no more than the distance tolerance is moved
/// onto that end, one further away misses. A sector of zero length is the point at its begin.
SectorIntersection3D Intersect(const Sector3D& sector, const Line3D& line, Tolerance tolerance = {});
SectorIntersection3D Intersect(const Line3D& line, const Sector3D& sector, Tolerance tolerance = {});

}  // namespace Geometry
