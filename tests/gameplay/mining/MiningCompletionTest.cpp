/*
 * Checks what follows once an entity is mined out: its agents are released, a station starts to
 * earn, a rock leaves the grid and pays, a gate opens the next mine pop-up. Listeners and
 * recording doubles collect the signals, pooled items and screen requests. MineOut assigns an
 * agent and runs frames until completion, after which a test reads those records. The last test
 * asks for chests directly, without mining.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/mining/CheckMiningCompleteChestRewardFunction.hpp"
#include "gameplay/mining/MiningFixture.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"

namespace quarry {
namespace {

using testing_mining::MiningFixture;
using testing_mining::RecordingScreenModel;

class MiningCompletionTest : public MiningFixture {
protected:
    // The listeners append to vectors, so a test sees how often and in what order a signal came,
    // not just that it came.
    MiningCompletionTest() {
        connections.push_back(analyticsSignals->StationUnlocked.AddListener(
            [this](const std::shared_ptr<StationRuntimeVO>& station) { unlocked.push_back(station); }));
        connections.push_back(analyticsSignals->ResourceMined.AddListener(
            [this](std::int32_t level, Vector2Int nodeId) { minedRocks.emplace_back(level, nodeId); }));
        connections.push_back(agentSignals->Create.AddListener(
            [this](const std::shared_ptr<AgentCreationInfoContainer>& creation) { created.push_back(creation); }));
        connections.push_back(agentSignals->SearchAssignableNeighbours.AddListener(
            [this](const std::shared_ptr<SearchAssigneeNeighboursDataContainer>& search) {
                searching.push_back(search->assignorEntityRuntimeVO);
            }));
    }

    /// Mines the entity out with one agent of power 10 beside it.
    void MineOut(const std::shared_ptr<IAssigneeEntityRuntimeVO>& entity) {
        Assign(PlaceAgent({0, 0}), entity);
        // Zero stands for no completion within the 400 frames. The assertion leaves just this
        // helper, so the calling test goes on after a failure here.
        ASSERT_NE(FramesUntilCompleted(400), 0);
    }
    // Runs the chest lookup on its own: the entity need not be mined out first, and null means
    // there is no chest for it.
    [[nodiscard]] std::shared_ptr<MiningCompleteChestReward> ChestOf(
        const std::shared_ptr<IEntityRuntimeVO>& entity) const {
        return game->functionBinder
            ->Run<std::shared_ptr<MiningCompleteChestReward>, CheckMiningCompleteChestRewardFunction>(entity);
    }
    [[nodiscard]] static std::shared_ptr<MiningCompleteChestReward> ParameterOf(
        const RecordingScreenModel::Request& request) {
        return request.parameter.As<std::shared_ptr<MiningCompleteChestReward>>();
    }

    std::vector<std::shared_ptr<StationRuntimeVO>> unlocked;
    std::vector<std::pair<std::int32_t, Vector2Int>> minedRocks;
    std::vector<std::shared_ptr<AgentCreationInfoContainer>> created;
    std::vector<std::shared_ptr<IAssignorEntityRuntimeVO>> searching;
};

TEST_F(MiningCompletionTest, MinedStationUnlocksOpensItsChestAndStartsEarning) {
    const auto mill = PlaceMined<PlayerStationData>(*stations, "mill", {2, 2}, 10.0);

    MineOut(mill);

    EXPECT_EQ(unlocked, (std::vector{mill}));
    // The finished drain is no longer scheduled, so what is left running is the station's earning.
    EXPECT_EQ(ScheduledCount(), 1u);
    ASSERT_EQ(screens->requests.size(), 1u);
    const auto& request = screens->requests[0];
    EXPECT_EQ(request.viewType, toolkit::TypeKey::Of<ChestOpeningScreensView>());
    EXPECT_EQ(request.layerIndex, 2);
    EXPECT_FALSE(request.ignoreHistory);
    EXPECT_EQ(ParameterOf(request)->chestType, ChestType::wooden);
}

TEST_F(MiningCompletionTest, EveryAgentIsReleasedInTurnAndLooksForWork) {
    const auto mill = PlaceMined<PlayerStationData>(*stations, "mill", {2, 2}, 30.0);
    const std::vector agentsOnIt{PlaceAgent({1, 2}), PlaceAgent({3, 2}), PlaceAgent({2, 1})};
    for (const auto& agent : agentsOnIt) {
        Assign(agent, mill);
    }

    // Three agents of power 10 work off 30 health in one second, which is 4 frames of a quarter
    // second.
    ASSERT_EQ(FramesUntilCompleted(100), 4);

    EXPECT_TRUE(mill->GetAssignorEntityRuntimeIdList().empty());
    // Agents must start searching in the order they were assigned. The vector is built from
    // iterators to turn the agents into pointers of the interface type.
    EXPECT_EQ(searching,
              (std::vector<std::shared_ptr<IAssignorEntityRuntimeVO>>(agentsOnIt.begin(), agentsOnIt.end())));
    for (const auto& agent : agentsOnIt) {
        EXPECT_EQ(agent->GetAssigneeData(), nullptr);
    }
    // The saved agent has to lose its assignment too, or storage would still tie it to a finished
    // station.
    EXPECT_TRUE(SavedList(SaveLoadStrings::AGENTS_DATA)[0]["assignee_data"].is_null());
}

TEST_F(MiningCompletionTest, MinedRockLeavesTheGridFreesItsNodeAndPays) {
    const auto rock = PlaceRock({2, 2}, 10.0, "rock_stone", 3);

    MineOut(rock);

    EXPECT_EQ(removedViews, (std::vector{rock->BaseView()}));
    EXPECT_EQ(gridModel->GetNodeEntityData(std::shared_ptr<IEntityRuntimeVO>(rock)), nullptr);
    EXPECT_EQ(pool->TakenOf("CoinItem").size(), 1u);
    EXPECT_EQ(minedRocks, (std::vector{std::pair{3, Vector2Int{2, 2}}}));
    EXPECT_TRUE(screens->requests.empty());
}

// How much one kind of rock is expected to bring; chests counts the screens asked for. An elixir
// rock brings both a drop and a chest, while the last two cases bring none of the four.
struct RockCase {
    std::string_view configId;
    std::size_t coins;
    std::size_t drops;
    std::size_t agentsFreed;
    std::size_t chests;
};

TEST_F(MiningCompletionTest, EachKindOfRockPaysItsOwnReward) {
    const std::vector<RockCase> cases{{"rock_stone", 1, 0, 0, 0},
                                      {"rock_elixir", 0, 1, 0, 1},
                                      {"rock_cage", 0, 0, 1, 0},
                                      {"rock_chest", 0, 0, 0, 0},
                                      {"rock_diamond", 0, 0, 0, 0}};
    // Each rock gets a fresh node, from (0, 3) to (4, 3), so no case depends on the node freed by
    // the one before.
    std::int32_t x = 0;
    for (const RockCase& c : cases) {
        SCOPED_TRACE(c.configId);
        // The recorders keep growing during the test; without clearing, the elixir case would also
        // count the stone rock's coin.
        pool->taken.clear();
        created.clear();
        screens->requests.clear();
        const auto rock = PlaceRock({x++, 3}, 10.0, std::string(c.configId));

        MineOut(rock);

        EXPECT_EQ(pool->TakenOf("CoinItem").size(), c.coins);
        EXPECT_EQ(pool->TakenOf("ElixirItem").size(), c.drops);
        EXPECT_EQ(created.size(), c.agentsFreed);
        EXPECT_EQ(screens->requests.size(), c.chests);
        EXPECT_EQ(StateOf(rock->NodeId()), NodeState::Available);
    }
}

TEST_F(MiningCompletionTest, MinedGateOpensTheNextMinePopUpWithItsChestAndStays) {
    const auto gate = PlaceMined<PlayerGateData>(*gates, "gate_stone", {4, 1}, 10.0);

    MineOut(gate);

    ASSERT_EQ(screens->requests.size(), 1u);
    const auto& request = screens->requests[0];
    EXPECT_EQ(request.viewType, toolkit::TypeKey::Of<NextMinePopUpScreensView>());
    EXPECT_EQ(request.layerIndex, 2);
    EXPECT_FALSE(request.ignoreHistory);
    EXPECT_EQ(ParameterOf(request)->chestType, ChestType::iron);
    // Unlike a rock, a mined gate stays listed and keeps its view.
    EXPECT_EQ(gates->GetRuntimeData(gate->RuntimeId()), gate);
    EXPECT_TRUE(removedViews.empty());
}

TEST_F(MiningCompletionTest, GateWithoutAChestRowStillEndsItsLevel) {
    // The one row left is for level index 1 while the gate is mined at 0, so no row fits. That is
    // logged as an error, but the pop-up still opens, with a chest that names its source and level
    // and holds no rewards.
    WriteChestRows({ChestRow(1, EntityType::Gate, ChestType::iron)});
    const auto gate = PlaceMined<PlayerGateData>(*gates, "gate_stone", {4, 1}, 10.0);
    // Installed after the setup, so that the count of one error covers the mining alone.
    engine::CaptureLogSink log;

    MineOut(gate);

    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
    ASSERT_EQ(screens->requests.size(), 1u);
    const auto chest = ParameterOf(screens->requests[0]);
    EXPECT_EQ(screens->requests[0].viewType, toolkit::TypeKey::Of<NextMinePopUpScreensView>());
    EXPECT_EQ(chest->chestSource, EntityType::Gate);
    EXPECT_EQ(chest->completedLevel, 0);
    EXPECT_EQ(chest->chestType, ChestType::wooden);
    EXPECT_EQ(chest->elixirReward, 0);
    EXPECT_EQ(chest->incomeReward, nullptr);
    EXPECT_EQ(chest->cardReward, nullptr);
}

struct ChestCase {
    std::string_view name;
    std::int32_t levelIndex;
    std::optional<ChestType> expected;
};

TEST_F(MiningCompletionTest, ChestIsTheFirstRowOfTheLevelThatFitsTheEntity) {
    const auto mill = PlaceMined<PlayerStationData>(*stations, "mill", {0, 1}, 10.0);
    const auto workshop = PlaceMined<PlayerStationData>(*stations, "workshop", {1, 1}, 10.0);
    const auto smithy = PlaceMined<PlayerStationData>(*stations, "smithy", {2, 1}, 10.0);
    const auto elixirRock = PlaceRock({3, 1}, 10.0, "rock_elixir");
    const auto stoneRock = PlaceRock({4, 1}, 10.0, "rock_stone");
    const auto gate = PlaceMined<PlayerGateData>(*gates, "gate_stone", {5, 1}, 10.0);
    const auto forge = PlaceForge({5, 3});
    struct Lookup {
        ChestCase c;
        std::shared_ptr<IEntityRuntimeVO> entity;
    };
    // The mill is asked for twice, wooden at level index 0 and silver at 1, which shows that the
    // level picks the row as well as type and rarity.
    const std::vector<Lookup> lookups{
        {{"station of its type and rarity", 0, ChestType::wooden}, mill},
        {{"another type and rarity", 0, ChestType::golden}, workshop},
        {{"station without a row", 0, std::nullopt}, smithy},
        {{"rock by its type", 0, ChestType::mythical}, elixirRock},
        {{"rock without a row", 0, std::nullopt}, stoneRock},
        {{"gate takes the first row", 0, ChestType::iron}, gate},
        {{"forge is no mined entity", 0, std::nullopt}, forge},
        {{"the next mine's row", 1, ChestType::silver}, mill},
    };
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(lookup.c.name);
        // Set for every case, as the last one looks at another level.
        player->SetGameLevelIndex(lookup.c.levelIndex);
        const auto chest = ChestOf(lookup.entity);
        // Stops the test on a mismatch, so expected is known to hold a value where it is read
        // below.
        ASSERT_EQ(chest != nullptr, lookup.c.expected.has_value());
        if (chest) {
            EXPECT_EQ(chest->chestType, *lookup.c.expected);
        }
    }
}

}  // namespace
}  // namespace quarry
