#pragma once

#include <cmath>

namespace Geometry {

/// An offset or direction in plan, or across a cross section: metres. A plain value: `{}` is zero.
template <class T>
struct Vector2 {
    T x{};
    T y{};

    T GetLengthSqr() const { return x * x + y * y; }
    T GetLength() const { return std::hypot(x, y); }

    Vector2& operator+=(const Vector2& other) { return *this = *this + other; }
    Vector2& operator-=(const Vector2& other) { return *this = *this - other; }

    friend bool operator==(const Vector2&, const Vector2&) = default;

    friend Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    friend Vector2 operator*(const Vector2& a, T factor) { return {a.x * factor, a.y * factor}; }
    friend Vector2 operator*(T factor, const Vector2& a) { return a * factor; }
    friend Vector2 operator/(const Vector2& a, T divisor) { return {a.x / divisor, a.y / divisor}; }
};

template <class T>
T Dot(const Vector2<T>& a, const Vector2<T>& b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace Geometry
