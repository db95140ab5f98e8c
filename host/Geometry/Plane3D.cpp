#include "Geometry/Plane3D.hpp"

#include "Foundation/Report.hpp"
#include "Geometry/Line3D.hpp"

namespace Geometry {

namespace {

/// Some unit vector square to `normal`: made from the axis of the world least in line with it.
Vector3<double> AnyPerpendicular(const Vector3<double>& normal) {
    const double ax = std::abs(normal.x);
    const double ay = std::abs(normal.y);
    const double az = std::abs(normal.z);
    const Vector3<double> axis = ax <= ay && ax <= az ? Vector3<double>{1, 0, 0}
                                 : ay <= az           ? Vector3<double>{0, 1, 0}
                                                      : Vector3<double>{0, 0, 1};
    return Cross(normal, axis).GetNormalized();
}

}  // namespace

Plane3D::Plane3D(const Vector3<double>& origin, const UnitVector3D& normal, const UnitVector3D& xAxis)
    : origin(origin), normal(normal.Get()) {
    const Vector3<double> inPlane = xAxis.Get() - this->normal * Dot(xAxis.Get(), this->normal);
    // The part left in the plane is the sine of the angle between the two axes.
    if (QZ::Precondition(inPlane.GetLength() > DefaultAngleTolerance, "xAxis is not parallel to normal")) {
        this->xAxis = inPlane.GetNormalized();
    } else {
        this->xAxis = AnyPerpendicular(this->normal);
    }
    yAxis = Cross(this->normal, this->xAxis);
}

QZ::Optional<Plane3D> Plane3D::CreateFromPoints(const Vector3<double>& first, const Vector3<double>& second,
                                                const Vector3<double>& third, DistanceTolerance tolerance) {
    const QZ::Optional<Line3D> base = Line3D::CreateFromPoints(first, second, tolerance);
    if (!base || base->ContainsPoint(third, tolerance)) {
        return std::nullopt;
    }
    // Rounding can still leave no normal where the third point lies off the line by a tolerance of zero, or,
    // for points nearly in line far from the origin, a normal that is not square to the line.
    const QZ::Optional<UnitVector3D> normal =
        UnitVector3D::Create(Cross(second - first, third - first), DistanceTolerance(0));
    if (!normal || std::abs(Dot(normal->Get(), base->GetDirection())) > DefaultAngleTolerance) {
        return std::nullopt;
    }
    return Plane3D(first, *normal, UnitVector3D(base->GetDirection(), DistanceTolerance(0)));
}

bool Plane3D::ContainsPoint(const Vector3<double>& p, DistanceTolerance tolerance) const {
    return std::abs(GetSignedDistance(p)) <= tolerance.Get();
}

Vector3<double> Plane3D::ProjectToPlane(const Vector3<double>& p) const {
    return p - normal * GetSignedDistance(p);
}

Vector3<double> Plane3D::WorldToPlaneV(const Vector3<double>& v) const {
    return {Dot(v, xAxis), Dot(v, yAxis), Dot(v, normal)};
}

}  // namespace Geometry
