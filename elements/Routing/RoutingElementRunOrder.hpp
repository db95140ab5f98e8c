#pragma once

#include "Foundation/Containers.hpp"
#include "Foundation/HashTable.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPElem {

class RoutingElement;
class RoutingNode;
class RoutingSegment;

namespace Imp {

/// The chain order of one run, from one walk along its links: node and segment by position, position by
/// object. It answers what walking the chain answers and stays true until the run's link counter or the
/// counter of either segment-to-node association moves: a merge or a received change may relink segments
/// to nodes without passing through the run. It holds no references: the run's members would keep the run
/// alive.
class RunOrder {
public:
    explicit RunOrder(const RoutingElement& element);

    /// Whether the order still describes the run.
    bool IsCurrent(const RoutingElement& element) const;

    ODB::ConstRef<RoutingNode> GetFirstNode() const;
    ODB::ConstRef<RoutingNode> GetLastNode() const;
    ODB::ConstRef<RoutingSegment> GetFirstSegment() const;
    ODB::ConstRef<RoutingSegment> GetLastSegment() const;
    ODB::ConstRef<RoutingNode> GetNode(UInt32 index, UInt32 nodeCount) const;
    UInt32 GetNodeIdx(const RoutingNode& node) const;
    ODB::ConstRef<RoutingSegment> GetSegment(UInt32 index, UInt32 segmentCount) const;
    UInt32 GetSegmentIdx(const RoutingSegment& segment) const;

private:
    static UInt64 CountLinkChanges(const RoutingElement& element);

    template <class Member>
    struct Walk {
        QZ::Array<const Member*> members;
        QZ::HashTable<const Member*, UInt32> positions;
        /// The walk stopped at the last member, not at a missing link or a cycle.
        bool endsAtLast = false;
    };

    /// The run's link counter plus those of both segment-to-node associations: all three only grow, so
    /// the sum moves whenever one of them does, and one comparison tells.
    UInt64 linkChanges = 0;
    const RoutingNode* firstNode = nullptr;
    const RoutingNode* lastNode = nullptr;
    const RoutingSegment* firstSegment = nullptr;
    const RoutingSegment* lastSegment = nullptr;
    Walk<RoutingNode> nodes;
    Walk<RoutingSegment> segments;
};

}  // namespace Imp

}  // namespace MEPElem
