/*
 * Carries a straight length on top of the base construction parameters and supplies copying,
 * comparison and channel storage for the two together. These operations leave the base part to
 * MEPElementConstructionParameters and add only the length. Read and Write must keep the same
 * field order, the base's record followed by the length, inside a frame opened with the same class
 * info.
 */
#include "RigidSegment/RigidSegmentConstructionParameters.hpp"

#include <new>
#include <utility>

#include "Diagnostics.hpp"
#include "Foundation/Channel.hpp"
#include "Registration/ValueClassForms.hpp"
#include "RigidSegment/RigidSegment.hpp"

namespace MEPElem {

namespace {

// One constant feeds the class info, the check in Read and the check in Write, so a new value
// changes what is written and what is accepted together; records of main version 1 would then be
// refused.
constexpr UInt8 CurrentMainVersion = 1;

}  // namespace

QZ::ClassInfo RigidSegmentConstructionParameters::classInfo = BuildConstructionParametersClassInfo(
    "MEP::RigidSegmentConstructionParameters", QZ::Guid("{2E1C0DAD-99ED-4C87-8621-5085A8776952}"),
    QZ::ClassVersion{CurrentMainVersion, 0}, *MEPElementConstructionParameters::GetClassInfoStatic(),
    &RigidSegmentConstructionParameters::ConstructorFunction);

QZ::Owner<QZ::Object> RigidSegmentConstructionParameters::ConstructorFunction() {
    return QZ::Construct<RigidSegmentConstructionParameters>();
}

RigidSegmentConstructionParameters::RigidSegmentConstructionParameters() = default;

RigidSegmentConstructionParameters::RigidSegmentConstructionParameters(
    const Geometry::Vector3<double>& start, const Geometry::Vector3<double>& directionVector,
    const Geometry::Vector3<double>& widthVector, double length)
    : MEPElementConstructionParameters(start, directionVector, widthVector), length(length) {}

RigidSegmentConstructionParameters::RigidSegmentConstructionParameters(
    const RigidSegmentConstructionParameters& other) = default;

// Moving out the base part leaves other.length readable, because the base constructor takes only
// its own part of the object.
RigidSegmentConstructionParameters::RigidSegmentConstructionParameters(
    RigidSegmentConstructionParameters&& other) noexcept
    : MEPElementConstructionParameters(std::move(other)), length(other.length) {}

RigidSegmentConstructionParameters& RigidSegmentConstructionParameters::operator=(
    const RigidSegmentConstructionParameters& other) = default;

RigidSegmentConstructionParameters& RigidSegmentConstructionParameters::operator=(
    RigidSegmentConstructionParameters&& other) noexcept {
    if (this != &other) {
        length = other.length;
        MEPElementConstructionParameters::operator=(std::move(other));
    }
    return *this;
}

RigidSegmentConstructionParameters::~RigidSegmentConstructionParameters() = default;

QZ::Owner<QZ::Object> RigidSegmentConstructionParameters::Clone() const {
    try {
        // Copying through the concrete type keeps the length; running out of memory is turned into
        // a null owner instead of an exception.
        return std::make_unique<RigidSegmentConstructionParameters>(*this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

const QZ::ClassInfo* RigidSegmentConstructionParameters::GetElementClassInfo() const {
    return RigidSegment::GetClassInfoStatic();
}

bool RigidSegmentConstructionParameters::operator==(const RigidSegmentConstructionParameters& other) const {
    // The lengths get no tolerance: 0.1 + 0.2 and 0.3 differ as doubles, and a NaN length makes
    // the object unequal even to itself.
    return MEPElementConstructionParameters::operator==(other) && length == other.length;
}

QZ::ErrorCode RigidSegmentConstructionParameters::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (const QZ::ErrorCode code = CheckVersion(frame, CurrentMainVersion); QZ::Failed(code)) {
        return code;
    }
    // Both parts are read aside, so that a damaged record leaves the object as it was.
    MEPElementConstructionParameters base(*this);
    double readLength = 0.0;
    const QZ::ErrorCode code =
        QZ::FirstError([&] { return Warned(base.Read(ic), "MEPElementConstructionParameters::Read (ic)"); },
                       [&] { return Warned(ic.Read(readLength), "ic.Read (length)"); });
    if (QZ::Failed(code)) {
        return code;
    }
    // From here on no error is returned, so the base part and the length change together.
    MEPElementConstructionParameters::operator=(std::move(base));
    length = readLength;
    return QZ::NoError;
}

QZ::ErrorCode RigidSegmentConstructionParameters::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::ErrorCode::BadParameter;
    }
    return QZ::FirstError(
        [&] {
            // The qualified call is needed: Write is virtual, and an unqualified one would call
            // this method again without end.
            return Warned(MEPElementConstructionParameters::Write(oc),
                          "MEPElementConstructionParameters::Write (oc)");
        },
        [&] { return Warned(oc.Write(length), "oc.Write (length)"); }, [&] { return oc.GetStatus(); });
}

}  // namespace MEPElem
