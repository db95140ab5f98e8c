/*
 * Keeps a centre line as one spline or as a chain in which line and spline parts alternate, and
 * turns it into points, tangents and normals. The Create functions check new data; reading,
 * restoring and Transform may also leave a line that Create would refuse, so the end-point getters
 * and GetSegmentation ask IsWellFormed first. GetSegmentation sends splines through
 * MEPMath::Spline and, for a polyline, joins the pieces and computes the normals anew. There are
 * two stored forms, nested binary frames and object states, and both name the kind of line or part
 * by its index.
 */
#include "FlexibleSegment/FlexibleSegmentGeometry.hpp"

#include <cmath>

#include "FieldTypes.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/Report.hpp"
#include "MEPMath/Spline.hpp"

namespace MEPElem {

namespace {

using Point = Geometry::Vector3<double>;
using SplinePart = FlexibleSegmentPolylineGeometry::SplinePart;
using LinePart = FlexibleSegmentPolylineGeometry::LinePart;
using Orientation = FlexibleSegmentGeometry::Orientation;
using SegmentationResult = FlexibleSegmentGeometry::SegmentationResult;

// Used for the three geometry classes. The framing functions compare just the main number, so a
// change of the second number alone does not stop reading.
constexpr QZ::ClassVersion Version1{1, 0};

/// Neighbouring control points must lie at least this far apart (metres), compared squared.
constexpr double MinControlPointDistance = 1e-5;
// Comparing squares saves a square root for each pair of points: 1e-5 m becomes 1e-10 square
// metres.
constexpr double MinControlPointDistanceSqr = MinControlPointDistance * MinControlPointDistance;

/// A spline part meets its line parts when their squared distance is below this (square metres).
constexpr double JoinDistanceSqr = 1e-24;

/// Below this length a line part has no direction of its own (metres).
constexpr double DegenerateLineLength = 1e-12;

/// A reflection whose divisor is at most this is left out: its plane is undefined.
constexpr double MinReflectionDivisor = 1e-24;

/// A first normal with components and squared length at most these runs along the z axis.
constexpr double VerticalNormalComponent = 1e-5;
// The squared length is compared as well as the components, so both limits describe the same 1e-5.
constexpr double VerticalNormalLengthSqr = VerticalNormalComponent * VerticalNormalComponent;

// These numbers are stored. Writing puts out the variant's index() and reading compares it with
// these values, so they must follow the order of the variant's alternatives. Count is the first
// index that reading refuses.
enum class SplineIndex : UInt16 { Spline = 0, Polyline = 1, Count = 2 };
enum class PartIndex : UInt16 { Spline = 0, Line = 1, Count = 2 };

// Failing through the channel attaches a message to the error, and the code it returns is handed
// straight on to the caller.
QZ::ErrorCode UnknownVersion(QZ::Channel& channel) {
    return channel.Fail(
        QZ::ErrorCode::BadParameter,
        "A flexible segment's centre line is stored in a form that this version does not know.");
}

QZ::ErrorCode UnknownAlternative(QZ::Channel& channel) {
    return channel.Fail(
        QZ::ErrorCode::BadParameter,
        "A flexible segment's centre line names a kind of line that this version does not know.");
}

/// A record of version 1 in the frame of its class; a frame of another main version fails.
template <class Body>
QZ::ErrorCode ReadFramedVersion1(QZ::IChannel& ic, const QZ::ClassInfo& ownClass, Body readVersion1) {
    const QZ::InputFrame frame(ic, &ownClass);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != Version1.main) {
        return UnknownVersion(ic);
    }
    return readVersion1();
}

// The counterpart of ReadFramedVersion1. The frame is in scope while the body runs, so whatever
// the body writes lies inside it.
template <class Body>
QZ::ErrorCode WriteFramedVersion1(QZ::OChannel& oc, const QZ::ClassInfo& ownClass, Body writeVersion1) {
    const QZ::OutputFrame frame(oc, &ownClass);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != Version1.main) {
        return UnknownVersion(oc);
    }
    return writeVersion1();
}

// Only neighbours are compared, so a curve may come back to an earlier point: x = 0, 1, 0 is
// valid. Two points 5e-6 apart give 2.5e-11, below 1e-10, and are refused; a distance at the limit
// passes.
bool IsValidSpline(const QZ::Array<Point>& points) {
    if (points.size() < 2) {
        return false;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        if ((points[i] - points[i - 1]).GetLengthSqr() < MinControlPointDistanceSqr) {
            return false;
        }
    }
    return true;
}

Point NormalizedOrX(const Point& v) {
    const double length = v.GetLength();
    // Dividing by a length of zero would give components that are not numbers, so a line too short
    // to have a direction gets the x axis.
    return length > DegenerateLineLength ? v / length : Point{1.0, 0.0, 0.0};
}

