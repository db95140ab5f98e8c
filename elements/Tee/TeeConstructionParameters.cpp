/*
 * Carries the values from which a tee is constructed: the position and vectors held by the base
 * class, the branch angle and a flag that forces the position to the centre. The object can be
 * cloned, compared and passed through a channel. Read and Write each open a versioned frame and
 * then handle the same values in the same order, so a change to one needs the matching change in
 * the other.
 */
#include "Tee/TeeConstructionParameters.hpp"

#include <numbers>
#include <utility>

#include "Foundation/Channel.hpp"
#include "Registration/ValueClassForms.hpp"

namespace MEPElem {

namespace {

// Matches the main number of the ClassVersion registered in classInfo; Read and Write turn down a
// frame with any other main version.
constexpr UInt8 CurrentMainVersion = 1;
constexpr double RightAngle = std::numbers::pi / 2.0;

}  // namespace

QZ::ClassInfo TeeConstructionParameters::classInfo = BuildConstructionParametersClassInfo(
    "MEP::TeeConstructionParameters", QZ::Guid("{770023EB-74AA-4098-BBB4-1DDF4C0A65AC}"),
    QZ::ClassVersion{1, 0}, MEPElementConstructionParameters::classInfo,
    &TeeConstructionParameters::ConstructorFunction);

QZ::Owner<QZ::Object> TeeConstructionParameters::ConstructorFunction() {
    return QZ::Construct<TeeConstructionParameters>();
}

// Starts as a square tee without forced centring, which is also the state that ConstructorFunction
// hands out.
TeeConstructionParameters::TeeConstructionParameters()
    : positionForcedToCenter(false), branchAngle(RightAngle) {}

TeeConstructionParameters::TeeConstructionParameters(const Geometry::Vector3<double>& position,
                                                     const Geometry::Vector3<double>& directionVector,
                                                     const Geometry::Vector3<double>& widthVector,
                                                     double branchAngle)
    : TeeConstructionParameters(position, directionVector, widthVector, branchAngle, false) {}

TeeConstructionParameters::TeeConstructionParameters(const Geometry::Vector3<double>& position,
                                                     const Geometry::Vector3<double>& directionVector,
                                                     const Geometry::Vector3<double>& widthVector,
                                                     double branchAngle, bool positionForcedToCenter)
    : MEPElementConstructionParameters(position, directionVector, widthVector),
      positionForcedToCenter(positionForcedToCenter),
      branchAngle(branchAngle) {}

TeeConstructionParameters::TeeConstructionParameters(const TeeConstructionParameters& other) = default;
TeeConstructionParameters::TeeConstructionParameters(TeeConstructionParameters&& other) noexcept = default;
TeeConstructionParameters& TeeConstructionParameters::operator=(const TeeConstructionParameters& other) =
    default;
TeeConstructionParameters& TeeConstructionParameters::operator=(TeeConstructionParameters&& other) noexcept =
    default;
TeeConstructionParameters::~TeeConstructionParameters() = default;

// Copies the whole object through the copy constructor, so the caller owns an independent one of
// the same type.
QZ::Owner<QZ::Object> TeeConstructionParameters::Clone() const {
    return std::make_unique<TeeConstructionParameters>(*this);
}

bool TeeConstructionParameters::operator==(const TeeConstructionParameters& other) const {
    // The angle is compared exactly, so two angles that differ only by rounding make the objects
    // unequal.
    return MEPElementConstructionParameters::operator==(other) &&
           positionForcedToCenter == other.positionForcedToCenter && branchAngle == other.branchAngle;
}

QZ::ErrorCode TeeConstructionParameters::Read(QZ::IChannel& ic) {
    // The frame is opened before any value is read and lives until the method returns, so it
    // encloses all the reads below.
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::ErrorCode::BadParameter;
    }
    // Read into a copy, so that a damaged record leaves the parameters as they were.
    TeeConstructionParameters read(*this);
    const QZ::ErrorCode code =
        QZ::FirstError([&] { return read.MEPElementConstructionParameters::Read(ic); },
                       [&] { return ic.Read(read.positionForcedToCenter); },
                       [&] { return ic.Read(read.branchAngle); }, [&] { return ic.GetStatus(); });
    // The channel's own status is the last part of the code, so the copy replaces the object only
    // when the reads and the channel both succeeded.
    if (!QZ::Failed(code)) {
        *this = std::move(read);
    }
    return code;
}

QZ::ErrorCode TeeConstructionParameters::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::ErrorCode::BadParameter;
    }
    // Writes the base values first, then the flag and the angle, as Read expects them. The closing
    // status query makes a failure of the channel itself part of the result.
    return QZ::FirstError([&] { return MEPElementConstructionParameters::Write(oc); },
                          [&] { return oc.Write(positionForcedToCenter); },
                          [&] { return oc.Write(branchAngle); }, [&] { return oc.GetStatus(); });
}

}  // namespace MEPElem
