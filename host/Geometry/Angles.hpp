#pragma once

#include "Geometry/Tolerance.hpp"
#include "Geometry/Vector3.hpp"

namespace Geometry {

/// Whether two directions are parallel, in the same or in the opposite sense: the sine of their angle is at
/// most the tolerance. This one test decides "parallel" for vertical lines, colinear lines and intersections.
/// A zero vector is parallel to every vector.
bool AreParallel(const Vector3<double>& a, const Vector3<double>& b, AngleTolerance tolerance = {});

/// Whether two directions are at right angles: the cosine of their angle is at most the tolerance, which is
/// the sine of its difference from a right angle. A zero vector is perpendicular to every vector.
bool ArePerpendicular(const Vector3<double>& a, const Vector3<double>& b, AngleTolerance tolerance = {});

/// The angle between two vectors, in [0, π], accurate also near 0 and π. 0 when either is the zero vector.
double GetVectors3DAngle(const Vector3<double>& a, const Vector3<double>& b);

/// The angle reduced by whole turns into [0, 2π); a result within `eps` below 2π becomes 0. Radians.
double NormFi02Pi(double angle, double eps = DefaultAngleTolerance);

}  // namespace Geometry