// A point array: the array frame around the UInt32 count and three Float64 per point. The count sizes
// nothing: the points are read one by one and a count beyond the data fails at the data's end.

QZ::ErrorCode ReadPoint(QZ::IChannel& ic, Point& point) {
    return QZ::ReadAll(ic, point.x, point.y, point.z);
}

QZ::ErrorCode WritePoint(QZ::OChannel& oc, const Point& point) {
    return QZ::WriteAll(oc, point.x, point.y, point.z);
}

QZ::ErrorCode ReadPoints(QZ::IChannel& ic, QZ::Array<Point>& points) {
    // Points held before are dropped even if the record then fails; on a failure the array holds
    // the points read up to there.
    points.clear();
    const QZ::InputFrame frame(ic, &QZ::ArrayPrivate::classInfo);
    UInt32 count = 0;
    if (QZ::Failed(ic.Read(count))) {
        return ic.GetStatus();
    }
    for (UInt32 i = 0; i < count; ++i) {
        Point point;
        if (QZ::Failed(ReadPoint(ic, point))) {
            return ic.GetStatus();
        }
        points.push_back(point);
    }
    return QZ::NoError;
}

QZ::ErrorCode WritePoints(QZ::OChannel& oc, const QZ::Array<Point>& points) {
    // The count is stored in 32 bits, so a larger array is refused before the frame is opened and
    // nothing of it is written.
    if (points.size() > std::numeric_limits<UInt32>::max()) {
        return oc.Fail(QZ::ErrorCode::WriteFailed,
                       "A flexible segment's centre line has too many points to store.");
    }
    const QZ::OutputFrame frame(oc, &QZ::ArrayPrivate::classInfo);
    QZ::ErrorCode code = oc.Write(QZ::Count(points));
    // Stops at the first point that fails to be written, and that error is the result.
    for (auto point = points.begin(); point != points.end() && !QZ::Failed(code); ++point) {
        code = WritePoint(oc, *point);
    }
    return code;
}

void Append(QZ::Array<Point>& to, const QZ::Array<Point>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

/// Segments one spline through the host's spline service and appends the result.
void AppendSpline(const QZ::Array<Point>& controlPoints, const QZ::Optional<Orientation>& start,
                  const QZ::Optional<Orientation>& end, double resolution, SegmentationResult& result) {
    MEPMath::Spline spline;
    // The spline is given the address of the caller's array, which outlives this local object.
    spline.UseControlPoints(&controlPoints);
    // An end without an orientation is not constrained; the spline then finds its direction there
    // from the points alone.
    if (start.has_value()) {
        spline.AddDirectionAndWidthVector(MEPMath::Spline::StartEnd, start->direction, start->widthVector);
    }
    if (end.has_value()) {
        spline.AddDirectionAndWidthVector(MEPMath::Spline::EndEnd, end->direction, end->widthVector);
    }
    // The tangents and normals belong to this calculation, so they are fetched after it, and all
    // three arrays are copied into the result before the spline goes out of scope.
    const QZ::Array<Point>& interpolatedPoints = spline.CalculatePath(resolution);
    const QZ::Array<Point>& tangents = spline.GetTangents();
    const QZ::Array<Point>& normals = spline.GetNormals();
    // Entry i of the points, tangents and normals describes one place on the curve. Appending
    // arrays of unequal size would shift every later entry of a polyline against its point.
    QZ::Assert(interpolatedPoints.size() == tangents.size(),
               "interpolatedPoints.GetSize () == tangents.GetSize ()");
    QZ::Assert(interpolatedPoints.size() == normals.size(),
               "interpolatedPoints.GetSize () == normals.GetSize ()");
    // The control points are gathered beside the other three arrays and do not run parallel to
    // them.
    Append(result.controlPoints, controlPoints);
    Append(result.interpolatedPoints, interpolatedPoints);
    Append(result.tangents, tangents);
    Append(result.normals, normals);
}

/// `v` reflected in the plane through the origin across `axis`, whose squared length is `axisLengthSqr`.
/// Left as it is when the plane is undefined.
Point Reflect(const Point& v, const Point& axis, double axisLengthSqr) {
    if (axisLengthSqr <= MinReflectionDivisor) {
        return v;
    }
    // Turns round the component along the axis and keeps the rest, so the length stays. With v =
    // (1,1,0) and axis (2,0,0), the dot product is 2 and the squared length 4; the factor is 1 and
    // the result (-1,1,0).
    return v - (2.0 * Geometry::Dot(axis, v) / axisLengthSqr) * axis;
}

/// Rotation-minimising normals along the polyline's points by double reflection, from a first normal
/// across the first tangent, horizontal unless that tangent is vertical. They keep its length.
void RecomputeNormals(SegmentationResult& result) {
    const QZ::Array<Point>& points = result.interpolatedPoints;
    const QZ::Array<Point>& tangents = result.tangents;
    QZ::Array<Point>& normals = result.normals;
    // Without one tangent for each point the steps below would read past an array, so the normals
    // then stay as gathered.
    if (points.empty() || tangents.size() != points.size()) {
        return;
    }
    // Replaces the splines' own normals and the zero vectors entered for line ends.
    normals.assign(points.size(), Point{});
    const Point& t0 = tangents.front();
    // For a tangent (1,0,0) this gives (0,-1,0). The length is the sine of the angle to the
    // vertical, so a sloping tangent (0.6,0,0.8) gives (0,-0.6,0), and the normals of that line
    // all have length 0.6.
    Point first = Geometry::Cross(t0, Point{0.0, 0.0, 1.0});
    // A vertical tangent is parallel to the z axis and its cross product vanishes. The x axis
    // takes over as the second factor: (0,0,1) then gives (0,1,0).
    if (std::abs(first.x) <= VerticalNormalComponent && std::abs(first.y) <= VerticalNormalComponent &&
        std::abs(first.z) <= VerticalNormalComponent && first.GetLengthSqr() <= VerticalNormalLengthSqr) {
        first = Geometry::Cross(t0, Point{1.0, 0.0, 0.0});
    }
    normals.front() = first;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The first reflection, across the step between the two points, carries the previous
        // normal and tangent over; the second turns the carried tangent into the tangent here and
        // takes the normal with it. On a straight stretch along x, the normal (0,-1,0) is at right
        // angles to both axes, (1,0,0) and (2,0,0), and comes out unchanged. Where two points
        // coincide the first reflection is left out, and the normal still follows the tangent.
        const Point a = points[i] - points[i - 1];
        const double c1 = Geometry::Dot(a, a);
        const Point rL = Reflect(normals[i - 1], a, c1);
        const Point tL = Reflect(tangents[i - 1], a, c1);
        const Point b = tangents[i] - tL;
        normals[i] = Reflect(rL, b, Geometry::Dot(b, b));
    }
}

}  // namespace

