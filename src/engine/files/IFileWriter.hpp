#pragma once

#include <cstddef>
#include <span>

namespace engine {

/// Puts bytes on disk through an open file descriptor. Files writes through one, so that a test can make a write
/// fail part-way (the tests run as root, where permissions cannot make it fail).
class IFileWriter {
public:
    virtual ~IFileWriter() = default;

    /// Writes every byte; false, with errno set, when the disk refused some of them.
    [[nodiscard]] virtual bool WriteAll(int descriptor, std::span<const std::byte> bytes) = 0;
    /// Flushes the file's bytes to the disk; false, with errno set, on failure.
    [[nodiscard]] virtual bool Sync(int descriptor) = 0;
};

}  // namespace engine
