#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"

namespace quarry {

/// The worker figure that stands for a manager card at a station.
class StationCharacterConfigVO : public engine::Object {
public:
    std::string configId;
    std::string cardConfigId;
};

void from_json(const nlohmann::json& json, StationCharacterConfigVO& character);

}  // namespace quarry
