#pragma once

#include "Export.hpp"
#include "Geometry/Point2.hpp"
#include "Geometry/Vector2.hpp"
#include "Geometry/Vector3.hpp"
#include "ModelElements/Anchor.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPElem {
class RoutingSegment;
}

namespace MEPElem::RouteGeneration {

/// The vector from a reference line to the centre line of a cross section of the given width and height
/// (metres) that hangs on it at `anchor`, shifted by the reference offset: W·(offset.x + cx·w/2) +
/// H·(offset.y + cy·h/2), with cx and cy the anchor's place across the width and along the height.
MEP_API Geometry::Vector3<double> CalculateAnchorOffsetVector(
    XQElem::Anchor anchor, const Geometry::Vector2<double>& referenceOffset,
    const Geometry::Vector3<double>& widthVector, const Geometry::Vector3<double>& heightVector, double width,
    double height);

/// Where the reference line lies seen from the centre of the cross section, along the width vector
/// (`CalculateAnchorCenterY`) and along the height vector (`CalculateAnchorCenterZ`): minus the matching
/// component of the anchor offset.
MEP_API double CalculateAnchorCenterY(XQElem::Anchor anchor, double referenceOffsetX, double width);
MEP_API double CalculateAnchorCenterZ(XQElem::Anchor anchor, double referenceOffsetY, double height);

/// The point where the dominant centre line (from its far end a2 to its end a1 at the node) meets the plane
/// that holds the other centre line (b2 to b1) and the bend's normal. That point is taken when it lies on
/// the node's side of a2; otherwise, and when the line does not meet the plane in one point, a1.
MEP_API Geometry::Vector3<double> GetValidIntersectionOrDominantEndCoord(
    const Geometry::Vector3<double>& a1, const Geometry::Vector3<double>& a2,
    const Geometry::Vector3<double>& b1, const Geometry::Vector3<double>& b2,
    const Geometry::Vector3<double>& normal);

/// The reference line of the segment seen from `point`, in the segment's cross-section plane at its begin
/// node: x along its width vector, y along its height vector, in the sense of the centre offsets.
MEP_API Geometry::Point2<double> CalculateOffsetOnSegmentPlane(const ODB::ConstRef<RoutingSegment>& segment,
                                                               const Geometry::Vector3<double>& point);

}  // namespace MEPElem::RouteGeneration
