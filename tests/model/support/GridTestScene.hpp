#pragma once

#include <memory>
#include <vector>

#include "model/config/LevelSceneVO.hpp"
#include "model/config/LevelVO.hpp"
#include "model/grid/Node.hpp"

namespace quarry::testing_model {

/// An age scene of levels with these grid sizes, in order, the first one current.
inline std::shared_ptr<LevelSceneVO> MakeGridScene(const std::vector<Vector2Int>& sizes) {
    auto scene = std::make_shared<LevelSceneVO>();
    for (Vector2Int size : sizes) {
        auto level = std::make_shared<LevelVO>();
        level->gridSize = size;
        scene->levelList.push_back(level);
    }
    scene->currentLevelVO = scene->levelList.front();
    return scene;
}

inline std::vector<Vector2Int> NodeIds(const std::vector<std::shared_ptr<Node>>& nodes) {
    std::vector<Vector2Int> ids;
    for (const std::shared_ptr<Node>& node : nodes) {
        ids.push_back(node->id);
    }
    return ids;
}

}  // namespace quarry::testing_model
