#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/mediation/MVCView.hpp"
#include "model/grid/GridLevelTables.hpp"
#include "model/grid/IGridView.hpp"
#include "world/grid/GridTiles.hpp"

namespace quarry {

class LevelVO;

/// The scene's grid: one node table per level of the current age scene, the node lookups of the whole game and
/// the floor tiles under the nodes. Registers with its context by itself; its mediator hands it to the grid model.
/// The grid object stands at the world origin, unrotated and unscaled, so node centres are world points.
class GridView final : public MVCView, public virtual IGridView {
public:
    // --- Tables ---
    /// Order: stores the scene, builds a table per level (rows stacked in list order), then the tiles. A later
    /// call replaces tables and tiles.
    void Init(std::shared_ptr<LevelSceneVO> levelSceneVO) override;
    /// The scene of the last `Init`; nothing before.
    [[nodiscard]] const std::shared_ptr<LevelSceneVO>& GetLevelSceneVO() const { return _levelSceneVO; }
    /// The current level's table; nothing before `Init`.
    [[nodiscard]] const GridLevelNodeVO* GetLevelNodeListVO() const;
    /// That level's table; nothing before `Init` or for a level of another scene.
    [[nodiscard]] const GridLevelNodeVO* GetLevelNodeListVO(const std::shared_ptr<LevelVO>& level) const;
    [[nodiscard]] const GridLevelNodeVO::NodeTable* GetNodeDataList() const override;
    [[nodiscard]] const GridLevelNodeVO::NodeTable* GetNodeDataList(const std::shared_ptr<LevelVO>& level) const;
    [[nodiscard]] std::optional<GridSettings> GetSettings() const override;

    // --- Nodes ---
    [[nodiscard]] std::shared_ptr<Node> GetNode(Vector2Int nodeId) const override;
    [[nodiscard]] std::shared_ptr<Node> GetNode(engine::Vector3 localPosition) const override;
    void SetAvailable(const std::vector<std::shared_ptr<Node>>& nodes) override;
    void SetOccupied(const std::vector<std::shared_ptr<Node>>& nodes) override;
    [[nodiscard]] std::shared_ptr<Node> GetAvailableSlot() const override;
    [[nodiscard]] const engine::Transform& transform() const override { return GetTransform(); }

    /// Reads the tile tones besides the view's own fields.
    void ReadFields(const engine::TemplateFields& fields);

protected:
    void LateUpdate() override;

private:
    std::shared_ptr<LevelSceneVO> _levelSceneVO;
    /// Made at the first `Init`, when the view's transform is there to lend.
    std::unique_ptr<GridLevelTables> _gridLevelNodeVODict;
    GridTiles tiles;
};

}  // namespace quarry
