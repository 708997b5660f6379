/*
 * Reads and writes the reward list under one key, so written JSON can be read back.
 */
#include "model/config/LevelCompleteCardReward.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, LevelCompleteCardReward& reward) {
    ConfigJson::Read(json, "rewards", reward.rewards);
}

void to_json(nlohmann::json& json, const LevelCompleteCardReward& reward) {
    // The doubled braces make an object with one member, not an array.
    json = nlohmann::json{{"rewards", reward.rewards}};
}

}  // namespace quarry
