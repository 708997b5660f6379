#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/Vector2Int.hpp"
#include "model/config/LevelGridFloorData.hpp"
#include "model/config/LevelNodeEntityData.hpp"
#include "model/config/LevelResourceEntityData.hpp"
#include "model/config/NodeOccupationData.hpp"

namespace quarry {

/// One level (one mine) of a level scene: its grid and what stands on it.
/// Node ids count rows across the whole scene: a level's rows start after those of the levels before it.
class LevelVO : public engine::Object {
public:
    /// Runtime flag; may be left out of the asset.
    bool isLevelActive = false;
    /// The game level index, from 0.
    std::int32_t level = 0;
    Vector2Int gridSize;
    /// The nodes where new agents appear.
    std::vector<NodeOccupationData> agentCreationSlotDataList;
    std::vector<std::shared_ptr<LevelNodeEntityData>> stationDataList;
    std::vector<std::shared_ptr<LevelResourceEntityData>> resourceDataList;
    std::vector<std::shared_ptr<LevelNodeEntityData>> environmentDataList;
    std::vector<std::shared_ptr<LevelNodeEntityData>> gateDataList;
    std::vector<std::shared_ptr<LevelNodeEntityData>> forgeDataList;
    std::vector<LevelGridFloorData> floorDataList;
};

void from_json(const nlohmann::json& json, LevelVO& level);

}  // namespace quarry
