#pragma once

#include "Foundation/Containers.hpp"
#include "PartRuntime/LibPart.hpp"

namespace LM {

/// A library of parts under a name. The parts keep their addresses for the library's life.
class LoadedLibrary {
public:
    explicit LoadedLibrary(QZ::UniString name) : name(std::move(name)) {}
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    const QZ::UniString& GetName() const { return name; }

    /// Adds a part. A null id, or one that the library holds already, is a broken precondition; null then.
    const LibPart* AddLibPart(LibPart part);

    UInt32 GetLibPartCount() const { return QZ::Count(parts); }
    const LibPart& GetLibPart(UInt32 index) const { return *parts[index]; }
    bool Contains(const LibPart* part) const;

private:
    QZ::UniString name;
    QZ::Array<QZ::Owner<LibPart>> parts;
};

}  // namespace LM
