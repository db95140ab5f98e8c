/*
 * Decides how two adjoining parts fit by comparing centre offsets, then shapes, then sizes; the
 * first mismatch settles the result.
 */
#include <cmath>

#include "RouteGenerator/RouteTolerances.hpp"
#include "RouteGenerator/RoutingNodeCalculationRuntimeData.hpp"

namespace MEPElem::RouteGeneration {

using Result = RoutingNodeCalculationRuntimeData::CrossSectionValidationResult;

namespace {

bool Differ(double a, double b) {
    return std::abs(a - b) > LengthTolerance;
}

}  // namespace

Result ValidateCrossSectionConnection(const RoutingElementPartGeometryDescriptor& a,
                                      const RoutingElementPartGeometryDescriptor& b) {
    // Offsets come first because even equal sections need a transition when their centres are
    // shifted.
    if (Differ(a.GetCenterY(), b.GetCenterY()) || Differ(a.GetCenterZ(), b.GetCenterZ())) {
        return Result::NeedsTransition;
    }
    const RoutingSegmentCrossSectionData& sectionA = a.GetCrossSectionData();
    const RoutingSegmentCrossSectionData& sectionB = b.GetCrossSectionData();
    if (sectionA.GetShape() != sectionB.GetShape()) {
        return Result::NeedsTransition;
    }
    const double widthA = sectionA.GetWidth();
    const double heightA = sectionA.GetHeight();
    const double widthB = sectionB.GetWidth();
    const double heightB = sectionB.GetHeight();
    if (sectionA.GetShape() != ConnectorShape::Circular) {
        // With perpendicular width vectors, one section's width lies along the other's height, so
        // sizes are compared crosswise: 0.4 x 0.2 against 0.2 x 0.4 is Identical.
        if (std::abs(Geometry::Dot(a.GetWidthVector(), b.GetWidthVector())) <= LengthTolerance) {
            return Differ(widthA, heightB) || Differ(widthB, heightA) ? Result::NeedsTransition
                                                                      : Result::Identical;
        }
        // Neither perpendicular nor parallel means a skewed roll. Opposite width vectors pass, as
        // their cross product is null too.
        if (!IsNullVector(Geometry::Cross(a.GetWidthVector(), b.GetWidthVector()))) {
            return Result::NotAligned;
        }
    }
    // Circular sections arrive here without a width vector test, since rolling a circle changes
    // nothing.
    return Differ(widthA, widthB) || Differ(heightA, heightB) ? Result::NeedsTransition : Result::Identical;
}

}  // namespace MEPElem::RouteGeneration
