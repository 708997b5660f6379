#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// Writes a bundle file (see docs/content.md) from objects in their JSON form. It checks nothing: read the text
/// back with `ContentBundleReader` to know it loads.
class ContentBundleWriter {
public:
    ContentBundleWriter(int type, std::string name, std::string contentVersion)
        : type(type), name(std::move(name)), contentVersion(std::move(contentVersion)) {}

    /// Adds a template in its JSON form under `objectName`; objects keep the order they were added in.
    void AddTemplate(std::string objectName, nlohmann::json form);
    /// The whole file's text.
    [[nodiscard]] std::string Write() const;

private:
    int type;
    std::string name;
    std::string contentVersion;
    nlohmann::json objects = nlohmann::json::array();
};

}  // namespace engine
