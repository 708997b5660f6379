#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Whole-file reads that never trust a file's size: at most `cap` bytes are ever read.
class FileBytes {
public:
    /// The file's bytes; nothing when it is missing, not a regular file, unreadable or longer than `cap` bytes, with
    /// the reason in `why`.
    [[nodiscard]] static std::optional<std::vector<std::byte>> Read(const std::filesystem::path& file,
                                                                    std::uint64_t cap, std::string& why);
};

}  // namespace engine
