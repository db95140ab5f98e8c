#pragma once

#include <compare>
#include <string_view>

#include "Foundation/Containers.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/Property.hpp"

namespace QZ {

class Object;

/// The version of a class's hand-written binary form.
struct ClassVersion {
    UInt8 main = 1;
    UInt8 minor = 0;

    /// The low byte is the main version: 1 is 1.0, 257 is 1.1, 258 is 2.1.
    static constexpr ClassVersion FromPacked(UInt16 packed) {
        return {static_cast<UInt8>(packed), static_cast<UInt8>(packed >> 8)};
    }

    friend constexpr std::strong_ordering operator<=>(const ClassVersion&, const ClassVersion&) = default;
};

/// The property through which the host makes objects of a class. Abstract classes have none.
struct Constructor {
    Owner<Object> (*function)();
};

/// What the host knows of a class. Each is one static object beside its class: constructing it registers the
/// class and destroying it, when its module is unloaded, removes it again.
///
/// The list may hold a Guid, a ClassVersion, the address of the base's ClassInfo and a Constructor, besides
/// any custom properties. Only addresses are kept, so registrations may be constructed in any order.
class ClassInfo {
public:
    ClassInfo(std::string_view name, PropertyList properties);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;
    virtual ~ClassInfo();

    /// Null when no such class is registered.
    static const ClassInfo* Find(const Guid& guid);
    static const ClassInfo* Find(std::string_view name);
    static Array<const ClassInfo*> GetAll();

    /// Changes whenever a class is registered or removed, so that what is derived from the registry (merged
    /// schemas, resolved links) can be rebuilt on first use after a module was loaded or unloaded.
    static UInt64 GetRegistryGeneration();

    std::string_view GetName() const { return name; }
    const Guid& GetGuid() const { return guid; }
    Optional<ClassVersion> GetVersion() const { return version; }
    const ClassInfo* GetBase() const { return base; }
    const PropertyList& GetProperties() const { return properties; }

    /// True for the class itself and for each of its bases.
    bool IsCompatibleWith(const ClassInfo* other) const {
        const ClassInfo* info = this;
        while (info != nullptr && info != other) {
            info = info->base;
        }
        return info != nullptr;
    }

    /// The value that this class or its nearest base gives for a key; null when none does.
    template <class T>
    const T* FindInherited(PropertyKey<T> key) const {
        for (const ClassInfo* info = this; info != nullptr; info = info->base) {
            if (const auto* property = info->properties.Find(key)) {
                return &property->value;
            }
        }
        return nullptr;
    }

    /// The extension of that kind for this class or its nearest base; null when there is none. Defined in
    /// Foundation/Extension.hpp, which `Kind` derives from.
    template <class Kind>
    const Kind* GetExtension() const;

    /// A default-constructed object; null for an abstract class or when construction throws.
    Owner<Object> CreateInstance() const;

private:
    String name;
    Guid guid;
    Optional<ClassVersion> version;
    const ClassInfo* base = nullptr;
    PropertyList properties;
};

}  // namespace QZ
