/*
 * Answers the reference-line queries by indexing into the stored coordinates, where segment i runs
 * from coordinate i to coordinate i + 1.
 */
#include "RouteGenerator/CoordRefLineAdapter.hpp"

#include <utility>

namespace MEPElem::RouteCalculation {

CoordRefLineAdapter::CoordRefLineAdapter(QZ::Array<Geometry::Vector3<double>> coordinates)
    : coordinates(std::move(coordinates)) {}

// Four coordinates make nodes 0 to 3 and segments 0 to 2, hence 4 - 2 = 2. The subtraction is
// unsigned, so the list needs at least two coordinates for a meaningful index.
unsigned CoordRefLineAdapter::GetLastSegmentIndex() const {
    return static_cast<unsigned>(coordinates.size()) - 2U;
}

unsigned CoordRefLineAdapter::GetLastNodeIndex() const {
    return static_cast<unsigned>(coordinates.size()) - 1U;
}

Geometry::Vector3<double> CoordRefLineAdapter::GetCoordOfNode(unsigned nodeIndex) const {
    return coordinates[nodeIndex];
}

Geometry::Vector3<double> CoordRefLineAdapter::GetBeginCoordOfSegment(unsigned segmentIndex) const {
    return coordinates[segmentIndex];
}

// Reads one past the segment's own index, without a range check.
Geometry::Vector3<double> CoordRefLineAdapter::GetEndCoordOfSegment(unsigned segmentIndex) const {
    return coordinates[segmentIndex + 1];
}

QZ::Optional<Geometry::Vector3<double>> CoordRefLineAdapter::GetWidthVectorFromEndConnection(bool) const {
    return std::nullopt;
}

QZ::Optional<Geometry::Vector3<double>> CoordRefLineAdapter::GetWidthVectorFromBeginConnection(bool) const {
    return std::nullopt;
}

}  // namespace MEPElem::RouteCalculation
