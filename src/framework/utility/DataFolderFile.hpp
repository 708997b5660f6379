#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quarry {

/// Whole-text reads and writes of one file in the data folder. A write goes to a temporary file beside the
/// target, flushed, then renamed over it: a failed write leaves the old file as it was and no temporary file.
class DataFolderFile {
public:
    DataFolderFile() = delete;

    /// False after one error line naming `sender`.
    static bool Replace(const std::filesystem::path& file, std::string_view text, std::string_view sender);
    /// Nothing when the file cannot be read (one error line); check `exists` first for a file that may be absent.
    [[nodiscard]] static std::optional<std::string> Read(const std::filesystem::path& file, std::string_view sender);
};

}  // namespace quarry
