#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Foundation/Containers.hpp"

namespace ADB {

/// The new indices of attributes whose indices change, as when attributes are merged or renumbered.
class IAttributeNewIndexTable {
public:
    virtual ~IAttributeNewIndexTable() = default;

    /// The index that replaces `index` of that kind; the invalid index when the table has none for it.
    virtual AttributeIndex GetNewIndex(AttributeTypeId type, const AttributeIndex& index) const = 0;
};

/// A table that holds the pairs that it is given.
class AttributeNewIndexTable : public IAttributeNewIndexTable {
public:
    /// Replaces the pair that the table has for (type, from), if any.
    void Set(AttributeTypeId type, const AttributeIndex& from, const AttributeIndex& to);

    AttributeIndex GetNewIndex(AttributeTypeId type, const AttributeIndex& index) const override;

private:
    /// One renumbering: the attribute of that type at `from` is now at `to`.
    struct Entry {
        AttributeTypeId type;
        AttributeIndex from;
        AttributeIndex to;
    };
    QZ::Array<Entry> entries;
};

}  // namespace ADB
