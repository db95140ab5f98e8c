/*
 * Defines a kind of ElemSet that adds no behaviour of its own and differs in its dynamic class,
 * which has its own GUID and is marked JZ::ClientOnlyClass where ElemSet has JZ::JZClass.
 */
#include "ElementSets/ReferenceElemCache.hpp"

#include "SharedProjects/ClassProperties.hpp"

namespace XQES {

ODB::DynamicClass ReferenceElemCache::dynamicClass("XQES::ReferenceElemCache",
                                                   {QZ::Guid("{91C4E2A7-5F38-4B06-8D1E-A3F7C6B20D59}"),
                                                    &ElemSet::dynamicClass,
                                                    QZ::Constructor{&QZ::Construct<ReferenceElemCache>},
                                                    JZ::ClientOnlyClass, ODB::ClassHistory()});

// Uses the protected ElemSet constructor, because the public default one would pass on ElemSet's
// dynamic class.
ReferenceElemCache::ReferenceElemCache() : ElemSet(&dynamicClass) {}

ReferenceElemCache::ReferenceElemCache(const ReferenceElemCache& other) = default;

ReferenceElemCache& ReferenceElemCache::operator=(const ReferenceElemCache& other) = default;

ReferenceElemCache::~ReferenceElemCache() = default;

}  // namespace XQES
