/*
 * Measures angles through the cross product, of length |a||b|·sin, and the dot product,
 * |a||b|·cos, so no vector needs normalizing first.
 */
#include "Geometry/Angles.hpp"

#include <numbers>

namespace Geometry {

bool AreParallel(const Vector3<double>& a, const Vector3<double>& b, AngleTolerance tolerance) {
    return Cross(a, b).GetLength() <= tolerance.Get() * a.GetLength() * b.GetLength();
}

bool ArePerpendicular(const Vector3<double>& a, const Vector3<double>& b, AngleTolerance tolerance) {
    return std::abs(Dot(a, b)) <= tolerance.Get() * a.GetLength() * b.GetLength();
}

double GetVectors3DAngle(const Vector3<double>& a, const Vector3<double>& b) {
    return std::atan2(Cross(a, b).GetLength(), Dot(a, b));
}

double NormFi02Pi(double angle, double eps) {
    constexpr double fullTurn = 2 * std::numbers::pi;
    double reduced = std::fmod(angle, fullTurn);
    if (reduced < 0) {
        // std::fmod keeps the sign of the angle: −π/2 becomes 3π/2 here.
        reduced += fullTurn;
    }
    // A tiny negative angle can round up to a full turn, which also becomes 0.
    return reduced >= fullTurn - eps ? 0.0 : reduced;
}

}  // namespace Geometry
