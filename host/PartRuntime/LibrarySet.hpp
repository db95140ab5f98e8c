#pragma once

#include "Foundation/Containers.hpp"
#include "PartRuntime/LoadedLibrary.hpp"

namespace LM {

/// The libraries that a project draws its parts from, searched in the order they were added. The libraries
/// keep their addresses for the set's life.
class LibrarySet {
public:
    LibrarySet() = default;
    LibrarySet(const LibrarySet&) = delete;
    LibrarySet& operator=(const LibrarySet&) = delete;

    LoadedLibrary& AddLibrary(QZ::UniString name);

    /// The part with the id's main GUID, preferring the one of the same revision; null when there is none.
    const LibPart* GetLibPart(const LibPartId& id) const;
    /// The first part of that name (names compare exactly); null when there is none.
    const LibPart* Name2LibPart(const QZ::UniString& name) const;
    /// The library that holds the part; null for a null part or one that no library of the set holds.
    const LoadedLibrary* GetLibraryOfLibPart(const LibPart* part) const;

    UInt32 GetLibraryCount() const { return QZ::Count(libraries); }
    const LoadedLibrary& GetLibrary(UInt32 index) const { return *libraries[index]; }

private:
    QZ::Array<QZ::Owner<LoadedLibrary>> libraries;
};

/// The set that elements use when they belong to no project and none is given; null until one is set.
const LibrarySet* GetDefaultLibrarySet();
/// Makes a set the default and answers the former one.
QZ::Ref<const LibrarySet> SetDefaultLibrarySet(QZ::Ref<const LibrarySet> set);

}  // namespace LM
