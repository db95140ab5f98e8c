#include "Geometry/UnitVector3D.hpp"

namespace Geometry {

UnitVectorCreationError::UnitVectorCreationError()
    : std::runtime_error("A vector of no length, or too short, has no direction.") {}

UnitVector3D::UnitVector3D(const Vector3<double>& vector, DistanceTolerance tolerance) {
    QZ::Optional<UnitVector3D> unit = Create(vector, tolerance);
    if (!unit) {
        throw UnitVectorCreationError();
    }
    direction = unit->direction;
}

QZ::Optional<UnitVector3D> UnitVector3D::Create(const Vector3<double>& vector, DistanceTolerance tolerance) {
    const double length = vector.GetLength();
    // Written so that a NaN length fails too.
    if (!(length > tolerance.Get()) || !std::isfinite(length)) {
        return std::nullopt;
    }
    return UnitVector3D(vector / length, Normalized{});
}

}  // namespace Geometry
