#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/config/LevelVO.hpp"
#include "model/enums/AgeType.hpp"

namespace quarry {

/// One age of the game world: the levels laid out in one scene, one after the other.
class LevelSceneVO : public engine::Object {
public:
    AgeType ageType = AgeType::None;
    std::vector<std::shared_ptr<LevelVO>> levelList;
    /// Runtime only: the level being played.
    std::shared_ptr<LevelVO> currentLevelVO;

    /// Makes the first level of that index current and marks it active; an index the scene does not hold
    /// leaves everything as it was, after an error line.
    void LevelStart(std::int32_t levelIndex);
    /// Clears the active mark of the current level.
    void LevelCompleted();
};

void from_json(const nlohmann::json& json, LevelSceneVO& scene);

}  // namespace quarry
