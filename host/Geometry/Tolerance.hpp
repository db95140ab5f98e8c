#pragma once

namespace Geometry {

/// Two points closer than this are one point. Metres.
inline constexpr double DefaultDistanceTolerance = 1e-5;

/// Two directions whose angle is below this are one direction. Radians.
inline constexpr double DefaultAngleTolerance = 1e-7;

/// A matrix whose determinant is below this fraction of the product of its row lengths has no inverse.
inline constexpr double SingularMatrixTolerance = 1e-12;

/// How far apart two points may lie and still count as one. Metres, not negative.
class DistanceTolerance {
public:
    constexpr DistanceTolerance() = default;
    constexpr explicit DistanceTolerance(double metres) : metres(metres) {}

    constexpr double Get() const { return metres; }

private:
    double metres = DefaultDistanceTolerance;
};

/// How far two directions may differ and still count as one. Radians, not negative.
class AngleTolerance {
public:
    constexpr AngleTolerance() = default;
    constexpr explicit AngleTolerance(double radians) : radians(radians) {}

    constexpr double Get() const { return radians; }

private:
    double radians = DefaultAngleTolerance;
};

/// The pair of tolerances that a test of lines, planes and sectors needs.
class Tolerance {
public:
    constexpr Tolerance() = default;
    constexpr Tolerance(AngleTolerance angle, DistanceTolerance distance)
        : angle(angle), distance(distance) {}

    constexpr AngleTolerance GetAngle() const { return angle; }
    constexpr DistanceTolerance GetDistance() const { return distance; }

private:
    AngleTolerance angle;
    DistanceTolerance distance;
};

/// True when |value| is at most `eps`.
constexpr bool IsNearZero(double value, double eps = DefaultDistanceTolerance) {
    return value <= eps && value >= -eps;
}

}  // namespace Geometry
