#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"

namespace quarry {

/// Gold worth this many seconds of the level's earning.
/// The configuration and the saved records write it with the same member names.
class LevelCompleteIncomeReward : public engine::Object {
public:
    double incomeSeconds = 0.0;
};

void from_json(const nlohmann::json& json, LevelCompleteIncomeReward& reward);
void to_json(nlohmann::json& json, const LevelCompleteIncomeReward& reward);

}  // namespace quarry
