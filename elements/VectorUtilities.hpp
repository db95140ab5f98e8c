#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Geometry/Tolerance.hpp"
#include "Geometry/UnitVector3D.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace KPS {
class Parameters;
}

namespace MEPElem {
class MEPElement;
}

namespace MEPUtils {

/// True when the two directions are parallel and point the same way, each component within 1e-5. A zero
/// vector counts as the same sense as any other.
MEP_API bool AreSameSense(const Geometry::Vector3<double>& a, const Geometry::Vector3<double>& b);

}  // namespace MEPUtils

namespace MEPElem {

/// The direction of `vector`; nothing when its length is not greater than the tolerance.
MEP_API QZ::Optional<Geometry::Vector3<double>> TryNormalize(const Geometry::Vector3<double>& vector,
                                                             Geometry::DistanceTolerance tolerance);

/// The same as a unit vector; throws Geometry::UnitVectorCreationError where TryNormalize gives nothing.
MEP_API Geometry::UnitVector3D ToUnitVector(const Geometry::Vector3<double>& vector,
                                            Geometry::DistanceTolerance tolerance);
MEP_API Geometry::UnitVector3D MakeUnitVector(double x, double y, double z,
                                              Geometry::DistanceTolerance tolerance);

/// The vertical axis (0, 0, 1) and the X axis (1, 0, 0), about which a library part's "x_rotation_angle"
/// turns its port rows.
MEP_API extern const Geometry::UnitVector3D VerticalAxis;
MEP_API extern const Geometry::UnitVector3D XAxis;

/// The unit vector of `vector`; (1, 0, 0) when its length is not greater than 1e-12.
MEP_API Geometry::Vector3<double> NormalizeOrXAxis(const Geometry::Vector3<double>& vector);

/// True when the ranges [first, last) and [first2, ...) hold the same vectors, component by component and
/// exactly.
template <class Iterator1, class Iterator2>
bool Vector3RangesEqual(Iterator1 first, Iterator1 last, Iterator2 first2) {
    for (; first != last; ++first, ++first2) {
        const Geometry::Vector3<double>& a = *first;
        const Geometry::Vector3<double>& b = *first2;
        if (a.x != b.x || a.y != b.y || a.z != b.z) {
            return false;
        }
    }
    return true;
}

/// The same reference when its object is an MEP element; null otherwise.
MEP_API ODB::Ref<MEPElement> AsMEPElementRef(const ODB::Ref<ODB::Object>& object);
MEP_API ODB::ConstRef<MEPElement> AsMEPElementRef(const ODB::ConstRef<ODB::Object>& object);
/// A reference of a derived class, which would fit both of the above.
template <class T>
    requires(!std::is_const_v<T> && !std::same_as<T, ODB::Object>)
ODB::Ref<MEPElement> AsMEPElementRef(const ODB::Ref<T>& object) {
    return AsMEPElementRef(ODB::Ref<ODB::Object>(object));
}

/// Grows an array parameter to exactly rows x columns unless it is at least that large in both dimensions
/// already; a part without the parameter is left alone. The result is 0 after a resize.
MEP_API int EnsureArrayParameterSize(KPS::Parameters& parameters, const char* name, int rows, int columns);

/// Makes an array parameter exactly rows x columns. BadParameter only when the resize fails; 0 otherwise,
/// for a part without the parameter too.
MEP_API int SetArrayParameterSize(KPS::Parameters& parameters, const char* name, int rows, int columns);

}  // namespace MEPElem
