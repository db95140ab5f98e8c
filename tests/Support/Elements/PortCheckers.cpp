/*
 * Reads port poses and compares them for the tests. A pose comes either from a row of the
 * connection data parameters or from a port object, and both take the same form, so one can be
 * checked against the other. The checkers return a testing::AssertionResult whose failure text
 * spells out the offending vectors through Describe.
 */
#include "Support/Elements/PortCheckers.hpp"

#include <cmath>
#include <sstream>

#include "AddParWrapper.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"

namespace Testing {

namespace {

using Vector = Geometry::Vector3<double>;

// Compares each component on its own, so the tolerance is not a distance: with 0.1, vectors that
// differ by 0.1 along all three axes still count as near, though they lie about 0.17 apart. A NaN
// component is never near anything.
bool Near(const Vector& a, const Vector& b, double tolerance) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
           std::abs(a.z - b.z) <= tolerance;
}

}  // namespace

std::string Describe(const Vector& vector) {
    std::ostringstream os;
    // The default of six digits would print 1.000000001 as 1, and a failure within a tight
    // tolerance would show two equal vectors.
    os.precision(12);
    os << "(" << vector.x << ", " << vector.y << ", " << vector.z << ")";
    return os.str();
}

std::string Describe(const PortPose& pose) {
    return "at " + Describe(pose.position) + " facing " + Describe(pose.direction) + " width " +
           Describe(pose.width);
}

PortPose RowPose(const KPS::ParameterGetter& parameters, int row) {
    namespace Column = MEPElem::PortColumn;
    const char* const array = MEPElem::PortParameter::NumConnectionData;
    PortPose pose;
    MEPElem::AddParWrapper::GetVectorFromMatrix(parameters, array, row, Column::Position, pose.position);
    MEPElem::AddParWrapper::GetVectorFromMatrix(parameters, array, row, Column::DirectionVector,
                                                pose.direction);
    MEPElem::AddParWrapper::GetVectorFromMatrix(parameters, array, row, Column::WidthVector, pose.width);
    return pose;
}

PortPose PoseOf(const ODB::ConstRef<MEPElem::MEPPort>& port) {
    PortPose pose;
    pose.position = port->GetPosition();
    // Fills both the direction and the width through its arguments.
    port->GetDirection(pose.direction, pose.width);
    return pose;
}

testing::AssertionResult VectorsNear(const Vector& actual, const Vector& expected, double tolerance) {
    if (Near(actual, expected, tolerance)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << Describe(actual) << " is not " << Describe(expected);
}

testing::AssertionResult PosesNear(const PortPose& actual, const PortPose& expected, double tolerance) {
    if (Near(actual.position, expected.position, tolerance) &&
        Near(actual.direction, expected.direction, tolerance) &&
        Near(actual.width, expected.width, tolerance)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "the port is " << Describe(actual) << ", expected " << Describe(expected);
}

// Ports meet when their positions coincide and their directions are opposite, as (1, 0, 0) and
// (-1, 0, 0). Their widths are not compared.
testing::AssertionResult PortsMeet(const PortPose& left, const PortPose& right) {
    const double distance = Geometry::Dist3D(left.position, right.position);
    if (distance > PortMeetTolerance) {
        return testing::AssertionFailure()
               << "the ports lie " << distance << " apart: " << Describe(left.position) << " and "
               << Describe(right.position);
    }
    constexpr double UnitTolerance = 1e-6;
    // Opposite directions alone are not enough: two zero vectors are each other's negative, and so
    // are (0, 0, 2) and (0, 0, -2). Hence both lengths must be 1 as well.
    const bool unit = std::abs(left.direction.GetLength() - 1.0) <= UnitTolerance &&
                      std::abs(right.direction.GetLength() - 1.0) <= UnitTolerance;
    if (!unit || !Near(left.direction, -right.direction, PortMeetTolerance)) {
        return testing::AssertionFailure() << "the ports do not face each other: " << Describe(left.direction)
                                           << " and " << Describe(right.direction);
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult PoseIsOrthonormal(const PortPose& pose) {
    constexpr double Tolerance = 1e-9;
    // Once both lengths are 1, the dot product is the cosine of the angle between direction and
    // width, which is 0 at a right angle. The position plays no part.
    if (std::abs(pose.direction.GetLength() - 1.0) > Tolerance ||
        std::abs(pose.width.GetLength() - 1.0) > Tolerance ||
        std::abs(Geometry::Dot(pose.direction, pose.width)) > Tolerance) {
        return testing::AssertionFailure() << "the port's frame is not orthonormal: " << Describe(pose);
    }
    return testing::AssertionSuccess();
}

}  // namespace Testing
