#pragma once

#include "Export.hpp"
#include "Geometry/Vector3.hpp"
#include "Routing/RoutingSegmentCrossSectionDataValue.hpp"

namespace MEPElem::RouteGeneration {

/// The geometry of a run at one place: a straight part, or one end of a bend or transition.
class MEP_API RoutingElementPartGeometryDescriptor {
public:
    /// `centerY` and `centerZ` tell where the reference line lies seen from the centre of the cross section,
    /// along the width vector and along the height vector (direction × width); metres.
    RoutingElementPartGeometryDescriptor(const Geometry::Vector3<double>& dirVector,
                                         const Geometry::Vector3<double>& widthVector,
                                         const RoutingSegmentCrossSectionData& crossSectionData,
                                         double centerY, double centerZ);
    RoutingElementPartGeometryDescriptor(const RoutingElementPartGeometryDescriptor& other);
    RoutingElementPartGeometryDescriptor& operator=(const RoutingElementPartGeometryDescriptor& other);
    ~RoutingElementPartGeometryDescriptor();

    /// Unit vectors.
    const Geometry::Vector3<double>& GetDirVector() const { return dirVector; }
    const Geometry::Vector3<double>& GetWidthVector() const { return widthVector; }
    const RoutingSegmentCrossSectionData& GetCrossSectionData() const { return crossSectionData; }
    double GetCenterY() const { return centerY; }
    double GetCenterZ() const { return centerZ; }

private:
    Geometry::Vector3<double> dirVector;
    Geometry::Vector3<double> widthVector;
    RoutingSegmentCrossSectionData crossSectionData;
    double centerY;
    double centerZ;
};

}  // namespace MEPElem::RouteGeneration