// Spline geometry

const QZ::ClassInfo FlexibleSegmentSplineGeometry::classInfo(
    "FlexibleSegmentSplineGeometry", {QZ::Guid("{7BE614B5-9BE0-454A-AA5F-2BDDFB9373CA}"), Version1});

QZ::Optional<FlexibleSegmentSplineGeometry> FlexibleSegmentSplineGeometry::Create(QZ::Array<Point> points) {
    // Points that lie too close are not merged here; a caller who wants a spline from such data
    // has to thin them out first.
    if (!IsValidSpline(points)) {
        return {};
    }
    return FlexibleSegmentSplineGeometry(std::move(points));
}

QZ::ErrorCode FlexibleSegmentSplineGeometry::Read(QZ::IChannel& ic) {
    return ReadFramedVersion1(ic, classInfo, [&] { return ReadVersion1(ic); });
}

QZ::ErrorCode FlexibleSegmentSplineGeometry::Write(QZ::OChannel& oc) const {
    return WriteFramedVersion1(oc, classInfo, [&] { return WriteVersion1(oc); });
}

QZ::ErrorCode FlexibleSegmentSplineGeometry::ReadVersion1(QZ::IChannel& ic) {
    // The points are taken as stored, without the checks of Create, so a spline read here may hold
    // fewer than two points. IsWellFormed tells such a line from a usable one.
    return ReadPoints(ic, controlPoints);
}

QZ::ErrorCode FlexibleSegmentSplineGeometry::WriteVersion1(QZ::OChannel& oc) const {
    return WritePoints(oc, controlPoints);
}

// Polyline geometry

Point LinePart::GetDirectionVectorAtStart() const {
    // Both directions point out of the line, away from its middle: from (0,0,0) to (2,0,0) the
    // start gives (-1,0,0) and the end (1,0,0). Code that needs the direction of travel at the
    // start has to negate this one.
    return NormalizedOrX(start - end);
}

Point LinePart::GetDirectionVectorAtEnd() const {
    return NormalizedOrX(end - start);
}

const QZ::ClassInfo FlexibleSegmentPolylineGeometry::classInfo(
    "FlexibleSegmentPolylineGeometry", {QZ::Guid("{ABAC70FF-11BA-469E-A279-F528894B0DD7}"), Version1});

