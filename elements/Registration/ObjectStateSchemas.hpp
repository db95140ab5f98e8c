#pragma once

#include "Export.hpp"
#include "Foundation/ClassInfo.hpp"
#include "Foundation/ObjectState.hpp"

namespace MEPElem {

/// The whole object-state schema of a tool-settings class: the fields of `own`, then the fields of the schema
/// that `classInfo` and each of its bases name (`QZ::ObjectStateSchema`), the nearest class first, each in
/// its order. Of two fields with the same key the first one wins. Build it on first use, once every base of
/// the chain is registered.
MEP_API QZ::ObjectState::Schema BuildFullObjectStateSchema(const QZ::ObjectState::Schema& own,
                                                           const QZ::ClassInfo& classInfo);

/// Makes `schema`, the schema object that a class names, the whole schema of the class whose base is `base`.
MEP_API void MergeBaseObjectStateSchemas(QZ::ObjectState::Schema& schema, const QZ::ObjectState::Schema& own,
                                         const QZ::ClassInfo& base);

/// The whole schema of a class without fields of its own, whose base is `base`.
MEP_API QZ::ObjectState::Schema BuildDefaultObjectStateSchema(const QZ::ClassInfo& base);

}  // namespace MEPElem
