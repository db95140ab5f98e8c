#pragma once

#include <stdexcept>

#include "Foundation/Containers.hpp"
#include "Geometry/Tolerance.hpp"
#include "Geometry/Vector3.hpp"

namespace Geometry {

/// Thrown where a vector too short to give a direction was to become a unit vector.
class UnitVectorCreationError : public std::runtime_error {
public:
    UnitVectorCreationError();
};

/// A direction: a vector of length 1. It is made from a vector longer than a tolerance, so it always holds a
/// direction, and it reads as the plain vector it holds.
class UnitVector3D {
public:
    /// The direction of `vector`; throws UnitVectorCreationError when its length is not greater than the
    /// tolerance, or not finite.
    explicit UnitVector3D(const Vector3<double>& vector, DistanceTolerance tolerance = {});

    /// The direction of `vector`, or nothing where the constructor would throw.
    static QZ::Optional<UnitVector3D> Create(const Vector3<double>& vector, DistanceTolerance tolerance = {});

    const Vector3<double>& Get() const { return direction; }
    operator const Vector3<double>&() const { return direction; }

    double GetX() const { return direction.x; }
    double GetY() const { return direction.y; }
    double GetZ() const { return direction.z; }

    UnitVector3D operator-() const { return UnitVector3D(-direction, Normalized{}); }

    friend bool operator==(const UnitVector3D&, const UnitVector3D&) = default;

private:
    struct Normalized {};
    UnitVector3D(const Vector3<double>& unit, Normalized) : direction(unit) {}

    Vector3<double> direction;
};

}  // namespace Geometry
