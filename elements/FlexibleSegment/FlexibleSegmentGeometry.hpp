#pragma once

#include "Export.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/FunctionRef.hpp"
#include "Foundation/Object.hpp"
#include "Geometry/Vector3.hpp"

namespace MEPElem {

/// A smooth centre line through control points (metres). Made valid only by Create: at least two points,
/// no two neighbours closer than 1e-5. A read value is taken as stored.
class MEP_API FlexibleSegmentSplineGeometry {
public:
    using Point = Geometry::Vector3<double>;

    static const QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    /// The empty spline, with no control points.
    FlexibleSegmentSplineGeometry() = default;
    FlexibleSegmentSplineGeometry(const FlexibleSegmentSplineGeometry&) = default;
    FlexibleSegmentSplineGeometry& operator=(const FlexibleSegmentSplineGeometry&) = default;

    /// Empty when there are fewer than two points or two neighbours lie too close together.
    static QZ::Optional<FlexibleSegmentSplineGeometry> Create(QZ::Array<Point> points);

    const QZ::Array<Point>& GetControlPoints() const { return controlPoints; }

    QZ::ErrorCode Read(QZ::IChannel& ic);
    QZ::ErrorCode Write(QZ::OChannel& oc) const;

    /// Exact, point by point.
    bool operator==(const FlexibleSegmentSplineGeometry& other) const = default;

private:
    friend class FlexibleSegmentGeometry;

    explicit FlexibleSegmentSplineGeometry(QZ::Array<Point> points) : controlPoints(std::move(points)) {}

    QZ::ErrorCode ReadVersion1(QZ::IChannel& ic);
    QZ::ErrorCode WriteVersion1(QZ::OChannel& oc) const;

    QZ::Array<Point> controlPoints;
};

/// A centre line of spline parts and straight line parts in alternation. Create joins each spline part
/// exactly to the line parts beside it; line parts themselves may have any length, zero included.
class MEP_API FlexibleSegmentPolylineGeometry {
public:
    using Point = Geometry::Vector3<double>;

    /// A spline part: the control points it passes through (metres).
    struct MEP_API SplinePart {
        SplinePart() = default;
        explicit SplinePart(QZ::Array<Point> points) : controlPoints(std::move(points)) {}
        SplinePart(const SplinePart&) = default;
        SplinePart(SplinePart&&) = default;
        SplinePart& operator=(const SplinePart&) = default;
        SplinePart& operator=(SplinePart&&) = default;

        bool operator==(const SplinePart& other) const = default;

        QZ::Array<Point> controlPoints;
    };

    /// A straight part from start to end (metres).
    struct MEP_API LinePart {
        LinePart() = default;
        LinePart(const Point& start, const Point& end) : start(start), end(end) {}
        LinePart(const LinePart&) = default;
        LinePart(LinePart&&) = default;
        LinePart& operator=(const LinePart&) = default;
        LinePart& operator=(LinePart&&) = default;

        /// Exact; a NaN component makes two parts unequal.
        bool operator==(const LinePart& other) const = default;

        /// Unit vectors pointing outward at each end: start − end and end − start; (1, 0, 0) for a line
        /// shorter than 1e-12.
        Point GetDirectionVectorAtStart() const;
        Point GetDirectionVectorAtEnd() const;

        Point start;
        Point end;
    };

    /// Index 0 a spline part, index 1 a line part, as stored.
    using Part = QZ::Variant<SplinePart, LinePart>;

    static const QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    /// The empty polyline, with no parts.
    FlexibleSegmentPolylineGeometry() = default;
    FlexibleSegmentPolylineGeometry(const FlexibleSegmentPolylineGeometry&) = default;
    FlexibleSegmentPolylineGeometry& operator=(const FlexibleSegmentPolylineGeometry&) = default;

    /// Empty for no parts, for neighbours of one kind, for a spline part that fails the spline's check or
    /// that does not meet the line parts beside it within a squared distance of 1e-24.
    static QZ::Optional<FlexibleSegmentPolylineGeometry> Create(QZ::Array<Part> parts);

    const QZ::Array<Part>& GetPolyline() const { return parts; }

    /// The first part's first point and the last part's last point; the origin where there is none.
    Point GetFirstPointPosition() const;
    Point GetLastPointPosition() const;

    /// True when a line part at that end fixes the direction of the centre line.
    bool HasFixedDirectionVectorAtStart() const;
    bool HasFixedDirectionVectorAtEnd() const;

    QZ::ErrorCode Read(QZ::IChannel& ic);
    QZ::ErrorCode Write(QZ::OChannel& oc) const;

