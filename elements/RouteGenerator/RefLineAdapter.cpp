/*
 * Answers questions about the shape of a polyline whose coordinates come from virtual accessors: a
 * direction, width and height for each segment, and the turns at its nodes. A query takes a fixed
 * answer if one is set and otherwise scans past zero-length or vertical neighbours.
 * CalculateAnswers reaches the same results for the whole run in linear sweeps, so a change to the
 * fallback order has to be made in both places. Directions come first, since widths are built from
 * them and heights from both.
 */
#include "RouteGenerator/RefLineAdapter.hpp"

#include <cmath>

#include "Geometry/Sector3D.hpp"
#include "RouteGenerator/RouteTolerances.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem::RouteCalculation {

using RouteGeneration::LineTolerance;
using Vector = Geometry::Vector3<double>;

namespace {

/// The direction of a run without any segment of length.
constexpr Vector DefaultDirection{0.0, 1.0, 0.0};
/// The width vector of a vertical straight part.
constexpr Vector DefaultWidthVector{0.0, 1.0, 0.0};
/// No segment index.
constexpr std::size_t NoSegment = static_cast<std::size_t>(-1);

/// Turns (first, second) onto (r, 0) and applies the same turn to `a`'s pair; skipped for a tiny pair.
void FoldPair(double& first, double& second, double& aFirst, double& aSecond) {
    const double r = std::hypot(first, second);
    // Written as a negated comparison so that a NaN length also returns here, before the
    // divisions.
    if (!(r > RouteGeneration::RotationTolerance)) {
        return;
    }
    const double c = first / r;
    const double s = second / r;
    // Kept in a local because the next line still needs the old aFirst. With (first, second) = (3,
    // 4), c is 0.6 and s is 0.8, so the pair (4, 3) becomes (4.8, -1.4), still of length 5.
    const double turnedFirst = c * aFirst + s * aSecond;
    aSecond = -s * aFirst + c * aSecond;
    aFirst = turnedFirst;
    first = r;
    second = 0.0;
}

/// The last indices of a run without nodes, or of one node, wrap round or count no segment.
bool HasSegments(const RefLineAdapter& adapter) {
    const unsigned lastNode = adapter.GetLastNodeIndex();
    return lastNode != 0 && lastNode != static_cast<unsigned>(-1);
}

}  // namespace

RefLineAdapter::~RefLineAdapter() = default;

bool RefLineAdapter::IsZeroLengthSegment(unsigned segmentIndex) const {
    const Vector span = GetEndCoordOfSegment(segmentIndex) - GetBeginCoordOfSegment(segmentIndex);
    return span.GetLengthSqr() < RouteGeneration::ZeroLengthSqrTolerance;
}

bool RefLineAdapter::IsVerticalSegment(unsigned segmentIndex) const {
    if (IsZeroLengthSegment(segmentIndex)) {
        return false;
    }
    const QZ::Optional<Geometry::Line3D> line = Geometry::Line3D::CreateFromPoints(
        GetBeginCoordOfSegment(segmentIndex), GetEndCoordOfSegment(segmentIndex), LineTolerance);
    return line.has_value() && Geometry::IsVerticalLine(*line, Geometry::AngleTolerance());
}

bool RefLineAdapter::IsBendNeeded(unsigned nodeIndex) const {
    // The end nodes have a single neighbour, and nodeIndex - 1 would wrap at 0.
    if (nodeIndex == 0 || nodeIndex >= GetLastNodeIndex()) {
        return false;
    }
    const Vector node = GetCoordOfNode(nodeIndex);
    const Geometry::Sector3D incoming(GetCoordOfNode(nodeIndex - 1), node);
    const Geometry::Sector3D outgoing(node, GetCoordOfNode(nodeIndex + 1));
    if (incoming.IsZeroLength(LineTolerance) || outgoing.IsZeroLength(LineTolerance)) {
        return false;
    }
    const QZ::Optional<Geometry::Line3D> incomingLine = incoming.AsLine(LineTolerance);
    const QZ::Optional<Geometry::Line3D> outgoingLine = outgoing.AsLine(LineTolerance);
    return incomingLine && outgoingLine &&
           !incomingLine->IsColinearWith(*outgoingLine, Geometry::Tolerance());
}

