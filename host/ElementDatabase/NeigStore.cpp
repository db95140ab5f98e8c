/*
 * Keeps pairs of element type and neighbour type in one flat array, in the order recorded, and
 * scans it for lookup, listing and removal. SetElemNeig asks HasElemNeig before it appends, so a
 * pair occurs at most once and GetElemNeigs lists no neighbour type twice.
 */
#include "ElementDatabase/NeigStore.hpp"

#include <algorithm>

namespace EDB {

bool NeigStore::SetElemNeig(Int16 elemType, UInt32 neigType) {
    if (elemType == 0 || neigType == 0 || HasElemNeig(elemType, neigType)) {
        return false;
    }
    pairs.emplace_back(elemType, neigType);
    return true;
}

bool NeigStore::HasElemNeig(Int16 elemType, UInt32 neigType) const {
    return std::ranges::find(pairs, QZ::Pair<Int16, UInt32>(elemType, neigType)) != pairs.end();
}

void NeigStore::RemoveElemNeigs(Int16 elemType) {
    std::erase_if(pairs, [elemType](const QZ::Pair<Int16, UInt32>& pair) { return pair.first == elemType; });
}

QZ::Array<UInt32> NeigStore::GetElemNeigs(Int16 elemType) const {
    QZ::Array<UInt32> neigTypes;
    for (const auto& [type, neigType] : pairs) {
        if (type == elemType) {
            neigTypes.push_back(neigType);
        }
    }
    return neigTypes;
}

}  // namespace EDB
