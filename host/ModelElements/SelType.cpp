/*
 * Decides whether a plan point lies in the polygon by counting the edges that a ray towards larger
 * x crosses, where an odd count means inside.
 */
#include "ModelElements/SelType.hpp"

#include <cmath>

#include "Geometry/Tolerance.hpp"

namespace {

constexpr std::size_t MinPolygonPoints = 3;

/// The distance from the point to the piece of border from a to b.
double DistanceToEdge(const Geometry::Point2<double>& p, const Geometry::Point2<double>& a,
                      const Geometry::Point2<double>& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSqr = dx * dx + dy * dy;
    // An edge of length zero, from a repeated point, gets t = 0 and so the distance to that point.
    double t = lengthSqr > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSqr : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

bool SelType::SelCoord(const Geometry::Point2<double>& point, Int32 test, Int32 flags) const {
    if (test != PointInArea || polygon.size() < MinPolygonPoints) {
        return false;
    }
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Geometry::Point2<double>& a = polygon[i];
        const Geometry::Point2<double>& b = polygon[j];
        if (flags == BorderIncluded && DistanceToEdge(point, a, b) <= Geometry::DefaultDistanceTolerance) {
            return true;
        }
        // One end counts as above and the other not, so a horizontal edge is skipped and the
        // division never meets zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}
