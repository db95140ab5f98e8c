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

}  // namespace MEPElem
