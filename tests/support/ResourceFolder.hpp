#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/resources/Resources.hpp"
#include "support/TempFolder.hpp"

namespace support {

/// A resource folder of its own for one test: assets are written into it by resource path, and the engine reads
/// from it until the folder is dropped.
class ResourceFolder {
public:
    ResourceFolder() : previousRoot(engine::Resources::SetRoot(folder.Path())) {}
    ~ResourceFolder() { engine::Resources::SetRoot(previousRoot); }
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

    void Write(std::string_view resourcePath, std::string_view text) const {
        const std::filesystem::path file = folder.Path() / (std::string(resourcePath) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    TempFolder folder;
    std::filesystem::path previousRoot;
};

}  // namespace support
