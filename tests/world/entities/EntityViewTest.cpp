/*
 * Calls the base entity view directly, without going through signals, to check its occupation
 * list, its node markers and centre, its movement data and its moves between nodes. The fixture
 * makes one view on (1, 1) that already carries a marker at its origin; tests add markers, change
 * the transform and then call `InitNode`, which collects the active markers and works out the
 * start node. The glide tests step the engine frame by frame, because a tween moves the view only
 * as time passes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/math/Quaternion.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "model/grid/LocalNode.hpp"
#include "model/grid/Node.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "world/entities/AssigneeEntityView.hpp"
#include "world/support/WorldFixture.hpp"

namespace quarry {
namespace {

using testing::ElementsAre;
using testing_world::kFrame;
using testing_world::TestGateView;

/// The entries as (x, y, state) rows, for comparison.
std::vector<std::tuple<std::int32_t, std::int32_t, NodeState>> Rows(const std::vector<NodeOccupationData>& list) {
    std::vector<std::tuple<std::int32_t, std::int32_t, NodeState>> rows;
    for (const NodeOccupationData& entry : list) {
        rows.emplace_back(entry.nodeId.x, entry.nodeId.y, entry.nodeState);
    }
    return rows;
}

class EntityViewTest : public testing_world::WorldFixture {
protected:
    std::shared_ptr<TestGateView> view = MakeView<TestGateView>("view", {1, 1});

    // Six frames are half of the 0.2 s glides used below and twelve complete them, so the frame
    // counts in the tests depend on `kFrame`.
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine.RunFrame(kFrame);
        }
    }
};

TEST_F(EntityViewTest, OccupationListIsMadeOnFirstRequestColumnByColumnAllOccupied) {
    // With size (2, 3) the x offset is the outer loop and y the inner one, giving six entries from
    // (0, 0), (0, 1), (0, 2) to (1, 2). The order matters, as `ElementsAre` compares by position.
    view->SetNodeSize({2, 3});
    constexpr NodeState kOccupied = NodeState::Occupied;
    EXPECT_THAT(Rows(view->GetLocalNodeOccupationDataList()),
                ElementsAre(std::tuple{0, 0, kOccupied}, std::tuple{0, 1, kOccupied}, std::tuple{0, 2, kOccupied},
                            std::tuple{1, 0, kOccupied}, std::tuple{1, 1, kOccupied}, std::tuple{1, 2, kOccupied}));
}

TEST_F(EntityViewTest, SettingOccupationChangesTheEntryOfTheOffsetOrAppendsOne) {
    view->SetNodeSize({1, 2});
    // Called for its side effect: the list is made on the first request, and here it must exist
    // before single entries are set.
    static_cast<void>(view->GetLocalNodeOccupationDataList());

    // Offset (0, 1) is inside the 1 by 2 list and is changed in place. Offset (3, 3) has no entry,
    // so one is appended at the end, even though it lies outside the node size.
    view->SetLocalNodeOccupationData({0, 1}, NodeState::Available);
    view->SetLocalNodeOccupationData({3, 3}, NodeState::Available);

    EXPECT_THAT(Rows(view->GetLocalNodeOccupationDataList()),
                ElementsAre(std::tuple{0, 0, NodeState::Occupied}, std::tuple{0, 1, NodeState::Available},
                            std::tuple{3, 3, NodeState::Available}));
}

TEST_F(EntityViewTest, InitNodeTakesActiveMarkersAndTheStartNodeFromTheLocalPosition) {
    LocalNode::Instantiate(view->GetGameObject(), 1, 0);
    // The second added marker is switched off before `InitNode`, so three markers exist but two
    // are collected: the view's own and (1, 0).
    LocalNode::Instantiate(view->GetGameObject(), 2, 0)->GetGameObject().SetActive(false);
    view->GetTransform().SetLocalPosition({2.5f, 0.0f, 3.5f});

    view->InitNode();

    ASSERT_EQ(view->GetLocalNodeList().size(), 2U) << "the inactive marker is left out";
    EXPECT_EQ(view->GetLocalNodeList()[1]->localNodeId, (Vector2Int{1, 0}));
    // The id comes from x and z: 2.5 gives 2 and 3.5 gives 4. Rounding halves up would give 3 for
    // x, and cutting off the fraction would give 3 for y.
    EXPECT_EQ(view->GetNodeId(), (Vector2Int{2, 4})) << "halves round to the even id";
    // `Left` adds one to x here, from (2, 4) to (3, 4).
    EXPECT_EQ(view->GetNeighbourNodeId(Direction::Left), (Vector2Int{3, 4}));
}

TEST_F(EntityViewTest, CentreIsTheMeanOfTheMarkersOnTheGround) {
    view->GetTransform().SetLocalPosition({3.0f, 1.0f, 2.0f});
    view->GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    LocalNode::Instantiate(view->GetGameObject(), 1, 0);
    view->InitNode();

    // The expected offset is worked out with the engine's own quaternion, so the test does not fix
    // which way a positive turn goes. The mean of the markers at 0 and at `turned` is half of
    // `turned`, added to the view's position.
    const engine::Vector3 turned = engine::Quaternion::FromEuler({0.0f, 90.0f, 0.0f}).Rotate({1.0f, 0.0f, 0.0f});
    const engine::Vector3 center = view->GetCenterPosition();
    EXPECT_NEAR(center.x, 3.0f + turned.x * 0.5f, 1e-5f);
    // The view stands at height 1, but the centre is put on the ground.
    EXPECT_EQ(center.y, 0.0f);
    EXPECT_NEAR(center.z, 2.0f + turned.z * 0.5f, 1e-5f);
    // Guards the two near checks: if the turn were ignored on both sides they would still agree,
    // but the offset would lie along x and z would stay at 2.
    EXPECT_GT(std::abs(center.z - 2.0f), 0.4f) << "the turned view's second marker lies along z";
}

TEST_F(EntityViewTest, ViewWithoutMarkersStandsInForItsCentreWithOneLine) {
    // Added as a plain component instead of through `MakeView`, so it has no marker. The centre
    // then falls back to the view's own position with height 0.
    const auto bare = grid->GetGameObject().CreateChild("bare")->AddComponent<TestGateView>();
    bare->GetTransform().SetLocalPosition({4.0f, 2.0f, 1.0f});
    bare->InitNode();

    EXPECT_EQ(bare->GetCenterPosition(), (engine::Vector3{4.0f, 0.0f, 1.0f}));
    // Asked a second time on purpose: the result is the same, but the error line must not be
    // written again.
    EXPECT_EQ(bare->GetCenterPosition(), (engine::Vector3{4.0f, 0.0f, 1.0f}));
    EXPECT_EQ(ErrorLines("NodeView"), 1U);
}

TEST_F(EntityViewTest, MovementDataRecordsTheStartNodeAndTheTarget) {
    view->SetRuntimeId("gate-1");
    view->SetNodeId({2, 3});
    struct Case {
        const char* name;
        // Without a value the target equals the start node, so the data describes an entity that
        // stays on (2, 3).
        std::optional<Vector2Int> newNodeId;
        Vector2Int expectedNew;
    };
    for (const Case& c : {Case{"no new id", std::nullopt, {2, 3}}, Case{"new id", Vector2Int{4, 0}, {4, 0}}}) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<NodeMovementInfoContainer> container = view->GetMovementInfoContainer(c.newNodeId);
        ASSERT_EQ(container->list.size(), 1U);
        const NodeMovementData& movement = *container->list[0];
        EXPECT_EQ(movement.oldNodeId, (Vector2Int{2, 3}));
        EXPECT_EQ(movement.newNodeId, c.expectedNew);
        EXPECT_EQ(movement.entityRuntimeId, "gate-1");
        EXPECT_EQ(movement.entityType, EntityType::Station);
    }
}

TEST_F(EntityViewTest, UpgradeTakesTheNewLevel) {
    view->SetLevel(5);
    view->UpgradeLevel(7);
    EXPECT_EQ(view->GetLevel(), 7);
}

TEST_F(EntityViewTest, EveryBaseViewIsOfTheStationKind) {
    const auto agent = MakeView<testing_world::TestAgentView>("agent", {0, 0});
    const auto standing = MakeView<AssigneeEntityView>("standing", {0, 1});
    for (const IEntityView* each : std::vector<const IEntityView*>{view.get(), agent.get(), standing.get()}) {
        EXPECT_EQ(each->GetEntityType(), EntityType::Station);
    }
}

TEST_F(EntityViewTest, GlideEndsOnTheNodeCentre) {
    const std::shared_ptr<Node> node = grid->GetNode(Vector2Int{4, 2});
    const std::shared_ptr<engine::Tween> glide = view->SetNodeSmooth(node, 0.2f);
    EXPECT_EQ(view->GetNodeId(), (Vector2Int{4, 2})) << "the start node changes at once";

    RunFrames(6);
    // The glide runs from x 1 to x 4, so half the time gives 1 + 3 * 0.5 = 2.5. The node id has
    // already changed by then; the transform follows behind.
    EXPECT_NEAR(view->GetTransform().Position().x, 2.5f, 0.01f) << "linear: half way at half time";
    RunFrames(6);
    EXPECT_FALSE(glide->IsActive());
    EXPECT_EQ(view->GetTransform().Position(), node->center);
}

TEST_F(EntityViewTest, RunningGlideStopsForTheNextMove) {
    using Interrupt = void (*)(GridView & grid, testing_world::TestPoolListModel & pool, TestGateView & view);
    // The lambdas capture nothing, since they must convert to the plain function pointer
    // `Interrupt`; grid, pool and view are therefore passed in.
    struct Case {
        const char* name;
        Interrupt interrupt;
        bool endsOnNewNode;
    };
    const Case cases[] = {
        {"another glide",
         [](GridView& grid, testing_world::TestPoolListModel&, TestGateView& view) {
             static_cast<void>(view.SetNodeSmooth(grid.GetNode(Vector2Int{1, 3}), 0.2f));
         },
         true},
        {"an instant move",
         [](GridView& grid, testing_world::TestPoolListModel&, TestGateView& view) {
             view.SetNodeInstant(grid.GetNode(Vector2Int{1, 3}));
         },
         true},
        {"the return to the pool",
         [](GridView&, testing_world::TestPoolListModel& pool, TestGateView& view) {
             pool.ReleasePoolItem(engine::SharedFrom(&view));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the view back on (1, 1) so that each row's first glide starts from the same place,
        // wherever the previous row ended.
        view->SetNodeInstant(grid->GetNode(Vector2Int{1, 1}));
        const std::shared_ptr<engine::Tween> first = view->SetNodeSmooth(grid->GetNode(Vector2Int{5, 1}), 0.2f);
        // Stops half way to (5, 1), while the first glide still has six frames to run.
        RunFrames(6);
        c.interrupt(*grid, *pool, *view);
        const engine::Vector3 interrupted = view->GetTransform().Position();
        // Fifteen frames outlast both the rest of the first glide and a full new one of twelve, so
        // an old tween still running would show in the final position.
        RunFrames(15);
        EXPECT_FALSE(first->IsActive());
        if (c.endsOnNewNode) {
            EXPECT_EQ(view->GetTransform().Position(), grid->GetNode(Vector2Int{1, 3})->center);
        } else {
            EXPECT_EQ(view->GetTransform().Position(), interrupted) << "the old glide never moves it again";
        }
        // The return to the pool hides the object; switching it on again leaves the view usable
        // for a row added after it.
        view->GetGameObject().SetActive(true);
    }
}

}  // namespace
}  // namespace quarry
