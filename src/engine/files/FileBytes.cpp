/*
 * Reads a file into memory chunk by chunk under a byte cap. The size on record is only an early
 * way out; the count kept while reading decides, so a file that grows meanwhile is still refused.
 * Each failure fills `why` and drops what was read.
 */
#include "engine/files/FileBytes.hpp"

#include <array>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

}  // namespace

std::optional<std::vector<std::byte>> FileBytes::Read(const std::filesystem::path& file, std::uint64_t cap,
                                                      std::string& why) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        why = error ? error.message() : "no such file";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > cap) {
        why = "larger than " + std::to_string(cap) + " bytes";
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        why = "cannot be opened";
        return std::nullopt;
    }
    // The size seen above may be stale (a file still being written), so the cap is checked again while reading.
    std::vector<std::byte> bytes;
    std::array<char, kChunkBytes> chunk{};
    // The last read usually falls short and ends the loop, yet its bytes still count: 100000 bytes
    // arrive as 65536 and then 34464.
    while (stream) {
        stream.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto count = static_cast<std::size_t>(stream.gcount());
        // Tested before the insert, so a file of exactly `cap` bytes passes.
        if (bytes.size() + count > cap) {
            why = "larger than " + std::to_string(cap) + " bytes";
            return std::nullopt;
        }
        const auto* first = reinterpret_cast<const std::byte*>(chunk.data());
        bytes.insert(bytes.end(), first, first + count);
    }
    // Reaching the end sets only the eof and fail bits, so bad means a real read error.
    if (stream.bad()) {
        why = "a read failed";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
