/*
 * Numbers and stores MEP systems in a hash table keyed by attribute index, and looks them up again
 * for callers that may hold no set or no valid index.
 */
#include "AttributeDatabase/AttributeSet.hpp"

namespace ADB {

AttributeIndex AttributeSet::AddMEPSystem(const XQAttr::MEPSystem& system) {
    const AttributeIndex index = CreateAttributeIndex(++lastMEPSystemNumber);
    mepSystems.Put(index, system);
    return index;
}

void AttributeSet::SetMEPSystem(const AttributeIndex& index, const XQAttr::MEPSystem& system) {
    if (!index.IsValid()) {
        return;
    }
    mepSystems.Put(index, system);
    // Raising the counter keeps AddMEPSystem from handing out a number in use: after a set at 7,
    // the next added system gets 8.
    if (index.ToQZAttributeIndex_Deprecated() > lastMEPSystemNumber) {
        lastMEPSystemNumber = index.ToQZAttributeIndex_Deprecated();
    }
}

const XQAttr::MEPSystem* AttributeSet::GetMEPSystem(const AttributeIndex& index) const {
    return mepSystems.Find(index);
}

}  // namespace ADB

namespace XQAttr {

const MEPSystem* GetConstMEPSystem(const ADB::AttributeSet* set, const ADB::AttributeIndex& index) {
    if (set == nullptr || !index.IsValid()) {
        return nullptr;
    }
    return set->GetMEPSystem(index);
}

}  // namespace XQAttr
