#pragma once

#include "Geometry/Matrix33.hpp"
#include "Geometry/Vector3.hpp"

namespace Geometry {

/// An affine map of model space as 3 rows of 4: a 3 × 3 linear part and an offset column, so that a point p
/// goes to linear · p + offset. The default is the identity.
class Matrix34 {
public:
    Matrix34() = default;
    Matrix34(const Matrix33& linear, const Vector3<double>& offset) : linear(linear), offset(offset) {}

    const Matrix33& GetMatrix33() const { return linear; }
    const Vector3<double>& GetOffsetVector3d() const { return offset; }

    Vector3<double> TransformPoint(const Vector3<double>& p) const { return linear * p + offset; }
    /// Directions and offsets ignore the offset column.
    Vector3<double> TransformVector(const Vector3<double>& v) const { return linear * v; }

    friend bool operator==(const Matrix34&, const Matrix34&) = default;

private:
    Matrix33 linear;
    Vector3<double> offset;
};

}  // namespace Geometry
