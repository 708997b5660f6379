/*
 * Draws the nodes of the scene's levels as a debug overlay and keeps each level's nodes in a
 * two-dimensional array. While the overlay is enabled, LateUpdate runs DrawLevels, which finds the
 * grid view, walks the level list with a running first row and passes each level to DrawLevel.
 * That step draws the nodes and refreshes the stored arrays SelectLevel reads, so a level has to
 * be drawn before it can be selected. Outside play mode it first recounts node occupation from the
 * markers in the scene.
 */
#include "world/debug/GridDrawer.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/debug/DebugShapes.hpp"
#include "engine/input/Input.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "framework/context/ActiveDescendants.hpp"
#include "model/config/LevelSceneVO.hpp"
#include "model/config/LevelVO.hpp"
#include "model/grid/GridLevelNodeVO.hpp"
#include "model/grid/LocalNode.hpp"
#include "model/grid/Node.hpp"
#include "world/entities/EntityView.hpp"
#include "world/grid/GridView.hpp"

namespace quarry {

namespace {

/// The entity views of the scene's active objects, roots first, in hierarchy order.
std::vector<std::shared_ptr<EntityView>> SceneEntityViews(const engine::Scene& scene) {
    std::vector<std::shared_ptr<EntityView>> views;
    for (engine::GameObject* root : scene.RootObjects()) {
        if (root->IsActiveInHierarchy()) {
            root->AppendComponents(views);
            CollectActiveDescendantComponents(*root, views);
        }
    }
    return views;
}

/// Whether the view's occupation data leaves the marker's offset covered: no entry, or an Occupied one.
bool CoversOffset(const std::vector<NodeOccupationData>& occupation, Vector2Int offset) {
    // Offsets are compared in the view's own marker ids, not in grid ids. With (0,0) listed as
    // Occupied and (1,0) listed in another state, (0,0) and an unlisted (0,1) count as covered,
    // while (1,0) does not. If an offset is listed twice, the first entry decides.
    const auto entry = std::find_if(occupation.begin(), occupation.end(),
                                    [offset](const NodeOccupationData& data) { return data.nodeId == offset; });
    return entry == occupation.end() || entry->nodeState == NodeState::Occupied;
}

}  // namespace

engine::Color GridDrawer::LevelColor(std::size_t levelIndex) const {
    return levelIndex < _levelNodeColorList.size() ? _levelNodeColorList[levelIndex] : engine::Color::White();
}

void GridDrawer::LateUpdate() {
    if (GetGameObject().GetScene().GetEngine().GetDebugShapes().IsEnabled()) {
        DrawLevels();
    }
}

GridView* GridDrawer::FindGridView() {
    // The lookup is repeated only while the weak reference is empty or expired, so a grid view
    // once found is not searched for again each frame. The returned pointer owns nothing and may
    // be null.
    if (_gridView.expired()) {
        _gridView = GetGameObject().GetComponent<GridView>();
    }
    return _gridView.lock().get();
}

void GridDrawer::DrawLevels() {
    const GridView* grid = FindGridView();
    _levelSceneVO = grid ? grid->GetLevelSceneVO() : nullptr;
    if (!_levelSceneVO) {
        return;
    }
    _currentLevelVO = _levelSceneVO->currentLevelVO;
    engine::DebugShapes& shapes = GetGameObject().GetScene().GetEngine().GetDebugShapes();
    // Levels are stacked along y in one shared range of node ids, so each starts where the heights
    // before it end: heights 6, 4 and 5 give first rows 0, 6 and 10.
    std::int32_t firstRow = 0;
    for (std::size_t index = 0; index < _levelSceneVO->levelList.size(); ++index) {
        const std::shared_ptr<LevelVO>& level = _levelSceneVO->levelList[index];
        DrawLevel(*grid, level, index, firstRow, shapes);
        // The row advances even when DrawLevel returned early for want of a node table, so the
        // levels after it keep their place.
        firstRow += level->gridSize.y;
    }
}

void GridDrawer::DrawLevel(const GridView& grid, const std::shared_ptr<LevelVO>& level, std::size_t index,
                           std::int32_t firstRow, engine::DebugShapes& shapes) {
    const GridLevelNodeVO* table = grid.GetLevelNodeListVO(level);
    if (!table) {
        return;
    }
    // The recount has to come before the drawing, so that each node is drawn with the state of
    // this frame.
    if (!isPlaying) {
        RecountCoveredNodes(*table);
    }
    const engine::Color color = LevelColor(index);
    for (const auto& [id, node] : table->GetNodeDataList()) {
        node->Draw(shapes, color);
    }
    NodeArray nodes = MakeNodeArray(*table, *level, firstRow);
    // Entries are matched by the level's pointer, so drawing the same level object again replaces
    // its array instead of adding a second one.
    const auto stored = std::find_if(_levelNodeListArray.begin(), _levelNodeListArray.end(),
                                     [&level](const auto& entry) { return entry.first == level; });
    if (stored != _levelNodeListArray.end()) {
        stored->second = std::move(nodes);
    } else {
        _levelNodeListArray.emplace_back(level, std::move(nodes));
    }
}

void GridDrawer::RecountCoveredNodes(const GridLevelNodeVO& table) const {
    // Clearing first and marking afterwards frees a node whose entity has moved away since the
    // last count. Slot nodes are left out of the clearing and keep their state.
    for (const auto& [id, node] : table.GetNodeDataList()) {
        if (!node->isSlot) {
            node->SetAvailable();
        }
    }
    const engine::Transform& gridTransform = GetTransform();
    for (const std::shared_ptr<EntityView>& view : SceneEntityViews(GetGameObject().GetScene())) {
        std::vector<std::shared_ptr<LocalNode>> markers = view->GetGameObject().GetComponents<LocalNode>();
        CollectActiveDescendantComponents(view->GetGameObject(), markers);
        const std::vector<NodeOccupationData>& occupation = view->GetLocalNodeOccupationDataList();
        for (const std::shared_ptr<LocalNode>& marker : markers) {
            // Two ids are at work here: the marker's id relative to the grid picks the node, while
            // its own localNodeId is looked up in the view's occupation data. A marker with no
            // node in this table is skipped.
            const std::shared_ptr<Node> node = table.GetNode(marker->GetLocalNodeId(gridTransform));
            if (node && CoversOffset(occupation, marker->localNodeId)) {
                node->SetOccupied();
            }
        }
    }
}

GridDrawer::NodeArray GridDrawer::MakeNodeArray(const GridLevelNodeVO& table, const LevelVO& level,
                                                std::int32_t firstRow) {
    // Clamping at 0 keeps a negative width from turning into a huge unsigned size; such a level
    // gets an empty array.
    NodeArray nodes(static_cast<std::size_t>(std::max(level.gridSize.x, 0)));
    for (std::int32_t x = 0; x < level.gridSize.x; ++x) {
        std::vector<std::shared_ptr<Node>>& column = nodes[static_cast<std::size_t>(x)];
        for (std::int32_t y = 0; y < level.gridSize.y; ++y) {
            // Rows in the array count from 0 within each level: with a firstRow of 6, nodes[2][1]
            // holds the node with id (2, 7). An entry is pushed for each y whatever GetNode
            // returns, so the index and the row stay in step.
            column.push_back(table.GetNode(Vector2Int{x, y + firstRow}));
        }
    }
    return nodes;
}

void GridDrawer::SelectLevel(const std::shared_ptr<LevelVO>& level) {
    const auto stored = std::find_if(_levelNodeListArray.begin(), _levelNodeListArray.end(),
                                     [&level](const auto& entry) { return entry.first == level; });
    // The selection is a copy of the array that shares its nodes: later draws replace the stored
    // array but not this one, until SelectLevel is called again.
    _nodeArray = stored != _levelNodeListArray.end() ? stored->second : NodeArray{};
}

void GridDrawer::MouseInput(engine::Rect rect, Node& node) {
    if (isPlaying || node.state == NodeState::Occupied) {
        return;
    }
    const engine::Input& input = GetGameObject().GetScene().GetEngine().GetInput();
    const engine::Vector2 pointer = input.PointerPosition();
    // All four edges count as inside, so a press exactly on the border is accepted.
    const bool isInside =
        pointer.x >= rect.min.x && pointer.x <= rect.max.x && pointer.y >= rect.min.y && pointer.y <= rect.max.y;
    if (input.PrimaryButtonWentDown() && isInside) {
        node.isSlot = !node.isSlot;
    }
}

void GridDrawer::ReadFields(const engine::TemplateFields& fields) {
    const nlohmann::json* colors = fields.ReadObject("_levelNodeColorList");
    if (!colors) {
        return;
    }
    const auto list = colors->find("list");
    if (list == colors->end() || !list->is_array()) {
        fields.Report("_levelNodeColorList", "has no \"list\" of colours; every level is drawn white");
        return;
    }
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_array() || entry.size() != 4 ||
            !std::all_of(entry.begin(), entry.end(),
                         [](const nlohmann::json& channel) { return channel.is_number(); })) {
            fields.Report("_levelNodeColorList", "holds a colour that is not [r, g, b, a]; it is drawn white");
            // White takes the place of the malformed entry so that later colours keep their level
            // index: with entry 1 unusable, entry 2 still belongs to level 2.
            _levelNodeColorList.push_back(engine::Color::White());
            continue;
        }
        _levelNodeColorList.push_back(
            {entry[0].get<float>(), entry[1].get<float>(), entry[2].get<float>(), entry[3].get<float>()});
    }
}

}  // namespace quarry
