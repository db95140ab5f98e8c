#pragma once

#include <functional>

#include "Foundation/ErrorCode.hpp"
#include "Foundation/UniString.hpp"
#include "Kernel/RenovationStatus.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace EDB {
class DefaultElem;
class GeneralElem;
}  // namespace EDB

namespace LM {
class LibrarySet;
}

namespace DeprecatedDontUse {

/// The kernel's services that predate the element layers and that elements still call.
class IKernelInterface {
public:
    virtual ~IKernelInterface() = default;

    /// The library set of the session (LM's default set), from which tools take their parts and which
    /// elements in no project use; null when none is loaded.
    virtual const LM::LibrarySet* GetCurrentLibrarySet() const = 0;

    /// Runs the parameter script of a library-part element: a copy of its stored parameters goes through its
    /// derived-data adjuster, then through the script of its library part (in its project's library set),
    /// and the result is stored. `context` names the change that asks for the run and may be empty. The
    /// element keeps its parameters when any step fails: BadParameter for an element without library part
    /// or parameters, or whose part is in no library set; the script's own code when it fails.
    virtual QZ::ErrorCode CallElemParamScript(const ODB::Ref<EDB::GeneralElem>& element,
                                              const QZ::UniString& context) = 0;

    /// The element's renovation status; Undefined for an element that takes part in none.
    virtual Phasing::RenovationStatusType GetRenovationStatus(
        const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;

    /// The current tool settings of an element type, from which its tool makes new elements; null for an
    /// unknown type.
    virtual EDB::DefaultElem* GetCurrentDefault(Int16 elemTypeId) const = 0;

    /// Whether the element may be changed now (it is not reserved by another user, say). Yes unless the
    /// host was told otherwise (SetModifiableQuery).
    virtual bool IsModifiable(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;

protected:
    IKernelInterface() = default;
    IKernelInterface(const IKernelInterface&) = default;
    IKernelInterface& operator=(const IKernelInterface&) = default;
};

/// The kernel interface of the host; never null.
IKernelInterface* GetInterface();

/// Replaces the answer of IsModifiable; an empty function gives yes for every element again.
void SetModifiableQuery(std::function<bool(const ODB::ConstRef<EDB::GeneralElem>&)> query);

}  // namespace DeprecatedDontUse
