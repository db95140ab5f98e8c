#pragma once

#include "Foundation/Containers.hpp"

namespace EDB {

/// The neighbour types of the element types: which kinds of point an element offers to snap to. The host
/// fills one store when it resolves the element tools, by asking each tool's neighbour information.
class NeigStore {
public:
    /// Records that elements of the type offer the neighbour type. False, recording nothing, for the
    /// element type or the neighbour type 0 (not handed out yet) and for a pair that is recorded already.
    bool SetElemNeig(Int16 elemType, UInt32 neigType);

    bool HasElemNeig(Int16 elemType, UInt32 neigType) const;
    /// The neighbour types of an element type, in the order they were recorded.
    QZ::Array<UInt32> GetElemNeigs(Int16 elemType) const;
    UInt32 GetCount() const { return QZ::Count(pairs); }
    /// Forgets the neighbour types of an element type, as when its tool goes.
    void RemoveElemNeigs(Int16 elemType);
    void Clear() { pairs.clear(); }

private:
    QZ::Array<QZ::Pair<Int16, UInt32>> pairs;
};

}  // namespace EDB
