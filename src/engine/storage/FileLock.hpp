#pragma once

#include <filesystem>

namespace engine {

/// An advisory lock on one file (created when missing), held while the object lives: at most one holder at a time,
/// across processes and within one. The system drops the lock when its holder's process ends, however it ends, so a
/// crash never leaves a stale lock behind.
class FileLock {
public:
    /// Takes the lock at once or not at all; `IsHeld()` tells which.
    explicit FileLock(const std::filesystem::path& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    [[nodiscard]] bool IsHeld() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};

}  // namespace engine
