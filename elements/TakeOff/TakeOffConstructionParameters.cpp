/*
 * Carries what is needed to place a new take-off on a route: the segment, the distance from its
 * beginning and the rotation around its main axis. Copies take all three values, while moves hand
 * over the segment reference and copy the two numbers. Read and Write open a frame for this class,
 * check its main version and then leave the content to the base class.
 */
#include "TakeOff/TakeOffConstructionParameters.hpp"

#include <utility>

#include "Foundation/Channel.hpp"
#include "Foundation/Report.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Routing/RoutingSegment.hpp"
#include "TakeOff/TakeOff.hpp"

namespace MEPElem {

namespace {

// Matches the main number of the ClassVersion{1, 0} registered below; Read and Write refuse a
// frame with any other main number.
constexpr UInt8 RecordVersion = 1;

}  // namespace

QZ::ClassInfo TakeOffConstructionParameters::classInfo = BuildConstructionParametersClassInfo(
    "MEP::TakeOffConstructionParameters", QZ::Guid("{F771AF87-235C-42DF-BA7D-AB198AD2E318}"),
    QZ::ClassVersion{1, 0}, MEPElementConstructionParameters::classInfo,
    &TakeOffConstructionParameters::ConstructorFunction);

QZ::Owner<QZ::Object> TakeOffConstructionParameters::ConstructorFunction() {
    return QZ::Construct<TakeOffConstructionParameters>();
}

TakeOffConstructionParameters::TakeOffConstructionParameters() = default;

TakeOffConstructionParameters::TakeOffConstructionParameters(const ODB::Ref<RoutingSegment>& segment,
                                                             double distanceFromSegmentBegin,
                                                             double rotationAroundMainAxis)
    : associatedSegment(segment),
      distanceFromSegmentBegin(distanceFromSegmentBegin),
      rotationAroundMainAxis(rotationAroundMainAxis) {}

TakeOffConstructionParameters::TakeOffConstructionParameters(const TakeOffConstructionParameters& other) =
    default;

TakeOffConstructionParameters::TakeOffConstructionParameters(TakeOffConstructionParameters&& other) noexcept
    : MEPElementConstructionParameters(std::move(other)),
      associatedSegment(std::exchange(other.associatedSegment, nullptr)),
      distanceFromSegmentBegin(other.distanceFromSegmentBegin),
      rotationAroundMainAxis(other.rotationAroundMainAxis) {}

TakeOffConstructionParameters& TakeOffConstructionParameters::operator=(
    const TakeOffConstructionParameters& other) = default;

TakeOffConstructionParameters& TakeOffConstructionParameters::operator=(
    TakeOffConstructionParameters&& other) noexcept {
    // The check keeps a self-move from passing the object to the base's move assignment.
    if (this != &other) {
        // The segments are exchanged, but the numbers are copied. Moving (S2, 2.5) into (S1, 1.0)
        // leaves the target with S2 and 2.5 and the source with S1 and 2.5, so the source keeps
        // holding the target's former segment until it is destroyed or reassigned.
        std::swap(associatedSegment, other.associatedSegment);
        distanceFromSegmentBegin = other.distanceFromSegmentBegin;
        rotationAroundMainAxis = other.rotationAroundMainAxis;
        MEPElementConstructionParameters::operator=(std::move(other));
    }
    return *this;
}

TakeOffConstructionParameters::~TakeOffConstructionParameters() = default;

QZ::Owner<QZ::Object> TakeOffConstructionParameters::Clone() const {
    // Copies as exactly this class; a derived class has to override Clone, or its own part is cut
    // off.
    return std::make_unique<TakeOffConstructionParameters>(*this);
}

void TakeOffConstructionParameters::SetAssociatedSegment(const ODB::Ref<RoutingSegment>& segment) {
    associatedSegment = segment;
}

const QZ::ClassInfo* TakeOffConstructionParameters::GetElementClassInfo() const {
    // Names the abstract TakeOff class, not a concrete kind of take-off.
    return TakeOff::GetClassInfoStatic();
}

QZ::ErrorCode TakeOffConstructionParameters::Read(QZ::IChannel& ic) {
    // The frame is a local that must outlive the base's Read, since the base's content lies inside
    // it.
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    // Only the main number counts: 1.3 would be accepted, while 2.0 is refused with a warning
    // before the base reads anything.
    if (frame.GetVersion().main != RecordVersion) {
        QZ::Warn("TakeOff::Read: Unsupported object version\n");
        return QZ::ErrorCode::BadParameter;
    }
    return MEPElementConstructionParameters::Read(ic);
}

QZ::ErrorCode TakeOffConstructionParameters::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    // The status is checked before the version, so a frame that failed to open returns its own
    // error and no version warning.
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != RecordVersion) {
        QZ::Warn("TakeOff::Write: Unsupported object version\n");
        return QZ::ErrorCode::BadParameter;
    }
    return MEPElementConstructionParameters::Write(oc);
}

}  // namespace MEPElem
