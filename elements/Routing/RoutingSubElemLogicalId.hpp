#pragma once

#include "Export.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ClassInfo.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/Types.hpp"

namespace MEPElem {

/// Names an element that route generation creates (a bend, transition or rigid segment) by what outlives a
/// regeneration: the logical GUID of the routing node or segment that owns it, its kind, and its place there.
/// The host keys generated elements by it.
class MEP_API RoutingSubElemLogicalId {
public:
    /// The kind of the generated element.
    enum class SubElemType : UInt8 { Bend = 0, Transition = 1, RigidSegment = 2 };
    enum class SpecialPlacementSelector : Int16 {
        None = 0,
        /// Any rigid segment of a run's last routing segment: all of them share one id.
        LastRoutingSegmentRigidSegment = 1
    };

    /// The index of an id with a special placement.
    static constexpr UInt32 NoIndex = 0xFFFFFFFF;

    RoutingSubElemLogicalId() = default;
    RoutingSubElemLogicalId(const QZ::Guid& ownerId, UInt32 index, SubElemType type);
    /// A rigid segment with the placement, without an index.
    RoutingSubElemLogicalId(const QZ::Guid& ownerId, SpecialPlacementSelector selector);
    RoutingSubElemLogicalId(const RoutingSubElemLogicalId&) = default;
    RoutingSubElemLogicalId(RoutingSubElemLogicalId&&) = default;
    RoutingSubElemLogicalId& operator=(const RoutingSubElemLogicalId&) = default;
    RoutingSubElemLogicalId& operator=(RoutingSubElemLogicalId&&) = default;
    ~RoutingSubElemLogicalId() = default;

    const QZ::Guid& GetLogicalRoutingElemId() const { return ownerId; }
    UInt32 GetRoutingSubElemId() const { return index; }
    SubElemType GetSubElemType() const { return type; }
    SpecialPlacementSelector GetSpecialPlacementSelector() const { return selector; }

    UInt32 CalculateHashValue() const;
    /// Two ids of the last routing segment's rigid segments are equal whatever else they hold.
    bool IsEqual(const RoutingSubElemLogicalId& other) const;

    QZ::ErrorCode Write(QZ::OChannel& oc) const;
    /// A frame of an unknown version is skipped: the id keeps its value and the read succeeds.
    QZ::ErrorCode Read(QZ::IChannel& ic);

    static const QZ::ClassInfo classInfo;

private:
    QZ::Guid ownerId;
    UInt32 index = 0;
    SubElemType type = SubElemType::Bend;
    SpecialPlacementSelector selector = SpecialPlacementSelector::None;
};

}  // namespace MEPElem