QZ::Optional<FlexibleSegmentPolylineGeometry> FlexibleSegmentPolylineGeometry::Create(QZ::Array<Part> parts) {
    // A polyline has at least one part; the default-constructed one without parts stands for the
    // empty centre line.
    if (parts.empty()) {
        return {};
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool hasNext = i + 1 < parts.size();
        // Two parts of one kind may not follow each other. This is what lets the code below, and
        // GetSegmentation, take the neighbour of a spline part as a line part without asking.
        if (hasNext && parts[i + 1].index() == parts[i].index()) {
            return {};
        }
        const auto* spline = std::get_if<SplinePart>(&parts[i]);
        if (spline == nullptr) {
            continue;  // a line part is taken as it is
        }
        const QZ::Array<Point>& points = spline->controlPoints;
        if (!IsValidSpline(points)) {
            return {};
        }
        // Neighbours are of the other kind: line parts.
        if (i > 0 &&
            (std::get<LinePart>(parts[i - 1]).end - points.front()).GetLengthSqr() >= JoinDistanceSqr) {
            return {};
        }
        // The limit of 1e-24 square metres is a gap of 1e-12 m, so the two ends may differ by
        // little more than rounding. A gap of 1e-6 m gives 1e-12 and is refused.
        if (hasNext &&
            (std::get<LinePart>(parts[i + 1]).start - points.back()).GetLengthSqr() >= JoinDistanceSqr) {
            return {};
        }
    }
    return FlexibleSegmentPolylineGeometry(std::move(parts));
}

Point FlexibleSegmentPolylineGeometry::GetFirstPointPosition() const {
    if (parts.empty()) {
        return {};
    }
    if (const auto* line = std::get_if<LinePart>(&parts.front())) {
        return line->start;
    }
    const QZ::Array<Point>& points = std::get<SplinePart>(parts.front()).controlPoints;
    // A spline part without points can come from a stored record; the origin is returned for it,
    // as for a polyline without parts.
    return points.empty() ? Point{} : points.front();
}

Point FlexibleSegmentPolylineGeometry::GetLastPointPosition() const {
    if (parts.empty()) {
        return {};
    }
    if (const auto* line = std::get_if<LinePart>(&parts.back())) {
        return line->end;
    }
    const QZ::Array<Point>& points = std::get<SplinePart>(parts.back()).controlPoints;
    return points.empty() ? Point{} : points.back();
}

bool FlexibleSegmentPolylineGeometry::HasFixedDirectionVectorAtStart() const {
    // A line part at the start sets the direction there by itself, and GetSegmentation does not
    // use the start orientation it is given. A spline part follows that orientation.
    return !parts.empty() && std::holds_alternative<LinePart>(parts.front());
}

bool FlexibleSegmentPolylineGeometry::HasFixedDirectionVectorAtEnd() const {
    return !parts.empty() && std::holds_alternative<LinePart>(parts.back());
}

QZ::ErrorCode FlexibleSegmentPolylineGeometry::Read(QZ::IChannel& ic) {
    return ReadFramedVersion1(ic, classInfo, [&] { return ReadVersion1(ic); });
}

QZ::ErrorCode FlexibleSegmentPolylineGeometry::Write(QZ::OChannel& oc) const {
    return WriteFramedVersion1(oc, classInfo, [&] { return WriteVersion1(oc); });
}

QZ::ErrorCode FlexibleSegmentPolylineGeometry::ReadVersion1(QZ::IChannel& ic) {
    parts.clear();
    const QZ::InputFrame arrayFrame(ic, &QZ::ArrayPrivate::classInfo);
    UInt32 count = 0;
    if (QZ::Failed(ic.Read(count))) {
        return ic.GetStatus();
    }
    // The count sizes nothing: parts are read one by one until the data runs out. A part is kept as far
    // as it was read.
    for (UInt32 i = 0; i < count; ++i) {
        // Each part has a frame of its own, which goes out of scope at the end of the pass, before
        // the next part is opened.
        const QZ::InputFrame partFrame(ic, &QZ::VariantExtensionsPrivate::classInfo);
        UInt16 index = 0;
        if (QZ::Failed(ic.Read(index))) {
            return ic.GetStatus();
        }
        // Checked before a part is added, so an unknown kind leaves just the parts read before it.
        if (index >= static_cast<UInt16>(PartIndex::Count)) {
            return UnknownAlternative(ic);
        }
        QZ::ErrorCode code = QZ::NoError;
        if (index == static_cast<UInt16>(PartIndex::Spline)) {
            // The empty part is added first and filled in place, so the points read before a
            // failure stay in the polyline.
            code = ReadPoints(ic, std::get<SplinePart>(parts.emplace_back(SplinePart())).controlPoints);
        } else {
            auto& line = std::get<LinePart>(parts.emplace_back(LinePart()));
            code = QZ::FirstError([&] { return ReadPoint(ic, line.start); },
                                  [&] { return ReadPoint(ic, line.end); });
        }
        if (QZ::Failed(code)) {
            return ic.GetStatus();
        }
    }
    return QZ::NoError;
}

