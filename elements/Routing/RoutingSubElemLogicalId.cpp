#include "Routing/RoutingSubElemLogicalId.hpp"

#include "Diagnostics.hpp"
#include "Registration/ValueClassForms.hpp"

namespace MEPElem {

namespace {

constexpr QZ::ClassVersion CurrentVersion = QZ::ClassVersion::FromPacked(1);

// Multipliers that spread the index, type and selector over the hash.
constexpr UInt32 IndexFactor = 65599;
constexpr UInt32 TypeFactor = 8261505;
constexpr UInt32 SelectorFactor = 780587199;

constexpr UInt32 LowWord(UInt64 value) {
    return static_cast<UInt32>(value);
}
constexpr UInt32 HighWord(UInt64 value) {
    return static_cast<UInt32>(value >> 32);
}
constexpr UInt32 SwapHalves(UInt32 value) {
    return value << 16 | value >> 16;
}
constexpr UInt32 SwapBytes(UInt32 value) {
    return value << 24 | (value & 0xFF00) << 8 | (value >> 8 & 0xFF00) | value >> 24;
}

/// The sum of the GUID's 16 bytes in memory order (a 32-bit, two 16-bit fields, then eight single bytes,
/// the fields little-endian), read as four little-endian 32-bit words.
constexpr UInt32 SumOfGuidWords(const QZ::Guid& guid) {
    const UInt32 data1 = HighWord(guid.GetHigh());
    const UInt32 data2And3 = SwapHalves(LowWord(guid.GetHigh()));
    return data1 + data2And3 + SwapBytes(HighWord(guid.GetLow())) + SwapBytes(LowWord(guid.GetLow()));
}

}  // namespace

const QZ::ClassInfo RoutingSubElemLogicalId::classInfo = BuildValueClassInfo(
    "RoutingSubElemLogicalId", QZ::Guid("{EF2EB58C-4E1B-4DD4-820F-2984D8D16C0E}"), CurrentVersion);

RoutingSubElemLogicalId::RoutingSubElemLogicalId(const QZ::Guid& ownerId, UInt32 index, SubElemType type)
    : ownerId(ownerId), index(index), type(type) {}

RoutingSubElemLogicalId::RoutingSubElemLogicalId(const QZ::Guid& ownerId, SpecialPlacementSelector selector)
    : ownerId(ownerId), index(NoIndex), type(SubElemType::RigidSegment), selector(selector) {}

UInt32 RoutingSubElemLogicalId::CalculateHashValue() const {
    // Unsigned arithmetic wraps modulo 2^32; the selector is sign-extended first.
    const auto selectorWord = static_cast<UInt32>(static_cast<Int32>(selector));
    // Ids on a run's last segment are all equal to each other, so they must share one hash value: the
    // selector's term alone.
    if (selector == SpecialPlacementSelector::LastRoutingSegmentRigidSegment) {
        return selectorWord * SelectorFactor;
    }
    return SumOfGuidWords(ownerId) + index * IndexFactor + static_cast<UInt32>(type) * TypeFactor +
           selectorWord * SelectorFactor;
}

bool RoutingSubElemLogicalId::IsEqual(const RoutingSubElemLogicalId& other) const {
    constexpr auto lastSegment = SpecialPlacementSelector::LastRoutingSegmentRigidSegment;
    if (selector == lastSegment && other.selector == lastSegment) {
        return true;
    }
    return ownerId == other.ownerId && index == other.index && type == other.type &&
           selector == other.selector;
}

QZ::ErrorCode RoutingSubElemLogicalId::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(oc.Write(ownerId), "oc.Write (ownerId)"); },
        [&] { return Warned(oc.Write(index), "oc.Write (index)"); },
        [&] { return Warned(oc.WriteEnum<UInt8>(type), "oc.WriteEnum<UInt8> (type)"); },
        [&] { return Warned(oc.WriteEnum<Int16>(selector), "oc.WriteEnum<Int16> (selector)"); });
}

QZ::ErrorCode RoutingSubElemLogicalId::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return Warned(frame.GetStatus(), "frame.GetStatus ()");
    }
    if (frame.GetVersion().main != CurrentVersion.main) {
        return QZ::NoError;
    }
    // Read into a copy: an id read only in part is no id, and the one held stays.
    RoutingSubElemLogicalId read;
    const QZ::ErrorCode result = QZ::FirstError(
        [&] { return Warned(ic.Read(read.ownerId), "ic.Read (ownerId)"); },
        [&] { return Warned(ic.Read(read.index), "ic.Read (index)"); },
        [&] { return Warned(ic.ReadEnum<UInt8>(read.type), "ic.ReadEnum<UInt8> (type)"); },
        [&] { return Warned(ic.ReadEnum<Int16>(read.selector), "ic.ReadEnum<Int16> (selector)"); });
    if (!QZ::Failed(result)) {
        *this = read;
    }
    return result;
}

}  // namespace MEPElem
