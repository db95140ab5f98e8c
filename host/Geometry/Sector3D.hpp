#pragma once

#include "Foundation/Containers.hpp"
#include "Geometry/Line3D.hpp"
#include "Geometry/Tolerance.hpp"
#include "Geometry/Vector3.hpp"

namespace Geometry {

/// A straight piece from a begin point to an end point, both ends included. Nearest points clamp to the ends.
/// A piece not longer than the tolerance in use counts as the single point at its begin.
class Sector3D {
public:
    constexpr Sector3D() = default;
    Sector3D(const Vector3<double>& begin, const Vector3<double>& end) : begin(begin), end(end) {}

    const Vector3<double>& GetBegin() const { return begin; }
    const Vector3<double>& GetEnd() const { return end; }
    double GetLength() const { return Dist3D(begin, end); }

    bool IsZeroLength(DistanceTolerance tolerance = {}) const { return GetLength() <= tolerance.Get(); }
    /// The line from begin towards end; nothing for a piece of zero length.
    QZ::Optional<Line3D> AsLine(DistanceTolerance tolerance = {}) const;

    Vector3<double> GetNearestPointTo(const Vector3<double>& p, DistanceTolerance tolerance = {}) const;
    double GetDistance(const Vector3<double>& p, DistanceTolerance tolerance = {}) const;
    bool ContainsPoint(const Vector3<double>& p, DistanceTolerance tolerance = {}) const;

    friend bool operator==(const Sector3D&, const Sector3D&) = default;

private:
    Vector3<double> begin;
    Vector3<double> end;
};

}  // namespace Geometry
