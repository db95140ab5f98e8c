#pragma once

#include "Foundation/Containers.hpp"
#include "Geometry/Tolerance.hpp"
#include "Geometry/UnitVector3D.hpp"
#include "Geometry/Vector3.hpp"

namespace Geometry {

/// An infinite plane with a frame of its own: an origin, a unit normal, and unit x and y axes in the plane.
/// The frame is right-handed: x axis × y axis = normal, and y axis = normal × x axis.
class Plane3D {
public:
    /// The plane through `origin` square to `normal`. The x axis is `xAxis` less its part along the normal;
    /// an x axis along the normal is reported and replaced by some direction in the plane.
    Plane3D(const Vector3<double>& origin, const UnitVector3D& normal, const UnitVector3D& xAxis);

    /// The plane through three points, with its origin at the first and its x axis towards the second, so
    /// that the three points run counter-clockwise seen from the normal. Nothing when the first two lie
    /// within the tolerance of each other or the third within the tolerance of the line through them.
    static QZ::Optional<Plane3D> CreateFromPoints(const Vector3<double>& first, const Vector3<double>& second,
                                                  const Vector3<double>& third,
                                                  DistanceTolerance tolerance = {});

    const Vector3<double>& GetOrigin() const { return origin; }
    const Vector3<double>& GetNormal() const { return normal; }
    const Vector3<double>& GetXAxis() const { return xAxis; }
    const Vector3<double>& GetYAxis() const { return yAxis; }

    /// Positive on the side the normal points to.
    double GetSignedDistance(const Vector3<double>& p) const { return Dot(p - origin, normal); }
    bool ContainsPoint(const Vector3<double>& p, DistanceTolerance tolerance = {}) const;
    /// The foot of the perpendicular from `p`.
    Vector3<double> ProjectToPlane(const Vector3<double>& p) const;

    /// A vector in the plane's frame: (v · x axis, v · y axis, v · normal).
    Vector3<double> WorldToPlaneV(const Vector3<double>& v) const;

    friend bool operator==(const Plane3D&, const Plane3D&) = default;

private:
    Vector3<double> origin;
    Vector3<double> normal;
    Vector3<double> xAxis;
    Vector3<double> yAxis;
};

using Plane = Plane3D;

}  // namespace Geometry
