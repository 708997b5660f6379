/*
 * Saves and loads the tutorial step as a one-member JSON object.
 */
#include "model/player/PlayerTutorialDataController.hpp"

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"

namespace quarry {

void to_json(nlohmann::json& json, const PlayerTutorialDataController& controller) {
    json = nlohmann::json{{"currentStepId", controller.currentStepId}};
}

void from_json(const nlohmann::json& json, PlayerTutorialDataController& controller) {
    // A missing member leaves the step unchanged, so a new record stays at step 0.
    ConfigJson::ReadOptional(json, "currentStepId", controller.currentStepId);
}

}  // namespace quarry
