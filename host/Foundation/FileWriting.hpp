#pragma once

#include <filesystem>
#include <functional>
#include <span>

#include "Foundation/ErrorStatus.hpp"
#include "Foundation/Types.hpp"

namespace QZ {

/// Writes the bytes to a new file beside the target, makes sure they are on disk, and only then renames the
/// new file over the target. On any failure the target is as it was, the new file is gone, and the status
/// (WriteFailed) says what to check.
ErrorStatus ReplaceFile(const std::filesystem::path& path, std::span<const UInt8> bytes);

/// The operations of replacing a file, each of which can fail.
enum class FileOperation { Create, Write, Sync, Close, Rename };

/// Asked before each operation of ReplaceFile; answering true makes that operation fail as it would on a full
/// disk. An empty function (the default) lets every operation through. For tests of the failure paths.
void SetFileFault(std::function<bool(FileOperation)> fault);

}  // namespace QZ
