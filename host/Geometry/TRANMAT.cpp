#include "Geometry/TRANMAT.hpp"

#include "Geometry/Angles.hpp"

TRANMAT TRANMAT::FromMatrix(const Geometry::Matrix34& matrix) {
    UInt16 status = 0;
    if (matrix == Geometry::Matrix34()) {
        status |= Identity;
    }
    if (matrix.GetMatrix33().GetDeterminant() < 0) {
        status |= Mirroring;
    }
    return {status, matrix};
}

namespace Geometry {

Vector3<double> TransformPoint(const TRANMAT& tm, const Vector3<double>& p) {
    return tm.matrix.TransformPoint(p);
}

Point2<double> Transform2dPoint(const TRANMAT& tm, const Point2<double>& p) {
    const Vector3<double> moved = tm.matrix.TransformPoint({p.x, p.y, 0});
    return {moved.x, moved.y};
}

double TranAngle(const TRANMAT& tm, double angle) {
    const Vector3<double> turned = tm.matrix.TransformVector({std::cos(angle), std::sin(angle), 0});
    // The plan direction has a length of about 1 unless the transformation turns it out of plan.
    if (std::hypot(turned.x, turned.y) <= DefaultAngleTolerance) {
        return NormFi02Pi(angle);
    }
    return NormFi02Pi(std::atan2(turned.y, turned.x));
}

}  // namespace Geometry
