#include "engine/files/PosixFileWriter.hpp"

#include <unistd.h>

#include <cerrno>

namespace engine {

bool PosixFileWriter::WriteAll(int descriptor, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written == 0) {
            errno = EIO;  // write(2) promises progress for a non-empty buffer; no progress means no disk
        }
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool PosixFileWriter::Sync(int descriptor) {
    return ::fsync(descriptor) == 0;
}

}  // namespace engine
