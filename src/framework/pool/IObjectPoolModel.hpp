#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/scene/Object.hpp"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace quarry {

/// Scene objects made once from templates and handed out again and again, by key. Free objects wait, inactive,
/// under a container object that outlives a change of scene.
class IObjectPoolModel : public virtual engine::Object {
public:
    /// Makes `count` more objects of the template for the key; the template must carry an `IPoolable`, or
    /// nothing is made after one error line. The first template given for a key is the one the pool grows from.
    virtual void Pool(std::string_view key, std::shared_ptr<const engine::Template> prefab, std::int32_t count) = 0;
    /// The first free object of the key, activated; a key with no free object grows by one after a warning.
    /// Without `withParent` its `OnGetFromPool` runs at once; with it, the caller places it and tells it.
    /// Nothing, after a warning, for a key never pooled.
    [[nodiscard]] virtual std::shared_ptr<engine::GameObject> Get(std::string_view key, bool withParent) = 0;
    /// The same, placed under `parent` keeping its local placement, then told `OnGetFromPool`.
    [[nodiscard]] virtual std::shared_ptr<engine::GameObject> Get(std::string_view key, engine::GameObject& parent) = 0;
    /// Takes the object back into the queue of its pool key, deactivated under the container; an object already
    /// waiting in its queue is left as it is.
    virtual void Return(engine::GameObject& object) = 0;
    /// Deactivates every free object.
    virtual void HideAll() = 0;
    [[nodiscard]] virtual bool Has(std::string_view key) const = 0;
};

}  // namespace quarry
