#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"

namespace quarry {

/// Saved under "TUTORIAL_DATA": the tutorial step the player has reached.
class PlayerTutorialDataController : public engine::Object {
public:
    std::int32_t currentStepId = 0;
};

void to_json(nlohmann::json& json, const PlayerTutorialDataController& controller);
void from_json(const nlohmann::json& json, PlayerTutorialDataController& controller);

}  // namespace quarry
