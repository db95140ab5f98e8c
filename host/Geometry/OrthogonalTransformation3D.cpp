/*
 * Moves a line by its point alone; TransformVector hands the direction back unchanged, still a
 * unit vector.
 */
#include "Geometry/OrthogonalTransformation3D.hpp"

namespace Geometry {

Line3D OrthogonalTransformation3D::TransformLine(const Line3D& line) const {
    return Line3D(TransformPoint(line.GetPoint()),
                  UnitVector3D(TransformVector(line.GetDirection()), DistanceTolerance(0)));
}

}  // namespace Geometry
