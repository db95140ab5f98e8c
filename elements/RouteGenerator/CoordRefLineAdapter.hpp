#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "RouteGenerator/RefLineAdapter.hpp"

namespace MEPElem::RouteCalculation {

/// The reference line of a bare list of coordinates, such as a candidate route that exists as no element
/// yet. It has no connections, so a run of vertical segments only gets the default width vector.
class MEP_API CoordRefLineAdapter final : public RefLineAdapter {
public:
    explicit CoordRefLineAdapter(QZ::Array<Geometry::Vector3<double>> coordinates);

    unsigned GetLastSegmentIndex() const override;
    unsigned GetLastNodeIndex() const override;

private:
    Geometry::Vector3<double> GetCoordOfNode(unsigned nodeIndex) const override;
    Geometry::Vector3<double> GetBeginCoordOfSegment(unsigned segmentIndex) const override;
    Geometry::Vector3<double> GetEndCoordOfSegment(unsigned segmentIndex) const override;
    QZ::Optional<Geometry::Vector3<double>> GetWidthVectorFromEndConnection(
        bool lookThroughTees) const override;
    QZ::Optional<Geometry::Vector3<double>> GetWidthVectorFromBeginConnection(
        bool lookThroughTees) const override;

    QZ::Array<Geometry::Vector3<double>> coordinates;
};

}  // namespace MEPElem::RouteCalculation
