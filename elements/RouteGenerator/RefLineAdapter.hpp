#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Geometry/Line3D.hpp"
#include "Geometry/Vector3.hpp"

namespace MEPElem::RouteCalculation {

/// The direction and the width vector of every segment of a polyline, worked out in one pass: what
/// GetDirectionVector and GetWidthVector answer segment by segment.
struct RefLineAnswers {
    QZ::Array<Geometry::Vector3<double>> directions;
    QZ::Array<Geometry::Vector3<double>> widthVectors;
};

/// The answers that everything placed along a run needs about its reference line, a polyline of nodes
/// 0..n-1 joined by segments 0..n-2 (segment i runs from node i to node i + 1). A derived class supplies the
/// coordinates and, where the polyline's ends are connected, width vectors from those connections.
///
/// Degenerate geometry never fails: a zero-length segment borrows a neighbour's direction, a run without any
/// segment of length gets (0, 1, 0), and a vertical segment takes its width vector from the nearest
/// non-vertical segment, then from the connections, then (0, 1, 0). A vertical segment seen from its end node
/// (a reversed leg) looks the other way round and turns what a connection or the default gives by half a
/// turn, so that reversing a run turns the sense of every width vector and no section. Every answer reflects
/// the coordinates at the moment of the call; only while a FixedRefLineScope of the run lives are its
/// directions and width vectors those worked out when the scope began. Indices must lie within the polyline.
class MEP_API RefLineAdapter {
public:
    RefLineAdapter() = default;
    RefLineAdapter(const RefLineAdapter&) = default;
    RefLineAdapter& operator=(const RefLineAdapter&) = default;
    virtual ~RefLineAdapter();

    /// Segment count - 1 and node count - 1, in unsigned arithmetic (so a huge number for an empty run).
    virtual unsigned GetLastSegmentIndex() const = 0;
    virtual unsigned GetLastNodeIndex() const = 0;

    /// True when the segment's squared length is below 1e-24.
    bool IsZeroLengthSegment(unsigned segmentIndex) const;
    /// A zero-length segment is not vertical.
    bool IsVerticalSegment(unsigned segmentIndex) const;
    /// True at an inner node whose two segments have length and do not lie on one line.
    bool IsBendNeeded(unsigned nodeIndex) const;
    /// True when |width vector · vector| is at most 1e-5.
    bool IsOrthogonalWidthVector(unsigned segmentIndex, const Geometry::Vector3<double>& vector) const;

    /// Unit vectors.
    Geometry::Vector3<double> GetDirectionVector(unsigned segmentIndex) const;
    Geometry::Vector3<double> GetWidthVector(unsigned segmentIndex) const;
    /// Direction × width.
    Geometry::Vector3<double> GetHeightVector(unsigned segmentIndex) const;
    /// Through the segment's begin coordinate along its direction.
    Geometry::Line3D GetSegmentLine(unsigned segmentIndex) const;

    /// The width vector of the nearest non-vertical segment from the given one towards the run's begin (or
    /// end); when there is none, the one that the begin (or end) connection gives, which may be nothing.
    QZ::Optional<Geometry::Vector3<double>> GetWidthVectorLookBackwards(unsigned segmentIndex) const;
    QZ::Optional<Geometry::Vector3<double>> GetWidthVectorLookForwards(unsigned segmentIndex) const;

    /// The angle between the incoming and the outgoing segment at an inner node, in [0, π] radians: 0 for a
    /// straight run, π/2 for a right-angled turn.
    double CalculateTurningAngle(unsigned nodeIndex) const;

    /// Every segment's direction and width vector, in time linear in the number of segments: the same
    /// answers as asking segment by segment, where a run of zero-length or vertical segments makes each
    /// question scan its neighbours.
    RefLineAnswers CalculateAnswers() const;

private:
    virtual Geometry::Vector3<double> GetCoordOfNode(unsigned nodeIndex) const = 0;
    virtual Geometry::Vector3<double> GetBeginCoordOfSegment(unsigned segmentIndex) const = 0;
    virtual Geometry::Vector3<double> GetEndCoordOfSegment(unsigned segmentIndex) const = 0;
    /// The flag tells whether to look through tees to the run beyond them.
    virtual QZ::Optional<Geometry::Vector3<double>> GetWidthVectorFromEndConnection(
        bool lookThroughTees) const = 0;
    virtual QZ::Optional<Geometry::Vector3<double>> GetWidthVectorFromBeginConnection(
        bool lookThroughTees) const = 0;

    /// Answers worked out beforehand for this polyline, which GetDirectionVector and GetWidthVector then
    /// return; none by default.
    virtual const RefLineAnswers* GetFixedAnswers() const;
    /// True when the segment sees the run from its end node, as a leg of a reversed run does; then a
    /// vertical segment looks for a non-vertical one after it first and for the end connection first. False
    /// by default.
    virtual bool IsSeenFromEndNode(unsigned segmentIndex) const;

    Geometry::Vector3<double> CalculateDirectionVector(unsigned segmentIndex) const;
    Geometry::Vector3<double> CalculateWidthVector(unsigned segmentIndex) const;
    QZ::Optional<unsigned> FindFirstNonZeroSegment() const;
    /// Scans from the segment before the given one down to 0, then from the one after it up to the last; the
    /// other way round when looking forwards first.
    QZ::Optional<unsigned> FindFirstNotVerticalSegment(unsigned segmentIndex,
                                                       bool forwardsFirst = false) const;
    /// The width vector of a segment along `direction` in a run of vertical segments only: that of the begin
    /// connection, else of the end one, else the default; from the end connection first and turned by half a
    /// turn when seen from the end.
    Geometry::Vector3<double> CalculateAllVerticalWidthVector(const Geometry::Vector3<double>& direction,
                                                              bool seenFromEnd) const;
};

/// The default width vector of a straight part along `direction`: Z × direction made a unit vector, which is
/// horizontal and to the left of a horizontal direction; (0, 1, 0) for a vertical direction.
MEP_API Geometry::Vector3<double> CalculateRigidSegmentWidthVector(
    const Geometry::Vector3<double>& direction);

/// The unit vector from `origin` to the projection of `target` onto the plane through `origin` square to
/// `normal`; (1, 0, 0) when that vector has no length. With the previous node, the incoming direction and
/// the next node, this is the width vector at a bend's begin: in the bend's plane, pointing into the turn.
MEP_API Geometry::Vector3<double> CalculateBendWidthVector(const Geometry::Vector3<double>& origin,
                                                           const Geometry::Vector3<double>& normal,
                                                           const Geometry::Vector3<double>& target);

/// The angle between two vectors in [0, π] radians, computed by plane rotations rather than an arc cosine,
/// so that it stays exact for nearly parallel vectors.
MEP_API double AngleBetweenVectors(const Geometry::Vector3<double>& a, const Geometry::Vector3<double>& b);

}  // namespace MEPElem::RouteCalculation
