#pragma once

#include <cmath>

#include "Geometry/Tolerance.hpp"

namespace Geometry {

/// A point or a direction in model space: metres, right-handed, z up. A plain value: `{}` is the origin.
template <class T>
struct Vector3 {
    T x{};
    T y{};
    T z{};

    T GetLengthSqr() const { return x * x + y * y + z * z; }
    /// Exact also where the squares would overflow or vanish.
    T GetLength() const { return std::hypot(x, y, z); }

    /// The vector scaled to length 1; the zero vector stays the zero vector. A vector that must not be zero
    /// is made a UnitVector3D instead, which says when it fails.
    Vector3 GetNormalized() const {
        const T length = GetLength();
        return length == T{} ? Vector3{} : Vector3{x / length, y / length, z / length};
    }

    /// True when the two points lie within the tolerance of each other.
    bool IsNear(const Vector3& other, DistanceTolerance tolerance = {}) const {
        const T dx = x - other.x;
        const T dy = y - other.y;
        const T dz = z - other.z;
        return std::hypot(dx, dy, dz) <= tolerance.Get();
    }

    Vector3& operator+=(const Vector3& other) { return *this = *this + other; }
    Vector3& operator-=(const Vector3& other) { return *this = *this - other; }
    Vector3& operator*=(T factor) { return *this = *this * factor; }
    Vector3& operator/=(T divisor) { return *this = *this / divisor; }

    /// Exact comparison; a NaN component makes two vectors unequal.
    friend bool operator==(const Vector3&, const Vector3&) = default;

    friend Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(const Vector3& a, T factor) {
        return {a.x * factor, a.y * factor, a.z * factor};
    }
    friend Vector3 operator*(T factor, const Vector3& a) { return a * factor; }
    friend Vector3 operator/(const Vector3& a, T divisor) {
        return {a.x / divisor, a.y / divisor, a.z / divisor};
    }
};

/// A point of the model; the same type as a direction, named for what it holds.
using Point3D = Vector3<double>;

template <class T>
T Dot(const Vector3<T>& a, const Vector3<T>& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// The right-handed cross product: Cross(x axis, y axis) is the z axis.
template <class T>
Vector3<T> Cross(const Vector3<T>& a, const Vector3<T>& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The distance between two points.
template <class T>
T Dist3D(const Vector3<T>& a, const Vector3<T>& b) {
    return (b - a).GetLength();
}

}  // namespace Geometry
