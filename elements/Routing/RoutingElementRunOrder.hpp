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
/// object. It answers what walking the chain answers and stays true until the run's link counter moves or
/// a segment-to-node link changes.
class RunOrder {
public:
    explicit RunOrder(const RoutingElement& element);

    /// Whether the order still describes the run.
    bool IsCurrent(const RoutingElement& element) const;

    const ODB::ConstRef<RoutingNode>& GetFirstNode() const { return firstNode; }
    const ODB::ConstRef<RoutingNode>& GetLastNode() const { return lastNode; }
    const ODB::ConstRef<RoutingSegment>& GetFirstSegment() const { return firstSegment; }
    const ODB::ConstRef<RoutingSegment>& GetLastSegment() const { return lastSegment; }
    ODB::ConstRef<RoutingNode> GetNode(UInt32 index, UInt32 nodeCount) const;
    UInt32 GetNodeIdx(const RoutingNode& node) const;
    ODB::ConstRef<RoutingSegment> GetSegment(UInt32 index, UInt32 segmentCount) const;
    UInt32 GetSegmentIdx(const RoutingSegment& segment) const;

private:
    template <class Member>
    struct Walk {
        QZ::Array<ODB::ConstRef<Member>> members;
        QZ::HashTable<const Member*, UInt32> positions;
        /// The walk stopped at the last member, not at a missing link or a cycle.
        bool endsAtLast = false;
    };

    UInt32 linkChanges = 0;
    ODB::ConstRef<RoutingNode> firstNode;
    ODB::ConstRef<RoutingNode> lastNode;
    ODB::ConstRef<RoutingSegment> firstSegment;
    ODB::ConstRef<RoutingSegment> lastSegment;
    Walk<RoutingNode> nodes;
    Walk<RoutingSegment> segments;
};

}  // namespace Imp

}  // namespace MEPElem
