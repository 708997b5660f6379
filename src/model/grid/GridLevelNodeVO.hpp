#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Vector3.hpp"
#include "model/Vector2Int.hpp"
#include "model/grid/GridSettings.hpp"

namespace engine {
class Transform;
}  // namespace engine

namespace quarry {

class LevelVO;
class Node;

/// The node table of one level's part of the grid, with the level's agent slots.
class GridLevelNodeVO {
public:
    using NodeTable = std::map<std::pair<std::int32_t, std::int32_t>, std::shared_ptr<Node>>;

    /// Warning: the grid transform must outlive this table; node centres are read from it in `GenerateGrid`.
    void Initialize(const LevelVO& level, const engine::Transform& gridTransform);
    /// Creates the nodes column by column, rows numbered from `levelStartNodeYId`, then marks the slots.
    void GenerateGrid(std::int32_t levelStartNodeYId);
    [[nodiscard]] const NodeTable& GetNodeDataList() const { return nodeDataList; }
    [[nodiscard]] GridSettings GetSettings() const { return gridSettings; }
    [[nodiscard]] std::shared_ptr<Node> GetNode(Vector2Int nodeId) const;
    /// The node under a point local to the grid, by the node id rule.
    [[nodiscard]] std::shared_ptr<Node> GetNode(engine::Vector3 localPosition) const;
    static void SetAvailable(const std::vector<std::shared_ptr<Node>>& nodes);
    static void SetOccupied(const std::vector<std::shared_ptr<Node>>& nodes);
    /// The first Available slot in the level's slot list order; nothing when all are occupied.
    [[nodiscard]] std::shared_ptr<Node> GetAvailableSlot() const;

private:
    void InitSlotList();

    GridSettings gridSettings;
    std::int32_t levelStartNodeYId = 0;
    const engine::Transform* gridTransform = nullptr;
    NodeTable nodeDataList;
    std::vector<std::pair<Vector2Int, std::shared_ptr<Node>>> slotNodeDataList;
};

}  // namespace quarry
