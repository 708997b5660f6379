#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "model/grid/IGridView.hpp"

namespace quarry {

class LevelVO;

/// The node tables of an age scene and the lookups across them; the world's grid view holds one.
class GridLevelTables : public IGridView {
public:
    /// Warning: the grid transform must outlive the tables.
    explicit GridLevelTables(const engine::Transform& gridTransform) : gridTransform(gridTransform) {}

    void Init(std::shared_ptr<LevelSceneVO> levelSceneVO) override;
    [[nodiscard]] const GridLevelNodeVO::NodeTable* GetNodeDataList() const override;
    [[nodiscard]] std::optional<GridSettings> GetSettings() const override;
    [[nodiscard]] std::shared_ptr<Node> GetNode(Vector2Int nodeId) const override;
    [[nodiscard]] std::shared_ptr<Node> GetNode(engine::Vector3 localPosition) const override;
    void SetAvailable(const std::vector<std::shared_ptr<Node>>& nodes) override;
    void SetOccupied(const std::vector<std::shared_ptr<Node>>& nodes) override;
    [[nodiscard]] std::shared_ptr<Node> GetAvailableSlot() const override;
    [[nodiscard]] const engine::Transform& transform() const override { return gridTransform; }

    /// That level's table; nothing before `Init` or for a level of another scene.
    [[nodiscard]] const GridLevelNodeVO* GetLevelNodeListVO(const std::shared_ptr<LevelVO>& level) const;

private:
    [[nodiscard]] const GridLevelNodeVO* CurrentTable() const;
    template <typename Key>
    [[nodiscard]] std::shared_ptr<Node> FindNode(Key key) const;

    const engine::Transform& gridTransform;
    std::shared_ptr<LevelSceneVO> levelSceneVO;
    std::vector<std::pair<std::shared_ptr<LevelVO>, GridLevelNodeVO>> tables;
};

}  // namespace quarry
