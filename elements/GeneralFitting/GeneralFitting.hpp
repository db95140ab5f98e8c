#pragma once

#include "Export.hpp"
#include "Fitting/Fitting.hpp"
#include "Foundation/Containers.hpp"
#include "Geometry/Vector3.hpp"

namespace KPS {
class ParameterGetter;
}

namespace MEPElem {

/// The abstract base of the fittings that a user places one at a time, in whatever shape their library part
/// draws: the duct, pipe and cable-carrier fittings. Besides its ports, the part may give the fitting's
/// orientation through three rotation angles in degrees ("RotationAroundDAxis", "RotationAroundWAxis",
/// "RotationAroundZAxis").
class MEP_API GeneralFitting : public Fitting {
public:
    /// Abstract; "MEP::GeneralFitting".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    /// The direction and width vector, in the library part's frame, of the rotation Rz(Z) Ry(-W) Rx(D) with
    /// the angles in degrees: a positive W turns the direction upwards.
    struct Orientation {
        Geometry::Vector3<double> direction;
        Geometry::Vector3<double> width;
    };
    static Orientation OrientationFromAngles(double aroundD, double aroundW, double aroundZ);
    /// The orientation that the parameters give; empty unless all three rotation angles are there.
    static QZ::Optional<Orientation> OrientationFromParameters(const KPS::ParameterGetter& parameters);

    ~GeneralFitting() override;

    /// Turns the element as its library part's rotation angles say (it keeps its rotation when one of them
    /// is missing), then takes the ports' shapes and sizes as every MEP element does.
    Int32 FillWithDefaultsFromLibPartData(const EDB::DefaultElem& defaults) override;

protected:
    explicit GeneralFitting(const ODB::DynamicClass* dynamicClass);
    GeneralFitting(const GeneralFitting& other);
    GeneralFitting& operator=(const GeneralFitting& other);
};

}  // namespace MEPElem
