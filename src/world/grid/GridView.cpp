/*
 * Gives access to the node tables of a level scene and keeps the floor tiles in step with them.
 * `Init` has to come first: it creates and fills the tables, then builds the tiles. Until then
 * queries return null or an empty optional, and state lists are dropped. Afterwards calls go on to
 * the tables, while `LateUpdate` carries node changes over to the tiles.
 */
#include "world/grid/GridView.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/config/LevelSceneVO.hpp"

namespace quarry {

void GridView::Init(std::shared_ptr<LevelSceneVO> levelSceneVO) {
    _levelSceneVO = std::move(levelSceneVO);
    // The tables are made once, with the grid's transform; a later `Init` fills the same object
    // again.
    if (!_gridLevelNodeVODict) {
        _gridLevelNodeVODict = std::make_unique<GridLevelTables>(GetTransform());
    }
    _gridLevelNodeVODict->Init(_levelSceneVO);
    // Comes after the tables' `Init`, since the tiles are made from their nodes. The scene must
    // not be null: it is dereferenced here.
    tiles.Build(GetGameObject(), *_levelSceneVO, *_gridLevelNodeVODict);
}

const GridLevelNodeVO* GridView::GetLevelNodeListVO() const {
    // The current level is read at each call, so a level change needs no notice to this view.
    return _levelSceneVO ? GetLevelNodeListVO(_levelSceneVO->currentLevelVO) : nullptr;
}

const GridLevelNodeVO* GridView::GetLevelNodeListVO(const std::shared_ptr<LevelVO>& level) const {
    return _gridLevelNodeVODict ? _gridLevelNodeVODict->GetLevelNodeListVO(level) : nullptr;
}

const GridLevelNodeVO::NodeTable* GridView::GetNodeDataList() const {
    return _gridLevelNodeVODict ? _gridLevelNodeVODict->GetNodeDataList() : nullptr;
}

const GridLevelNodeVO::NodeTable* GridView::GetNodeDataList(const std::shared_ptr<LevelVO>& level) const {
    const GridLevelNodeVO* table = GetLevelNodeListVO(level);
    // Points into the table, not to a copy, so it is valid only as long as the table is.
    return table ? &table->GetNodeDataList() : nullptr;
}

std::optional<GridSettings> GridView::GetSettings() const {
    return _gridLevelNodeVODict ? _gridLevelNodeVODict->GetSettings() : std::nullopt;
}

std::shared_ptr<Node> GridView::GetNode(Vector2Int nodeId) const {
    return _gridLevelNodeVODict ? _gridLevelNodeVODict->GetNode(nodeId) : nullptr;
}

std::shared_ptr<Node> GridView::GetNode(engine::Vector3 localPosition) const {
    return _gridLevelNodeVODict ? _gridLevelNodeVODict->GetNode(localPosition) : nullptr;
}

void GridView::SetAvailable(const std::vector<std::shared_ptr<Node>>& nodes) {
    if (_gridLevelNodeVODict) {
        _gridLevelNodeVODict->SetAvailable(nodes);
    }
}

void GridView::SetOccupied(const std::vector<std::shared_ptr<Node>>& nodes) {
    if (_gridLevelNodeVODict) {
        _gridLevelNodeVODict->SetOccupied(nodes);
    }
}

std::shared_ptr<Node> GridView::GetAvailableSlot() const {
    return _gridLevelNodeVODict ? _gridLevelNodeVODict->GetAvailableSlot() : nullptr;
}

void GridView::LateUpdate() {
    // Node flags are polled here, so code that changes a node need not know about the tiles.
    tiles.FollowNodes();
}

void GridView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    tiles.ReadFields(fields);
}

}  // namespace quarry
