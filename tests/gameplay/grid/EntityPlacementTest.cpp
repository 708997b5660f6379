/*
 * Checks that entities from a level load end up on the right grid nodes and that a move keeps
 * records and node states in step. Tests add value objects with their views, or a view alone, and
 * then let the initialisation place them. Afterwards they compare two things that must agree: the
 * grid model's record of which nodes an entity covers, and the state of each node. Nothing is on
 * the grid until that initialisation has run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gameplay/support/GameplayFixture.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/records/PlayerStationData.hpp"
#include "model/runtime/GateRuntimeVO.hpp"
#include "model/runtime/StationRuntimeVO.hpp"

namespace quarry {
namespace {

using testing::ElementsAre;
using testing_gameplay::FakeGateView;
using testing_gameplay::FakeStationView;

/// Entities of a level load on a 6 x 4 grid, placed by their stand-in mediators.
class EntityPlacementTest : public testing_gameplay::GameplayFixture<> {
protected:
    // Overriding SetUp replaces the base version, so it is called by hand here, before the grid is
    // made.
    void SetUp() override {
        GameplayFixture::SetUp();
        InitGrid({{6, 4}});
    }

    // An entity without a record gives an empty list, so a test can tell that it is not placed
    // without handling null.
    [[nodiscard]] std::vector<Vector2Int> RecordNodes(const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) const {
        const auto record = Get<IGridModel>()->GetNodeEntityData(runtimeVO);
        return record ? testing_model::NodeIds(record->GetNodeList()) : std::vector<Vector2Int>{};
    }
};

TEST_F(EntityPlacementTest, InitEntityPutsEachViewOnItsNodesAndRecordsThem) {
    auto gate = AddEntity<PlayerGateData, FakeGateView>(*Get<IGateListModel>(), "gate_stone", {0, 0});
    auto station = AddEntity<PlayerStationData, FakeStationView>(*Get<IStationListModel>(), "station_production_common",
                                                                 {2, 1}, "entity_2x2");

    InitEntities();

    EXPECT_THAT(RecordNodes(gate), ElementsAre(Vector2Int{0, 0}));
    // A 2x2 view covers its start node and the nodes one step further in x and y. The matcher
    // checks order as well: x by x, and y within each, so (2, 2) comes before (3, 1).
    EXPECT_THAT(RecordNodes(station),
                ElementsAre(Vector2Int{2, 1}, Vector2Int{2, 2}, Vector2Int{3, 1}, Vector2Int{3, 2}));
    for (Vector2Int id : {Vector2Int{0, 0}, Vector2Int{2, 1}, Vector2Int{3, 2}}) {
        EXPECT_EQ(StateAt(id), NodeState::Occupied);
    }
    // The free node between the two entities shows that placement occupies no more than the
    // covered nodes.
    EXPECT_EQ(StateAt({1, 0}), NodeState::Available);
    EXPECT_EQ(station->BaseView()->GetLevel(), 1);
}

TEST_F(EntityPlacementTest, AViewIsPlacedOnceWhateverLaterDispatchesSay) {
    auto gate = AddEntity<PlayerGateData, FakeGateView>(*Get<IGateListModel>(), "gate_stone", {1, 1});
    InitEntities();
    // The record is removed by hand so that a second placement would show. If the next
    // initialisation placed the view again, the gate would have a record once more.
    Get<IGridModel>()->RemoveEntityNodeData({1, 1});

    InitEntities();

    EXPECT_TRUE(RecordNodes(gate).empty());
}

TEST_F(EntityPlacementTest, AViewWithoutAValueObjectLogsAndStaysOffTheGrid) {
    // Only the view is made here; no list holds a value object for it. Placement has to skip it,
    // leaving neither a record nor an occupied node, and name the view and node in the log.
    MakeView<FakeGateView>("entity_1x1", "unlisted", {1, 1});

    InitEntities();

    EXPECT_TRUE(Get<IGridModel>()->NodeEntityDataList().empty());
    EXPECT_EQ(StateAt({1, 1}), NodeState::Available);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            "EntityPlacement => no value object for view unlisted on node (1, 1); not placed"));
}

TEST_F(EntityPlacementTest, NeighboursOfAnEntityAreBesideItsViewsStartNodeLeftRightUpDown) {
    // The gate at (2, 1) has the station's start node to its right at (3, 1) and a gate below at
    // (2, 0). Left (1, 1) and up (2, 2) are empty and add no entry, so the expected list is right,
    // then down.
    auto middle = AddEntity<PlayerGateData, FakeGateView>(*Get<IGateListModel>(), "gate_stone", {2, 1});
    auto station = AddEntity<PlayerStationData, FakeStationView>(*Get<IStationListModel>(), "station_production_common",
                                                                 {3, 1}, "entity_2x2");
    auto below = AddEntity<PlayerGateData, FakeGateView>(*Get<IGateListModel>(), "gate_stone", {2, 0});
    InitEntities();

    std::vector<std::shared_ptr<IEntityRuntimeVO>> neighbours;
    for (const auto& record : Get<IGridModel>()->GetNodeEntityNeighboursList(middle)) {
        neighbours.push_back(record->GetRuntimeVO());
    }

    EXPECT_EQ(neighbours, (std::vector<std::shared_ptr<IEntityRuntimeVO>>{station, below}));
}

TEST_F(EntityPlacementTest, ASuccessfulMoveOfA2x2EntityFreesAllFourOldNodesAndOccupiesTheFourNew) {
    auto station = AddEntity<PlayerStationData, FakeStationView>(*Get<IStationListModel>(), "station_production_common",
                                                                 {0, 0}, "entity_2x2");
    auto gate = AddEntity<PlayerGateData, FakeGateView>(*Get<IGateListModel>(), "gate_stone", {3, 3});
    InitEntities();

    // The station's new place overlaps its old one at (1, 1).
    Get<GridSignals>()->NodeMovementSuccess.Dispatch(station->BaseView()->GetMovementInfoContainer(Vector2Int{1, 1}));

    // The shared node (1, 1) must end up occupied. Freeing the old nodes after occupying the new
    // ones would leave it available while the record still lists it.
    EXPECT_THAT(RecordNodes(station),
                ElementsAre(Vector2Int{1, 1}, Vector2Int{1, 2}, Vector2Int{2, 1}, Vector2Int{2, 2}));
    for (Vector2Int id : {Vector2Int{0, 0}, Vector2Int{0, 1}, Vector2Int{1, 0}}) {
        EXPECT_EQ(StateAt(id), NodeState::Available) << id.x << ", " << id.y;
    }
    for (Vector2Int id : {Vector2Int{1, 1}, Vector2Int{1, 2}, Vector2Int{2, 1}, Vector2Int{2, 2}}) {
        EXPECT_EQ(StateAt(id), NodeState::Occupied) << id.x << ", " << id.y;
    }
    // The other gate stands just outside the new place, diagonally from (2, 2), and must keep both
    // its record and its node.
    EXPECT_THAT(RecordNodes(gate), ElementsAre(Vector2Int{3, 3}));
    EXPECT_EQ(StateAt({3, 3}), NodeState::Occupied);
}

}  // namespace
}  // namespace quarry
