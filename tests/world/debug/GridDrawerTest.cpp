/*
 * Checks the debug overlay of the grid: which box a node draws for its state, and how the drawer
 * and the node renderer fill the engine's shape list each frame. The drawer has two modes. While
 * playing it only draws, and when not playing it also recomputes node occupation from the views on
 * the grid and lets a press toggle slots. Most tests change the scene, run a frame and then read
 * either the shapes drawn or the node states, since the overlay is refreshed by the frame. The
 * forge cost window is tested separately at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/debug/DebugShapes.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/grid/LocalNode.hpp"
#include "model/grid/Node.hpp"
#include "world/debug/GridDrawer.hpp"
#include "world/debug/NodeRenderer.hpp"
#include "world/debug/TestForgeCostWindow.hpp"
#include "world/support/WorldFixture.hpp"

namespace quarry {
namespace {

using testing_world::kFrame;

constexpr engine::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

TEST(NodeDrawTest, EachNodeStateHasItsBox) {
    struct Case {
        const char* name;
        NodeState state;
        bool isSlot;
        engine::DebugShape expected;
    };
    const engine::Vector3 center{2.0f, 0.0f, 3.0f};
    const engine::Vector3 scale{1.0f, 0.2f, 1.0f};
    // Occupation wins over the slot flag, so both occupied rows expect the same solid red box. A
    // free slot is a solid box of half size, here (0.5, 0.1, 0.5), and only a plain free node uses
    // the colour passed to Draw.
    const Case cases[] = {
        {"occupied", NodeState::Occupied, false, {center, scale, kRed, engine::DebugShapeStyle::Solid}},
        {"occupied slot", NodeState::Occupied, true, {center, scale, kRed, engine::DebugShapeStyle::Solid}},
        {"free slot",
         NodeState::Available,
         true,
         {center, scale * 0.5f, {1.0f, 0.92f, 0.016f, 1.0f}, engine::DebugShapeStyle::Solid}},
        {"free", NodeState::Available, false, {center, scale, kCyan, engine::DebugShapeStyle::Wire}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node node(center, scale, {2, 3});
        node.state = c.state;
        node.isSlot = c.isSlot;
        engine::DebugShapes shapes;
        node.Draw(shapes, kCyan);
        ASSERT_EQ(shapes.Shapes().size(), 1U);
        EXPECT_EQ(shapes.Shapes()[0], c.expected);
    }
}

/// The drawer on the grid object with two level colours, the overlay on, and a three-node stone under the grid.
class GridDrawerTest : public testing_world::WorldFixture {
protected:
    // The stone stands on (1, 1), and the local nodes added at offsets 1 and 2 along x stretch it
    // over (2, 1) and (3, 1). The colours go by level index: cyan for the first level, magenta for
    // the second.
    GridDrawerTest() {
        engine.GetDebugShapes().SetEnabled(true);
        drawer->SetLevelNodeColorList({kCyan, kMagenta});
        stone = MakeView<testing_world::TestGateView>("stone", {1, 1});
        stone->SetNodeSize({3, 1});
        LocalNode::Instantiate(stone->GetGameObject(), 1, 0);
        LocalNode::Instantiate(stone->GetGameObject(), 2, 0);
    }

    // Copies the shapes, so a test can keep them whatever later frames do to the engine's list.
    [[nodiscard]] std::vector<engine::DebugShape> Shapes() {
        const auto shapes = engine.GetDebugShapes().Shapes();
        return {shapes.begin(), shapes.end()};
    }
    // Reads the node states, not the boxes drawn. The ids keep the order of the node list, which
    // the expected lists have to match.
    [[nodiscard]] std::vector<Vector2Int> RedNodes() const {
        std::vector<Vector2Int> red;
        for (const auto& [id, node] : *grid->GetNodeDataList()) {
            if (node->state == NodeState::Occupied) {
                red.push_back(node->id);
            }
        }
        return red;
    }
    [[nodiscard]] std::size_t CountShapes(engine::Color color) {
        const auto shapes = Shapes();
        return static_cast<std::size_t>(std::count_if(
            shapes.begin(), shapes.end(), [color](const engine::DebugShape& shape) { return shape.color == color; }));
    }

    // Added to the grid's own object and initialised before the constructor body, which already
    // uses it.
    std::shared_ptr<GridDrawer> drawer = grid->GetGameObject().AddComponent<GridDrawer>();
    std::shared_ptr<testing_world::TestGateView> stone;
};

TEST_F(GridDrawerTest, EveryNodeIsDrawnEachFrameWhileTheOverlayIsOn) {
    engine.RunFrame(kFrame);
    // All 24 nodes of the grid are free, so each draws one box in the first level's cyan, even
    // where the stone stands.
    EXPECT_EQ(Shapes().size(), 24U);
    EXPECT_EQ(CountShapes(kCyan), 24U);
    EXPECT_EQ(drawer->levelSceneVO(), grid->GetLevelSceneVO());
    EXPECT_EQ(drawer->currentLevelVO(), grid->GetLevelSceneVO()->currentLevelVO);

    engine.GetDebugShapes().SetEnabled(false);
    // The switch alone is not checked; the frame after it has to clear the old boxes and add none.
    engine.RunFrame(kFrame);
    EXPECT_TRUE(Shapes().empty()) << "last frame's boxes are gone";
}

TEST_F(GridDrawerTest, PlayingDrawerNeverChangesNodeStates) {
    grid->GetNode(Vector2Int{5, 3})->SetOccupied();
    engine.RunFrame(kFrame);
    EXPECT_EQ(RedNodes(), (std::vector<Vector2Int>{{5, 3}})) << "the stone's nodes stay as the rules left them";
    EXPECT_EQ(CountShapes(kRed), 1U);
}

TEST_F(GridDrawerTest, DrawerNotPlayingRecountsTheNodesViewsCover) {
    drawer->SetPlaying(false);
    // No view covers (5, 3), so the recount must free it again, while the three nodes under the
    // stone become occupied.
    grid->GetNode(Vector2Int{5, 3})->SetOccupied();
    engine.RunFrame(kFrame);
    EXPECT_EQ(RedNodes(), (std::vector<Vector2Int>{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(CountShapes(kRed), 3U);

    // One world unit is one node here, so x = 1 and z = 2 put the stone's first node on (1, 2).
    stone->GetTransform().SetLocalPosition({1.0f, 0.0f, 2.0f});
    engine.RunFrame(kFrame);
    EXPECT_EQ(RedNodes(), (std::vector<Vector2Int>{{1, 2}, {2, 2}, {3, 2}})) << "moved: the old nodes are freed";

    // Offset (1, 0) from (1, 2) is the middle node (2, 2), which drops out while both its
    // neighbours stay occupied.
    stone->SetLocalNodeOccupationData({1, 0}, NodeState::Available);
    engine.RunFrame(kFrame);
    EXPECT_EQ(RedNodes(), (std::vector<Vector2Int>{{1, 2}, {3, 2}})) << "an offset marked free covers nothing";
}

TEST_F(GridDrawerTest, PressInsideTheRectangleTogglesAFreeNodesSlot) {
    const auto script = std::make_shared<engine::ScriptedInputSource>(engine.GetClock());
    script->At(1, engine::InputEvent::Press({10.0f, 10.0f}));
    engine.GetInput().SetSource(script);
    // This single frame delivers the scripted press at (10, 10). No further frame runs, so every
    // MouseInput call below sees the same press and only the rectangle, the mode and the node
    // differ.
    engine.RunFrame(kFrame);
    const engine::Rect around{{0.0f, 0.0f}, {20.0f, 20.0f}};
    const engine::Rect elsewhere{{30.0f, 0.0f}, {40.0f, 20.0f}};
    Node free({}, {1.0f, 1.0f, 1.0f}, {0, 0});
    Node occupied({}, {1.0f, 1.0f, 1.0f}, {1, 0});
    occupied.SetOccupied();

    drawer->MouseInput(around, free);
    EXPECT_FALSE(free.isSlot) << "a playing drawer leaves slots alone";
    drawer->SetPlaying(false);
    drawer->MouseInput(elsewhere, free);
    EXPECT_FALSE(free.isSlot);
    drawer->MouseInput(around, free);
    EXPECT_TRUE(free.isSlot);
    // A second call with the same press turns the slot off again, so it is a toggle and not a
    // one-way switch.
    drawer->MouseInput(around, free);
    EXPECT_FALSE(free.isSlot);
    drawer->MouseInput(around, occupied);
    EXPECT_FALSE(occupied.isSlot);
}

TEST_F(GridDrawerTest, LevelBeyondTheColoursIsWhiteAndLevelsAreKeptAsArrays) {
    // The levels hold 2 x 2, 2 x 3 and 1 x 1 nodes, giving 4 cyan, 6 magenta and 1 white box, as
    // only two colours are set.
    const auto scene = testing_model::MakeGridScene({{2, 2}, {2, 3}, {1, 1}});
    grid->Init(scene);
    engine.RunFrame(kFrame);
    EXPECT_EQ(CountShapes(kCyan), 4U);
    EXPECT_EQ(CountShapes(kMagenta), 6U);
    EXPECT_EQ(CountShapes(engine::Color::White()), 1U);

    drawer->SelectLevel(scene->levelList[1]);
    const GridDrawer::NodeArray& nodes = drawer->GetNodeArray();
    ASSERT_EQ(nodes.size(), 2U);
    ASSERT_EQ(nodes[1].size(), 3U);
    // Indexed by column, then by row within the level. The first level takes rows 0 and 1, so row
    // 2 of the second level is grid row 2 + 2 = 4.
    EXPECT_EQ(nodes[1][2], grid->GetNode(Vector2Int{1, 4})) << "rows count from the level's first row";

    // A level without nodes must also clear the array kept from the level selected before.
    drawer->SelectLevel(std::make_shared<LevelVO>());
    EXPECT_TRUE(drawer->GetNodeArray().empty());
}

TEST_F(GridDrawerTest, NodeRendererMarksTheNodesUnderItsView) {
    const auto renderer = stone->GetGameObject().AddComponent<NodeRenderer>();
    engine.GetDebugShapes().SetEnabled(true);
    // With the drawer off, whatever boxes appear come from the renderer.
    drawer->SetEnabled(false);
    engine.RunFrame(kFrame);
    EXPECT_TRUE(Shapes().empty()) << "local nodes are shown only when asked";

    renderer->SetShowLocalNodes(true);
    engine.RunFrame(kFrame);
    const auto shapes = Shapes();
    ASSERT_EQ(shapes.size(), 3U);
    // The third box belongs to offset 2: x = 1 + 2 = 3 and z = 1, raised to y = 1.5.
    EXPECT_EQ(shapes[2].center, (engine::Vector3{3.0f, 1.5f, 1.0f}));
    EXPECT_EQ(shapes[2].size, NodeRenderer::kBoxSize);
}

TEST(TestForgeCostWindowTest, CostsOfLevelRanges) {
    TestForgeCostWindow window;
    EXPECT_EQ(window.GetCost(2), 0.0) << "nothing before Initialize";
    window.Initialize();
    EXPECT_GT(window.GetCost(2), 0.0);
    // The end level is left out: 3 to 3 is an empty range and costs nothing, and 1 to 3 adds up
    // levels 1 and 2.
    EXPECT_EQ(window.GetCost(3, 3), 0.0);
    EXPECT_EQ(window.GetCost(1, 3), window.GetCost(1) + window.GetCost(2));
}

}  // namespace
}  // namespace quarry
