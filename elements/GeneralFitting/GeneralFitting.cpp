/*
 * Turns a fitting to the orientation its library part asks for, then lets Fitting do the rest of
 * the filling. The part's three angles are read as one set, converted to a direction and a width
 * vector in the part's frame, taken to global coordinates and applied as the element's rotation.
 */
#include "GeneralFitting/GeneralFitting.hpp"

#include <cmath>
#include <numbers>

#include "AddParWrapper.hpp"
#include "ModelElements/Markers.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

/// The library part's rotation angles, in degrees.
constexpr const char* RotationAroundDAxis = "RotationAroundDAxis";
// These strings are lookup keys: a changed spelling makes the angle count as missing, and the
// element keeps its rotation.
constexpr const char* RotationAroundWAxis = "RotationAroundWAxis";
constexpr const char* RotationAroundZAxis = "RotationAroundZAxis";

// An angle of 90 becomes about 1.5708.
constexpr double RadiansPerDegree = std::numbers::pi / 180.0;

}  // namespace

ODB::DynamicClass GeneralFitting::dynamicClass = BuildAbstractVersionedDynamicClassWithHistory(
    "MEP::GeneralFitting", QZ::Guid("{4FAE8600-541E-4D16-859D-ECA980999EE1}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, Fitting::dynamicClass, {JZ::JZClass},
    RegisterEmptyClassHistory() + Fitting::dynamicClass);

GeneralFitting::GeneralFitting(const ODB::DynamicClass* dynamicClass) : Fitting(dynamicClass) {}
GeneralFitting::GeneralFitting(const GeneralFitting& other) = default;
GeneralFitting& GeneralFitting::operator=(const GeneralFitting& other) = default;
GeneralFitting::~GeneralFitting() = default;

GeneralFitting::Orientation GeneralFitting::OrientationFromAngles(double aroundD, double aroundW,
                                                                  double aroundZ) {
    // The W angle turns the other way round: a positive W lifts the direction.
    const double a = aroundD * RadiansPerDegree;
    // With W = 30 and the others 0, b is -30 degrees and the direction is about (0.866, 0, 0.5),
    // pointing upwards.
    const double b = -aroundW * RadiansPerDegree;
    // With Z = 90 and the others 0, the direction is (0, 1, 0) and the width (-1, 0, 0).
    const double c = aroundZ * RadiansPerDegree;
    // The first two columns of Rz(c) Ry(b) Rx(a).
    return {
        Geometry::Vector3<double>(std::cos(b) * std::cos(c), std::cos(b) * std::sin(c), -std::sin(b)),
        Geometry::Vector3<double>(std::sin(a) * std::sin(b) * std::cos(c) - std::cos(a) * std::sin(c),
                                  std::sin(a) * std::sin(b) * std::sin(c) + std::cos(a) * std::cos(c),
                                  std::sin(a) * std::cos(b)),
    };
}

QZ::Optional<GeneralFitting::Orientation> GeneralFitting::OrientationFromParameters(
    const KPS::ParameterGetter& parameters) {
    // All three names are checked before any value is read, so a partial set never yields a
    // half-defined rotation.
    for (const char* name : {RotationAroundDAxis, RotationAroundWAxis, RotationAroundZAxis}) {
        if (!AddParWrapper::IsParamAvailable(parameters, name)) {
            return {};
        }
    }
    return OrientationFromAngles(AddParWrapper::GetDouble(parameters, RotationAroundDAxis),
                                 AddParWrapper::GetDouble(parameters, RotationAroundWAxis),
                                 AddParWrapper::GetDouble(parameters, RotationAroundZAxis));
}

Int32 GeneralFitting::FillWithDefaultsFromLibPartData(const EDB::DefaultElem& defaults) {
    if (const QZ::Optional<Orientation> orientation = OrientationFromParameters(GetAddPar())) {
        // Copies, because the optional is const and the transformation changes its argument.
        Geometry::Vector3<double> direction = orientation->direction;
        Geometry::Vector3<double> width = orientation->width;
        TransformVectorToGlobal(direction);
        TransformVectorToGlobal(width);
        // The direction alone would leave the turn about itself open; the width vector settles it.
        SetInnerRotation(direction, width);
    }
    // Runs with or without angles, and its result is the only one reported.
    return Fitting::FillWithDefaultsFromLibPartData(defaults);
}

}  // namespace MEPElem
