#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Rect.hpp"

namespace engine {
class DebugShapes;
class TemplateFields;
}  // namespace engine

namespace quarry {

class GridLevelNodeVO;
class GridView;
class LevelSceneVO;
class LevelVO;
class Node;

/// The grid overlay, beside the grid view: every frame while the engine's debug overlay is on, every node of
/// every level of the grid's scene is drawn in its level's colour (see `Node::Draw`), and each level's nodes are
/// kept as a width x height array for `SelectLevel`.
/// The game is always playing; only a drawer set not playing (a layout tool, a test) recounts which nodes the
/// scene's entity views cover and lets `MouseInput` toggle slots, so the overlay never changes live node states.
class GridDrawer final : public engine::Component {
public:
    /// [x][y - the level's first row] of one level.
    using NodeArray = std::vector<std::vector<std::shared_ptr<Node>>>;

    /// The grid view's scene and its current level, as the last drawing found them.
    [[nodiscard]] const std::shared_ptr<LevelSceneVO>& levelSceneVO() const { return _levelSceneVO; }
    [[nodiscard]] const std::shared_ptr<LevelVO>& currentLevelVO() const { return _currentLevelVO; }

    /// One colour per level index; a level beyond the list is drawn white.
    void SetLevelNodeColorList(std::vector<engine::Color> colors) { _levelNodeColorList = std::move(colors); }
    [[nodiscard]] engine::Color LevelColor(std::size_t levelIndex) const;

    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    void SetPlaying(bool playing) { isPlaying = playing; }

    /// Draws the levels now (the frame's drawing runs this while the overlay is on).
    void DrawLevels();
    /// The selected level's array becomes `NodeArray()`; an unknown level selects an empty array.
    void SelectLevel(const std::shared_ptr<LevelVO>& level);
    [[nodiscard]] const NodeArray& GetNodeArray() const { return _nodeArray; }
    /// Only while not playing: a press inside the rectangle flips a free node's slot mark; Occupied nodes stay.
    void MouseInput(engine::Rect rect, Node& node);

    /// Reads "_levelNodeColorList" as {"list": [[r, g, b, a], ...]}.
    void ReadFields(const engine::TemplateFields& fields);

protected:
    void LateUpdate() override;

private:
    [[nodiscard]] GridView* FindGridView();
    void DrawLevel(const GridView& grid, const std::shared_ptr<LevelVO>& level, std::size_t index,
                   std::int32_t firstRow, engine::DebugShapes& shapes);
    void RecountCoveredNodes(const GridLevelNodeVO& table) const;
    [[nodiscard]] static NodeArray MakeNodeArray(const GridLevelNodeVO& table, const LevelVO& level,
                                                 std::int32_t firstRow);

    std::shared_ptr<LevelSceneVO> _levelSceneVO;
    std::shared_ptr<LevelVO> _currentLevelVO;
    /// Weak: the grid view shares the drawer's object.
    std::weak_ptr<GridView> _gridView;
    std::vector<engine::Color> _levelNodeColorList;
    NodeArray _nodeArray;
    std::vector<std::pair<std::shared_ptr<LevelVO>, NodeArray>> _levelNodeListArray;
    bool isPlaying = true;
};

}  // namespace quarry
