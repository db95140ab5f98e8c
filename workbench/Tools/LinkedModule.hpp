#pragma once

#include "Loader/ModuleInstance.hpp"

namespace Workbench {

/// Attaches the module that the program is linked with, as the host's loader attaches one it loads: the
/// module finds its strings file beside it and its element tools get their type ids. Detaches it again on
/// destruction. Programs that link the module (tests, benchmarks, the sample) hold one while they run.
class LinkedModule {
public:
    LinkedModule();
    LinkedModule(const LinkedModule&) = delete;
    LinkedModule& operator=(const LinkedModule&) = delete;
    ~LinkedModule();

    /// False when the module refused to attach or found no strings; the reason went to the report sink.
    bool IsAttached() const { return attached; }

private:
    Loader::ModuleInstance instance;
    bool attached = false;
};

}  // namespace Workbench
