#pragma once

#include "Geometry/Line3D.hpp"
#include "Geometry/Vector3.hpp"

namespace Geometry {

/// A motion of model space that keeps lengths and angles. It maps lines to lines with their unit directions.
/// The default is the identity.
class OrthogonalTransformation3D {
public:
    OrthogonalTransformation3D() = default;
    /// The translation by `offset`.
    explicit OrthogonalTransformation3D(const Vector3<double>& offset) : offset(offset) {}

    const Vector3<double>& GetOffset() const { return offset; }

    Vector3<double> TransformPoint(const Vector3<double>& p) const { return p + offset; }
    Vector3<double> TransformVector(const Vector3<double>& v) const { return v; }
    Line3D TransformLine(const Line3D& line) const;

private:
    Vector3<double> offset;
};

}  // namespace Geometry
