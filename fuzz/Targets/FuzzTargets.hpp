#pragma once

#include <span>
#include <string_view>

#include "Foundation/Channel.hpp"
#include "Foundation/Types.hpp"

/// Fuzz targets: each feeds one input to one of the module's readers, the way damaged data would reach it.
/// A target must never crash, leak or break an invariant check, whatever the input; refusing the input is
/// the sound answer.
namespace Fuzzing {

struct Target {
    /// The name of the fuzz program (fuzz-<name>) and of its folder of kept inputs.
    std::string_view name;
    /// Feeds one input; true when the reader took it in. Sets up the environment on first use.
    bool (*run)(std::span<const UInt8> input);
    /// Real records that the module writes, from which fuzzing starts.
    QZ::Array<QZ::Bytes> (*seeds)();
};

/// Every target, in a fixed order.
const QZ::Array<Target>& GetTargets();
/// Null when there is no target of that name.
const Target* FindTarget(std::string_view name);

}  // namespace Fuzzing
