/*
 * Replaces a file by writing the new text to a temporary neighbour, flushing it and renaming it
 * over the target, so the target is not seen half written. Read loads a whole file into a string.
 * Both report failure through the return value and log it under the sender's name.
 */
#include "framework/utility/DataFolderFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/log/Log.hpp"

namespace quarry {

namespace {

/// Writes the whole text and flushes it to the disk; false on any failure.
bool WriteFlushed(const std::filesystem::path& file, std::string_view text) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return false;
    }
    std::size_t written = 0;
    bool isWritten = true;
    while (written < text.size()) {
        const ssize_t step = ::write(descriptor, text.data() + written, text.size() - written);
        // A signal may interrupt the write before any byte is taken, so the same range is tried
        // again; a partial write instead moves the offset on.
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            isWritten = false;
            break;
        }
        written += static_cast<std::size_t>(step);
    }
    isWritten = isWritten && ::fsync(descriptor) == 0;
    // close stands first in the condition so that the descriptor is released even after a failed
    // write.
    return ::close(descriptor) == 0 && isWritten;
}

}  // namespace

bool DataFolderFile::Replace(const std::filesystem::path& file, std::string_view text, std::string_view sender) {
    std::filesystem::path temporary = file;
    // Appended to the full name, so table.csv becomes table.csv.tmp in the same folder; a rename
    // cannot cross file systems.
    temporary += ".tmp";
    std::error_code error;
    if (!WriteFlushed(temporary, text)) {
        const std::string reason = std::strerror(errno);
        std::filesystem::remove(temporary, error);
        engine::Log::Error(sender, "Cannot write " + file.string() + ": " + reason);
        return false;
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        engine::Log::Error(sender, "Cannot put " + file.string() + " in place: " + error.message());
        return false;
    }
    return true;
}

std::optional<std::string> DataFolderFile::Read(const std::filesystem::path& file, std::string_view sender) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        engine::Log::Error(sender, "Cannot read " + file.string());
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

}  // namespace quarry
