#pragma once

#include <cmath>

#include "Foundation/ErrorCode.hpp"
#include "Foundation/ErrorStatus.hpp"
#include "Geometry/Tolerance.hpp"
#include "Geometry/Vector2.hpp"

namespace QZ {
class IChannel;
class OChannel;
class ObjectState;
}  // namespace QZ

namespace Geometry {

/// A point in plan: metres. A plain value: `{}` is the origin. Its stored forms exist for Point2<double>.
template <class T>
struct Point2 {
    T x{};
    T y{};

    /// True when the two points lie within the tolerance of each other.
    bool IsNear(const Point2& other, DistanceTolerance tolerance = {}) const {
        return std::hypot(x - other.x, y - other.y) <= tolerance.Get();
    }

    /// Binary form: x, then y, as doubles. A failed read leaves the point as it was.
    QZ::ErrorCode Read(QZ::IChannel& ic);
    QZ::ErrorCode Write(QZ::OChannel& oc) const;

    /// Object-state form: the numbers "x" and "y". A failed store or restore changes nothing.
    QZ::ErrorStatus Store(QZ::ObjectState& os) const;
    QZ::ErrorStatus Restore(const QZ::ObjectState& os);

    friend bool operator==(const Point2&, const Point2&) = default;

    friend Vector2<T> operator-(const Point2& a, const Point2& b) { return {a.x - b.x, a.y - b.y}; }
    friend Point2 operator+(const Point2& a, const Vector2<T>& offset) {
        return {a.x + offset.x, a.y + offset.y};
    }
    friend Point2 operator-(const Point2& a, const Vector2<T>& offset) {
        return {a.x - offset.x, a.y - offset.y};
    }
};

}  // namespace Geometry
