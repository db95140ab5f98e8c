/*
 * Static entry points that let callers work with an element's library part without knowing the
 * element's class. A call looks up the extension registered for the class and forwards to it, or
 * gives a neutral answer when there is none. The attribute functions build on this: they read the
 * parameters through GetParameters and, when renumbering, store them through SetParameters.
 * Library sets come from the element's project first and from the session otherwise.
 */
#include "ModelElements/LibPartConnections.hpp"

#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "ElementDatabase/GeneralElem.hpp"
#include "ElementDatabase/Project.hpp"
#include "Kernel/KernelInterface.hpp"
#include "ModelElements/AttributeTypes.hpp"
#include "ModelElements/LibPartExtension.hpp"
#include "ModelElements/LibPartReference.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "ToolSettings/SymbDefault.hpp"

namespace XQElem {

namespace {

// Callers get a reference, so the null set has to outlive the call; the function-local static is
// built on first use and then shared.
const KPS::Parameters& NullParameters() {
    static const KPS::Parameters null;
    return null;
}

}  // namespace

// The null test comes before GetClassInfo, which needs an element. The other functions rely on it:
// they test only the extension, and a null element and a class without one look the same to them.
const LibPartExtension* LibPartConnections::GetExtension(const ODB::ConstRef<EDB::GeneralElem>& element) {
    return element.IsNull() ? nullptr : LibPartExtension::Find(element->GetClassInfo());
}

ODB::Ref<LibPartReference> LibPartConnections::GetLibPartReference(
    const ODB::Ref<EDB::GeneralElem>& element) {
    const LibPartExtension* extension = GetExtension(element);
    return extension == nullptr ? ODB::Ref<LibPartReference>() : extension->GetLibPartReference(element);
}

ODB::ConstRef<LibPartReference> LibPartConnections::GetLibPartReference(
    const ODB::ConstRef<EDB::GeneralElem>& element) {
    const LibPartExtension* extension = GetExtension(element);
    return extension == nullptr ? ODB::ConstRef<LibPartReference>() : extension->GetLibPartReference(element);
}

const KPS::Parameters& LibPartConnections::GetParameters(const ODB::ConstRef<EDB::GeneralElem>& element) {
    const LibPartExtension* extension = GetExtension(element);
    return extension == nullptr ? NullParameters() : extension->GetParameters(element);
}

// The library set is resolved only once an extension is found, because && stops at the first
// false. The extension therefore receives null only if neither the project nor the session has a
// set.
bool LibPartConnections::SetParameters(const ODB::Ref<EDB::GeneralElem>& element,
                                       const KPS::Parameters& parameters, const LM::LibrarySet* librarySet) {
    const LibPartExtension* extension = GetExtension(element);
    return extension != nullptr &&
           extension->SetParameters(element, parameters,
                                    librarySet != nullptr ? librarySet : GetLibrarySetOfElem(element));
}

bool LibPartConnections::ExistsAddPar(const ODB::ConstRef<EDB::GeneralElem>& element) {
    const LibPartExtension* extension = GetExtension(element);
    return extension != nullptr && extension->ExistsAddPar(element);
}

void LibPartConnections::RecalculateCurrentKPSParamList(const ODB::Ref<EDB::GeneralElem>& element) {
    if (const LibPartExtension* extension = GetExtension(element)) {
        extension->RecalculateCurrentKPSParamList(element);
    }
}

LM::LibPartId LibPartConnections::GetLibPartId(const ODB::ConstRef<EDB::GeneralElem>& element) {
    const LibPartExtension* extension = GetExtension(element);
    return extension == nullptr ? LM::LibPartId() : extension->GetLibPartId(element);
}

// Unlike in SetParameters, a null library set is passed on as it is;
// LibPartBasedElemExtension::SetLibPartId looks up the element's set itself.
void LibPartConnections::SetLibPartId(const ODB::Ref<EDB::GeneralElem>& element, const LM::LibPartId& id,
                                      const LM::LibrarySet* librarySet) {
    if (const LibPartExtension* extension = GetExtension(element)) {
        extension->SetLibPartId(element, id, librarySet);
    }
}

bool LibPartConnections::SetCreatorToolUnID(const ODB::Ref<EDB::GeneralElem>& element, const QZ::UnID& id) {
    const LibPartExtension* extension = GetExtension(element);
    return extension != nullptr && extension->SetCreatorToolUnID(element, id);
}

// Both a null element and a project lookup that yields null fall through to the session's set, so
// callers still have to test the result for null.
const LM::LibrarySet* LibPartConnections::GetLibrarySetOfElem(
    const ODB::ConstRef<EDB::GeneralElem>& element) {
    if (!element.IsNull()) {
        if (const LM::LibrarySet* set = EDB::Project::GetLibrarySetOf(*element)) {
            return set;
        }
    }
    return DeprecatedDontUse::GetInterface()->GetCurrentLibrarySet();
}

void LibPartConnections::CollectUsedAttrs(const ODB::ConstRef<EDB::GeneralElem>& element,
                                          ADB::IUsedAttrCollection& collection) {
    const KPS::Parameters& parameters = GetParameters(element);
    // Only single attribute values are collected. An array parameter is skipped even if its type
    // is Attribute, as GetAttrVar is asked by parameter index alone. ReindAttr applies the same
    // test; keep the two in step, or attributes would be collected that are never renumbered.
    for (Int32 index = 0; index < parameters.GetVarNumber(); ++index) {
        bool isArray = false;
        if (parameters.GetVarType(index, &isArray, nullptr, nullptr, nullptr) ==
                static_cast<Int16>(KPS::VarType::Attribute) &&
            !isArray) {
            collection.Add(XQAttr::idMaterial, parameters.GetAttrVar(index));
        }
    }
}

void LibPartConnections::CollectUsedPens(const ODB::ConstRef<EDB::GeneralElem>& /*element*/,
                                         ADB::IUsedPenCollection& /*collection*/) {}

void LibPartConnections::ReindAttr(const ODB::Ref<EDB::GeneralElem>& element,
                                   const ADB::IAttributeNewIndexTable& table) {
    // Works on a copy, as GetParameters returns a constant reference to what may be the shared
    // null set. The element sees nothing until SetParameters stores the whole list.
    KPS::Parameters parameters = GetParameters(element);
    bool changed = false;
    for (Int32 index = 0; index < parameters.GetVarNumber(); ++index) {
        bool isArray = false;
        if (parameters.GetVarType(index, &isArray, nullptr, nullptr, nullptr) !=
                static_cast<Int16>(KPS::VarType::Attribute) ||
            isArray) {
            continue;
        }
        // Each parameter is looked up once, by its old index, so a table that swaps 3 and 4 works:
        // a parameter with 3 becomes 4 and is not turned back.
        const ADB::AttributeIndex newIndex =
            table.GetNewIndex(XQAttr::idMaterial, parameters.GetAttrVar(index));
        // An invalid new index leaves the parameter as it is, and an equal one does not count as a
        // change. With 5, 7 and 9 mapped to 5, 12 and an invalid index, only the 7 is replaced,
        // and the list is stored once.
        if (newIndex.IsValid() && newIndex != parameters.GetAttrVar(index)) {
            parameters.ModifyAttrVar(index, newIndex);
            changed = true;
        }
    }
    if (changed) {
        SetParameters(element, parameters, nullptr);
    }
}

// Settings come without an element, so there is no project to ask and the session's set is used
// directly. A missing set and an unknown part both lead to the null set.
const KPS::Parameters& LibPartDefaultConnections::GetLibraryPartParameters(const SymbDefault& settings) {
    const LM::LibrarySet* set = DeprecatedDontUse::GetInterface()->GetCurrentLibrarySet();
    const LM::LibPart* part = set == nullptr ? nullptr : set->GetLibPart(settings.GetLibPartId());
    return part == nullptr ? NullParameters() : part->GetDefaultParameters();
}

}  // namespace XQElem
