/*
 * Holds the values a routing run is built from and moves them to and from a versioned channel
 * form. Writing opens the class frame, checks its version and passes a StoredValues to
 * WriteVersion1; reading does the same through ReadVersion1 and takes the result over only once it
 * is complete. The per-item helpers come in read and write pairs that share one layout, so a
 * change to one side needs the same change to the other. Cross sections take part in equality but
 * not in the channel form.
 */
#include "Routing/RoutingElementConstructionParameters.hpp"

#include <utility>

#include "Diagnostics.hpp"
#include "Foundation/Channel.hpp"
#include "Registration/ValueClassForms.hpp"

namespace MEPElem {

namespace {

// Read passes this number to CheckVersion, Write compares the frame's main version with it, and
// classInfo registers it, so all three move together when it changes.
constexpr UInt8 CurrentMainVersion = 1;

/// What the binary form holds.
struct StoredValues {
    // The member order matters: Write fills this struct with a braced list, by position.
    QZ::Array<Geometry::Vector3<double>> nodeCoords;
    RoutingElementConstructionParameters::ReferenceLineOffsets offsets;
    QZ::Optional<ADB::AttributeIndex> mepSystemIndex;
    QZ::Optional<ConnectionType> connectionType;
};

QZ::ErrorCode ReadCoords(QZ::IChannel& ic, QZ::Array<Geometry::Vector3<double>>& coords) {
    // The frame names the array's class info, and WriteCoords opens its frame with the same one.
    // The two must stay alike, or the reader would expect another frame than the one written.
    const QZ::InputFrame frame(ic, &QZ::ArrayPrivate::classInfo);
    UInt32 count = 0;
    if (QZ::Failed(frame.GetStatus()) || QZ::Failed(ic.Read(count))) {
        return ic.GetStatus();
    }
    // The stored count bounds nothing: coordinates are added one by one until the first error.
    for (UInt32 i = 0; i < count; ++i) {
        Geometry::Vector3<double> coord;
        if (QZ::Failed(QZ::ReadAll(ic, coord.x, coord.y, coord.z))) {
            return ic.GetStatus();
        }
        coords.push_back(coord);
    }
    return QZ::NoError;
}

QZ::ErrorCode WriteCoords(QZ::OChannel& oc, const QZ::Array<Geometry::Vector3<double>>& coords) {
    // Layout: the count, then x, y, z for each node. Two nodes give the number 2 followed by six
    // doubles, and an empty array gives just 0.
    const QZ::OutputFrame frame(oc, &QZ::ArrayPrivate::classInfo);
    QZ::ErrorCode code = oc.Write(QZ::Count(coords));
    // The error test is part of the loop condition, so a failed count writes no coordinates and a
    // failed coordinate is the last one tried.
    for (auto coord = coords.begin(); coord != coords.end() && !QZ::Failed(code); ++coord) {
        code = QZ::WriteAll(oc, coord->x, coord->y, coord->z);
    }
    return code;
}

QZ::ErrorCode ReadOffsets(QZ::IChannel& ic,
                          RoutingElementConstructionParameters::ReferenceLineOffsets& offsets) {
    const QZ::InputFrame frame(ic, &QZ::HashTablePrivate::classInfo);
    UInt32 count = 0;
    if (QZ::Failed(frame.GetStatus()) || QZ::Failed(ic.Read(count))) {
        return ic.GetStatus();
    }
    for (UInt32 i = 0; i < count; ++i) {
        UInt32 segment = 0;
        Geometry::Vector2<double> offset;
        if (QZ::Failed(QZ::ReadAll(ic, segment, offset.x, offset.y))) {
            return ic.GetStatus();
        }
        // Add refuses a key that is already in the table. Entries for segments 0, 2 and 2
        // therefore fail at the third one, instead of one offset silently winning over the other.
        if (!offsets.Add(segment, offset)) {
            return ic.Fail(QZ::ErrorCode::ReadFailed,
                           "The stored reference-line offsets name a segment twice.");
        }
    }
    return QZ::NoError;
}

QZ::ErrorCode WriteOffsets(QZ::OChannel& oc,
                           const RoutingElementConstructionParameters::ReferenceLineOffsets& offsets) {
    const QZ::OutputFrame frame(oc, &QZ::HashTablePrivate::classInfo);
    QZ::ErrorCode code = oc.Write(offsets.GetSize());
    for (auto entry = offsets.begin(); entry != offsets.end() && !QZ::Failed(code); ++entry) {
        // Entries go out in the table's own iteration order. The reader doesn't depend on it,
        // because each offset carries its segment index.
        code = QZ::WriteAll(oc, entry->first, entry->second.x, entry->second.y);
    }
    return code;
}

/// A presence flag, then the value when it is present.
template <class T>
QZ::ErrorCode ReadOptional(QZ::IChannel& ic, QZ::Optional<T>& value) {
    bool present = false;
    if (QZ::Failed(ic.Read(present))) {
        return ic.GetStatus();
    }
    if (!present) {
        value.reset();
        return QZ::NoError;
    }
    // The value is read into a local first, so a failure halfway leaves the caller's optional
    // untouched. T needs a default constructor and a Read member.
    T read{};
    if (const QZ::ErrorCode code = read.Read(ic); QZ::Failed(code)) {
        return code;
    }
    value = std::move(read);
    return QZ::NoError;
}

template <class T>
QZ::ErrorCode WriteOptional(QZ::OChannel& oc, const QZ::Optional<T>& value) {
    // An empty optional writes the flag false and nothing more, which is where ReadOptional stops
    // as well.
    return QZ::FirstError([&] { return oc.Write(value.has_value()); },
                          [&] { return value.has_value() ? value->Write(oc) : QZ::NoError; });
}

// The order of these steps is the layout of version 1 and must match WriteVersion1 item by item,
// since the items carry no names that could reveal a swap.
QZ::ErrorCode ReadVersion1(QZ::IChannel& ic, StoredValues& values) {
    return QZ::FirstError([&] { return ReadCoords(ic, values.nodeCoords); },
                          [&] { return ReadOffsets(ic, values.offsets); },
                          [&] { return ReadOptional(ic, values.mepSystemIndex); },
                          [&] { return ReadOptional(ic, values.connectionType); });
}

QZ::ErrorCode WriteVersion1(QZ::OChannel& oc, const StoredValues& values) {
    return QZ::FirstError([&] { return WriteCoords(oc, values.nodeCoords); },
                          [&] { return WriteOffsets(oc, values.offsets); },
                          [&] { return WriteOptional(oc, values.mepSystemIndex); },
                          [&] { return WriteOptional(oc, values.connectionType); });
}

// No tolerance is applied: 1.0 and 1.0 + 1e-12 differ, while 0.0 and -0.0 are equal.
bool ExactlyEqual(const Geometry::Vector3<double>& left, const Geometry::Vector3<double>& right) {
    return left.x == right.x && left.y == right.y && left.z == right.z;
}

}  // namespace

const QZ::ClassInfo RoutingElementConstructionParameters::classInfo = QZ::ClassInfo(
    "MEP::RoutingElementConstructionParameters",
    {QZ::Guid("{F4658D60-C611-4951-B370-F3F4E2CB09B6}"), QZ::ClassVersion{CurrentMainVersion, 0},
     XQElem::ModelElementConstructionParameters::GetClassInfoStatic()});

RoutingElementConstructionParameters::RoutingElementConstructionParameters() = default;

// The parameters have the same names as the members. In the initialiser list the name in
// parentheses means the parameter, so each member is copied from its argument.
RoutingElementConstructionParameters::RoutingElementConstructionParameters(
    const QZ::Array<Geometry::Vector3<double>>& nodeCoords, const CrossSections& crossSections,
    const QZ::Optional<ADB::AttributeIndex>& customMEPSystemIndex,
    const QZ::Optional<ConnectionType>& customMEPConnectionType,
    const ReferenceLineOffsets& referenceLineOffsets)
    : nodeCoords(nodeCoords),
      crossSections(crossSections),
      customMEPSystemIndex(customMEPSystemIndex),
      customMEPConnectionType(customMEPConnectionType),
      referenceLineOffsets(referenceLineOffsets) {}

RoutingElementConstructionParameters::RoutingElementConstructionParameters(
    const RoutingElementConstructionParameters& other) = default;
RoutingElementConstructionParameters::RoutingElementConstructionParameters(
    RoutingElementConstructionParameters&& other) noexcept = default;
RoutingElementConstructionParameters& RoutingElementConstructionParameters::operator=(
    const RoutingElementConstructionParameters& other) = default;
RoutingElementConstructionParameters& RoutingElementConstructionParameters::operator=(
    RoutingElementConstructionParameters&& other) noexcept = default;
RoutingElementConstructionParameters::~RoutingElementConstructionParameters() = default;

const QZ::ClassInfo* RoutingElementConstructionParameters::GetClassInfo() const {
    return &classInfo;
}

// Both arrays are replaced in one call because they belong together: three nodes go with two cross
// sections. The counts are not compared here, so the caller must keep them in step.
void RoutingElementConstructionParameters::SetNodes(const QZ::Array<Geometry::Vector3<double>>& coords,
                                                    const CrossSections& sections) {
    nodeCoords = coords;
    crossSections = sections;
}

// Like the other getters, this returns a reference into the object. It must not outlive the
// object, and a later SetNodes or Read changes what it shows.
const QZ::Array<Geometry::Vector3<double>>& RoutingElementConstructionParameters::GetNodeCoords() const {
    return nodeCoords;
}

const RoutingElementConstructionParameters::CrossSections&
RoutingElementConstructionParameters::GetCrossSectionData() const {
    return crossSections;
}

const QZ::Optional<ADB::AttributeIndex>& RoutingElementConstructionParameters::GetCustomMEPSystemIndex()
    const {
    return customMEPSystemIndex;
}

const QZ::Optional<ConnectionType>& RoutingElementConstructionParameters::GetCustomMEPConnectionType() const {
    return customMEPConnectionType;
}

const RoutingElementConstructionParameters::ReferenceLineOffsets&
RoutingElementConstructionParameters::GetReferenceLineOffsets() const {
    return referenceLineOffsets;
}

bool RoutingElementConstructionParameters::operator==(
    const RoutingElementConstructionParameters& other) const {
    // The form of std::equal with both end iterators also compares the lengths, so a run that is
    // merely the beginning of a longer one is unequal and nothing is read past the shorter array.
    return std::equal(nodeCoords.begin(), nodeCoords.end(), other.nodeCoords.begin(), other.nodeCoords.end(),
                      ExactlyEqual) &&
           crossSections == other.crossSections;
}

QZ::ErrorCode RoutingElementConstructionParameters::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (const QZ::ErrorCode code = CheckVersion(frame, CurrentMainVersion); QZ::Failed(code)) {
        return code;
    }
    // Everything is collected here before a member is touched; this is what keeps the object
    // unchanged when a later item fails.
    StoredValues read;
    if (const QZ::ErrorCode code = ReadVersion1(ic, read); QZ::Failed(code)) {
        return code;
    }
    // No step from here on can report an error, so the four stored members change together.
    nodeCoords = std::move(read.nodeCoords);
    referenceLineOffsets = std::move(read.offsets);
    customMEPSystemIndex = read.mepSystemIndex;
    customMEPConnectionType = std::move(read.connectionType);
    return QZ::NoError;
}

QZ::ErrorCode RoutingElementConstructionParameters::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::ErrorCode::BadParameter;
    }
    // The braces build a temporary StoredValues from copies, in the member order of that struct:
    // coordinates, offsets, system, connection type.
    return WriteVersion1(oc,
                         {nodeCoords, referenceLineOffsets, customMEPSystemIndex, customMEPConnectionType});
}

}  // namespace MEPElem
