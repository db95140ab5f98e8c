#pragma once

#include "Foundation/Types.hpp"
#include "Geometry/Matrix34.hpp"
#include "Geometry/Point2.hpp"
#include "Geometry/Vector3.hpp"

/// The record in which the host hands a transformation of the model to its elements: a 3 × 4 matrix, row by
/// row, and a status word of flags that tell what kind of transformation it is.
struct TRANMAT {
    enum StatusFlag : UInt16 {
        Identity = 1,    ///< The matrix is the identity: nothing moves.
        Mirroring = 64,  ///< The linear part turns right-handed frames into left-handed ones.
    };

    UInt16 status = Identity;
    Geometry::Matrix34 matrix;

    /// The record of a matrix, with the flags that the matrix implies.
    static TRANMAT FromMatrix(const Geometry::Matrix34& matrix);

    bool IsIdentity() const { return (status & Identity) != 0; }
    bool IsMirroring() const { return (status & Mirroring) != 0; }
};

namespace Geometry {

Vector3<double> TransformPoint(const TRANMAT& tm, const Vector3<double>& p);

/// The plan point transformed as the model point (x, y, 0); the new z is dropped.
Point2<double> Transform2dPoint(const TRANMAT& tm, const Point2<double>& p);

/// A direction in plan given by its angle from the x axis, transformed; the new angle lies in [0, 2π).
/// Radians. An angle whose direction has no part in plan after the transformation stays as it was, reduced.
double TranAngle(const TRANMAT& tm, double angle);

}  // namespace Geometry
