#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.hpp"
#include "engine/scene/Object.hpp"
#include "model/Vector2Int.hpp"
#include "model/grid/GridLevelNodeVO.hpp"
#include "model/grid/GridSettings.hpp"

namespace engine {
class Transform;
}  // namespace engine

namespace quarry {

class LevelSceneVO;
class Node;

/// The scene's grid: one node table per level of the current age scene, levels stacked along the node y axis.
class IGridView : public virtual engine::Object {
public:
    /// Builds a table per level of the scene; a later call replaces all tables.
    virtual void Init(std::shared_ptr<LevelSceneVO> levelSceneVO) = 0;
    /// The current level's node table; nothing before `Init`.
    [[nodiscard]] virtual const GridLevelNodeVO::NodeTable* GetNodeDataList() const = 0;
    [[nodiscard]] virtual std::optional<GridSettings> GetSettings() const = 0;
    /// The current level's node first, then every level's in list order.
    [[nodiscard]] virtual std::shared_ptr<Node> GetNode(Vector2Int nodeId) const = 0;
    /// The node under a point local to the grid; searched like the lookup by id.
    [[nodiscard]] virtual std::shared_ptr<Node> GetNode(engine::Vector3 localPosition) const = 0;
    /// Nothing happens before `Init`.
    virtual void SetAvailable(const std::vector<std::shared_ptr<Node>>& nodes) = 0;
    virtual void SetOccupied(const std::vector<std::shared_ptr<Node>>& nodes) = 0;
    /// The current level's first free agent slot.
    [[nodiscard]] virtual std::shared_ptr<Node> GetAvailableSlot() const = 0;
    /// The grid object's transform: the space of node centres and marker ids.
    [[nodiscard]] virtual const engine::Transform& transform() const = 0;
};

}  // namespace quarry
