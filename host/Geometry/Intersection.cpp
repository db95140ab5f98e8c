/*
 * Finds where lines, planes and sectors meet, with one function per pair and a mirrored overload
 * that swaps the arguments. Each one settles the parallel or zero-length case first, since the
 * general formulas divide by a value that vanishes there. A sector is handled as its carrier line,
 * and the crossing is then checked against its ends.
 */
#include "Geometry/Intersection.hpp"

#include "Geometry/Angles.hpp"

namespace Geometry {

LineIntersection3D Intersect(const Line3D& a, const Line3D& b, Tolerance tolerance) {
    const Vector3<double>& da = a.GetDirection();
    const Vector3<double>& db = b.GetDirection();
    // Past this test the cross product is longer than zero even for a tolerance of zero, so the
    // divisions below are defined.
    if (AreParallel(da, db, tolerance.GetAngle())) {
        if (a.IsColinearWith(b, tolerance)) {
            return a;
        }
        return EmptyIntersection3D{};
    }
    // With n the common normal, a.point + s·da and b.point + t·db are the nearest points. Divided by |n|
    // twice rather than by |n|², which can vanish for lines that are nearly parallel.
    const Vector3<double> normal = Cross(da, db);
    const double normalLength = normal.GetLength();
    const Vector3<double> unitNormal = normal / normalLength;
    const Vector3<double> between = b.GetPoint() - a.GetPoint();
    // For a through the origin along x and b through (3, 4, 0) along y, s is 3 and t is −4; both
    // nearest points are then (3, 0, 0).
    const double s = Dot(Cross(between, db), unitNormal) / normalLength;
    const double t = Dot(Cross(between, da), unitNormal) / normalLength;
    const Vector3<double> onA = a.GetPoint() + da * s;
    const Vector3<double> onB = b.GetPoint() + db * t;
    if (!onA.IsNear(onB, tolerance.GetDistance())) {
        return EmptyIntersection3D{};
    }
    return (onA + onB) * 0.5;
}

LineIntersection3D Intersect(const Plane3D& plane, const Line3D& line, Tolerance tolerance) {
    const Vector3<double>& direction = line.GetDirection();
    // A direction square to the normal is parallel to the plane: the same angle measure as AreParallel.
    if (ArePerpendicular(direction, plane.GetNormal(), tolerance.GetAngle())) {
        if (plane.ContainsPoint(line.GetPoint(), tolerance.GetDistance())) {
            return line;
        }
        return EmptyIntersection3D{};
    }
    // The dot product is not zero after the test above. From 5 above the plane, straight down,
    // this is −5 / −1 = 5 steps along the direction.
    const double along = -plane.GetSignedDistance(line.GetPoint()) / Dot(direction, plane.GetNormal());
    return line.GetPoint() + direction * along;
}

LineIntersection3D Intersect(const Line3D& line, const Plane3D& plane, Tolerance tolerance) {
    return Intersect(plane, line, tolerance);
}

SectorIntersection3D Intersect(const Sector3D& sector, const Line3D& line, Tolerance tolerance) {
    const DistanceTolerance distance = tolerance.GetDistance();
    const QZ::Optional<Line3D> carrier = sector.AsLine(distance);
    if (!carrier) {
        if (line.ContainsPoint(sector.GetBegin(), distance)) {
            return sector.GetBegin();
        }
        return EmptyIntersection3D{};
    }
    const LineIntersection3D crossing = Intersect(*carrier, line, tolerance);
    // A line as the result means that the carrier overlaps the other line, so the whole sector
    // does too.
    if (std::holds_alternative<Line3D>(crossing)) {
        return sector;
    }
    if (const Point3D* point = std::get_if<Point3D>(&crossing);
        point && sector.ContainsPoint(*point, distance)) {
        return sector.GetNearestPointTo(*point, distance);
    }
    return EmptyIntersection3D{};
}

SectorIntersection3D Intersect(const Line3D& line, const Sector3D& sector, Tolerance tolerance) {
    return Intersect(sector, line, tolerance);
}

}  // namespace Geometry
