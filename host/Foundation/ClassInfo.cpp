/*
 * Keeps a registry of class descriptions that the constructor joins and the destructor leaves, and
 * that the Find functions search linearly by GUID or name. GUID, version and base are copied out
 * of the property list once, while CreateInstance looks up its constructor property on each call.
 */
#include "Foundation/ClassInfo.hpp"

#include <algorithm>

#include "Foundation/Object.hpp"
#include "Foundation/StaticInstantiable.hpp"

namespace QZ {

namespace {

/// Every registered class, in registration order.
Array<const ClassInfo*>& GetRegistry() {
    // A local static is ready for the first class that registers, whatever the order in which the
    // files' statics are initialised.
    static Array<const ClassInfo*> registry;
    return registry;
}

UInt64 registryGeneration = 0;

}  // namespace

ClassInfo::ClassInfo(std::string_view name, PropertyList properties)
    : name(name), properties(std::move(properties)) {
    // Goes through this because the parameter of the same name has been moved from.
    if (const Guid* found = this->properties.Find<Guid>()) {
        guid = *found;
    }
    if (const ClassVersion* found = this->properties.Find<ClassVersion>()) {
        version = *found;
    }
    if (const ClassInfo* const* found = this->properties.Find<const ClassInfo*>()) {
        base = *found;
    }
    GetRegistry().push_back(this);
    ++registryGeneration;
    // Comes after the registration, so that the class can already be found during this call.
    StaticInstantiable::ClassRegistered();
}

ClassInfo::~ClassInfo() {
    std::erase(GetRegistry(), this);
    ++registryGeneration;
}

const ClassInfo* ClassInfo::Find(const Guid& guid) {
    if (guid.IsNull()) {
        return nullptr;
    }
    const Array<const ClassInfo*>& registry = GetRegistry();
    const auto found = std::ranges::find(registry, guid, &ClassInfo::GetGuid);
    return found != registry.end() ? *found : nullptr;
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const Array<const ClassInfo*>& registry = GetRegistry();
    const auto found = std::ranges::find(registry, name, &ClassInfo::GetName);
    return found != registry.end() ? *found : nullptr;
}

Array<const ClassInfo*> ClassInfo::GetAll() {
    return GetRegistry();
}

// The number changes with each registration and removal, so a caller can tell when something it
// derived from the registry may be out of date.
UInt64 ClassInfo::GetRegistryGeneration() {
    return registryGeneration;
}

Owner<Object> ClassInfo::CreateInstance() const {
    const Constructor* constructor = properties.Find<Constructor>();
    if (constructor == nullptr || constructor->function == nullptr) {
        return nullptr;
    }
    try {
        return constructor->function();
    } catch (...) {
        // A constructor that throws gives null, just as a class without one does.
        return nullptr;
    }
}

}  // namespace QZ
