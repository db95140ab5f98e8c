#include "Geometry/Sector3D.hpp"

#include <algorithm>

namespace Geometry {

QZ::Optional<Line3D> Sector3D::AsLine(DistanceTolerance tolerance) const {
    return Line3D::CreateFromPoints(begin, end, tolerance);
}

Vector3<double> Sector3D::GetNearestPointTo(const Vector3<double>& p, DistanceTolerance tolerance) const {
    if (IsZeroLength(tolerance)) {
        return begin;
    }
    const Vector3<double> along = end - begin;
    const double length = along.GetLength();
    // Divided by the length twice rather than by its square, which can vanish for a short piece.
    const double fraction = std::clamp(Dot(p - begin, along / length) / length, 0.0, 1.0);
    return fraction == 1.0 ? end : begin + along * fraction;
}

double Sector3D::GetDistance(const Vector3<double>& p, DistanceTolerance tolerance) const {
    return Dist3D(p, GetNearestPointTo(p, tolerance));
}

bool Sector3D::ContainsPoint(const Vector3<double>& p, DistanceTolerance tolerance) const {
    return GetDistance(p, tolerance) <= tolerance.Get();
}

}  // namespace Geometry