bool RefLineAdapter::IsOrthogonalWidthVector(unsigned segmentIndex, const Vector& vector) const {
    return std::abs(Geometry::Dot(GetWidthVector(segmentIndex), vector)) <= RouteGeneration::LengthTolerance;
}

Vector RefLineAdapter::GetDirectionVector(unsigned segmentIndex) const {
    if (const RefLineAnswers* fixed = GetFixedAnswers();
        fixed != nullptr && segmentIndex < fixed->directions.size()) {
        return fixed->directions[segmentIndex];
    }
    return CalculateDirectionVector(segmentIndex);
}

Vector RefLineAdapter::CalculateDirectionVector(unsigned segmentIndex) const {
    // A zero-length segment takes the direction of the last segment of length before it.
    unsigned index = segmentIndex;
    while (index > 0 && IsZeroLengthSegment(index)) {
        --index;
    }
    if (!IsZeroLengthSegment(index)) {
        return NormalizeOrXAxis(GetEndCoordOfSegment(index) - GetBeginCoordOfSegment(index));
    }
    // Everything from the given segment down to 0 has no length here, so a segment found now lies
    // after it. With lengths 0, 0, 5, segments 0 and 1 both take the direction of segment 2.
    const QZ::Optional<unsigned> first = FindFirstNonZeroSegment();
    if (!first) {
        return DefaultDirection;
    }
    return NormalizeOrXAxis(GetEndCoordOfSegment(*first) - GetBeginCoordOfSegment(*first));
}

Vector RefLineAdapter::GetWidthVector(unsigned segmentIndex) const {
    if (const RefLineAnswers* fixed = GetFixedAnswers();
        fixed != nullptr && segmentIndex < fixed->widthVectors.size()) {
        return fixed->widthVectors[segmentIndex];
    }
    return CalculateWidthVector(segmentIndex);
}

Vector RefLineAdapter::CalculateWidthVector(unsigned segmentIndex) const {
    if (!IsVerticalSegment(segmentIndex)) {
        // Zero-length segments come this way too, as they do not count as vertical. One that
        // borrowed a vertical direction gets the default width vector without a look at its
        // neighbours or the connections.
        return CalculateRigidSegmentWidthVector(GetDirectionVector(segmentIndex));
    }
    const bool seenFromEnd = IsSeenFromEndNode(segmentIndex);
    if (const QZ::Optional<unsigned> other = FindFirstNotVerticalSegment(segmentIndex, seenFromEnd)) {
        return CalculateRigidSegmentWidthVector(GetDirectionVector(*other));
    }
    return CalculateAllVerticalWidthVector(GetDirectionVector(segmentIndex), seenFromEnd);
}

Vector RefLineAdapter::CalculateAllVerticalWidthVector(const Vector& direction, bool seenFromEnd) const {
    // Seen from the end, the run is the reverse of the one drawn: the connections swap, and the width vector
    // that a level leg would give turns with the leg's direction, so the rest is turned to match.
    const QZ::Optional<Vector> first =
        seenFromEnd ? GetWidthVectorFromEndConnection(true) : GetWidthVectorFromBeginConnection(true);
    const QZ::Optional<Vector> second = first         ? first
                                        : seenFromEnd ? GetWidthVectorFromBeginConnection(true)
                                                      : GetWidthVectorFromEndConnection(true);
    // For an exactly vertical direction this fallback is (0, 1, 0), which the next line makes (0,
    // -1, 0) when seen from the end.
    const Vector width = second ? *second : CalculateRigidSegmentWidthVector(direction);
    return seenFromEnd ? -width : width;
}

Vector RefLineAdapter::GetHeightVector(unsigned segmentIndex) const {
    // The order of the factors sets the sign: direction (1, 0, 0) with width (0, 1, 0) gives (0,
    // 0, 1), so a level run has its height upwards.
    return Geometry::Cross(GetDirectionVector(segmentIndex), GetWidthVector(segmentIndex));
}

Geometry::Line3D RefLineAdapter::GetSegmentLine(unsigned segmentIndex) const {
    return Geometry::Line3D(GetBeginCoordOfSegment(segmentIndex),
                            Geometry::UnitVector3D(GetDirectionVector(segmentIndex), LineTolerance));
}

