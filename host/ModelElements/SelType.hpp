#pragma once

#include "Foundation/Containers.hpp"
#include "Foundation/Types.hpp"
#include "Geometry/Point2.hpp"

/// The part of the plan that a user selected for an edit (a move, a stretch): a closed polygon of plan points
/// in model coordinates, metres. Elements that move only where they are selected ask it about their points.
struct SelType {
    /// What a test asks about a point: whether it lies inside the selected area, its border included.
    static constexpr Int32 PointInArea = 5;
    /// Points within the default distance tolerance of the border count as inside.
    static constexpr Int32 BorderIncluded = 1;

    QZ::Array<Geometry::Point2<double>> polygon;

    /// True when the plan point passes the test; any other test, or a polygon of fewer than three points,
    /// accepts nothing.
    bool SelCoord(const Geometry::Point2<double>& point, Int32 test, Int32 flags) const;
};
