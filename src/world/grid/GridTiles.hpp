#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Color.hpp"

namespace engine {
class GameObject;
class TemplateFields;
}  // namespace engine

namespace quarry {

class GridLevelTables;
class LevelSceneVO;
class Node;

/// The floor the window draws under the grid: one flat tile per node of every level, on the grid's child
/// "Tiles", in two earth tones by checker parity and sand for agent slots. A tile shows exactly while its node
/// takes part in play.
class GridTiles {
public:
    /// Replaces the tiles by one per node of the scene's tables, level by level in list order.
    void Build(engine::GameObject& grid, const LevelSceneVO& scene, const GridLevelTables& tables);
    /// Shows the tiles of active nodes and hides the others.
    void FollowNodes() const;

    /// Reads "_tileColor", "_tileAlternateColor" and "_slotTileColor".
    void ReadFields(const engine::TemplateFields& fields);

    /// Tiles leave a thin seam between nodes.
    static constexpr float kTileSize = 0.96f;

private:
    void AddTile(engine::GameObject& tiles, const std::shared_ptr<Node>& node);

    engine::Color _tileColor{0.55f, 0.42f, 0.30f, 1.0f};
    engine::Color _tileAlternateColor{0.47f, 0.35f, 0.25f, 1.0f};
    engine::Color _slotTileColor{0.86f, 0.76f, 0.55f, 1.0f};
    /// Weak: the tiles belong to the grid object and go with it.
    std::weak_ptr<engine::GameObject> tilesObject;
    std::vector<std::pair<std::shared_ptr<Node>, std::weak_ptr<engine::GameObject>>> tiles;
};

}  // namespace quarry