    bool operator==(const FlexibleSegmentPolylineGeometry& other) const = default;

private:
    friend class FlexibleSegmentGeometry;

    explicit FlexibleSegmentPolylineGeometry(QZ::Array<Part> parts) : parts(std::move(parts)) {}

    QZ::ErrorCode ReadVersion1(QZ::IChannel& ic);
    QZ::ErrorCode WriteVersion1(QZ::OChannel& oc) const;

    QZ::Array<Part> parts;
};

/// The centre line of a flexible segment: a spline or a polyline, in metres. The default is the empty
/// spline. An empty or ill-formed geometry (one that a stored record made, with too few points for a
/// spline or parts that do not alternate) has no segmentation, and both its ends lie at the origin.
class MEP_API FlexibleSegmentGeometry : public QZ::ConcreteClass<FlexibleSegmentGeometry, QZ::Object> {
public:
    using Point = Geometry::Vector3<double>;

    /// The state of one end: `direction` points outward, away from the centre line, as a port's does.
    struct MEP_API Orientation {
        Point direction;
        Point widthVector;

        bool operator==(const Orientation& other) const = default;
    };

    /// After a segmentation `tangents` and `normals` hold one entry per interpolated point.
    struct MEP_API SegmentationResult {
        QZ::Array<Point> controlPoints;
        QZ::Array<Point> interpolatedPoints;
        QZ::Array<Point> tangents;
        QZ::Array<Point> normals;
    };

    /// The outward direction and width vector at the first and at the last point of the centre line.
    struct MEP_API StartEndOrientation {
        Orientation start;
        Orientation end;
    };

    /// Index 0 the spline, index 1 the polyline, as stored.
    using Alternatives = QZ::Variant<FlexibleSegmentSplineGeometry, FlexibleSegmentPolylineGeometry>;

    static const QZ::ClassInfo classInfo;

    FlexibleSegmentGeometry() = default;
    FlexibleSegmentGeometry(const FlexibleSegmentGeometry& other) = default;
    FlexibleSegmentGeometry& operator=(const FlexibleSegmentGeometry& other) = default;
    // Implicit by intent: either alternative is a geometry.
    // NOLINTNEXTLINE(google-explicit-constructor)
    FlexibleSegmentGeometry(FlexibleSegmentSplineGeometry spline) : geometry(std::move(spline)) {}
    // NOLINTNEXTLINE(google-explicit-constructor)
    FlexibleSegmentGeometry(FlexibleSegmentPolylineGeometry polyline) : geometry(std::move(polyline)) {}
    ~FlexibleSegmentGeometry() override;

    /// No control points, or no parts.
    bool IsEmpty() const;

    /// The first or last point of the centre line; the origin for an empty or ill-formed geometry.
    Point GetFirstPointPosition() const;
    Point GetLastPointPosition() const;

    /// Interpolated points with a tangent along the line and a normal at each. `resolution` goes to the
    /// spline service unchanged. An empty orientation leaves that end free; a line part at an end of a
    /// polyline fixes it instead. Empty for an empty or ill-formed geometry.
    SegmentationResult GetSegmentation(const QZ::Optional<Orientation>& start,
                                       const QZ::Optional<Orientation>& end, double resolution) const;

    /// The outward directions and the normals at both ends of that segmentation; zero vectors when it is
    /// empty.
    StartEndOrientation GetStartEndOrientation(const QZ::Optional<Orientation>& start,
                                               const QZ::Optional<Orientation>& end, double resolution) const;

    /// Moves every point through `function`. Points that no longer make a valid geometry (by rounding, say)
    /// are reported and kept as they are.
    void Transform(QZ::FunctionRef<void(Point&)> function);

    bool operator==(const FlexibleSegmentGeometry& other) const { return geometry == other.geometry; }

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

    /// The object-state form holds what the binary record holds: "kind" (0 spline, 1 polyline), then a
    /// spline's "controlPoints" (a list of states with "x", "y", "z") or a polyline's "parts" (a list of
    /// states, each with "kind" 0 and "controlPoints", or "kind" 1 and "start" and "end"). Like a read
    /// record, a restored value is taken as stored; a state of another form fails with BadParameter and
    /// changes nothing.
    QZ::ErrorStatus Store(QZ::ObjectState& os) const override;

    Alternatives geometry;

protected:
    QZ::ErrorStatus RestoreValidated(const QZ::ObjectState& os) override;

private:
    bool IsWellFormed() const;

    QZ::ErrorCode ReadVersion1(QZ::IChannel& ic);
    QZ::ErrorCode WriteVersion1(QZ::OChannel& oc) const;
};

}  // namespace MEPElem