QZ::ErrorCode FlexibleSegmentPolylineGeometry::WriteVersion1(QZ::OChannel& oc) const {
    // The number of parts is stored in 32 bits too, so the limit is tested before the array frame
    // is opened.
    if (parts.size() > std::numeric_limits<UInt32>::max()) {
        return oc.Fail(QZ::ErrorCode::WriteFailed,
                       "A flexible segment's centre line has too many parts to store.");
    }
    const QZ::OutputFrame arrayFrame(oc, &QZ::ArrayPrivate::classInfo);
    QZ::ErrorCode code = oc.Write(QZ::Count(parts));
    for (auto part = parts.begin(); part != parts.end() && !QZ::Failed(code); ++part) {
        const QZ::OutputFrame partFrame(oc, &QZ::VariantExtensionsPrivate::classInfo);
        // The index goes first, because reading needs it to know whether two points or a point
        // array follows.
        code = QZ::FirstError([&] { return oc.Write(static_cast<UInt16>(part->index())); },
                              [&] {
                                  if (const auto* line = std::get_if<LinePart>(&*part)) {
                                      return QZ::FirstError([&] { return WritePoint(oc, line->start); },
                                                            [&] { return WritePoint(oc, line->end); });
                                  }
                                  return WritePoints(oc, std::get<SplinePart>(*part).controlPoints);
                              });
    }
    return code;
}

// The geometry

const QZ::ClassInfo FlexibleSegmentGeometry::classInfo("FlexibleSegmentGeometry",
                                                       {QZ::Guid("{8FF224F5-CDEA-45B7-BCB7-0A55BCC55ECB}"),
                                                        Version1});

FlexibleSegmentGeometry::~FlexibleSegmentGeometry() = default;

// Empty means no control points or no parts at all. A spline with a single point is not empty,
// though IsWellFormed refuses it.
bool FlexibleSegmentGeometry::IsEmpty() const {
    if (const auto* spline = std::get_if<FlexibleSegmentSplineGeometry>(&geometry)) {
        return spline->GetControlPoints().empty();
    }
    return std::get<FlexibleSegmentPolylineGeometry>(geometry).GetPolyline().empty();
}

// Asks less than Create: the number of points and the alternation of parts count, the distances do
// not. A line that Transform kept although rounding had brought its points closer than 1e-5 can
// therefore still be measured and drawn.
bool FlexibleSegmentGeometry::IsWellFormed() const {
    if (const auto* spline = std::get_if<FlexibleSegmentSplineGeometry>(&geometry)) {
        return spline->GetControlPoints().size() >= 2;
    }
    const QZ::Array<FlexibleSegmentPolylineGeometry::Part>& parts =
        std::get<FlexibleSegmentPolylineGeometry>(geometry).GetPolyline();
    if (parts.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i + 1 < parts.size() && parts[i + 1].index() == parts[i].index()) {
            return false;
        }
        const auto* spline = std::get_if<SplinePart>(&parts[i]);
        if (spline != nullptr && spline->controlPoints.size() < 2) {
            return false;
        }
    }
    return true;
}

Point FlexibleSegmentGeometry::GetFirstPointPosition() const {
    // The whole line is judged, not just its first part, so a fault further along also gives the
    // origin.
    if (!IsWellFormed()) {
        return {};
    }
    if (const auto* spline = std::get_if<FlexibleSegmentSplineGeometry>(&geometry)) {
        return spline->GetControlPoints().front();
    }
    return std::get<FlexibleSegmentPolylineGeometry>(geometry).GetFirstPointPosition();
}

Point FlexibleSegmentGeometry::GetLastPointPosition() const {
    if (!IsWellFormed()) {
        return {};
    }
    if (const auto* spline = std::get_if<FlexibleSegmentSplineGeometry>(&geometry)) {
        return spline->GetControlPoints().back();
    }
    return std::get<FlexibleSegmentPolylineGeometry>(geometry).GetLastPointPosition();
}

