/*
 * Implements a construction value that adds two offsets to the placement held by its base, with
 * its copying, comparison and channel storage. Read and Write each open a frame for classInfo,
 * check the main version, then handle the base part, offsetY and offsetZ in that order, so a
 * change to one has to be mirrored in the other. Read fills a copy and moves it into this object
 * at the end.
 */
#include "Transition/TransitionConstructionParameters.hpp"

#include <new>
#include <utility>

#include "Diagnostics.hpp"
#include "Foundation/Channel.hpp"
#include "Registration/ValueClassForms.hpp"

namespace MEPElem {

namespace {

// Goes into classInfo and is the version that both Read and Write accept. After raising it,
// records of main version 1 are refused unless Read gets a branch for them.
constexpr UInt8 CurrentMainVersion = 1;

}  // namespace

QZ::ClassInfo TransitionConstructionParameters::classInfo = BuildConstructionParametersClassInfo(
    "MEP::TransitionConstructionParameters", QZ::Guid("{1C8D2031-0802-4E73-9F96-163C1C0F7E06}"),
    QZ::ClassVersion{CurrentMainVersion, 0}, *MEPElementConstructionParameters::GetClassInfoStatic(),
    &TransitionConstructionParameters::ConstructorFunction);

// Private, and handed out through classInfo, so that an object can be made from the class
// information alone. Both offsets start at 0.
QZ::Owner<QZ::Object> TransitionConstructionParameters::ConstructorFunction() {
    return QZ::Construct<TransitionConstructionParameters>();
}

TransitionConstructionParameters::TransitionConstructionParameters() = default;

TransitionConstructionParameters::TransitionConstructionParameters(
    const Geometry::Vector3<double>& position, const Geometry::Vector3<double>& directionVector,
    const Geometry::Vector3<double>& widthVector, double offsetY, double offsetZ)
    : MEPElementConstructionParameters(position, directionVector, widthVector),
      offsetY(offsetY),
      offsetZ(offsetZ) {}

TransitionConstructionParameters::TransitionConstructionParameters(
    const TransitionConstructionParameters& other) = default;

// std::move is a cast and the base constructor takes just the base part, so the offsets of other
// are still intact when they are copied after it.
TransitionConstructionParameters::TransitionConstructionParameters(
    TransitionConstructionParameters&& other) noexcept
    : MEPElementConstructionParameters(std::move(other)), offsetY(other.offsetY), offsetZ(other.offsetZ) {}

TransitionConstructionParameters& TransitionConstructionParameters::operator=(
    const TransitionConstructionParameters& other) = default;

TransitionConstructionParameters& TransitionConstructionParameters::operator=(
    TransitionConstructionParameters&& other) noexcept {
    MEPElementConstructionParameters::operator=(std::move(other));
    offsetY = other.offsetY;  // NOLINT(bugprone-use-after-move): the base moved its own members only
    offsetZ = other.offsetZ;
    return *this;
}

TransitionConstructionParameters::~TransitionConstructionParameters() = default;

// Running out of memory gives null instead of an exception, so callers have to test the result.
QZ::Owner<QZ::Object> TransitionConstructionParameters::Clone() const {
    try {
        return std::make_unique<TransitionConstructionParameters>(*this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// No tolerance is applied: offsets computed as 0.1 + 0.2 and as 0.3 differ, and a NaN offset makes
// a value unequal even to itself.
bool TransitionConstructionParameters::operator==(const TransitionConstructionParameters& other) const {
    return MEPElementConstructionParameters::operator==(other) && offsetY == other.offsetY &&
           offsetZ == other.offsetZ;
}

QZ::ErrorCode TransitionConstructionParameters::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (const QZ::ErrorCode code = CheckVersion(frame, CurrentMainVersion); QZ::Failed(code)) {
        return code;
    }
    // Read into a copy, so that a damaged record leaves this value as it was.
    TransitionConstructionParameters read(*this);
    // The qualified name switches off virtual dispatch. A plain read.Read(ic) would enter this
    // method again instead of reading the base part.
    const QZ::ErrorCode code =
        QZ::FirstError([&] { return read.MEPElementConstructionParameters::Read(ic); },
                       [&] { return Warned(ic.Read(read.offsetY), "ic.Read (offsetY)"); },
                       [&] { return Warned(ic.Read(read.offsetZ), "ic.Read (offsetZ)"); });
    if (QZ::Failed(code)) {
        return code;
    }
    *this = std::move(read);
    return QZ::NoError;
}

QZ::ErrorCode TransitionConstructionParameters::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    // The version is taken from the frame, not assumed, so a frame opened for another main version
    // is refused before a field is written.
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::ErrorCode::BadParameter;
    }
    return QZ::FirstError([&] { return MEPElementConstructionParameters::Write(oc); },
                          [&] { return Warned(oc.Write(offsetY), "oc.Write (offsetY)"); },
                          [&] { return Warned(oc.Write(offsetZ), "oc.Write (offsetZ)"); });
}

}  // namespace MEPElem
