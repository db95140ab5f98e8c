/*
 * Builds pairs of duct cross sections that face the same way and checks how
 * ValidateCrossSectionConnection classes each pair: Identical, NeedsTransition or NotAligned.
 * Place makes both members of a pair, so they differ only in size, width vector, shape or centre.
 * Each pair is checked in both orders, so the verdict must not depend on which part comes first.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "RouteGenerator/RoutingNodeCalculationRuntimeData.hpp"

using namespace MEPElem::RouteGeneration;
using MEPElem::ConnectorShape;
using Vector = Geometry::Vector3<double>;
using Result = RoutingNodeCalculationRuntimeData::CrossSectionValidationResult;

namespace {

// The direction is fixed at +x, so a section lies in the YZ plane and the width vector must lie in
// that plane too.
RoutingElementPartGeometryDescriptor Place(double width, double height, const Vector& widthVector,
                                           ConnectorShape shape = ConnectorShape::Rectangular,
                                           double centerY = 0.0, double centerZ = 0.0) {
    return RoutingElementPartGeometryDescriptor(
        {1, 0, 0}, widthVector, RoutingSegmentCrossSectionData(width, height, shape, std::nullopt), centerY,
        centerZ);
}

}  // namespace

TEST(CrossSectionValidationTest, TransitionsAreWantedWhereSizeShapeOrCentreDiffer) {
    const Vector y{0, 1, 0};
    const Vector z{0, 0, 1};
    // Two components of sqrt(0.5) give length 1, since 0.5 + 0.5 = 1, so this is a unit vector
    // halfway between y and z.
    const Vector diagonal{0, std::sqrt(0.5), std::sqrt(0.5)};
    struct Case {
        const char* name;
        RoutingElementPartGeometryDescriptor a;
        RoutingElementPartGeometryDescriptor b;
        Result result;
    };
    // What counts is the area covered, not the numbers given: 0.4 x 0.2 with its width along y and
    // 0.2 x 0.4 with its width along z both span 0.4 in y and 0.2 in z. A shifted centre outranks
    // a skew angle: 45 degrees alone gives NotAligned, but with the centre 0.05 higher the answer
    // is NeedsTransition.
    const Case cases[] = {
        {"narrower", Place(0.4, 0.2, y), Place(0.3, 0.2, y), Result::NeedsTransition},
        {"lower", Place(0.4, 0.2, y), Place(0.4, 0.1, y), Result::NeedsTransition},
        {"the same", Place(0.4, 0.2, y), Place(0.4, 0.2, y), Result::Identical},
        {"the same, turned round", Place(0.4, 0.2, y), Place(0.4, 0.2, -y), Result::Identical},
        {"turned by a right angle, sizes exchanged", Place(0.4, 0.2, y), Place(0.2, 0.4, z),
         Result::Identical},
        {"turned by a right angle, sizes kept", Place(0.4, 0.2, y), Place(0.4, 0.2, z),
         Result::NeedsTransition},
        {"turned by 45 degrees", Place(0.4, 0.2, y), Place(0.4, 0.2, diagonal), Result::NotAligned},
        {"round, turned", Place(0.3, 0.3, y, ConnectorShape::Circular),
         Place(0.3, 0.3, diagonal, ConnectorShape::Circular), Result::Identical},
        {"round to rectangular", Place(0.3, 0.3, y, ConnectorShape::Circular), Place(0.3, 0.3, y),
         Result::NeedsTransition},
        {"centre moved across", Place(0.4, 0.2, y, ConnectorShape::Rectangular, 0.05), Place(0.4, 0.2, y),
         Result::NeedsTransition},
        {"centre moved up, even when turned by 45 degrees",
         Place(0.4, 0.2, y, ConnectorShape::Rectangular, 0, 0.05), Place(0.4, 0.2, diagonal),
         Result::NeedsTransition},
        {"centre within the tolerance", Place(0.4, 0.2, y, ConnectorShape::Rectangular, 1e-5),
         Place(0.4, 0.2, y), Result::Identical},
        {"sizes within the tolerance", Place(0.4, 0.2, y), Place(0.4 + 0.5e-5, 0.2, y), Result::Identical},
    };
    for (const auto& [name, a, b, result] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ValidateCrossSectionConnection(a, b), result);
        EXPECT_EQ(ValidateCrossSectionConnection(b, a), result);
    }
}
