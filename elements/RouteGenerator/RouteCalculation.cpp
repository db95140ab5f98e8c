#include "RouteGenerator/RouteCalculation.hpp"

#include <algorithm>
#include <cmath>

#include "Foundation/Report.hpp"
#include "Geometry/Intersection.hpp"
#include "Geometry/Line3D.hpp"
#include "Geometry/Plane3D.hpp"
#include "Geometry/Tolerance.hpp"
#include "RouteGenerator/RouteTolerances.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem::RouteGeneration {

using Vector = Geometry::Vector3<double>;

Vector CalculateAnchorOffsetVector(XQElem::Anchor anchor, const Geometry::Vector2<double>& referenceOffset,
                                   const Vector& widthVector, const Vector& heightVector, double width,
                                   double height) {
    const XQElem::AnchorFactors factors = XQElem::GetAnchorFactors(anchor);
    return widthVector * (referenceOffset.x + factors.x * width / 2.0) +
           heightVector * (referenceOffset.y + factors.y * height / 2.0);
}

double CalculateAnchorCenterY(XQElem::Anchor anchor, double referenceOffsetX, double width) {
    return -(referenceOffsetX + XQElem::GetAnchorFactors(anchor).x * width / 2.0);
}

double CalculateAnchorCenterZ(XQElem::Anchor anchor, double referenceOffsetY, double height) {
    return -(referenceOffsetY + XQElem::GetAnchorFactors(anchor).y * height / 2.0);
}

Vector GetValidIntersectionOrDominantEndCoord(const Vector& a1, const Vector& a2, const Vector& b1,
                                              const Vector& b2, const Vector& normal) {
    const QZ::Optional<Geometry::Line3D> dominant = Geometry::Line3D::CreateFromPoints(a1, a2, LineTolerance);
    const QZ::Optional<Geometry::Plane3D> plane =
        Geometry::Plane3D::CreateFromPoints(b1, b2, b1 + NormalizeOrXAxis(normal));
    if (!dominant || !plane) {
        return a1;
    }
    const Geometry::LineIntersection3D intersection =
        Geometry::Intersect(*plane, *dominant, Geometry::Tolerance());
    const Vector* crossing = std::get_if<Geometry::Point3D>(&intersection);
    if (!QZ::Assert(crossing != nullptr, "intersection.Is<Point3D> ()")) {
        return a1;
    }
    // The crossing is taken when it lies on the node's side of the dominant line's far end. Comparing the
    // two directions by their dot product rather than by their difference keeps the test sound far from
    // the origin, where rounding makes two equal directions differ by more than any fixed tolerance. A
    // crossing at the far end itself lies on neither side, whichever way the line runs.
    const Vector towardsCrossing = *crossing - a2;
    if (!(towardsCrossing.GetLength() > LineTolerance.Get())) {
        return a1;
    }
    const Vector towardsNode = NormalizeOrXAxis(a1 - a2);
    return Geometry::Dot(towardsNode, towardsCrossing) > 0.0 ? *crossing : a1;
}

Geometry::Point2<double> CalculateOffsetOnSegmentPlane(const ODB::ConstRef<RoutingSegment>& segment,
                                                       const Vector& point) {
    const Vector origin = RoutingElement::GetBeginNodeOfSegment(segment)->GetPosition();
    const Vector offset = point - origin;
    // A damaged file can place the point or the node nowhere: such a point is taken to lie on the
    // reference line.
    if (!std::isfinite(offset.GetLength())) {
        return {0.0, 0.0};
    }
    const RouteCalculation::RoutingElementRefLineAdapter adapter(segment);
    const unsigned index = RoutingSegment::GetIndex(segment);
    const Vector direction = adapter.GetDirectionVector(index);
    // A riser takes its width vector from the port at its end; a damaged port can give one along the riser,
    // or none. The section then lies as that of a straight part of this direction.
    Vector width = adapter.GetWidthVector(index);
    const Vector widthAcross = width - direction * Geometry::Dot(width, direction);
    if (!(widthAcross.GetLength() > Geometry::DefaultAngleTolerance)) {
        width = RouteCalculation::CalculateRigidSegmentWidthVector(direction);
    }
    // The cross-section plane at the begin node: normal along the segment, x along its width vector and y
    // along its height vector.
    const Geometry::Plane3D plane(origin, Geometry::UnitVector3D(direction, LineTolerance),
                                  Geometry::UnitVector3D(width, LineTolerance));
    const Vector portOffsetOnPlane = plane.WorldToPlaneV(plane.ProjectToPlane(point) - origin);
    // What is left off the plane after the projection is rounding, which grows with the distance.
    QZ::Assert(Geometry::IsNearZero(portOffsetOnPlane.z, LengthTolerance * std::max(1.0, offset.GetLength())),
               "Geometry::IsNearZero (portOffsetOnPlane.z)");
    return {-portOffsetOnPlane.x, -portOffsetOnPlane.y};
}

}  // namespace MEPElem::RouteGeneration
