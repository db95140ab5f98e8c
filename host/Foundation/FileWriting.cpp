#include "Foundation/FileWriting.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace QZ {

namespace {

// Large files are written in chunks, each of which may fail on its own.
constexpr std::size_t WriteChunkBytes = std::size_t{1} << 16;
constexpr mode_t NewFileMode = 0666;  // narrowed by the process's umask

std::function<bool(FileOperation)>& GetFault() {
    static std::function<bool(FileOperation)> fault;
    return fault;
}

/// False, with errno set as a full disk sets it, when the fault hook fails the operation.
bool Allowed(FileOperation operation) {
    const std::function<bool(FileOperation)>& fault = GetFault();
    if (fault && fault(operation)) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

UniString PathText(const std::filesystem::path& path) {
    return UniString(path.string());
}

UniString Reason(int error) {
    return UniString(std::string(std::strerror(error)));
}

bool WriteAllBytes(int file, std::span<const UInt8> bytes) {
    while (!bytes.empty()) {
        if (!Allowed(FileOperation::Write)) {
            return false;
        }
        const std::size_t chunk = std::min(bytes.size(), WriteChunkBytes);
        const ssize_t written = ::write(file, bytes.data(), chunk);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            errno = written == 0 ? ENOSPC : errno;  // a write that takes nothing would never end
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

/// Makes the rename itself durable; a folder that cannot be synchronised still holds the new file.
void SyncFolder(const std::filesystem::path& folder) {
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        static_cast<void>(::fsync(handle));
        static_cast<void>(::close(handle));
    }
}

}  // namespace

ErrorStatus ReplaceFile(const std::filesystem::path& path, std::span<const UInt8> bytes) {
    std::filesystem::path temporary = path;
    temporary += ".saving";
    const int file = Allowed(FileOperation::Create)
                         ? ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NewFileMode)
                         : -1;
    if (file < 0) {
        return {ErrorCode::WriteFailed, "The file " + PathText(temporary) + " cannot be made (" +
                                            Reason(errno) +
                                            "): check that the folder exists and is writable."};
    }
    bool written = WriteAllBytes(file, bytes) && Allowed(FileOperation::Sync) && ::fsync(file) == 0;
    int error = written ? 0 : errno;
    // The handle is released whatever close answers, so it is closed exactly once.
    const bool closeAllowed = Allowed(FileOperation::Close);
    const int closeError = closeAllowed ? 0 : errno;
    const bool closed = ::close(file) == 0 && closeAllowed;
    if (!closed) {
        if (written) {
            error = closeAllowed ? errno : closeError;
        }
        written = false;
    }
    if (!written) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return {ErrorCode::WriteFailed, "The file could not be written beside " + PathText(path) + " (" +
                                            Reason(error) + "): check that the disk has room."};
    }
    if (!Allowed(FileOperation::Rename) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return {ErrorCode::WriteFailed, "The file could not replace " + PathText(path) + " (" +
                                            Reason(error) + "): check that it is no folder and is writable."};
    }
    SyncFolder(path.parent_path());
    return {};
}

void SetFileFault(std::function<bool(FileOperation)> fault) {
    GetFault() = std::move(fault);
}

}  // namespace QZ
