#include "Geometry/Transformation3D.hpp"

namespace Geometry {

Transformation3D Transformation3D::CreateRotation(const Line3D& axis, double angle) {
    const Matrix33 rotation =
        Matrix33::RotationMatrix(UnitVector3D(axis.GetDirection(), DistanceTolerance(0)), angle);
    // The offset keeps the axis point where it is.
    return Transformation3D(Matrix34(rotation, axis.GetPoint() - rotation * axis.GetPoint()));
}

Vector3<double> TMRotateVect(const Vector3<double>& vector, const UnitVector3D& axis, double angle) {
    return Matrix33::RotationMatrix(axis, angle) * vector;
}

}  // namespace Geometry