SegmentationResult FlexibleSegmentGeometry::GetSegmentation(const QZ::Optional<Orientation>& start,
                                                            const QZ::Optional<Orientation>& end,
                                                            double resolution) const {
    SegmentationResult result;
    // An ill-formed line gives four empty arrays. The code below relies on this test: it uses the
    // neighbours of spline parts as line parts and needs at least one part.
    if (!IsWellFormed()) {
        return result;
    }
    if (const auto* spline = std::get_if<FlexibleSegmentSplineGeometry>(&geometry)) {
        // A single spline keeps the normals that the spline service computed, with the width
        // vectors taken into account; only a polyline has its normals replaced.
        AppendSpline(spline->GetControlPoints(), start, end, resolution, result);
        return result;
    }
    const QZ::Array<FlexibleSegmentPolylineGeometry::Part>& parts =
        std::get<FlexibleSegmentPolylineGeometry>(geometry).GetPolyline();
    // There is at least one part here, so the subtraction cannot wrap round.
    const std::size_t last = parts.size() - 1;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (const auto* line = std::get_if<LinePart>(&parts[i])) {
            // Inner line parts add nothing: their ends are the ends of the spline parts beside them.
            if (i == 0) {
                result.controlPoints.push_back(line->start);
                result.interpolatedPoints.push_back(line->start);
                // Tangents follow the direction of travel while the line's start direction points
                // outwards, hence the sign: a line from (0,0,0) to (2,0,0) gives (1,0,0) here.
                result.tangents.push_back(-line->GetDirectionVectorAtStart());
                // The zero vector holds the place so that the arrays stay of equal size;
                // RecomputeNormals fills it in.
                result.normals.push_back({});
            }
            // Not an alternative to the test above: a polyline of one line part is first and last
            // at once and adds both of its ends.
            if (i == last) {
                result.controlPoints.push_back(line->end);
                result.interpolatedPoints.push_back(line->end);
                result.tangents.push_back(line->GetDirectionVectorAtEnd());
                result.normals.push_back({});
            }
            continue;
        }
        // The line parts beside a spline part fix its ends; the width there is left free.
        QZ::Optional<Orientation> partStart = start;
        // The caller's orientations reach a spline part only at the outer ends of the polyline; at
        // an inner end the neighbouring line part takes their place.
        if (i > 0) {
            // An orientation points out of the spline. A line part arriving along +x has the end
            // direction (1,0,0), which leads into the spline, so the start gets (-1,0,0).
            partStart = Orientation{-std::get<LinePart>(parts[i - 1]).GetDirectionVectorAtEnd(), Point{}};
        }
        QZ::Optional<Orientation> partEnd = end;
        if (i < last) {
            // The next line part's start direction points back into the spline, so it is negated
            // as well: a line leaving along +x gives (1,0,0) here.
            partEnd = Orientation{-std::get<LinePart>(parts[i + 1]).GetDirectionVectorAtStart(), Point{}};
        }
        AppendSpline(std::get<SplinePart>(parts[i]).controlPoints, partStart, partEnd, resolution, result);
    }
    // Done once all parts are gathered: the spline service knows one part at a time, and normals
    // from separate parts would not continue across the lines between them.
    RecomputeNormals(result);
    return result;
}

FlexibleSegmentGeometry::StartEndOrientation FlexibleSegmentGeometry::GetStartEndOrientation(
    const QZ::Optional<Orientation>& start, const QZ::Optional<Orientation>& end, double resolution) const {
    const SegmentationResult segmentation = GetSegmentation(start, end, resolution);
    // An ill-formed line has no tangents, and front() and back() must not be called on empty
    // arrays; the result is then a default one.
    if (segmentation.tangents.empty() || segmentation.normals.size() != segmentation.tangents.size()) {
        return {};
    }
    // Both directions point out of the segment. The tangents follow the line from start to end, so
    // only the first one changes its sign.
    return {{-segmentation.tangents.front(), segmentation.normals.front()},
            {segmentation.tangents.back(), segmentation.normals.back()}};
}

void FlexibleSegmentGeometry::Transform(QZ::FunctionRef<void(Point&)> function) {
    // The function is not called for an empty line, and no report is made.
    if (IsEmpty()) {
        return;
    }
    if (const auto* spline = std::get_if<FlexibleSegmentSplineGeometry>(&geometry)) {
        // The moved points go into a copy, because the check below needs the stored points as they
        // were before the move.
        QZ::Array<Point> points = spline->GetControlPoints();
        for (Point& point : points) {
            function(point);
        }
        QZ::Optional<FlexibleSegmentSplineGeometry> transformedGeometry =
            FlexibleSegmentSplineGeometry::Create(points);
        // Points that rounding brought too close together still are the moved centre line. A line that
        // was ill-formed before (a damaged file) is moved as it is, without a report at every use.
        QZ::Assert(transformedGeometry.has_value() ||
                       !FlexibleSegmentSplineGeometry::Create(spline->GetControlPoints()).has_value(),
                   "transformedGeometry.HasValue ()");
        if (transformedGeometry.has_value()) {
            // Replaces the alternative that `spline` points into, so that pointer must not be used
            // after this.
            geometry = std::move(*transformedGeometry);
        } else {
            geometry = FlexibleSegmentSplineGeometry(std::move(points));
        }
        return;
    }
    const FlexibleSegmentPolylineGeometry& polyline = std::get<FlexibleSegmentPolylineGeometry>(geometry);
    QZ::Array<FlexibleSegmentPolylineGeometry::Part> parts = polyline.GetPolyline();
    // A joint is held twice, as the end of one part and the start of the next, and the function is
    // called for both. It has to move equal points alike, or the parts no longer meet and Create
    // refuses them.
    for (FlexibleSegmentPolylineGeometry::Part& part : parts) {
        if (auto* line = std::get_if<LinePart>(&part)) {
            function(line->start);
            function(line->end);
        } else {
            for (Point& point : std::get<SplinePart>(part).controlPoints) {
                function(point);
            }
        }
    }
    QZ::Optional<FlexibleSegmentPolylineGeometry> transformedGeometry =
        FlexibleSegmentPolylineGeometry::Create(parts);
    QZ::Assert(transformedGeometry.has_value() ||
                   !FlexibleSegmentPolylineGeometry::Create(polyline.GetPolyline()).has_value(),
               "transformedGeometry.HasValue ()");
    if (transformedGeometry.has_value()) {
        geometry = std::move(*transformedGeometry);
    } else {
        // As for the spline, the moved parts are kept even when Create refuses them, so a call
        // never leaves the line half moved or in its old place.
        geometry = FlexibleSegmentPolylineGeometry(std::move(parts));
    }
}

