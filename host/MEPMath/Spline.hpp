#pragma once

#include "Foundation/Containers.hpp"
#include "Geometry/Vector3.hpp"

namespace MEPMath {

/// A smooth centre line through control points: one cubic Hermite span between each two neighbours, with a
/// tangent and a rotation-minimising unit normal at every interpolated point.
///
/// Use: UseControlPoints, optionally AddDirectionAndWidthVector for either end, then CalculatePath. The
/// tangents and normals belong to the last path calculated.
class Spline {
public:
    using Point = Geometry::Vector3<double>;

    /// End indices of AddDirectionAndWidthVector.
    enum End : int { StartEnd = 0, EndEnd = 1 };

    /// The points are copied; the caller need not keep them.
    void UseControlPoints(const QZ::Array<Point>* points);

    /// Fixes one end. `direction` points outward, away from the curve; a zero direction leaves the end free.
    /// `widthVector` is the direction the normal takes at that end (projected across the tangent); zero
    /// leaves the normal free there.
    void AddDirectionAndWidthVector(int end, const Point& direction, const Point& widthVector);

    /// The interpolated points from the first control point to the last, both included: `resolution` equal
    /// parameter steps per span (rounded, at least 1). One control point gives one point, none gives none.
    const QZ::Array<Point>& CalculatePath(double resolution);

    /// Unit tangents along the path from start to end, one per interpolated point.
    const QZ::Array<Point>& GetTangents() const { return tangents; }

    /// Unit normals across the tangents, one per interpolated point.
    const QZ::Array<Point>& GetNormals() const { return normals; }

private:
    /// Zero vectors leave the end free.
    struct EndCondition {
        Point direction;
        Point widthVector;
    };

    QZ::Array<Point> CalculateKnotTangents() const;
    void CalculateNormals();

    QZ::Array<Point> controlPoints;
    EndCondition ends[2]{};
    QZ::Array<Point> path;
    QZ::Array<Point> tangents;
    QZ::Array<Point> normals;
};

}  // namespace MEPMath