QZ::Optional<Vector> RefLineAdapter::GetWidthVectorLookBackwards(unsigned segmentIndex) const {
    for (unsigned index = segmentIndex + 1; index-- > 0;) {
        if (!IsVerticalSegment(index)) {
            return CalculateRigidSegmentWidthVector(GetDirectionVector(index));
        }
    }
    return GetWidthVectorFromBeginConnection(true);
}

QZ::Optional<Vector> RefLineAdapter::GetWidthVectorLookForwards(unsigned segmentIndex) const {
    const unsigned last = GetLastSegmentIndex();
    // HasSegments keeps a run without segments out of the loop, where last has wrapped to a huge
    // number; the question then goes straight to the end connection.
    for (unsigned index = segmentIndex; HasSegments(*this) && index <= last; ++index) {
        if (!IsVerticalSegment(index)) {
            return CalculateRigidSegmentWidthVector(GetDirectionVector(index));
        }
    }
    return GetWidthVectorFromEndConnection(true);
}

double RefLineAdapter::CalculateTurningAngle(unsigned nodeIndex) const {
    const Vector node = GetCoordOfNode(nodeIndex);
    return AngleBetweenVectors(node - GetCoordOfNode(nodeIndex - 1), GetCoordOfNode(nodeIndex + 1) - node);
}

const RefLineAnswers* RefLineAdapter::GetFixedAnswers() const {
    return nullptr;
}

bool RefLineAdapter::IsSeenFromEndNode(unsigned /*segmentIndex*/) const {
    return false;
}

RefLineAnswers RefLineAdapter::CalculateAnswers() const {
    RefLineAnswers answers;
    if (!HasSegments(*this)) {
        return answers;
    }
    const std::size_t count = std::size_t{GetLastSegmentIndex()} + 1;
    answers.directions.reserve(count);
    answers.widthVectors.reserve(count);
    // A zero-length segment takes the direction before it; those at the begin, that of the first segment
    // with length.
    QZ::Array<bool> vertical(count, false);
    std::size_t firstWithLength = NoSegment;
    for (std::size_t index = 0; index < count; ++index) {
        const auto segment = static_cast<unsigned>(index);
        if (IsZeroLengthSegment(segment)) {
            // At the very begin there is nothing to borrow yet, so the default stands in until the
            // loop below overwrites it. Skipping the rest leaves vertical false, as
            // IsVerticalSegment would answer.
            answers.directions.push_back(index > 0 ? answers.directions.back() : DefaultDirection);
            continue;
        }
        answers.directions.push_back(
            NormalizeOrXAxis(GetEndCoordOfSegment(segment) - GetBeginCoordOfSegment(segment)));
        vertical[index] = IsVerticalSegment(segment);
        if (firstWithLength == NoSegment) {
            firstWithLength = index;
        }
    }
    // With lengths 0, 0, 5 firstWithLength is 2, and entries 0 and 1 are overwritten. When no
    // segment has length it is NoSegment, and the inner choice assigns each entry to itself, so
    // the defaults stay.
    for (std::size_t index = 0; index < firstWithLength && index < count; ++index) {
        answers.directions[index] = answers.directions[firstWithLength < count ? firstWithLength : index];
    }

    // A vertical segment takes the width vector of the nearest level segment, the one before it first.
    QZ::Array<std::size_t> levelBefore(count, NoSegment);
    QZ::Array<std::size_t> levelAfter(count, NoSegment);
    // Each entry builds on the one before it, which makes the search linear. For level, vertical,
    // vertical the entries become NoSegment, 0, 0.
    for (std::size_t index = 1; index < count; ++index) {
        levelBefore[index] = vertical[index - 1] ? levelBefore[index - 1] : index - 1;
    }
    // Runs from the back because each entry builds on its successor; the last one keeps NoSegment.
    for (std::size_t index = count - 1; index-- > 0;) {
        levelAfter[index] = vertical[index + 1] ? levelAfter[index + 1] : index + 1;
    }
    // Seen from its begin node and from its end node.
    QZ::Optional<Vector> allVertical[2];
    for (std::size_t index = 0; index < count; ++index) {
        if (!vertical[index]) {
            answers.widthVectors.push_back(CalculateRigidSegmentWidthVector(answers.directions[index]));
            continue;
        }
        const bool seenFromEnd = IsSeenFromEndNode(static_cast<unsigned>(index));
        const std::size_t first = seenFromEnd ? levelAfter[index] : levelBefore[index];
        const std::size_t level = first != NoSegment ? first
                                  : seenFromEnd      ? levelBefore[index]
                                                     : levelAfter[index];
        if (level != NoSegment) {
            answers.widthVectors.push_back(CalculateRigidSegmentWidthVector(answers.directions[level]));
            continue;
        }
        // Reached only when the whole run is vertical. The result is kept per viewing sense, so
        // the connections are not queried again for each segment, and the first such segment's
        // direction serves the others.
        QZ::Optional<Vector>& known = allVertical[seenFromEnd ? 1 : 0];
        if (!known) {
            known = CalculateAllVerticalWidthVector(answers.directions[index], seenFromEnd);
        }
        answers.widthVectors.push_back(*known);
    }
    return answers;
}

