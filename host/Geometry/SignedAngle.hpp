#pragma once

#include <compare>

#include "Geometry/Tolerance.hpp"

namespace Geometry {

/// The unit in which an angle is given or wanted.
enum class AngleUnit { Radian = 0, Degree = 1 };

/// An angle that keeps its sense: its value lies in [-2π, 2π]. A value of more than a full turn either way
/// loses whole turns towards zero, so 2π stays 2π and -3π becomes -π.
class SignedAngle {
public:
    /// Below this an angle counts as zero. Radians.
    static constexpr double eps = DefaultAngleTolerance;

    constexpr SignedAngle() = default;
    explicit SignedAngle(double value, AngleUnit unit = AngleUnit::Radian);

    double Get(AngleUnit unit = AngleUnit::Radian) const;

    SignedAngle operator-() const { return SignedAngle(-radians); }
    friend SignedAngle operator+(SignedAngle a, SignedAngle b) { return SignedAngle(a.radians + b.radians); }
    friend SignedAngle operator-(SignedAngle a, SignedAngle b) { return SignedAngle(a.radians - b.radians); }

    friend bool operator==(const SignedAngle&, const SignedAngle&) = default;
    friend auto operator<=>(const SignedAngle&, const SignedAngle&) = default;

private:
    double radians = 0;
};

}  // namespace Geometry
