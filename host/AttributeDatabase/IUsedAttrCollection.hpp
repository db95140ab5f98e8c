#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Foundation/Containers.hpp"

namespace ADB {

/// Receives the attributes that elements use, as when unused attributes are to be found.
class IUsedAttrCollection {
public:
    virtual ~IUsedAttrCollection() = default;

    virtual void Add(AttributeTypeId type, const AttributeIndex& index) = 0;
};

/// Keeps each (kind, index) pair once, in the order of first use. The invalid index is not kept.
class UsedAttrCollection : public IUsedAttrCollection {
public:
    void Add(AttributeTypeId type, const AttributeIndex& index) override;

    bool Contains(AttributeTypeId type, const AttributeIndex& index) const;
    const QZ::Array<QZ::Pair<AttributeTypeId, AttributeIndex>>& GetAll() const { return used; }

private:
    QZ::Array<QZ::Pair<AttributeTypeId, AttributeIndex>> used;
};

}  // namespace ADB
