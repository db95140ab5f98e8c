/*
 * Keeps the addresses of fields and sub-mask ids in two lists inside one shared registry object.
 * Lookups scan these lists from the front, and the related queries filter them by how the owner
 * class stands to the class asked for. Adding and removing also raise a counter, so that whoever
 * keeps a result built from the lists can tell that it has aged.
 */
#include "ToolSettings/FieldRegistry.hpp"

#include <algorithm>

#include "Foundation/Report.hpp"

namespace XQUtil {

namespace {

struct Registry {
    QZ::Array<const Field*> fields;
    QZ::Array<const SubFieldMaskId*> subMaskIds;
    UInt64 generation = 0;
};

// Built on the first call, so an object that registers during static initialisation finds the
// lists ready, whichever source file is initialised first.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

// Looks both up and down the chain: a base and a derived class are related, two siblings under one
// base are not. An item without an owner matches only a null class.
bool IsRelated(const QZ::ClassInfo* owner, const QZ::ClassInfo* classInfo) {
    return classInfo == nullptr ||
           (owner != nullptr && (classInfo->IsCompatibleWith(owner) || owner->IsCompatibleWith(classInfo)));
}

template <class Item>
QZ::Array<const Item*> Select(const QZ::Array<const Item*>& items, auto&& keep) {
    QZ::Array<const Item*> selected;
    std::ranges::copy_if(items, std::back_inserter(selected), keep);
    return selected;
}

}  // namespace

const Field* FieldRegistry::FindField(const QZ::Guid& guid) {
    const auto& fields = GetRegistry().fields;
    const auto found = std::ranges::find(fields, guid, &Field::GetGuid);
    return found != fields.end() ? *found : nullptr;
}

const SubFieldMaskId* FieldRegistry::FindSubFieldMaskId(const QZ::Guid& guid) {
    const auto& ids = GetRegistry().subMaskIds;
    const auto found = std::ranges::find(ids, guid, &SubFieldMaskId::GetGuid);
    return found != ids.end() ? *found : nullptr;
}

QZ::Array<const Field*> FieldRegistry::GetFields(const QZ::ClassInfo* owner) {
    return Select(GetRegistry().fields, [&](const Field* field) { return field->GetOwner() == owner; });
}

QZ::Array<const Field*> FieldRegistry::GetRelatedFields(const QZ::ClassInfo* classInfo) {
    return Select(GetRegistry().fields,
                  [&](const Field* field) { return IsRelated(field->GetOwner(), classInfo); });
}

QZ::Array<const SubFieldMaskId*> FieldRegistry::GetRelatedSubFieldMaskIds(const QZ::ClassInfo* classInfo) {
    return Select(GetRegistry().subMaskIds,
                  [&](const SubFieldMaskId* id) { return IsRelated(id->GetOwner(), classInfo); });
}

UInt64 FieldRegistry::GetGeneration() {
    return GetRegistry().generation + QZ::ClassInfo::GetRegistryGeneration();
}

void FieldRegistry::Add(const Field* field) {
    Registry& registry = GetRegistry();
    // Checked before the push, or the field would find itself. Null GUIDs are exempt and may
    // repeat.
    QZ::Assert(field->GetGuid().IsNull() || FindField(field->GetGuid()) == nullptr,
               "FindField (guid) == nullptr", "Two fields were registered with one GUID.");
    registry.fields.push_back(field);
    ++registry.generation;
}

void FieldRegistry::Remove(const Field* field) {
    Registry& registry = GetRegistry();
    // The rest keep their order. The counter rises even if the pointer was not listed.
    std::erase(registry.fields, field);
    ++registry.generation;
}

void FieldRegistry::Add(const SubFieldMaskId* id) {
    Registry& registry = GetRegistry();
    QZ::Assert(id->GetGuid().IsNull() || FindSubFieldMaskId(id->GetGuid()) == nullptr,
               "FindSubFieldMaskId (guid) == nullptr", "Two sub-mask ids were registered with one GUID.");
    registry.subMaskIds.push_back(id);
    ++registry.generation;
}

void FieldRegistry::Remove(const SubFieldMaskId* id) {
    Registry& registry = GetRegistry();
    std::erase(registry.subMaskIds, id);
    ++registry.generation;
}

}  // namespace XQUtil
