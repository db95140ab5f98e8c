#pragma once

#include "Geometry/Line3D.hpp"
#include "Geometry/Matrix34.hpp"
#include "Geometry/UnitVector3D.hpp"
#include "Geometry/Vector3.hpp"

namespace Geometry {

/// An affine map of model space. The default is the identity.
class Transformation3D {
public:
    Transformation3D() = default;
    explicit Transformation3D(const Matrix34& matrix) : matrix(matrix) {}

    /// The right-handed rotation by `angle` radians about `axis`: looking against the axis direction, points
    /// turn counter-clockwise. Points on the axis stay.
    static Transformation3D CreateRotation(const Line3D& axis, double angle);

    Vector3<double> TransformPoint(const Vector3<double>& p) const { return matrix.TransformPoint(p); }
    Vector3<double> TransformVector(const Vector3<double>& v) const { return matrix.TransformVector(v); }

private:
    Matrix34 matrix;
};

/// `vector` turned right-handedly by `angle` radians about `axis` through the origin.
Vector3<double> TMRotateVect(const Vector3<double>& vector, const UnitVector3D& axis, double angle);

}  // namespace Geometry
