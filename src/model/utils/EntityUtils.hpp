#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "model/enums/EntityType.hpp"

namespace quarry {

/// Which kind of entity an object belongs to, told from its class.
class EntityUtils {
public:
    /// Views, saved records and value objects by their class, asked in the order station, rock, agent, gate,
    /// decoration, forge; None for anything else (bubbles and rewards among them).
    [[nodiscard]] static EntityType GetEntityType(const engine::Object& object);

    /// The object as a T; nothing when it is not one.
    template <typename T>
    [[nodiscard]] static std::shared_ptr<T> As(const std::shared_ptr<engine::Object>& object) {
        return std::dynamic_pointer_cast<T>(object);
    }
};

}  // namespace quarry
