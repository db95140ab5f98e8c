#pragma once

#include "ElementSets/ElemSet.hpp"

namespace XQES {

/// The elements of a model that the project only refers to, kept for display: they are not edited, and
/// nothing is generated in them.
class ReferenceElemCache : public ElemSet {
public:
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ReferenceElemCache();
    ReferenceElemCache(const ReferenceElemCache& other);
    ReferenceElemCache& operator=(const ReferenceElemCache& other);
    ~ReferenceElemCache() override;
};

}  // namespace XQES
