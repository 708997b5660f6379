#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector3.hpp"
#include "model/enums/AgeType.hpp"

namespace quarry {

/// One floor tile of a level.
struct LevelGridFloorData {
    std::string configID;
    AgeType ageType = AgeType::None;
    engine::Vector3 position;
};

void from_json(const nlohmann::json& json, LevelGridFloorData& data);

}  // namespace quarry
