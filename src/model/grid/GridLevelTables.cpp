/*
 * Keeps one node table per level of a scene, stacked along y, and answers lookups across them.
 * `Init` builds the tables; before it, lookups find nothing. Size, node list and free slot come
 * from the current level alone, while node lookups reach every level.
 */
#include "model/grid/GridLevelTables.hpp"

#include "model/config/LevelSceneVO.hpp"
#include "model/config/LevelVO.hpp"

namespace quarry {

void GridLevelTables::Init(std::shared_ptr<LevelSceneVO> scene) {
    levelSceneVO = std::move(scene);
    tables.clear();
    std::int32_t firstRow = 0;
    // Each level starts where the one before ended, so ids do not repeat between tables: levels 10
    // and 8 rows high get rows 0 to 9 and 10 to 17.
    for (const std::shared_ptr<LevelVO>& level : levelSceneVO->levelList) {
        GridLevelNodeVO table;
        table.Initialize(*level, gridTransform);
        table.GenerateGrid(firstRow);
        tables.emplace_back(level, std::move(table));
        firstRow += level->gridSize.y;
    }
}

const GridLevelNodeVO* GridLevelTables::GetLevelNodeListVO(const std::shared_ptr<LevelVO>& level) const {
    for (const auto& [tableLevel, table] : tables) {
        if (tableLevel == level) {
            // The pointer leads into `tables`, so it must not be kept across another `Init`, which
            // clears them.
            return &table;
        }
    }
    return nullptr;
}

const GridLevelNodeVO* GridLevelTables::CurrentTable() const {
    // Looked up afresh on each call, so a change of `currentLevelVO` takes effect without
    // rebuilding the tables.
    return levelSceneVO ? GetLevelNodeListVO(levelSceneVO->currentLevelVO) : nullptr;
}

const GridLevelNodeVO::NodeTable* GridLevelTables::GetNodeDataList() const {
    const GridLevelNodeVO* current = CurrentTable();
    return current ? &current->GetNodeDataList() : nullptr;
}

std::optional<GridSettings> GridLevelTables::GetSettings() const {
    const GridLevelNodeVO* current = CurrentTable();
    return current ? std::optional{current->GetSettings()} : std::nullopt;
}

template <typename Key>
std::shared_ptr<Node> GridLevelTables::FindNode(Key key) const {
    // The current level is tried first, then all tables in level order. This fallback lets a
    // neighbour be found across a level border, such as (2, 10) above (2, 9) when the first level
    // has 10 rows.
    if (const GridLevelNodeVO* current = CurrentTable()) {
        if (std::shared_ptr<Node> node = current->GetNode(key)) {
            return node;
        }
    }
    for (const auto& [level, table] : tables) {
        if (std::shared_ptr<Node> node = table.GetNode(key)) {
            return node;
        }
    }
    return nullptr;
}

std::shared_ptr<Node> GridLevelTables::GetNode(Vector2Int nodeId) const {
    return FindNode(nodeId);
}

std::shared_ptr<Node> GridLevelTables::GetNode(engine::Vector3 localPosition) const {
    return FindNode(localPosition);
}

void GridLevelTables::SetAvailable(const std::vector<std::shared_ptr<Node>>& nodes) {
    // The current table only decides whether the call does anything; the nodes passed in are
    // changed whichever level they belong to.
    if (CurrentTable()) {
        GridLevelNodeVO::SetAvailable(nodes);
    }
}

void GridLevelTables::SetOccupied(const std::vector<std::shared_ptr<Node>>& nodes) {
    if (CurrentTable()) {
        GridLevelNodeVO::SetOccupied(nodes);
    }
}

std::shared_ptr<Node> GridLevelTables::GetAvailableSlot() const {
    const GridLevelNodeVO* current = CurrentTable();
    return current ? current->GetAvailableSlot() : nullptr;
}

}  // namespace quarry
