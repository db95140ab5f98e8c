#pragma once

#include "Foundation/ErrorStatus.hpp"
#include "Foundation/Result.hpp"
#include "ObjectDatabase/Association.hpp"

namespace ODB {

/// What CopyWithOwned leaves out and where the copies go.
struct CopyOptions {
    /// Associations whose links, and what they own, are not copied.
    QZ::Array<const Association*> excluded;
    /// When set, each copy gets a new id in it.
    IdSpace* idSpace = nullptr;
};

/// The copies that CopyWithOwned made, each beside its original, owner before owned.
struct CopiedObjects {
    QZ::Array<QZ::Pair<ConstRef<Object>, Ref<Object>>> copies;

    Ref<Object> GetRoot() const { return copies.empty() ? Ref<Object>() : copies.front().second; }
};

/// The objects that the given ones own, through ownership links of associations that are not derived,
/// the given ones first; each object once.
ConstRefList<Object> DetermineOwnedObjectSet(const ConstRefList<Object>& roots,
                                             const QZ::Array<const Association*>& excluded = {});

/// Copies an object with everything it owns. Fields are copied as by Clone, and references in them to
/// copied objects point at the copies. Links among the copied objects are made again in the same order;
/// derived links, and links to objects that were not copied, are left open. Fails, leaving nothing
/// behind, when an object cannot be cloned.
QZ::Result<CopiedObjects, QZ::ErrorStatus> CopyWithOwned(const ConstRef<Object>& root,
                                                         const CopyOptions& options = {});

}  // namespace ODB
