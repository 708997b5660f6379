#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Object.hpp"

namespace engine {
class Template;
}

namespace quarry {

/// A loaded content bundle as the game uses it: named scene-object templates.
class IAssetBundle : public virtual engine::Object {
public:
    /// The template of that name, or nothing.
    [[nodiscard]] virtual std::shared_ptr<const engine::Template> LoadTemplate(std::string_view name) = 0;
    /// Unloads the bundle, together with the objects loaded from it when asked.
    virtual void Unload(bool unloadAllLoadedObjects) = 0;
};

}  // namespace quarry
