/*
 * Gives directions to vectors and sizes to array parameters. ToUnitVector, MakeUnitVector and
 * NormalizeOrXAxis all rely on TryNormalize to refuse a vector that is too short, and answer the
 * refusal with an exception or with the X axis. The two sizing functions query the parameter
 * before they touch it.
 */
#include "VectorUtilities.hpp"

#include <cmath>

#include "AddParWrapper.hpp"
#include "MEPElement/MEPElement.hpp"
#include "PartRuntime/Parameters.hpp"

namespace MEPUtils {

bool AreSameSense(const Geometry::Vector3<double>& a, const Geometry::Vector3<double>& b) {
    constexpr double tolerance = 1e-5;
    const Geometry::Vector3<double> cross = Geometry::Cross(a, b);
    // The length test is stricter than the component tests: a cross product of (8e-6, 8e-6, 8e-6)
    // passes each component, but its squared length 1.92e-10 exceeds 1e-10.
    if (std::abs(cross.x) > tolerance || std::abs(cross.y) > tolerance || std::abs(cross.z) > tolerance ||
        cross.GetLengthSqr() > tolerance * tolerance) {
        return false;
    }
    // Opposite vectors also have a zero cross product, so the signs decide: (1, 0, 0) and (-1, 0,
    // 0) give -1 for x and fail. The tolerance lets rounding noise around zero pass.
    return a.x * b.x >= -tolerance && a.y * b.y >= -tolerance && a.z * b.z >= -tolerance;
}

}  // namespace MEPUtils

namespace MEPElem {

namespace {

/// The tolerance of the module-wide axes.
const Geometry::DistanceTolerance AxisTolerance(1e-12);

}  // namespace

QZ::Optional<Geometry::Vector3<double>> TryNormalize(const Geometry::Vector3<double>& vector,
                                                     Geometry::DistanceTolerance tolerance) {
    const double length = vector.GetLength();
    // Written as a negated comparison so that a NaN length gives nothing too.
    if (!(length > tolerance.Get())) {
        return std::nullopt;
    }
    return vector / length;
}

Geometry::UnitVector3D ToUnitVector(const Geometry::Vector3<double>& vector,
                                    Geometry::DistanceTolerance tolerance) {
    if (!TryNormalize(vector, tolerance)) {
        throw Geometry::UnitVectorCreationError();
    }
    return Geometry::UnitVector3D(vector, tolerance);
}

Geometry::UnitVector3D MakeUnitVector(double x, double y, double z, Geometry::DistanceTolerance tolerance) {
    return ToUnitVector({x, y, z}, tolerance);
}

// These use AxisTolerance, which must stay defined above them: globals of one source file are
// initialized in order of definition.
const Geometry::UnitVector3D VerticalAxis = MakeUnitVector(0.0, 0.0, 1.0, AxisTolerance);
const Geometry::UnitVector3D XAxis = MakeUnitVector(1.0, 0.0, 0.0, AxisTolerance);

int EnsureArrayParameterSize(KPS::Parameters& parameters, const char* name, int rows, int columns) {
    bool isArray = false;
    int currentRows = 0;
    int currentColumns = 0;
    if (AddParWrapper::GetVarType(parameters, name, nullptr, &isArray, &currentRows, &currentColumns) != 0 ||
        (currentRows >= rows && currentColumns >= columns)) {
        return 0;
    }
    // Both dimensions are set even if only one was too small: a 2 x 5 array asked for 3 x 3
    // becomes 3 x 3. The resize result is passed on as it is.
    return AddParWrapper::ModifyArrayDimensions(parameters, name, rows, columns);
}

int SetArrayParameterSize(KPS::Parameters& parameters, const char* name, int rows, int columns) {
    bool isArray = false;
    int currentRows = 0;
    int currentColumns = 0;
    if (AddParWrapper::GetVarType(parameters, name, nullptr, &isArray, &currentRows, &currentColumns) != 0 ||
        !isArray) {
        return 0;
    }
    // Unlike EnsureArrayParameterSize, this resizes a larger array as well, and reports any
    // failure as BadParameter.
    const short resized = AddParWrapper::ModifyArrayDimensions(parameters, name, rows, columns);
    return resized == 0 ? 0 : static_cast<int>(QZ::ErrorCode::BadParameter);
}

Geometry::Vector3<double> NormalizeOrXAxis(const Geometry::Vector3<double>& vector) {
    return TryNormalize(vector, AxisTolerance).value_or(Geometry::Vector3<double>{1.0, 0.0, 0.0});
}

ODB::Ref<MEPElement> AsMEPElementRef(const ODB::Ref<ODB::Object>& object) {
    return ODB::DynamicCast<MEPElement>(object);
}

ODB::ConstRef<MEPElement> AsMEPElementRef(const ODB::ConstRef<ODB::Object>& object) {
    return ODB::DynamicCast<MEPElement>(object);
}

}  // namespace MEPElem
