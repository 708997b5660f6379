#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Object.hpp"
#include "framework/bundle/IContentBundle.hpp"

namespace quarry {

/// One bundle to load, and once loaded, the bundle.
class BundleLoadData final : public engine::Object {
public:
    BundleLoadData(std::string name, std::string path, std::uint32_t vers, bool load)
        : Name(std::move(name)), Path(std::move(path)), Vers(vers), Load(load) {}

    /// Forgets the bundle.
    void Dispose() { Bundle.reset(); }

    std::string Name;
    /// The bundle's URL.
    std::string Path;
    /// The cache version.
    std::uint32_t Vers = 0;
    /// Absent until loaded.
    std::shared_ptr<IContentBundle> Bundle;
    /// Also load every object of the bundle once it is downloaded.
    bool Load = false;
};

}  // namespace quarry
