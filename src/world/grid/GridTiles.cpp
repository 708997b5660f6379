/*
 * Builds one coloured tile per node and keeps its visibility equal to the node's active flag.
 * `Build` replaces the whole set, and `FollowNodes` then compares each tile with its node. The
 * list shares ownership of the nodes but holds the tiles weakly, so a tile destroyed elsewhere is
 * simply skipped.
 */
#include "world/grid/GridTiles.hpp"

#include "engine/render/ShapeRenderer.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "model/config/LevelSceneVO.hpp"
#include "model/config/LevelVO.hpp"
#include "model/grid/GridLevelTables.hpp"
#include "model/grid/Node.hpp"

namespace quarry {

void GridTiles::Build(engine::GameObject& grid, const LevelSceneVO& scene, const GridLevelTables& tables) {
    // On the first build, or once the old parent is gone, the lock gives null and nothing is
    // destroyed.
    if (const std::shared_ptr<engine::GameObject> old = tilesObject.lock()) {
        grid.GetScene().Destroy(*old);
    }
    tiles.clear();
    const std::shared_ptr<engine::GameObject> tilesParent = grid.CreateChild("Tiles");
    tilesObject = tilesParent;
    for (const std::shared_ptr<LevelVO>& level : scene.levelList) {
        // A level without a table gets no tiles.
        if (const GridLevelNodeVO* table = tables.GetLevelNodeListVO(level)) {
            for (const auto& [id, node] : table->GetNodeDataList()) {
                AddTile(*tilesParent, node);
            }
        }
    }
    // Matches the new tiles to their nodes now instead of at the grid view's next `LateUpdate`.
    FollowNodes();
}

void GridTiles::AddTile(engine::GameObject& tilesParent, const std::shared_ptr<Node>& node) {
    const std::shared_ptr<engine::GameObject> tile = tilesParent.CreateChild("Tile");
    // The centre is taken as a world point and turned into the parent's space.
    tile->GetTransform().SetLocalPosition(tilesParent.GetTransform().InverseTransformPoint(node->center));
    const std::shared_ptr<engine::ShapeRenderer> shape = tile->AddComponent<engine::ShapeRenderer>();
    shape->SetKind(engine::ShapeKind::Quad);
    shape->SetSize({kTileSize, 0.0f, kTileSize});
    // Node (2, 3) sums to 5, odd, so alternate; (2, 2) sums to 4, so plain. The low bit also works
    // for negative sums: -1 is odd.
    const bool isAlternate = ((node->id.x + node->id.y) & 1) != 0;
    shape->SetColor(node->isSlot ? _slotTileColor : isAlternate ? _tileAlternateColor : _tileColor);
    tiles.emplace_back(node, tile);
}

void GridTiles::FollowNodes() const {
    for (const auto& [node, tile] : tiles) {
        const std::shared_ptr<engine::GameObject> object = tile.lock();
        // `SetActive` is called only on a difference, so unchanged tiles cost just a comparison.
        if (object && object->IsActiveSelf() != node->isActive) {
            object->SetActive(node->isActive);
        }
    }
}

void GridTiles::ReadFields(const engine::TemplateFields& fields) {
    _tileColor = fields.ReadColor("_tileColor", _tileColor);
    _tileAlternateColor = fields.ReadColor("_tileAlternateColor", _tileAlternateColor);
    _slotTileColor = fields.ReadColor("_slotTileColor", _slotTileColor);
}

}  // namespace quarry
