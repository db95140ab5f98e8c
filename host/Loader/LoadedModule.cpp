#include "Loader/LoadedModule.hpp"

#include <dlfcn.h>

#include "ElementDatabase/ToolRegistration.hpp"
#include "Foundation/Report.hpp"

namespace Loader {

namespace {

constexpr int LoadMode = RTLD_NOW | RTLD_LOCAL;
/// What the entry routine answers to refuse a load.
constexpr int EntryRefused = 0;

QZ::UniString LastLoaderError() {
    const char* error = dlerror();
    return error != nullptr ? QZ::UniString(error) : QZ::UniString("no reason given");
}

bool IsInProcess(const std::filesystem::path& path) {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) {
        return false;
    }
    dlclose(library);
    return true;
}

}  // namespace

LoadedModule::LoadedModule(std::filesystem::path path, void* library, EntryRoutine entry)
    : instance{std::move(path)}, library(library), entry(entry) {}

QZ::Result<QZ::Owner<LoadedModule>, QZ::ErrorStatus> LoadedModule::Load(const std::filesystem::path& path) {
    const auto fail = [&](const QZ::UniString& reason) {
        return QZ::ErrorStatus(QZ::ErrorCode::Error,
                               QZ::UniString("The module " + path.string() + " cannot be loaded: ") + reason);
    };
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) {
        return fail(QZ::UniString(error.message()));
    }
    if (IsInProcess(absolute)) {
        return fail("it is loaded already");
    }
    dlerror();
    // An absolute path keeps the loader from searching the library path for a name without a slash.
    void* library = dlopen(absolute.c_str(), LoadMode);
    if (library == nullptr) {
        return fail(LastLoaderError());
    }
    auto* entry = reinterpret_cast<EntryRoutine>(dlsym(library, EntryRoutineName));
    if (entry == nullptr) {
        dlclose(library);
        return fail(QZ::UniString("it has no entry routine ") + EntryRoutineName);
    }
    QZ::Owner<LoadedModule> module(new LoadedModule(absolute, library, entry));
    if (entry(&module->instance, ProcessAttach, nullptr) == EntryRefused) {
        static_cast<void>(module->Unload());
        return fail("its entry routine refused to attach");
    }
    // The module's element tools get their type ids now that all of its registrations exist.
    EDB::ToolRegistry::Resolve();
    return module;
}

LoadedModule::~LoadedModule() {
    const QZ::ErrorStatus status = Unload();
    if (!status.IsOk()) {
        QZ::LogError(status.GetMessage().ToUtf8());
    }
}

QZ::ErrorStatus LoadedModule::Unload() {
    if (library == nullptr) {
        return {};
    }
    entry(&instance, ProcessDetach, nullptr);
    const int closed = dlclose(std::exchange(library, nullptr));
    if (closed != 0) {
        return {QZ::ErrorCode::Error,
                QZ::UniString("The module " + instance.path.string() + " cannot be unloaded: ") +
                    LastLoaderError()};
    }
    EDB::ToolRegistry::Resolve();
    if (IsInProcess(instance.path)) {
        return {QZ::ErrorCode::Error, QZ::UniString("The module " + instance.path.string() +
                                                    " stayed in the process after unloading: something still "
                                                    "holds it, and its classes stay registered")};
    }
    return {};
}

void* LoadedModule::FindSymbol(const char* name) const {
    return library != nullptr ? dlsym(library, name) : nullptr;
}

}  // namespace Loader
