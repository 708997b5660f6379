#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/files/IFileWriter.hpp"

namespace engine {

/// The game's two folders: the persistent data folder (saves, the bundle cache; `--data-dir`) and the read-only
/// folder of files shipped with the game (`--content-dir`). Every operation takes a whole path (`DataPath` and
/// `ShippedPath` make them) and reports a failure with one error line and a false or empty result.
/// Writes, removals and renames refuse paths inside the shipped folder.
class Files {
public:
    /// `writer` puts the bytes of `Replace` on disk; nothing for write(2) and fsync(2).
    Files(std::filesystem::path dataFolder, std::filesystem::path shippedFolder,
          std::shared_ptr<IFileWriter> writer = nullptr);

    // --- Folders ---
    [[nodiscard]] const std::filesystem::path& DataFolder() const { return dataFolder; }
    [[nodiscard]] const std::filesystem::path& ShippedFolder() const { return shippedFolder; }
    /// `relative` ("assetbundles/android/shared") under the data folder.
    [[nodiscard]] std::filesystem::path DataPath(std::string_view relative) const;
    /// `relative` under the shipped folder.
    [[nodiscard]] std::filesystem::path ShippedPath(std::string_view relative) const;
    /// Whether `path`, with links and ".." resolved, lies inside `folder` (or is it).
    [[nodiscard]] static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder);

    // --- Reading ---
    /// Whether a file or folder is there; an error while looking counts as no.
    [[nodiscard]] bool Exists(const std::filesystem::path& path) const;
    /// The whole file; nothing when it is missing, unreadable or longer than `cap` bytes.
    [[nodiscard]] std::optional<std::vector<std::byte>> ReadAll(const std::filesystem::path& file,
                                                                std::uint64_t cap) const;

    // --- Writing ---
    /// Creates the folder and those above it; true when it exists afterwards.
    bool CreateFolders(const std::filesystem::path& folder) const;
    /// Removes a file (or an empty folder); true when nothing is there afterwards.
    bool Remove(const std::filesystem::path& path) const;
    /// Renames `from` to `to`, replacing a file at `to` in one step (both in one file system).
    bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) const;
    /// A path in the same folder as `file` that nothing uses yet, for a file to be renamed over `file` later.
    [[nodiscard]] std::filesystem::path TemporaryPathBeside(const std::filesystem::path& file) const;
    /// Makes `file` hold exactly `bytes`: they go to a temporary file beside it, are flushed to the disk and the
    /// temporary file is renamed over `file`. The folder must exist.
    /// On failure `file` keeps its old bytes (or stays absent) and no temporary file is left.
    bool Replace(const std::filesystem::path& file, std::span<const std::byte> bytes) const;

private:
    /// False, after an error line naming `action`, for a path inside the shipped folder.
    [[nodiscard]] bool MayWrite(const std::filesystem::path& path, std::string_view action) const;
    [[nodiscard]] bool WriteTemporary(const std::filesystem::path& temporary, std::span<const std::byte> bytes) const;

    std::filesystem::path dataFolder;
    std::filesystem::path shippedFolder;
    std::shared_ptr<IFileWriter> writer;
};

}  // namespace engine
