/*
 * Finds library parts across libraries kept in the order they were added, and holds one default
 * set for the whole process. Each library and each part has its own heap allocation, so pointers
 * handed out stay good when the arrays grow. A search walks the libraries in order and the parts
 * within each, so the earliest match wins. The pointers that lookups answer are borrowed from the
 * set.
 */
#include "PartRuntime/LibrarySet.hpp"

#include <algorithm>

#include "Foundation/Report.hpp"

namespace LM {

namespace {

// A local static is made on the first call, so the slot can be used while other statics are still
// being set up. Answering a reference lets SetDefaultLibrarySet exchange the content in place.
QZ::Ref<const LibrarySet>& GetDefaultSlot() {
    static QZ::Ref<const LibrarySet> set;
    return set;
}

}  // namespace

const LibPart* LoadedLibrary::AddLibPart(LibPart part) {
    // Ids compare with their revision and name too, so one library can hold two revisions of the
    // same main GUID.
    const bool known =
        std::ranges::any_of(parts, [&](const auto& held) { return held->GetId() == part.GetId(); });
    if (!QZ::Precondition(!part.GetId().IsNull(), "!part.GetId ().IsNull ()") ||
        !QZ::Precondition(!known, "the library holds no part of that id yet")) {
        return nullptr;
    }
    return parts.emplace_back(std::make_unique<LibPart>(std::move(part))).get();
}

bool LoadedLibrary::Contains(const LibPart* part) const {
    return std::ranges::any_of(parts, [&](const auto& held) { return held.get() == part; });
}

LoadedLibrary& LibrarySet::AddLibrary(QZ::UniString name) {
    return *libraries.emplace_back(std::make_unique<LoadedLibrary>(std::move(name)));
}

const LibPart* LibrarySet::GetLibPart(const LibPartId& id) const {
    if (id.IsNull()) {
        return nullptr;
    }
    // If revision 2 is wanted and the first library has revision 1, that part is remembered while
    // the search goes on. A revision 2 in a later library still wins; without one, revision 1 is
    // the answer.
    const LibPart* sameMainGuid = nullptr;
    for (const auto& library : libraries) {
        for (UInt32 index = 0; index < library->GetLibPartCount(); ++index) {
            const LibPart& part = library->GetLibPart(index);
            if (part.GetId().GetMainGuid() != id.GetMainGuid()) {
                continue;
            }
            if (part.GetId().GetRevisionGuid() == id.GetRevisionGuid()) {
                return &part;
            }
            if (sameMainGuid == nullptr) {
                sameMainGuid = &part;
            }
        }
    }
    return sameMainGuid;
}

const LibPart* LibrarySet::Name2LibPart(const QZ::UniString& name) const {
    for (const auto& library : libraries) {
        for (UInt32 index = 0; index < library->GetLibPartCount(); ++index) {
            if (library->GetLibPart(index).GetName() == name) {
                return &library->GetLibPart(index);
            }
        }
    }
    return nullptr;
}

const LoadedLibrary* LibrarySet::GetLibraryOfLibPart(const LibPart* part) const {
    if (part == nullptr) {
        return nullptr;
    }
    // Parts are matched by address, so an equal copy of a held part belongs to no library.
    const auto found =
        std::ranges::find_if(libraries, [&](const auto& library) { return library->Contains(part); });
    return found != libraries.end() ? found->get() : nullptr;
}

const LibrarySet* GetDefaultLibrarySet() {
    return GetDefaultSlot().get();
}

// The caller receives the former reference and so decides how long that set lives on. Pointers got
// earlier from GetDefaultLibrarySet do not keep it alive.
QZ::Ref<const LibrarySet> SetDefaultLibrarySet(QZ::Ref<const LibrarySet> set) {
    return std::exchange(GetDefaultSlot(), std::move(set));
}

}  // namespace LM
