#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/config/LevelSceneVO.hpp"
#include "model/config/SafeSerializedScriptableObject.hpp"

namespace quarry {

/// The level scenes (ages) with their levels.
class CD_LevelDataList : public SafeSerializedScriptableObject {
public:
    std::vector<std::shared_ptr<LevelSceneVO>> list;

    /// The first scene that holds a level of that game level index, or nothing.
    [[nodiscard]] std::shared_ptr<LevelSceneVO> GetLevelSceneVO(std::int32_t levelId) const;
};

void from_json(const nlohmann::json& json, CD_LevelDataList& asset);

}  // namespace quarry
