/*
 * Holds the value records that carry calculated geometry from the route calculation to the code
 * that builds parts. A geometry descriptor combines direction, width vector, cross section and
 * centre offsets, and the bend and transition records each contain one for their begin and one for
 * their end. The constructors store what they are given without checking or normalising it.
 */
#include "RouteGenerator/BendCalculationRuntimeData.hpp"
#include "RouteGenerator/RoutingElementPartGeometryDescriptor.hpp"
#include "RouteGenerator/TransitionCalculationRuntimeData.hpp"

namespace MEPElem::RouteGeneration {

using Vector = Geometry::Vector3<double>;

// Parameters and members share their names: in the initializer list the outer name is the member
// and the inner one the parameter.
RoutingElementPartGeometryDescriptor::RoutingElementPartGeometryDescriptor(
    const Vector& dirVector, const Vector& widthVector,
    const RoutingSegmentCrossSectionData& crossSectionData, double centerY, double centerZ)
    : dirVector(dirVector),
      widthVector(widthVector),
      crossSectionData(crossSectionData),
      centerY(centerY),
      centerZ(centerZ) {}

RoutingElementPartGeometryDescriptor::RoutingElementPartGeometryDescriptor(
    const RoutingElementPartGeometryDescriptor& other) = default;
// The defaulted assignment requires every member to be assignable, so a const or reference member
// would stop this from compiling.
RoutingElementPartGeometryDescriptor& RoutingElementPartGeometryDescriptor::operator=(
    const RoutingElementPartGeometryDescriptor& other) = default;
RoutingElementPartGeometryDescriptor::~RoutingElementPartGeometryDescriptor() = default;

// The angle is stored as passed and is not checked against the two geometries, so the caller must
// keep them consistent.
BendCalculationRuntimeData::BendCalculationRuntimeData(
    const Vector& begCoord, const Vector& endCoord, double angle,
    const RoutingElementPartGeometryDescriptor& begGeometry,
    const RoutingElementPartGeometryDescriptor& endGeometry)
    : begCoord(begCoord),
      endCoord(endCoord),
      angle(angle),
      begGeometry(begGeometry),
      endGeometry(endGeometry) {}

BendCalculationRuntimeData::BendCalculationRuntimeData(const BendCalculationRuntimeData& other) = default;
BendCalculationRuntimeData& BendCalculationRuntimeData::operator=(const BendCalculationRuntimeData& other) =
    default;
BendCalculationRuntimeData::~BendCalculationRuntimeData() = default;

// The offsets come last here, after both geometries, whereas the bend record takes its angle
// before them.
TransitionCalculationRuntimeData::TransitionCalculationRuntimeData(
    const Vector& begCoord, const Vector& endCoord, const RoutingElementPartGeometryDescriptor& begGeometry,
    const RoutingElementPartGeometryDescriptor& endGeometry, double offsetY, double offsetZ)
    : begCoord(begCoord),
      endCoord(endCoord),
      begGeometry(begGeometry),
      endGeometry(endGeometry),
      offsetY(offsetY),
      offsetZ(offsetZ) {}

TransitionCalculationRuntimeData::TransitionCalculationRuntimeData(
    const TransitionCalculationRuntimeData& other) = default;
TransitionCalculationRuntimeData& TransitionCalculationRuntimeData::operator=(
    const TransitionCalculationRuntimeData& other) = default;
TransitionCalculationRuntimeData::~TransitionCalculationRuntimeData() = default;

}  // namespace MEPElem::RouteGeneration
