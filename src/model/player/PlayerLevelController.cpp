/*
 * Converts the level index to and from a single JSON key.
 */
#include "model/player/PlayerLevelController.hpp"

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"

namespace quarry {

void to_json(nlohmann::json& json, const PlayerLevelController& controller) {
    json = nlohmann::json{{"current_game_level", controller.GetGameLevelIndex()}};
}

void from_json(const nlohmann::json& json, PlayerLevelController& controller) {
    // Starting from the present index means that a value ReadOptional leaves untouched keeps it.
    std::int32_t levelIndex = controller.GetGameLevelIndex();
    ConfigJson::ReadOptional(json, "current_game_level", levelIndex);
    controller.SetGameLevelIndex(levelIndex);
}

}  // namespace quarry
