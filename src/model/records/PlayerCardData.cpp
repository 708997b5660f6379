/*
 * Converts a card stack to and from JSON.
 */
#include "model/records/PlayerCardData.hpp"

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"

namespace quarry {

void to_json(nlohmann::json& json, const PlayerCardData& data) {
    // The key "count" holds cardCount; renaming a key breaks existing saves.
    json = nlohmann::json{{"config_id", data.configId}, {"count", data.cardCount}, {"level", data.level}};
}

void from_json(const nlohmann::json& json, PlayerCardData& data) {
    ConfigJson::ReadOptional(json, "config_id", data.configId);
    ConfigJson::ReadOptional(json, "count", data.cardCount);
    // Without this member a new stack stays at level 1.
    ConfigJson::ReadOptional(json, "level", data.level);
}

}  // namespace quarry