QZ::ErrorCode FlexibleSegmentGeometry::Read(QZ::IChannel& ic) {
    return ReadFramedVersion1(ic, classInfo, [&] { return ReadVersion1(ic); });
}

QZ::ErrorCode FlexibleSegmentGeometry::Write(QZ::OChannel& oc) const {
    return WriteFramedVersion1(oc, classInfo, [&] { return WriteVersion1(oc); });
}

QZ::ErrorCode FlexibleSegmentGeometry::ReadVersion1(QZ::IChannel& ic) {
    const QZ::InputFrame variantFrame(ic, &QZ::VariantExtensionsPrivate::classInfo);
    UInt16 index = 0;
    if (QZ::Failed(ic.Read(index))) {
        return ic.GetStatus();
    }
    // An unknown kind is refused before the geometry is touched, so the line held before stays.
    if (index >= static_cast<UInt16>(SplineIndex::Count)) {
        return UnknownAlternative(ic);
    }
    // The alternative is read in place, so that a partly read one stays as far as it was read.
    if (index == static_cast<UInt16>(SplineIndex::Spline)) {
        // The alternative is exchanged only when the other kind is held; otherwise the existing
        // one reads the record into itself and drops its old points as it does so.
        if (!std::holds_alternative<FlexibleSegmentSplineGeometry>(geometry)) {
            geometry = FlexibleSegmentSplineGeometry();
        }
        return std::get<FlexibleSegmentSplineGeometry>(geometry).Read(ic);
    }
    if (!std::holds_alternative<FlexibleSegmentPolylineGeometry>(geometry)) {
        geometry = FlexibleSegmentPolylineGeometry();
    }
    return std::get<FlexibleSegmentPolylineGeometry>(geometry).Read(ic);
}

QZ::ErrorCode FlexibleSegmentGeometry::WriteVersion1(QZ::OChannel& oc) const {
    // The nesting is this class's frame, the variant's frame, the index, and then the frame of the
    // alternative's own class. ReadVersion1 opens them in the same order.
    const QZ::OutputFrame variantFrame(oc, &QZ::VariantExtensionsPrivate::classInfo);
    return QZ::FirstError(
        [&] { return oc.Write(static_cast<UInt16>(geometry.index())); },
        [&] { return std::visit([&](const auto& alternative) { return alternative.Write(oc); }, geometry); });
}

// The object-state form

