#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace quarry::testing_world {

/// The source text of every object of the shared seed bundle, by object name (its file's stem).
inline std::map<std::string, std::string, std::less<>> SharedSeedTemplates() {
    std::map<std::string, std::string, std::less<>> templates;
    const std::filesystem::path folder = std::filesystem::path(QUARRY_SOURCE_ROOT) / "content" / "bundles" / "shared";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            templates.emplace(entry.path().stem().string(), text.str());
        }
    }
    return templates;
}

}  // namespace quarry::testing_world
