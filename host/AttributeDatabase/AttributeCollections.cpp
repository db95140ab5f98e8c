/*
 * Small collections of attribute indices and pens, kept in plain arrays and searched from the
 * front. Adding looks for an equal entry first, so each one is held once and the order of first
 * adding is kept.
 */
#include <algorithm>

#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "AttributeDatabase/IUsedPenCollection.hpp"

namespace ADB {

// Type and old index together form the key. Setting 3 to 7 and then 3 to 9 for one type leaves a
// single entry, 3 to 9.
void AttributeNewIndexTable::Set(AttributeTypeId type, const AttributeIndex& from, const AttributeIndex& to) {
    for (Entry& entry : entries) {
        if (entry.type == type && entry.from == from) {
            entry.to = to;
            return;
        }
    }
    entries.push_back({type, from, to});
}

AttributeIndex AttributeNewIndexTable::GetNewIndex(AttributeTypeId type, const AttributeIndex& index) const {
    for (const Entry& entry : entries) {
        if (entry.type == type && entry.from == index) {
            return entry.to;
        }
    }
    // An index without an entry gives the invalid index, not the old one.
    return InvalidAttributeIndex;
}

void UsedAttrCollection::Add(AttributeTypeId type, const AttributeIndex& index) {
    if (index.IsValid() && !Contains(type, index)) {
        used.emplace_back(type, index);
    }
}

bool UsedAttrCollection::Contains(AttributeTypeId type, const AttributeIndex& index) const {
    return std::find(used.begin(), used.end(), QZ::Pair<AttributeTypeId, AttributeIndex>(type, index)) !=
           used.end();
}

// Pen 0 is not collected.
void UsedPenCollection::Add(Int16 pen) {
    if (pen != 0 && !Contains(pen)) {
        used.push_back(pen);
    }
}

bool UsedPenCollection::Contains(Int16 pen) const {
    return std::find(used.begin(), used.end(), pen) != used.end();
}

}  // namespace ADB