namespace {

// These keys are part of the stored form; a state written under other names would not be restored.
constexpr const char* KindKey = "kind";
constexpr const char* ControlPointsKey = "controlPoints";
constexpr const char* PartsKey = "parts";
constexpr const char* StartKey = "start";
constexpr const char* EndKey = "end";

using FieldForms::Vector3ArrayForm;
using FieldForms::Vector3Form;

QZ::ErrorStatus NotStored() {
    return {QZ::ErrorCode::BadParameter, "The centre line of a flexible segment could not be stored."};
}

QZ::ErrorStatus Refused(const QZ::String& reason) {
    return {QZ::ErrorCode::BadParameter,
            "The centre line of a flexible segment cannot be restored: " + reason};
}

// Uses the same numbers for the kinds of part as the binary form, with the points under names
// instead of in a fixed order.
QZ::ErrorCode StorePart(QZ::ObjectState& os, const FlexibleSegmentPolylineGeometry::Part& part) {
    if (const auto* line = std::get_if<LinePart>(&part)) {
        return QZ::FirstError([&] { return os.Add(KindKey, static_cast<Int32>(PartIndex::Line)); },
                              [&] { return Vector3Form::Store(os, StartKey, line->start); },
                              [&] { return Vector3Form::Store(os, EndKey, line->end); });
    }
    return QZ::FirstError([&] { return os.Add(KindKey, static_cast<Int32>(PartIndex::Spline)); },
                          [&] {
                              return Vector3ArrayForm::Store(os, ControlPointsKey,
                                                             std::get<SplinePart>(part).controlPoints);
                          });
}

/// The kind under "kind": an index below `count`, else nothing.
QZ::Optional<UInt16> RestoreKind(const QZ::ObjectState& os, UInt16 count) {
    Int32 kind = 0;
    // Tested before the value is narrowed to 16 bits: 65537 would otherwise turn into 1 and pass
    // as a polyline, and -1 into 65535.
    if (QZ::Failed(os.Get(KindKey, kind)) || kind < 0 || kind >= count) {
        return std::nullopt;
    }
    return static_cast<UInt16>(kind);
}

QZ::ErrorStatus RestorePart(const QZ::ObjectState::Value& value,
                            FlexibleSegmentPolylineGeometry::Part& part) {
    const QZ::ObjectState* state = value.As<QZ::ObjectState>();
    if (state == nullptr) {
        return Refused("a part of the polyline is not an object state.");
    }
    const QZ::Optional<UInt16> kind = RestoreKind(*state, static_cast<UInt16>(PartIndex::Count));
    if (!kind.has_value()) {
        return Refused("a part of the polyline names no known kind of part.");
    }
    if (*kind == static_cast<UInt16>(PartIndex::Line)) {
        LinePart line;
        // Both ends are read into a local line, and `part` is assigned only when both are there.
        if (QZ::Failed(Vector3Form::Restore(*state, StartKey, line.start)) ||
            QZ::Failed(Vector3Form::Restore(*state, EndKey, line.end))) {
            return Refused("a line part needs a start and an end, each with x, y and z.");
        }
        part = line;
        return {};
    }
    SplinePart spline;
    if (QZ::Failed(Vector3ArrayForm::Restore(*state, ControlPointsKey, spline.controlPoints))) {
        return Refused("a spline part needs a list of control points, each with x, y and z.");
    }
    part = std::move(spline);
    return {};
}

}  // namespace

QZ::ErrorStatus FlexibleSegmentGeometry::Store(QZ::ObjectState& os) const {
    // The kind goes in first, so after a later failure the state may already hold it; a state for
    // which an error is returned is incomplete.
    if (QZ::Failed(os.Add(KindKey, static_cast<Int32>(geometry.index())))) {
        return NotStored();
    }
    if (const auto* spline = std::get_if<FlexibleSegmentSplineGeometry>(&geometry)) {
        return QZ::Failed(Vector3ArrayForm::Store(os, ControlPointsKey, spline->GetControlPoints()))
                   ? NotStored()
                   : QZ::ErrorStatus{};
    }
    // Every part becomes a state of its own in a list, whose order is the order along the line.
    // One part that cannot be stored gives up the whole line.
    QZ::ObjectState::List parts;
    for (const FlexibleSegmentPolylineGeometry::Part& part :
         std::get<FlexibleSegmentPolylineGeometry>(geometry).GetPolyline()) {
        QZ::ObjectState state;
        if (QZ::Failed(StorePart(state, part))) {
            return NotStored();
        }
        parts.emplace_back(std::move(state));
    }
    return QZ::Failed(os.Add(PartsKey, std::move(parts))) ? NotStored() : QZ::ErrorStatus{};
}

QZ::ErrorStatus FlexibleSegmentGeometry::RestoreValidated(const QZ::ObjectState& os) {
    const QZ::Optional<UInt16> kind = RestoreKind(os, static_cast<UInt16>(SplineIndex::Count));
    if (!kind.has_value()) {
        return Refused("it names no known kind of line.");
    }
    // Everything is restored aside and taken over only when all of it is there.
    if (*kind == static_cast<UInt16>(SplineIndex::Spline)) {
        QZ::Array<Point> points;
        if (QZ::Failed(Vector3ArrayForm::Restore(os, ControlPointsKey, points))) {
            return Refused("a spline needs a list of control points, each with x, y and z.");
        }
        // As in the binary form, the points are not passed through Create: a list with fewer than
        // two of them is restored and counts as ill-formed afterwards.
        geometry = FlexibleSegmentSplineGeometry(std::move(points));
        return {};
    }
    QZ::ObjectState::List stored;
    if (QZ::Failed(os.Get(PartsKey, stored))) {
        return Refused("a polyline needs a list of parts.");
    }
    // The list is already in memory, so its size can be used at once. The default parts are
    // placeholders that RestorePart overwrites one by one.
    QZ::Array<FlexibleSegmentPolylineGeometry::Part> parts(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // The first part that is refused ends the restoring with its own reason, and the geometry
        // is still the one held before.
        if (QZ::ErrorStatus status = RestorePart(stored[i], parts[i]); !status.IsOk()) {
            return status;
        }
    }
    geometry = FlexibleSegmentPolylineGeometry(std::move(parts));
    return {};
}

}  // namespace MEPElem
