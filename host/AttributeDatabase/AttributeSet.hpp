#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "AttributeDatabase/MEPSystem.hpp"
#include "Foundation/HashTable.hpp"

namespace ADB {

/// The attributes of a project that elements refer to by index. It holds the MEP systems; the other kinds
/// are only passed along by index.
class AttributeSet {
public:
    /// Stores the system under a new index, counted from 1, and answers the index.
    AttributeIndex AddMEPSystem(const XQAttr::MEPSystem& system);
    /// Replaces or adds the system under the index; nothing for an invalid index.
    void SetMEPSystem(const AttributeIndex& index, const XQAttr::MEPSystem& system);
    const XQAttr::MEPSystem* GetMEPSystem(const AttributeIndex& index) const;

private:
    QZ::HashTable<AttributeIndex, XQAttr::MEPSystem> mepSystems;
    Int32 lastMEPSystemNumber = 0;
};

}  // namespace ADB
