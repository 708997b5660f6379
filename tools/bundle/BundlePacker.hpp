#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class ComponentRegistry;
}

namespace quarry {

/// Builds a bundle file from a folder of template files: every "<object name>.json" directly in the folder
/// becomes the template of that name (blanks kept), in name order. Other files are passed over.
class BundlePacker {
public:
    BundlePacker(int type, std::string name, std::string contentVersion, const engine::ComponentRegistry& registry)
        : type(type), name(std::move(name)), contentVersion(std::move(contentVersion)), registry(registry) {}

    /// The bundle file's text, read back once to be sure it loads; nothing after error lines when a template
    /// file cannot be read or the bundle would be refused.
    [[nodiscard]] std::optional<std::string> Pack(const std::filesystem::path& folder) const;

private:
    int type;
    std::string name;
    std::string contentVersion;
    const engine::ComponentRegistry& registry;
};

}  // namespace quarry
