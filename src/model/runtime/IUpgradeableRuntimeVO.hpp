#pragma once

#include <string>

#include "engine/scene/Object.hpp"
#include "model/enums/EntityType.hpp"

namespace quarry {

/// An entity whose level the player raises (stations, the forge): what the saved records need of it.
class IUpgradeableRuntimeVO : public virtual engine::Object {
public:
    /// The key of the entity's saved record.
    [[nodiscard]] virtual const std::string& RuntimeId() const = 0;
    /// The kind, fixed by the value object's class.
    [[nodiscard]] virtual quarry::EntityType EntityType() const = 0;
};

}  // namespace quarry
