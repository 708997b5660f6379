#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace quarry {

/// One row of an upgrade table: from `requireLevel` on, the entity's earning is multiplied by `multiplier`.
struct EntityUpgradeData {
    std::int32_t requireLevel = 1;
    float multiplier = 1.0f;
    std::int32_t elixirEarning = 0;
};

void from_json(const nlohmann::json& json, EntityUpgradeData& row);

}  // namespace quarry
