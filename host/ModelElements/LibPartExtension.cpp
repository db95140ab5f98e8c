/*
 * Answers the host's questions about a library part by passing them to the LibPartReference that
 * the element holds. Derived classes supply GetLibPartReference, and the methods here fetch the
 * reference anew on each call, so the extension itself keeps no state about an element. Most
 * methods test the reference for null and then forward. Setting the part id does more: it also
 * brings the stored library name into line with a library set, for which it may turn back to
 * LibPartConnections.
 */
#include "ModelElements/LibPartExtension.hpp"

#include "ElementDatabase/GeneralElem.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/LibPartReference.hpp"
#include "PartRuntime/LibrarySet.hpp"

namespace XQElem {

namespace {

// A separate object from the null set in LibPartConnections.cpp, so a null set cannot be
// recognised by comparing addresses.
const KPS::Parameters& NullParameters() {
    static const KPS::Parameters null;
    return null;
}

// Turns a missing owner into 0 for the two owner queries below, which pass on what the element
// returns without testing it.
Int16 IDElemOf(const ODB::ConstRef<EDB::GeneralElem>& element) {
    return element.IsNull() ? Int16{0} : element->GetIDElem();
}

}  // namespace

// Only reflected is filled in; the other members keep the values of a default-constructed context.
// GetReflected is virtual, so the answer comes from the element's own extension. An override that
// adds more should start from this result to keep the flag.
LM::ScriptContext LibPartExtension::GetScriptContext(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    LM::ScriptContext context;
    context.reflected = GetReflected(element);
    return context;
}

LM::LibPartId LibPartBasedElemExtension::GetLibPartId(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    const ODB::ConstRef<LibPartReference> reference = GetLibPartReference(element);
    return reference.IsNull() ? LM::LibPartId() : reference->GetLibPartId();
}

// The name and the id are handled separately. If the same id is set again after the part has moved
// from library A to library B, the name changes to B while the id is not written. Calling this
// with an unchanged id is thus a way to refresh the name.
void LibPartBasedElemExtension::SetLibPartId(const ODB::Ref<EDB::GeneralElem>& element,
                                             const LM::LibPartId& id,
                                             const LM::LibrarySet* librarySet) const {
    const ODB::Ref<LibPartReference> reference = GetLibPartReference(element);
    if (reference.IsNull()) {
        return;
    }
    // Callers may pass null, and LibPartConnections::SetLibPartId passes it on unresolved, so the
    // element's set is looked up here.
    if (librarySet == nullptr) {
        librarySet = LibPartConnections::GetLibrarySetOfElem(element);
    }
    // The lookup can also end in null. The old library name then stays, whereas a set that has no
    // library for the part clears it. The id is still set below in both cases.
    if (librarySet != nullptr) {
        const LM::LoadedLibrary* library = librarySet->GetLibraryOfLibPart(librarySet->GetLibPart(id));
        reference->SetLibraryName(library != nullptr ? library->GetName() : QZ::UniString());
    }
    if (!(reference->GetLibPartId() == id)) {
        reference->SetLibPartId(id);
    }
}

QZ::UnID LibPartBasedElemExtension::GetCreatorToolUnID(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    const ODB::ConstRef<LibPartReference> reference = GetLibPartReference(element);
    return reference.IsNull() ? QZ::NULLUnID : reference->GetCreatorToolUnID();
}

// False can mean that the element has no reference or that the reference itself answered false;
// the caller cannot tell which. The other changes here that return a bool work the same way.
bool LibPartBasedElemExtension::SetCreatorToolUnID(const ODB::Ref<EDB::GeneralElem>& element,
                                                   const QZ::UnID& id) const {
    const ODB::Ref<LibPartReference> reference = GetLibPartReference(element);
    return !reference.IsNull() && reference->SetCreatorToolUnID(id, false);
}

QZ::UniString LibPartBasedElemExtension::GetLibraryName(
    const ODB::ConstRef<EDB::GeneralElem>& element) const {
    const ODB::ConstRef<LibPartReference> reference = GetLibPartReference(element);
    return reference.IsNull() ? QZ::UniString() : reference->GetLibraryName();
}

void LibPartBasedElemExtension::SetLibraryName(const ODB::Ref<EDB::GeneralElem>& element,
                                               const QZ::UniString& name) const {
    if (const ODB::Ref<LibPartReference> reference = GetLibPartReference(element); !reference.IsNull()) {
        reference->SetLibraryName(name);
    }
}

// Two cases give 0: a null element, tested here, and an element without owner, handled by
// IDElemOf. For a part owned by B, which is owned by A, this gives the type of B and
// GetTopmostOwnerIDElem that of A.
Int16 LibPartBasedElemExtension::GetOwnerIDElem(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return element.IsNull() ? Int16{0} : IDElemOf(element->GetConstOwnerElem());
}

Int16 LibPartBasedElemExtension::GetTopmostOwnerIDElem(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return element.IsNull() ? Int16{0} : IDElemOf(element->GetRootConstOwnerElem());
}

// The parameters come back by reference, not as a copy. A caller that wants to change them copies
// them first and stores the result with SetParameters, as LibPartConnections::ReindAttr does.
const KPS::Parameters& LibPartBasedElemExtension::GetParameters(
    const ODB::ConstRef<EDB::GeneralElem>& element) const {
    const ODB::ConstRef<LibPartReference> reference = GetLibPartReference(element);
    return reference.IsNull() ? NullParameters() : reference->GetParameters();
}

// The reference is passed on untested, so the static LibPartReference::SetParameters has to deal
// with a null one. The library set is not resolved here either, unlike in SetLibPartId: callers
// that use the extension directly and not through LibPartConnections must choose it themselves.
bool LibPartBasedElemExtension::SetParameters(const ODB::Ref<EDB::GeneralElem>& element,
                                              const KPS::Parameters& parameters,
                                              const LM::LibrarySet* librarySet) const {
    return LibPartReference::SetParameters(GetLibPartReference(element), parameters, librarySet);
}

void LibPartBasedElemExtension::DeleteDerivedKPSParamLists(const ODB::Ref<EDB::GeneralElem>& element) const {
    if (const ODB::Ref<LibPartReference> reference = GetLibPartReference(element); !reference.IsNull()) {
        reference->DeleteDerivedKPSParamLists();
    }
}

void LibPartBasedElemExtension::RecalculateCurrentKPSParamList(
    const ODB::Ref<EDB::GeneralElem>& element) const {
    if (const ODB::Ref<LibPartReference> reference = GetLibPartReference(element); !reference.IsNull()) {
        reference->RecalculateCurrentKPSParamList(element);
    }
}

ODB::Id LibPartBasedElemExtension::GetAddParContentId(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    const ODB::ConstRef<LibPartReference> reference = GetLibPartReference(element);
    return reference.IsNull() ? ODB::NullId : reference->GetAddParContentId();
}

bool LibPartBasedElemExtension::ExistsAddPar(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    const ODB::ConstRef<LibPartReference> reference = GetLibPartReference(element);
    return !reference.IsNull() && reference->ExistsAddPar();
}

// The 0 for an element without reference is the same for all such elements, so it must not be used
// to tell them apart.
UInt64 LibPartBasedElemExtension::GetTransientId(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    const ODB::ConstRef<LibPartReference> reference = GetLibPartReference(element);
    return reference.IsNull() ? 0 : reference->GetTransientId();
}

// The element is constant and the work is done on the caller's parameters. Without a reference
// they stay untouched and the answer is NotAdjusted; storing an adjusted list is left to the
// caller.
AdjustAddParResult LibPartBasedElemExtension::AdjustAddParHdlWithInstance(
    const ODB::ConstRef<EDB::GeneralElem>& element, const ElemParameterQueryFactory& factory,
    KPS::Parameters& parameters) const {
    const ODB::ConstRef<LibPartReference> reference = GetLibPartReference(element);
    return reference.IsNull() ? AdjustAddParResult::NotAdjusted
                              : reference->AdjustAddParHdlWithInstance(element, factory, parameters);
}

bool LibPartBasedElemExtension::SetParametersForLibraryMigration(const ODB::Ref<EDB::GeneralElem>& element,
                                                                 const KPS::Parameters& parameters) const {
    const ODB::Ref<LibPartReference> reference = GetLibPartReference(element);
    return !reference.IsNull() && reference->SetParametersForLibraryMigration(parameters);
}

// Falls back to the same null set as GetParameters, so an empty answer does not show whether the
// element has a reference.
const KPS::Parameters& LibPartBasedElemExtension::GetParametersForMigration(
    const ODB::ConstRef<EDB::GeneralElem>& element) const {
    const ODB::ConstRef<LibPartReference> reference = GetLibPartReference(element);
    return reference.IsNull() ? NullParameters() : reference->GetParametersForMigration();
}

bool LibPartBasedElemExtension::FinalizeTempMigratedKPSParamList(
    const ODB::Ref<EDB::GeneralElem>& element) const {
    const ODB::Ref<LibPartReference> reference = GetLibPartReference(element);
    return !reference.IsNull() && reference->FinalizeTempMigratedKPSParamList();
}

bool LibPartBasedElemExtension::ReplaceFontsInUserAddParByTextEngine(
    const ODB::Ref<EDB::GeneralElem>& element) const {
    const ODB::Ref<LibPartReference> reference = GetLibPartReference(element);
    return !reference.IsNull() && reference->ReplaceFontsInUserAddParByTextEngine();
}

void LibPartBasedElemExtension::SetABToAddParAfterFileRead(const ODB::Ref<EDB::GeneralElem>& element) const {
    if (const ODB::Ref<LibPartReference> reference = GetLibPartReference(element); !reference.IsNull()) {
        reference->SetABToAddParAfterFileRead(element);
    }
}

// Looks at neither the element nor its reference: no bit is set, so no hole is reported. An
// extension for elements that cut holes has to override this.
UInt32 LibPartBasedElemExtension::GetHoleBits(const ODB::ConstRef<EDB::GeneralElem>& /*element*/) const {
    return 0;
}

}  // namespace XQElem
