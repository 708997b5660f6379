/*
 * Holds one number, the current game level index, with JSON functions to save and restore it. The
 * setter stores the value as given, so keeping it in range is up to the caller.
 */
#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"

namespace quarry {

/// Saved under "LEVEL_DATA": the game level index, from 0.
class PlayerLevelController : public engine::Object {
public:
    [[nodiscard]] std::int32_t GetGameLevelIndex() const { return _gameLevelIndex; }
    void SetGameLevelIndex(std::int32_t levelIndex) { _gameLevelIndex = levelIndex; }

private:
    std::int32_t _gameLevelIndex = 0;
};

void to_json(nlohmann::json& json, const PlayerLevelController& controller);
void from_json(const nlohmann::json& json, PlayerLevelController& controller);

}  // namespace quarry
