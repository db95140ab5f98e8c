#pragma once

#include <filesystem>

#include "Foundation/Containers.hpp"
#include "Foundation/ErrorStatus.hpp"
#include "Foundation/Result.hpp"
#include "Loader/ModuleInstance.hpp"

namespace Loader {

/// A module loaded into the process. Loading builds the module's static objects, which register its classes
/// with the host, calls its entry routine to attach and then hands out the type ids of its element tools;
/// unloading calls the entry routine to detach and then removes the module, whose static objects unregister
/// themselves as they are destroyed.
class LoadedModule {
public:
    /// Fails, leaving nothing loaded, when the library cannot be loaded, is in the process already, has no
    /// entry routine or refuses to attach.
    static QZ::Result<QZ::Owner<LoadedModule>, QZ::ErrorStatus> Load(const std::filesystem::path& path);

    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;
    /// Unloads the module unless Unload did so already.
    ~LoadedModule();

    /// Detaches and removes the module. Fails when the library stays in the process afterwards (another
    /// handle to it, or a symbol that pins it), and then its classes stay registered.
    QZ::ErrorStatus Unload();

    const ModuleInstance& GetInstance() const { return instance; }

    /// The address of an exported symbol; null when there is none or the module is unloaded.
    void* FindSymbol(const char* name) const;

private:
    LoadedModule(std::filesystem::path path, void* library, EntryRoutine entry);

    ModuleInstance instance;
    void* library;
    EntryRoutine entry;
};

}  // namespace Loader
