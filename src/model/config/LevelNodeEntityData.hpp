#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector3.hpp"
#include "engine/scene/Object.hpp"
#include "model/Vector2Int.hpp"

namespace quarry {

/// One entity placed in a level's layout, at its origin node.
class LevelNodeEntityData : public engine::Object {
public:
    std::string configId;
    std::int32_t level = 1;
    Vector2Int nodeId;
    /// Rotation in degrees.
    engine::Vector3 localEuler;
    engine::Vector3 scale;
};

void from_json(const nlohmann::json& json, LevelNodeEntityData& data);

}  // namespace quarry
