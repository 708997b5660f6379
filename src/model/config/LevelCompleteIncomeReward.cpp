/*
 * Converts the reward to and from a one-member object; reading accepts a whole number such as 600
 * as well as a fraction.
 */
#include "model/config/LevelCompleteIncomeReward.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, LevelCompleteIncomeReward& reward) {
    ConfigJson::Read(json, "incomeSeconds", reward.incomeSeconds);
}

void to_json(nlohmann::json& json, const LevelCompleteIncomeReward& reward) {
    json = nlohmann::json{{"incomeSeconds", reward.incomeSeconds}};
}

}  // namespace quarry
