#include "Geometry/SignedAngle.hpp"

#include <cmath>
#include <numbers>

namespace Geometry {

namespace {

constexpr double FullTurn = 2 * std::numbers::pi;
constexpr double DegreesPerRadian = 180 / std::numbers::pi;

}  // namespace

SignedAngle::SignedAngle(double value, AngleUnit unit)
    : radians(unit == AngleUnit::Degree ? value / DegreesPerRadian : value) {
    if (std::abs(radians) > FullTurn) {
        radians = std::fmod(radians, FullTurn);
    }
}

double SignedAngle::Get(AngleUnit unit) const {
    return unit == AngleUnit::Degree ? radians * DegreesPerRadian : radians;
}

}  // namespace Geometry
