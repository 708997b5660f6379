/*
 * Converts a card reward row to and from JSON.
 */
#include "model/config/CardReward.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, CardReward& reward) {
    ConfigJson::Read(json, "entityType", reward.entityType);
    ConfigJson::Read(json, "stationType", reward.stationType);
    ConfigJson::Read(json, "cardType", reward.cardType);
    ConfigJson::Read(json, "amount", reward.amount);
}

// Must use the same four member names as from_json, or written rows would not read back.
void to_json(nlohmann::json& json, const CardReward& reward) {
    // Each inner pair starts with a string, so nlohmann::json builds an object, not an array.
    json = nlohmann::json{{"entityType", reward.entityType},
                          {"stationType", reward.stationType},
                          {"cardType", reward.cardType},
                          {"amount", reward.amount}};
}

}  // namespace quarry
