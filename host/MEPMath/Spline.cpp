#include "MEPMath/Spline.hpp"

#include <algorithm>
#include <cmath>

#include "Foundation/Report.hpp"

namespace MEPMath {

namespace {

using Point = Spline::Point;

/// Bounds the steps per span so that a wild resolution cannot size an allocation.
constexpr double MaxStepsPerSpan = 10000.0;

/// Below this length a vector has no usable direction. Metres or unitless for unit-scale vectors.
constexpr double DegenerateLength = 1e-12;

bool HasDirection(const Point& v) {
    return v.GetLength() > DegenerateLength;
}

Point Unit(const Point& v) {
    return HasDirection(v) ? v / v.GetLength() : Point{};
}

/// The part of `v` across the unit `tangent`, scaled to length 1; zero when `v` runs along the tangent.
Point UnitAcross(const Point& v, const Point& tangent) {
    return Unit(v - Geometry::Dot(v, tangent) * tangent);
}

/// A unit normal of the unit `tangent`: horizontal where possible, otherwise across the x axis.
Point DefaultNormal(const Point& tangent) {
    const Point horizontal = Geometry::Cross(tangent, Point{0, 0, 1});
    if (horizontal.GetLength() > Geometry::DefaultDistanceTolerance) {
        return Unit(horizontal);
    }
    const Point other = Unit(Geometry::Cross(tangent, Point{1, 0, 0}));
    return HasDirection(other) ? other : Point{0, 1, 0};
}

/// Reflects `v` in the plane through the origin across `axis`; `axisSqr` is the squared length of `axis`.
Point Reflect(const Point& v, const Point& axis, double axisSqr) {
    return v - (2.0 * Geometry::Dot(axis, v) / axisSqr) * axis;
}

/// Rotates `v` about the unit `axis` by `angle` radians, right-handed.
Point Rotate(const Point& v, const Point& axis, double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return v * cosine + Geometry::Cross(axis, v) * sine + axis * (Geometry::Dot(axis, v) * (1.0 - cosine));
}

int StepsPerSpan(double resolution) {
    if (!std::isfinite(resolution) || resolution < 1.0) {
        return 1;
    }
    return static_cast<int>(std::lround(std::min(resolution, MaxStepsPerSpan)));
}

}  // namespace

void Spline::UseControlPoints(const QZ::Array<Point>* points) {
    if (!QZ::Precondition(points != nullptr, "points != nullptr")) {
        return;
    }
    controlPoints = *points;
}

void Spline::AddDirectionAndWidthVector(int end, const Point& direction, const Point& widthVector) {
    if (!QZ::Precondition(end == StartEnd || end == EndEnd, "end == StartEnd || end == EndEnd")) {
        return;
    }
    ends[end] = EndCondition{.direction = direction, .widthVector = widthVector};
}

QZ::Array<Point> Spline::CalculateKnotTangents() const {
    const size_t count = controlPoints.size();
    QZ::Array<Point> result(count);
    QZ::Array<Point> chords(count - 1);
    for (size_t i = 0; i + 1 < count; ++i) {
        chords[i] = Unit(controlPoints[i + 1] - controlPoints[i]);
    }

    // The nearest chord with a direction, looking forward or back from chord `i`: coincident points have
    // none.
    const auto chordFrom = [&](size_t i, bool forward) {
        for (size_t k = i; k < chords.size(); forward ? ++k : --k) {
            if (HasDirection(chords[k])) {
                return chords[k];
            }
            if (!forward && k == 0) {
                break;
            }
        }
        return Point{};
    };

    for (size_t i = 1; i + 1 < count; ++i) {
        const Point sum = Unit(chords[i - 1] + chords[i]);
        // A reversing curve has no bisector; it keeps the outgoing chord.
        result[i] = HasDirection(sum) ? sum : (HasDirection(chords[i]) ? chords[i] : chords[i - 1]);
    }

    // The outward direction at the start is the reverse of travel; at the end it is the travel direction.
    const Point startGiven = -Unit(ends[StartEnd].direction);
    const Point endGiven = Unit(ends[EndEnd].direction);
    result.front() = HasDirection(startGiven) ? startGiven : chordFrom(0, true);
    result.back() = HasDirection(endGiven) ? endGiven : chordFrom(chords.size() - 1, false);

    // Inner knots between coincident points take a neighbour's direction so that no tangent stays zero.
    for (size_t i = 1; i < count; ++i) {
        if (!HasDirection(result[i])) {
            result[i] = result[i - 1];
        }
    }
    for (size_t i = count - 1; i > 0; --i) {
        if (!HasDirection(result[i - 1])) {
            result[i - 1] = result[i];
        }
    }
    for (Point& tangent : result) {
        if (!HasDirection(tangent)) {
            tangent = Point{1, 0, 0};
        }
    }
    return result;
}

const QZ::Array<Point>& Spline::CalculatePath(double resolution) {
    path.clear();
    tangents.clear();
    normals.clear();
    if (controlPoints.empty()) {
        return path;
    }
    if (controlPoints.size() == 1) {
        const Point startGiven = -Unit(ends[StartEnd].direction);
        const Point endGiven = Unit(ends[EndEnd].direction);
        path.push_back(controlPoints.front());
        tangents.push_back(HasDirection(startGiven) ? startGiven
                                                    : (HasDirection(endGiven) ? endGiven : Point{1, 0, 0}));
        CalculateNormals();
        return path;
    }

    const QZ::Array<Point> knotTangents = CalculateKnotTangents();
    const int steps = StepsPerSpan(resolution);
    const size_t spans = controlPoints.size() - 1;
    path.reserve(spans * static_cast<size_t>(steps) + 1);
    tangents.reserve(path.capacity());

    for (size_t span = 0; span < spans; ++span) {
        const Point& p0 = controlPoints[span];
        const Point& p1 = controlPoints[span + 1];
        const double chordLength = (p1 - p0).GetLength();
        const Point m0 = knotTangents[span] * chordLength;
        const Point m1 = knotTangents[span + 1] * chordLength;
        const Point fallback = HasDirection(p1 - p0) ? Unit(p1 - p0) : knotTangents[span];
        for (int step = 0; step < steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            const double t2 = t * t;
            const double t3 = t2 * t;
            path.push_back(p0 * (2 * t3 - 3 * t2 + 1) + m0 * (t3 - 2 * t2 + t) + p1 * (3 * t2 - 2 * t3) +
                           m1 * (t3 - t2));
            const Point derivative = p0 * (6 * t2 - 6 * t) + m0 * (3 * t2 - 4 * t + 1) +
                                     p1 * (6 * t - 6 * t2) + m1 * (3 * t2 - 2 * t);
            // At a knot the tangent is the knot's own, exactly; elsewhere the derivative's direction.
            tangents.push_back(step == 0 ? knotTangents[span]
                                         : (HasDirection(derivative) ? Unit(derivative) : fallback));
        }
    }
    path.push_back(controlPoints.back());
    tangents.push_back(knotTangents.back());
    CalculateNormals();
    return path;
}

void Spline::CalculateNormals() {
    const size_t count = path.size();
    normals.assign(count, Point{});
    if (count == 0) {
        return;
    }

    const Point startWidth = UnitAcross(ends[StartEnd].widthVector, tangents.front());
    normals.front() = HasDirection(startWidth) ? startWidth : DefaultNormal(tangents.front());

    // Double reflection: first in the plane between two points, then in the plane between the reflected and
    // the next tangent. Coincident points or equal tangents skip the reflection that would divide by zero.
    for (size_t i = 1; i < count; ++i) {
        const Point a = path[i] - path[i - 1];
        const double c1 = a.GetLengthSqr();
        Point r = normals[i - 1];
        Point t = tangents[i - 1];
        if (c1 > DegenerateLength * DegenerateLength) {
            r = Reflect(r, a, c1);
            t = Reflect(t, a, c1);
        }
        const Point b = tangents[i] - t;
        const double c2 = b.GetLengthSqr();
        if (c2 > DegenerateLength * DegenerateLength) {
            r = Reflect(r, b, c2);
        }
        const Point across = UnitAcross(r, tangents[i]);
        normals[i] = HasDirection(across) ? across : DefaultNormal(tangents[i]);
    }

    const Point endWidth = UnitAcross(ends[EndEnd].widthVector, tangents.back());
    if (!HasDirection(endWidth)) {
        return;
    }

    // The twist left at the end, spread over the path by length (by index when the path has no length).
    const Point& lastNormal = normals.back();
    const double twist = std::atan2(Geometry::Dot(Geometry::Cross(lastNormal, endWidth), tangents.back()),
                                    Geometry::Dot(lastNormal, endWidth));
    QZ::Array<double> travelled(count, 0.0);
    for (size_t i = 1; i < count; ++i) {
        travelled[i] = travelled[i - 1] + (path[i] - path[i - 1]).GetLength();
    }
    const double total = travelled.back();
    for (size_t i = 1; i < count; ++i) {
        const double share = total > DegenerateLength
                                 ? travelled[i] / total
                                 : static_cast<double>(i) / static_cast<double>(count - 1);
        normals[i] = UnitAcross(Rotate(normals[i], tangents[i], twist * share), tangents[i]);
    }
    normals.back() = endWidth;
}

}  // namespace MEPMath
