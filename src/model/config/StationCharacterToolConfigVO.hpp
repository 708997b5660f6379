#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/enums/AgeType.hpp"
#include "model/enums/ToolType.hpp"

namespace quarry {

/// A tool a station worker figure can hold.
class StationCharacterToolConfigVO : public engine::Object {
public:
    std::string configId;
    ToolType toolType = ToolType::None;
    AgeType ageType = AgeType::None;
};

void from_json(const nlohmann::json& json, StationCharacterToolConfigVO& tool);

}  // namespace quarry
