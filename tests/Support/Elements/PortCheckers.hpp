#pragma once

#include <string>

#include <gtest/gtest.h>

#include "Geometry/Vector3.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "PartRuntime/ParameterGetter.hpp"

namespace MEPElem {
class MEPPort;
}

namespace Testing {

/// How close two ports must lie to count as meeting.
inline constexpr double PortMeetTolerance = 2e-5;
/// How close two computed vectors must be to count as equal.
inline constexpr double VectorTolerance = 1e-9;

/// Where a port sits and which way it faces: position, outward direction, width vector.
struct PortPose {
    Geometry::Vector3<double> position;
    Geometry::Vector3<double> direction;
    Geometry::Vector3<double> width;
};

/// "(x, y, z)", and a pose as "at (...) facing (...) width (...)", for failure messages.
std::string Describe(const Geometry::Vector3<double>& vector);
std::string Describe(const PortPose& pose);

/// The pose that a row of "MEP_NumConnectionData" holds, in the library part's frame.
PortPose RowPose(const KPS::ParameterGetter& parameters, int row);

/// The pose of a port in the model: where its element's placement puts its row.
PortPose PoseOf(const ODB::ConstRef<MEPElem::MEPPort>& port);

/// Each component within the tolerance.
testing::AssertionResult VectorsNear(const Geometry::Vector3<double>& actual,
                                     const Geometry::Vector3<double>& expected,
                                     double tolerance = VectorTolerance);
testing::AssertionResult PosesNear(const PortPose& actual, const PortPose& expected,
                                   double tolerance = VectorTolerance);

/// Two ports meet when they lie within PortMeetTolerance of each other and face each other: their directions
/// are opposite unit vectors.
testing::AssertionResult PortsMeet(const PortPose& left, const PortPose& right);

/// A port's frame is sound when its direction and width vector are unit vectors at right angles.
testing::AssertionResult PoseIsOrthonormal(const PortPose& pose);

}  // namespace Testing
