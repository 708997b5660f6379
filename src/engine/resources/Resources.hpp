#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ResourceRequest;

/// Text resources by resource path: "Data/GameStatus" is the file <root>/Data/GameStatus.json.
/// The root starts at the shipped content folder's "Resources" and can be moved (tests, other installs).
class Resources {
public:
    /// Blocking read of the resource's whole text; nothing when there is no such file or it cannot be read.
    /// A path that is absolute or climbs out of the root with ".." gives nothing after one error line.
    [[nodiscard]] static std::optional<std::string> Load(std::string_view path);
    /// Starts reading the resource; the request is done at the start of the next frame of the running engine,
    /// never within this call, and then holds what `Load` would have given.
    /// Warning: needs a running engine (`Engine::Current()`).
    [[nodiscard]] static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);

    [[nodiscard]] static const std::filesystem::path& Root();
    /// Returns the previous root, so that a caller can put it back.
    static std::filesystem::path SetRoot(std::filesystem::path root);

    static constexpr std::string_view kExtension = ".json";

    /// False for a path that is absolute or climbs out of the root with "..": no resource may be read there.
    [[nodiscard]] static bool IsInsideRoot(const std::filesystem::path& relative);

private:
    static std::filesystem::path& MutableRoot();
};

}  // namespace engine
