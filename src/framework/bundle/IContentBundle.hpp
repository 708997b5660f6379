#pragma once

#include <memory>
#include <string_view>

#include "engine/routine/IAsyncOperation.hpp"
#include "engine/scene/Object.hpp"

namespace engine {
class Template;
}

namespace quarry {

/// A loaded content bundle, as the bundle model uses it.
class IContentBundle : public virtual engine::Object {
public:
    /// Loads every object of the bundle; done in a later frame.
    [[nodiscard]] virtual std::shared_ptr<const engine::IAsyncOperation> LoadAllObjectsAsync() = 0;
    /// The template stored under the name, or nothing.
    [[nodiscard]] virtual std::shared_ptr<const engine::Template> LoadTemplate(std::string_view name) = 0;
    /// With `unloadAllObjects`, the objects made from the bundle go too.
    virtual void Unload(bool unloadAllObjects) = 0;
};

}  // namespace quarry
