#pragma once

#include "Foundation/Containers.hpp"
#include "Geometry/Tolerance.hpp"
#include "Geometry/UnitVector3D.hpp"
#include "Geometry/Vector3.hpp"

namespace Geometry {

/// An infinite straight line: a point on it and its unit direction. Nothing distinguishes the two senses of
/// a line except the sign of its direction, and no test below looks at it.
class Line3D {
public:
    Line3D(const Vector3<double>& point, const UnitVector3D& direction)
        : point(point), direction(direction.Get()) {}

    /// The line through `from` towards `to`; nothing when the points lie within the tolerance of each other.
    static QZ::Optional<Line3D> CreateFromPoints(const Vector3<double>& from, const Vector3<double>& to,
                                                 DistanceTolerance tolerance = {});

    const Vector3<double>& GetPoint() const { return point; }
    /// Of length 1.
    const Vector3<double>& GetDirection() const { return direction; }

    /// The foot of the perpendicular from `p`.
    Vector3<double> ProjectPoint(const Vector3<double>& p) const;
    double GetDistance(const Vector3<double>& p) const;
    bool ContainsPoint(const Vector3<double>& p, DistanceTolerance tolerance = {}) const;

    /// The same line, in either sense: parallel, and each line passes through the other's point.
    bool IsColinearWith(const Line3D& other, Tolerance tolerance = {}) const;
    static bool AreColinear(const Line3D& a, const Line3D& b, Tolerance tolerance = {}) {
        return a.IsColinearWith(b, tolerance);
    }

    /// Exact comparison of point and direction, not of the lines as sets.
    friend bool operator==(const Line3D&, const Line3D&) = default;

private:
    Vector3<double> point;
    Vector3<double> direction;
};

/// Whether the line runs along the z axis, in either sense.
bool IsVerticalLine(const Line3D& line, AngleTolerance tolerance = {});

}  // namespace Geometry
