/*
 * Holds the placement and angle for one bend and streams them in a versioned binary form. Read and
 * Write open a frame tied to classInfo, accept main version 1 only, and hand over to ReadVersion1
 * and WriteVersion1. Those two must keep the same field order: the base parameters first, then the
 * angle. Reading works on a copy and commits it only at the end.
 */
#include "Bend/BendConstructionParameters.hpp"

#include <numbers>
#include <utility>

#include "Foundation/Channel.hpp"
#include "Registration/ValueClassForms.hpp"

namespace MEPElem {

namespace {

// Has to match the main version given to classInfo below, because Read and Write compare the
// frame's version with this constant.
constexpr UInt8 CurrentMainVersion = 1;
constexpr double RightAngle = std::numbers::pi / 2.0;

}  // namespace

QZ::ClassInfo BendConstructionParameters::classInfo = BuildConstructionParametersClassInfo(
    "MEP::BendConstructionParameters", QZ::Guid("{A02009E0-F7FD-4497-8A65-222CA1B0662C}"),
    QZ::ClassVersion{1, 0}, MEPElementConstructionParameters::classInfo,
    &BendConstructionParameters::ConstructorFunction);

QZ::Owner<QZ::Object> BendConstructionParameters::ConstructorFunction() {
    return QZ::Construct<BendConstructionParameters>();
}

BendConstructionParameters::BendConstructionParameters() : bendAngle(RightAngle) {}

// In the initializer the name inside the parentheses is the argument, which hides the field of the
// same name. The angle is taken as given, without a range check.
BendConstructionParameters::BendConstructionParameters(const Geometry::Vector3<double>& position,
                                                       const Geometry::Vector3<double>& directionVector,
                                                       const Geometry::Vector3<double>& widthVector,
                                                       double bendAngle)
    : MEPElementConstructionParameters(position, directionVector, widthVector), bendAngle(bendAngle) {}

BendConstructionParameters::BendConstructionParameters(const BendConstructionParameters& other) = default;
BendConstructionParameters::BendConstructionParameters(BendConstructionParameters&& other) noexcept = default;
BendConstructionParameters& BendConstructionParameters::operator=(const BendConstructionParameters& other) =
    default;
BendConstructionParameters& BendConstructionParameters::operator=(
    BendConstructionParameters&& other) noexcept = default;
BendConstructionParameters::~BendConstructionParameters() = default;

QZ::Owner<QZ::Object> BendConstructionParameters::Clone() const {
    return std::make_unique<BendConstructionParameters>(*this);
}

bool BendConstructionParameters::operator==(const BendConstructionParameters& other) const {
    // The angles are compared without a tolerance, so 1.5708 and pi / 2 count as different, and a
    // NaN angle makes an object unequal even to itself.
    return MEPElementConstructionParameters::operator==(other) && bendAngle == other.bendAngle;
}

QZ::ErrorCode BendConstructionParameters::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::ErrorCode::BadParameter;
    }
    return ReadVersion1(ic);
}

QZ::ErrorCode BendConstructionParameters::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::ErrorCode::BadParameter;
    }
    return WriteVersion1(oc);
}

QZ::ErrorCode BendConstructionParameters::ReadVersion1(QZ::IChannel& ic) {
    // Read into a copy, so that a damaged record leaves the parameters as they were.
    BendConstructionParameters read(*this);
    // The qualified call goes straight to the base body. An unqualified Read would dispatch to
    // this class's override and come back here.
    if (const QZ::ErrorCode code = read.MEPElementConstructionParameters::Read(ic); QZ::Failed(code)) {
        return code;
    }
    if (QZ::Failed(ic.Read(read.bendAngle))) {
        return ic.GetStatus();
    }
    *this = std::move(read);
    return QZ::NoError;
}

QZ::ErrorCode BendConstructionParameters::WriteVersion1(QZ::OChannel& oc) const {
    // Qualified for the same reason as in ReadVersion1. The angle is written only after the base
    // part has succeeded.
    if (const QZ::ErrorCode code = MEPElementConstructionParameters::Write(oc); QZ::Failed(code)) {
        return code;
    }
    return oc.Write(bendAngle);
}

}  // namespace MEPElem
