/*
 * Builds lines and answers distance questions through one projection: ProjectPoint gives the foot,
 * GetDistance measures to it, and ContainsPoint compares that with the tolerance.
 */
#include "Geometry/Line3D.hpp"

#include "Geometry/Angles.hpp"

namespace Geometry {

QZ::Optional<Line3D> Line3D::CreateFromPoints(const Vector3<double>& from, const Vector3<double>& to,
                                              DistanceTolerance tolerance) {
    const QZ::Optional<UnitVector3D> direction = UnitVector3D::Create(to - from, tolerance);
    if (!direction) {
        return std::nullopt;
    }
    return Line3D(from, *direction);
}

Vector3<double> Line3D::ProjectPoint(const Vector3<double>& p) const {
    // The direction has length 1, so the dot product is the distance along the line and needs no
    // division.
    return point + direction * Dot(p - point, direction);
}

double Line3D::GetDistance(const Vector3<double>& p) const {
    return Dist3D(p, ProjectPoint(p));
}

bool Line3D::ContainsPoint(const Vector3<double>& p, DistanceTolerance tolerance) const {
    return GetDistance(p) <= tolerance.Get();
}

bool Line3D::IsColinearWith(const Line3D& other, Tolerance tolerance) const {
    // Directions may differ within the angle tolerance, so each line can be at another distance
    // from the other's point; testing both keeps the answer symmetric.
    return AreParallel(direction, other.direction, tolerance.GetAngle()) &&
           ContainsPoint(other.point, tolerance.GetDistance()) &&
           other.ContainsPoint(point, tolerance.GetDistance());
}

bool IsVerticalLine(const Line3D& line, AngleTolerance tolerance) {
    return AreParallel(line.GetDirection(), {0, 0, 1}, tolerance);
}

}  // namespace Geometry
