#pragma once

#include "Export.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPElem {

class MEPElement;

/// Suspends the parameter script of an element while a generated sub-element is being created, so that the
/// script runs once, on the finished element. Main thread only; one guard per element at a time, and guards
/// for different elements may nest.
class MEP_API SubElemCreationParamScriptGuard {
public:
    /// Reports a second guard for the same element; the element stays guarded until the first one ends.
    explicit SubElemCreationParamScriptGuard(const ODB::Ref<MEPElement>& element);
    SubElemCreationParamScriptGuard(const SubElemCreationParamScriptGuard&) = delete;
    SubElemCreationParamScriptGuard& operator=(const SubElemCreationParamScriptGuard&) = delete;
    ~SubElemCreationParamScriptGuard();

    /// True while a guard for the element exists.
    static bool ParamScriptSuspended(const ODB::Ref<MEPElement>& element);

private:
    ODB::Ref<MEPElement> guardedMEPElement;
    bool added = false;  ///< False for a refused second guard, which must not end the first one's suspension.
};

}  // namespace MEPElem
