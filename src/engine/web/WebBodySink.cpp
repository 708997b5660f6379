/*
 * Collects body bytes in the caller's vector, or in a file once OpenFile has succeeded, and counts
 * them against the cap. The first error sticks and makes later calls fail. Append must not follow
 * Close, because without a descriptor bytes go to memory.
 */
#include "engine/web/WebBodySink.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/files/PosixFileWriter.hpp"

namespace engine {

WebBodySink::~WebBodySink() {
    Close();
}

bool WebBodySink::OpenFile(const std::filesystem::path& path) {
    file = path;
    descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = "cannot write " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool WebBodySink::Append(std::span<const std::byte> bytes) {
    if (!error.empty()) {
        return false;
    }
    // Subtracting cannot wrap, as size never exceeds cap, whereas adding could overflow. With cap
    // 100 and size 90, 10 bytes fit and 11 are refused whole.
    if (bytes.size() > cap - size) {
        error = "the answer passed its cap of " + std::to_string(cap) + " bytes";
        return false;
    }
    size += bytes.size();
    if (descriptor < 0) {
        memory.insert(memory.end(), bytes.begin(), bytes.end());
        return true;
    }
    if (!PosixFileWriter().WriteAll(descriptor, bytes)) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool WebBodySink::Close() {
    if (descriptor < 0) {
        return error.empty();
    }
    const bool closed = ::close(descriptor) == 0;
    // Reset even after a failed close, so the destructor cannot close a reused descriptor number.
    descriptor = -1;
    if (!closed && error.empty()) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
    }
    return error.empty();
}

}  // namespace engine
