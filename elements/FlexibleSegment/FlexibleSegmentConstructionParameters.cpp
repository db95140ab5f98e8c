/*
 * Carries the values for creating a flexible segment and gives them a versioned binary form. The
 * constructors take the start position from the centre line, and the longer one builds on the
 * shorter, so the position is set before the vectors are. Read and Write open the class's frame,
 * check its main version and pass the record to ReadVersion1 and WriteVersion1. These two must
 * list the same fields in the same order, the base record first. Reading works on a copy that
 * replaces the object only at the end.
 */
#include "FlexibleSegment/FlexibleSegmentConstructionParameters.hpp"

#include <new>
#include <utility>

#include "Foundation/Channel.hpp"
#include "Foundation/Report.hpp"
#include "ModelElements/Markers.hpp"
#include "Port/MEPPort.hpp"
#include "Routing/RoutingElement.hpp"

namespace MEPElem {

namespace {

// Goes into the class version below, and both Read and Write compare a frame's main version with
// it. Raising it makes Read refuse the records of version 1 unless a branch for them is added.
constexpr UInt8 CurrentMainVersion = 1;

// Presence flag, then the value only when present.
template <class T>
QZ::ErrorCode WriteOptional(QZ::OChannel& oc, const QZ::Optional<T>& value) {
    if (const QZ::ErrorCode code = oc.Write(value.has_value()); QZ::Failed(code)) {
        return code;
    }
    return value.has_value() ? oc.Write(*value) : QZ::NoError;
}

// Mirrors WriteOptional. An absent value clears the target, so a value held before does not
// survive a record without one. The target changes only once its value has been read in full.
template <class T>
QZ::ErrorCode ReadOptional(QZ::IChannel& ic, QZ::Optional<T>& value) {
    bool present = false;
    if (const QZ::ErrorCode code = ic.Read(present); QZ::Failed(code)) {
        return code;
    }
    if (!present) {
        value.reset();
        return QZ::NoError;
    }
    T read{};
    if (const QZ::ErrorCode code = ic.Read(read); QZ::Failed(code)) {
        return code;
    }
    value = read;
    return QZ::NoError;
}

}  // namespace

QZ::ClassInfo FlexibleSegmentConstructionParameters::classInfo(
    "MEP::FlexibleSegmentConstructionParameters",
    {QZ::Guid("{DD9EB941-F8E9-4381-814E-E3EF998F3A17}"), QZ::ClassVersion{CurrentMainVersion, 0},
     &MEPElementConstructionParameters::classInfo,
     QZ::Constructor{&FlexibleSegmentConstructionParameters::ConstructorFunction}, XQUtil::ClassSinceVQ27});

QZ::Owner<QZ::Object> FlexibleSegmentConstructionParameters::ConstructorFunction() {
    return QZ::Construct<FlexibleSegmentConstructionParameters>();
}

FlexibleSegmentConstructionParameters::FlexibleSegmentConstructionParameters() = default;

FlexibleSegmentConstructionParameters::FlexibleSegmentConstructionParameters(
    const FlexibleSegmentGeometry& geometry)
    : geometry(geometry) {
    // An empty centre line has no first point, so the position then stays as the base constructor
    // left it.
    if (QZ::Precondition(!geometry.IsEmpty(), "!geometry.IsEmpty()")) {
        SetPosition(geometry.GetFirstPointPosition());
    }
}

FlexibleSegmentConstructionParameters::FlexibleSegmentConstructionParameters(
    const QZ::Optional<Geometry::Vector3<double>>& startDirectionVector,
    const QZ::Optional<Geometry::Vector3<double>>& startWidthVector,
    const QZ::Optional<Geometry::Vector3<double>>& endDirectionVector,
    const QZ::Optional<Geometry::Vector3<double>>& endWidthVector, const FlexibleSegmentGeometry& geometry)
    : FlexibleSegmentConstructionParameters(geometry) {
    // The end vectors have fields here and are copied as they are, given or not. The start vectors
    // belong to the base, whose setters take a plain vector, so they are passed on only when
    // given.
    this->endDirectionVector = endDirectionVector;
    this->endWidthVector = endWidthVector;
    if (startDirectionVector.has_value()) {
        SetDirectionVector(*startDirectionVector);
    }
    if (startWidthVector.has_value()) {
        SetWidthVector(*startWidthVector);
    }
}

FlexibleSegmentConstructionParameters::FlexibleSegmentConstructionParameters(
    const FlexibleSegmentConstructionParameters& other) = default;
FlexibleSegmentConstructionParameters::FlexibleSegmentConstructionParameters(
    FlexibleSegmentConstructionParameters&& other) noexcept = default;
FlexibleSegmentConstructionParameters& FlexibleSegmentConstructionParameters::operator=(
    const FlexibleSegmentConstructionParameters& other) = default;
FlexibleSegmentConstructionParameters& FlexibleSegmentConstructionParameters::operator=(
    FlexibleSegmentConstructionParameters&& other) noexcept = default;
FlexibleSegmentConstructionParameters::~FlexibleSegmentConstructionParameters() = default;

// Running out of memory while copying becomes a null result instead of an exception, so a caller
// has to test the result.
QZ::Owner<QZ::Object> FlexibleSegmentConstructionParameters::Clone() const {
    try {
        return std::make_unique<FlexibleSegmentConstructionParameters>(*this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

const QZ::ClassInfo* FlexibleSegmentConstructionParameters::GetElementClassInfo() const {
    return nullptr;
}

QZ::Optional<ODB::Ref<MEPPort>> FlexibleSegmentConstructionParameters::GetEndPort() const {
    return endPort;
}

void FlexibleSegmentConstructionParameters::SetEndPort(const ODB::Ref<MEPPort>& port) {
    endPort = port;
}

QZ::Optional<ODB::Ref<RoutingElement>> FlexibleSegmentConstructionParameters::GetRoutingElementAtStart()
    const {
    return routingElementAtStart;
}

void FlexibleSegmentConstructionParameters::SetRoutingElementAtStart(
    const ODB::Ref<RoutingElement>& element) {
    routingElementAtStart = element;
}

QZ::Optional<ODB::Ref<RoutingElement>> FlexibleSegmentConstructionParameters::GetRoutingElementAtEnd() const {
    return routingElementAtEnd;
}

void FlexibleSegmentConstructionParameters::SetRoutingElementAtEnd(const ODB::Ref<RoutingElement>& element) {
    routingElementAtEnd = element;
}

bool FlexibleSegmentConstructionParameters::operator==(
    const FlexibleSegmentConstructionParameters& other) const {
    // Optional's comparison is exact and treats a NaN as unequal to itself.
    return MEPElementConstructionParameters::operator==(other) && geometry == other.geometry &&
           shape == other.shape && width == other.width && height == other.height;
}

QZ::ErrorCode FlexibleSegmentConstructionParameters::Read(QZ::IChannel& ic) {
    // The frame object stays in scope until the record has been read, so the base record and the
    // centre line's own frame are nested inside it.
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::ErrorCode::BadParameter;
    }
    return ReadVersion1(ic);
}

QZ::ErrorCode FlexibleSegmentConstructionParameters::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::ErrorCode::BadParameter;
    }
    return WriteVersion1(oc);
}

// The copy starts from the present values. That is how fields without a binary form, such as the
// end port, the runs and the system, come through the final assignment.
QZ::ErrorCode FlexibleSegmentConstructionParameters::ReadVersion1(QZ::IChannel& ic) {
    // Read into a copy, so that a damaged record leaves the parameters as they were.
    FlexibleSegmentConstructionParameters read(*this);
    Int8 shapeCode = 0;
    bool shapePresent = false;
    // The order is the binary layout: base record, shape flag, shape code if flagged, width,
    // height, centre line. The shape travels as an Int8 and so goes through a local instead of
    // ReadOptional.
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return read.MEPElementConstructionParameters::Read(ic); },
        [&] { return ic.Read(shapePresent); },
        [&] { return shapePresent ? ic.Read(shapeCode) : QZ::NoError; },
        [&] { return ReadOptional(ic, read.width); }, [&] { return ReadOptional(ic, read.height); },
        [&] { return read.geometry.Read(ic); }, [&] { return ic.GetStatus(); });
    if (QZ::Failed(code)) {
        return code;
    }
    if (shapePresent) {
        read.shape = static_cast<ConnectorShape>(shapeCode);
    } else {
        // The copy may have brought a shape along from the present object; a record without one
        // has to clear it.
        read.shape.reset();
    }
    *this = std::move(read);
    return QZ::NoError;
}

QZ::ErrorCode FlexibleSegmentConstructionParameters::WriteVersion1(QZ::OChannel& oc) const {
    // Each step runs after the one before it, and ReadVersion1 depends on this order. A shape that
    // is not set costs just its flag, with no code after it.
    return QZ::FirstError(
        [&] { return MEPElementConstructionParameters::Write(oc); },
        [&] { return oc.Write(shape.has_value()); },
        [&] { return shape.has_value() ? oc.Write(static_cast<Int8>(*shape)) : QZ::NoError; },
        [&] { return WriteOptional(oc, width); }, [&] { return WriteOptional(oc, height); },
        [&] { return geometry.Write(oc); }, [&] { return oc.GetStatus(); });
}

}  // namespace MEPElem
