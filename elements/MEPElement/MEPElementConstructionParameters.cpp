/*
 * Implements the parameter object for creating an MEP element: its class registration, copying and
 * moving, comparison and binary form. Read and Write both go through the plain Values struct, in
 * which the port and node are untyped object references. Read fills a local Values and assigns the
 * members only once the whole record has been read; Write builds a Values from the members and
 * sends it out. ReadVersion1 and WriteVersion1 define the record and must keep the same field
 * order.
 */
#include "MEPElement/MEPElementConstructionParameters.hpp"

#include <utility>

#include "Diagnostics.hpp"
#include "Foundation/Channel.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ObjectDatabase/RefUntyped.hpp"
#include "Port/MEPPort.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Routing/RoutingNode.hpp"

namespace MEPElem {

namespace {

// Used for the class registration and for the version checks in both Read and Write. A change to
// the record layout has to be matched by a new number and by code that handles it.
constexpr UInt8 CurrentMainVersion = 1;

// Fields stand in the order of the binary record, which differs from the member order of the
// class. Write fills this struct by position, so swapping directionVector and widthVector here
// would still compile and would exchange the two.
struct Values {
    Geometry::Vector3<double> position;
    QZ::Optional<ODB::Ref<ODB::Object>> clickedPort;
    QZ::Optional<Geometry::Vector3<double>> directionVector;
    QZ::Optional<Geometry::Vector3<double>> widthVector;
    QZ::Optional<ODB::Ref<ODB::Object>> clickedNode;
};

QZ::ErrorCode ReadVector(QZ::IChannel& ic, Geometry::Vector3<double>& vector) {
    return QZ::ReadAll(ic, vector.x, vector.y, vector.z);
}

QZ::ErrorCode WriteVector(QZ::OChannel& oc, const Geometry::Vector3<double>& vector) {
    return QZ::WriteAll(oc, vector.x, vector.y, vector.z);
}

/// A presence flag, then the value when it is present.
template <class T, class ReadValue>
QZ::ErrorCode ReadOptional(QZ::IChannel& ic, QZ::Optional<T>& value, ReadValue readValue) {
    bool present = false;
    if (QZ::Failed(ic.Read(present))) {
        return ic.GetStatus();
    }
    if (!present) {
        // Clears what the caller passed in, so an absent value never leaves an older one behind.
        value.reset();
        return QZ::NoError;
    }
    // Read into a local first: when the read fails, the caller's optional keeps its content.
    T read{};
    if (QZ::Failed(readValue(read))) {
        return ic.GetStatus();
    }
    value = std::move(read);
    return QZ::NoError;
}

template <class T, class WriteValue>
QZ::ErrorCode WriteOptional(QZ::OChannel& oc, const QZ::Optional<T>& value, WriteValue writeValue) {
    // An absent value is written as a false flag with nothing after it. The steps are passed as
    // lambdas because plain calls used as function arguments would run in an unspecified order.
    return QZ::FirstError([&] { return oc.Write(value.has_value()); },
                          [&] { return value.has_value() ? writeValue(*value) : QZ::NoError; });
}

// Position is always present and has no flag; the other four fields each start with one. The order
// must mirror WriteVersion1, or a flag would be read out of the bytes of a number.
QZ::ErrorCode ReadVersion1(QZ::IChannel& ic, Values& v) {
    const auto readRef = [&](ODB::Ref<ODB::Object>& ref) { return ODB::CommonRefUntyped::ReadRef(ic, ref); };
    const auto readVector = [&](Geometry::Vector3<double>& vector) { return ReadVector(ic, vector); };
    return QZ::FirstError(
        [&] { return Warned(ReadVector(ic, v.position), "ReadVector (ic, position)"); },
        [&] { return Warned(ReadOptional(ic, v.clickedPort, readRef), "ReadRef (ic, clickedPort)"); },
        [&] {
            return Warned(ReadOptional(ic, v.directionVector, readVector),
                          "ReadVector (ic, directionVector)");
        },
        [&] { return Warned(ReadOptional(ic, v.widthVector, readVector), "ReadVector (ic, widthVector)"); },
        [&] { return Warned(ReadOptional(ic, v.clickedNode, readRef), "ReadRef (ic, clickedNode)"); });
}

// The text given to Warned names the field of each step, so keep it in line with the call beside
// it.
QZ::ErrorCode WriteVersion1(QZ::OChannel& oc, const Values& v) {
    const auto writeRef = [&](const ODB::Ref<ODB::Object>& ref) {
        return ODB::CommonRefUntyped::WriteRef(oc, ref);
    };
    const auto writeVector = [&](const Geometry::Vector3<double>& vector) { return WriteVector(oc, vector); };
    return QZ::FirstError(
        [&] { return Warned(WriteVector(oc, v.position), "WriteVector (oc, position)"); },
        [&] { return Warned(WriteOptional(oc, v.clickedPort, writeRef), "WriteRef (oc, clickedPort)"); },
        [&] {
            return Warned(WriteOptional(oc, v.directionVector, writeVector),
                          "WriteVector (oc, directionVector)");
        },
        [&] {
            return Warned(WriteOptional(oc, v.widthVector, writeVector), "WriteVector (oc, widthVector)");
        },
        [&] { return Warned(WriteOptional(oc, v.clickedNode, writeRef), "WriteRef (oc, clickedNode)"); });
}

template <class T>
bool SameObject(const QZ::Optional<T>& left, const QZ::Optional<T>& right) {
    // Two empty optionals match, and an empty one never matches a filled one, even if that holds a
    // null reference. The presence test comes first, so neither side is dereferenced while empty.
    return left.has_value() == right.has_value() && (!left.has_value() || *left == *right);
}

}  // namespace

// Links the class to its parent's class info and to ConstructorFunction, which makes the empty
// object that Read can then fill.
QZ::ClassInfo MEPElementConstructionParameters::classInfo = BuildConstructionParametersClassInfo(
    "MEP::MEPElementConstructionParameters", QZ::Guid("{205880BC-26FC-4F28-A575-96029D610816}"),
    QZ::ClassVersion{CurrentMainVersion, 0},
    *XQElem::ModelElementConstructionParameters::GetClassInfoStatic(),
    &MEPElementConstructionParameters::ConstructorFunction);

QZ::Owner<QZ::Object> MEPElementConstructionParameters::ConstructorFunction() {
    return QZ::Construct<MEPElementConstructionParameters>();
}

MEPElementConstructionParameters::MEPElementConstructionParameters() = default;

MEPElementConstructionParameters::MEPElementConstructionParameters(const Geometry::Vector3<double>& position)
    : position(position) {}

MEPElementConstructionParameters::MEPElementConstructionParameters(
    const Geometry::Vector3<double>& position, const Geometry::Vector3<double>& directionVector,
    const Geometry::Vector3<double>& widthVector)
    : position(position), directionVector(directionVector), widthVector(widthVector) {}

MEPElementConstructionParameters::MEPElementConstructionParameters(
    const MEPElementConstructionParameters& other) = default;

// Moving other into the base constructor hands over only the base part, so its own members can
// still be read afterwards. The optionals are exchanged with nullopt because a moved-from optional
// would still report a value.
MEPElementConstructionParameters::MEPElementConstructionParameters(
    MEPElementConstructionParameters&& other) noexcept
    : ModelElementConstructionParameters(std::move(other)),
      position(other.position),
      clickedPort(std::exchange(other.clickedPort, std::nullopt)),
      clickedNode(std::exchange(other.clickedNode, std::nullopt)),
      directionVector(std::exchange(other.directionVector, std::nullopt)),
      widthVector(std::exchange(other.widthVector, std::nullopt)) {}

MEPElementConstructionParameters& MEPElementConstructionParameters::operator=(
    const MEPElementConstructionParameters& other) = default;

// Leaves the source in the same state as the move constructor does: position kept, optionals
// empty.
MEPElementConstructionParameters& MEPElementConstructionParameters::operator=(
    MEPElementConstructionParameters&& other) noexcept {
    if (this != &other) {
        position = other.position;
        clickedPort = std::exchange(other.clickedPort, std::nullopt);
        clickedNode = std::exchange(other.clickedNode, std::nullopt);
        directionVector = std::exchange(other.directionVector, std::nullopt);
        widthVector = std::exchange(other.widthVector, std::nullopt);
        ModelElementConstructionParameters::operator=(std::move(other));
    }
    return *this;
}

MEPElementConstructionParameters::~MEPElementConstructionParameters() = default;

// Only a failed allocation is turned into null, so the caller must test the result. The copy
// refers to the same port and node as this object.
QZ::Owner<QZ::Object> MEPElementConstructionParameters::Clone() const {
    try {
        return std::make_unique<MEPElementConstructionParameters>(*this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

const QZ::ClassInfo* MEPElementConstructionParameters::GetElementClassInfo() const {
    return MEPElement::GetClassInfoStatic();
}

QZ::Optional<ODB::Ref<MEPPort>> MEPElementConstructionParameters::GetClickedPort() const {
    return clickedPort;
}

// Passing a null reference still counts as setting a port. MEPElement::ApplyConstructionParameters
// then neither snaps to a port nor looks at the clicked node, and uses the given position.
void MEPElementConstructionParameters::SetClickedPort(const ODB::Ref<MEPPort>& port) {
    clickedPort = port;
}

QZ::Optional<ODB::Ref<RoutingNode>> MEPElementConstructionParameters::GetClickedNode() const {
    return clickedNode;
}

// Does not clear a clicked port. When both are set, MEPElement::ApplyConstructionParameters
// considers only the port.
void MEPElementConstructionParameters::SetClickedNode(const ODB::Ref<RoutingNode>& node) {
    clickedNode = node;
}

bool MEPElementConstructionParameters::operator==(const MEPElementConstructionParameters& other) const {
    // No tolerance is applied: an x computed as 0.1 + 0.2 differs from one given as 0.3.
    return position.x == other.position.x && position.y == other.position.y &&
           position.z == other.position.z && SameObject(clickedPort, other.clickedPort) &&
           directionVector == other.directionVector && widthVector == other.widthVector &&
           SameObject(clickedNode, other.clickedNode);
}

QZ::ErrorCode MEPElementConstructionParameters::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    // Checked before the first field is read, since the layout below holds for this main version
    // only.
    if (const QZ::ErrorCode code = CheckVersion(frame, CurrentMainVersion); QZ::Failed(code)) {
        return code;
    }
    Values read;
    if (const QZ::ErrorCode code = ReadVersion1(ic, read); QZ::Failed(code)) {
        return code;
    }
    position = read.position;
    // Reset first, so a record without a port removes one set earlier. When the record has one,
    // the optional is filled with whatever the cast gives, so users still test the reference for
    // null.
    clickedPort.reset();
    if (read.clickedPort.has_value()) {
        clickedPort = ODB::DynamicCast<MEPPort>(*read.clickedPort);
    }
    directionVector = read.directionVector;
    widthVector = read.widthVector;
    clickedNode.reset();
    if (read.clickedNode.has_value()) {
        clickedNode = ODB::DynamicCast<RoutingNode>(*read.clickedNode);
    }
    return QZ::NoError;
}

QZ::ErrorCode MEPElementConstructionParameters::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    // The frame decides which version is written. Any other main version is refused before the
    // first field goes out.
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::ErrorCode::BadParameter;
    }
    // Filled by position; the two empty braces are the port and the node, which are converted to
    // untyped references below when present.
    Values written{position, {}, directionVector, widthVector, {}};
    if (clickedPort.has_value()) {
        written.clickedPort = ODB::Ref<ODB::Object>(*clickedPort);
    }
    if (clickedNode.has_value()) {
        written.clickedNode = ODB::Ref<ODB::Object>(*clickedNode);
    }
    return WriteVersion1(oc, written);
}

}  // namespace MEPElem