QZ::Optional<unsigned> RefLineAdapter::FindFirstNonZeroSegment() const {
    if (!HasSegments(*this)) {
        return std::nullopt;
    }
    const unsigned last = GetLastSegmentIndex();
    for (unsigned index = 0; index <= last; ++index) {
        if (!IsZeroLengthSegment(index)) {
            return index;
        }
    }
    return std::nullopt;
}

QZ::Optional<unsigned> RefLineAdapter::FindFirstNotVerticalSegment(unsigned segmentIndex,
                                                                   bool forwardsFirst) const {
    const auto before = [&]() -> QZ::Optional<unsigned> {
        for (unsigned index = segmentIndex; index-- > 0;) {
            if (!IsVerticalSegment(index)) {
                return index;
            }
        }
        return std::nullopt;
    };
    const auto after = [&]() -> QZ::Optional<unsigned> {
        if (!HasSegments(*this)) {
            return std::nullopt;
        }
        const unsigned last = GetLastSegmentIndex();
        for (unsigned index = segmentIndex + 1; index <= last; ++index) {
            if (!IsVerticalSegment(index)) {
                return index;
            }
        }
        return std::nullopt;
    };
    const QZ::Optional<unsigned> first = forwardsFirst ? after() : before();
    // The second search runs only if the first finds nothing. For segment 2 of 0..4 the order is
    // 1, 0, 3, 4, or 3, 4, 1, 0 with forwardsFirst.
    return first ? first : forwardsFirst ? before() : after();
}

Vector CalculateRigidSegmentWidthVector(const Vector& direction) {
    // The z part is dropped, so a slope does not tilt the width: (3, 4, 5) gives (-4, 3, 0), then
    // (-0.8, 0.6, 0).
    const Vector across{-direction.y, direction.x, 0.0};
    // Tested before normalising, which would otherwise turn the missing horizontal part into the x
    // axis.
    if (RouteGeneration::IsNullVector(across)) {
        return DefaultWidthVector;
    }
    return NormalizeOrXAxis(across);
}

Vector CalculateBendWidthVector(const Vector& origin, const Vector& normal, const Vector& target) {
    Vector projected = target;
    if (const QZ::Optional<Vector> unitNormal = TryNormalize(normal, LineTolerance)) {
        // Takes away the part of the offset along the normal. With origin (0, 0, 0), normal (1, 0,
        // 0) and target (4, 3, 0) the product is 4, the projection (0, 3, 0) and the result (0, 1,
        // 0). Without a usable normal the target stays unprojected.
        projected = target - *unitNormal * Geometry::Dot(target - origin, *unitNormal);
    }
    return NormalizeOrXAxis(projected - origin);
}

double AngleBetweenVectors(const Vector& a, const Vector& b) {
    Vector turnedA = a;
    Vector turnedB = b;
    // Turn b onto the x axis: first its (x, y) pair, then its (x, z) pair, taking a along.
    FoldPair(turnedB.x, turnedB.y, turnedA.x, turnedA.y);
    // Needs the first turn done: turnedB.x now holds the length of b's level part, so this turn
    // brings b onto +x.
    FoldPair(turnedB.x, turnedB.z, turnedA.x, turnedA.z);
    const double across = std::hypot(turnedA.y, turnedA.z);
    // across cannot be negative, so the angle lies in [0, π]. Lengths cancel, so neither vector
    // has to be normalised: a = (0, 2, 0) and b = (0, 0, 5) leave a unchanged and give atan2(2, 0)
    // = π/2.
    return std::atan2(across, turnedA.x);
}

}  // namespace MEPElem::RouteCalculation
