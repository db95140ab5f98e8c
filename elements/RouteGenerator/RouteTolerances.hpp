#pragma once

#include "Geometry/Tolerance.hpp"
#include "Geometry/Vector3.hpp"

namespace MEPElem::RouteGeneration {

/// A segment whose squared length is below this has no length; square metres.
inline constexpr double ZeroLengthSqrTolerance = 1e-24;
/// Lines from two points and unit vectors of the reference line.
inline constexpr Geometry::DistanceTolerance LineTolerance{1e-12};
/// Lengths, offsets, sizes and dot products; metres or a plain number.
inline constexpr double LengthTolerance = 1e-5;
/// A vector whose components are all within LengthTolerance of zero and whose squared length is at most this
/// is a null vector.
inline constexpr double NullVectorLengthSqrTolerance = 1e-10;
/// A plane rotation of two components whose length is not above this is skipped.
inline constexpr double RotationTolerance = 1e-10;

/// True when every component is within LengthTolerance of zero and the squared length at most
/// NullVectorLengthSqrTolerance.
constexpr bool IsNullVector(const Geometry::Vector3<double>& v) {
    return Geometry::IsNearZero(v.x, LengthTolerance) && Geometry::IsNearZero(v.y, LengthTolerance) &&
           Geometry::IsNearZero(v.z, LengthTolerance) && v.GetLengthSqr() <= NullVectorLengthSqrTolerance;
}

}  // namespace MEPElem::RouteGeneration
