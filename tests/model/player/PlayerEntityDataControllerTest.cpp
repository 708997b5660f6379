/*
 * Exercises the records that hold a player's entities: how they are added from a configuration and
 * a placement, found again, changed, linked and removed. The fixture holds one initialised
 * PlayerEntityDataManager, whose template arguments pick the record kind, and the tests read the
 * returned records to see what later manager calls did to them. Runtime ids come from a seeded
 * source, so a second source with the same seed predicts them. Two tests leave the manager aside:
 * one initialises a station controller parsed from saved text, the other uses a card controller
 * directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/platform/GuidSource.hpp"
#include "model/config/GateConfigVO.hpp"
#include "model/config/LevelResourceEntityData.hpp"
#include "model/config/ResourceConfigVO.hpp"
#include "model/config/StationConfigVO.hpp"
#include "model/player/PlayerCardDataController.hpp"
#include "model/player/PlayerEntityDataManager.hpp"
#include "model/player/SaveLoadUtils.hpp"

namespace quarry {
namespace {

// The id "placed" is unlike the configuration id "station_1", so a record that took its id from
// the placement instead of the configuration would show.
LevelNodeEntityData Placement(std::int32_t level, Vector2Int nodeId = {2, 3}) {
    LevelNodeEntityData placement;
    placement.configId = "placed";
    placement.level = level;
    placement.nodeId = nodeId;
    return placement;
}

// The two earnings differ, so that swapping them would show, and the chest is a fresh object that
// can be compared by pointer.
LevelResourceEntityData RockPlacement(std::int32_t level) {
    LevelResourceEntityData placement;
    placement.level = level;
    placement.elixirEarning = 4;
    placement.diamondEarning = 2;
    placement.chestReward = std::make_shared<MiningCompleteChestReward>();
    return placement;
}

class PlayerEntityDataControllerTest : public testing::Test {
protected:
    // The constructor body runs after the members are built, so the manager declared below it
    // already exists here.
    PlayerEntityDataControllerTest() { manager.Initialize(); }

    engine::GuidSource guids{3};
    PlayerEntityDataManager manager;
    StationConfigVO station;
    GateConfigVO gate;
    ResourceConfigVO rock;
};

struct HealthCase {
    EntityType kind;
    std::int32_t level;
    double health;
};

TEST_F(PlayerEntityDataControllerTest, NewRecordStartsAtTheFullHealthOfItsKindAndLevel) {
    // Over these levels health grows by a fixed factor: a gate starts at 30 and multiplies by 4
    // (30, 120, 480), while a station starts at 30 and a rock at 10, both multiplying by 3.5, as
    // in 10, 35, 122.5. The values are exact in binary, so the comparison needs no tolerance.
    constexpr std::array kCases{
        HealthCase{EntityType::Gate, 1, 30.0},      HealthCase{EntityType::Gate, 2, 120.0},
        HealthCase{EntityType::Gate, 3, 480.0},     HealthCase{EntityType::Station, 1, 30.0},
        HealthCase{EntityType::Station, 2, 105.0},  HealthCase{EntityType::Station, 3, 367.5},
        HealthCase{EntityType::Resource, 1, 10.0},  HealthCase{EntityType::Resource, 2, 35.0},
        HealthCase{EntityType::Resource, 3, 122.5},
    };
    for (const HealthCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " level " << c.level);
        std::shared_ptr<PlayerAssigneeEntityData> record;
        if (c.kind == EntityType::Gate) {
            record = manager.AddData<PlayerGateData>(gate, Placement(c.level), guids);
        } else if (c.kind == EntityType::Station) {
            record = manager.AddData<PlayerStationData>(station, Placement(c.level), guids);
        } else {
            record = manager.AddData<PlayerResourceData>(rock, RockPlacement(c.level), guids);
        }
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->MaxHealth(), c.health);
        EXPECT_EQ(record->CurrentHealth(), c.health);
        EXPECT_FALSE(record->HasMiningCompleted());
        // Progress is 1 at full health, so a new record does not start from 0.
        EXPECT_EQ(record->MiningProgress(), 1.0f);
    }
}

TEST_F(PlayerEntityDataControllerTest, NewRecordTakesItsPlacementAndAFreshRuntimeId) {
    station.configId = "station_1";
    const auto first = manager.AddData<PlayerStationData>(station, Placement(2, {4, 5}), guids);
    const auto second = manager.AddData<PlayerStationData>(station, Placement(1), guids);

    EXPECT_EQ(first->configId, "station_1");
    EXPECT_EQ(first->level, 2);
    EXPECT_EQ(first->nodeId, (Vector2Int{4, 5}));
    // Each new record takes one id, in the order of the calls; an extra draw in between would
    // shift the second id and fail here.
    engine::GuidSource sameSeed(3);
    EXPECT_EQ(first->runtimeId, sameSeed.NewGuid());
    EXPECT_EQ(second->runtimeId, sameSeed.NewGuid());
    EXPECT_NE(first->runtimeId, second->runtimeId);
    EXPECT_EQ(manager.GetData<PlayerStationData>(first->runtimeId), first);
    EXPECT_EQ(manager.GetData<PlayerStationData>(Vector2Int{4, 5}), first);
}

TEST_F(PlayerEntityDataControllerTest, RockRecordCopiesItsKindAndEarningsFromTheLayout) {
    rock.SetResourceType(ResourceType::Elixir);
    const LevelResourceEntityData placement = RockPlacement(1);

    const auto record = manager.AddData<PlayerResourceData>(rock, placement, guids);

    EXPECT_EQ(record->ResourceType(), ResourceType::Elixir);
    EXPECT_EQ(record->elixirEarning, 4);
    EXPECT_EQ(record->diamondEarning, 2);
    // Compares pointers: the record holds the very chest object of the placement, not a copy.
    EXPECT_EQ(record->chestReward, placement.chestReward);
}

TEST_F(PlayerEntityDataControllerTest, RockRecordNeedsARockConfigurationAndPlacement) {
    // Each call gets one argument of the wrong kind, first the configuration and then the
    // placement. Either is enough to give null, and neither may leave a half-made record in the
    // list.
    EXPECT_EQ(manager.AddData<PlayerResourceData>(station, RockPlacement(1), guids), nullptr);
    EXPECT_EQ(manager.AddData<PlayerResourceData>(rock, Placement(1), guids), nullptr);
    EXPECT_TRUE(manager.GetPlayerEntityDataList<PlayerResourceData>().empty());
}

TEST_F(PlayerEntityDataControllerTest, ZeroHealthMarksMiningCompletedForGood) {
    const auto record = manager.AddData<PlayerResourceData>(rock, RockPlacement(1), guids);
    const auto stationRecord = manager.AddData<PlayerStationData>(station, Placement(1), guids);

    manager.SetAssigneeEntityCurrentHealth<PlayerResourceData>(record->runtimeId, 0.0);
    // Raising the health again after it reached zero must not undo the completion: the health
    // becomes 5 while the flag stays set.
    manager.SetAssigneeEntityCurrentHealth<PlayerResourceData>(record->runtimeId, 5.0);
    manager.SetAssigneeEntityCurrentHealth<PlayerStationData>(stationRecord->runtimeId, 0.0);

    EXPECT_TRUE(record->HasMiningCompleted());
    EXPECT_EQ(record->CurrentHealth(), 5.0);
    // A mined-out rock is not placed again; a mined station is.
    EXPECT_FALSE(record->ShouldCreateEntity());
    EXPECT_TRUE(stationRecord->ShouldCreateEntity());
}

TEST_F(PlayerEntityDataControllerTest, AssigningLinksBothRecordsOnce) {
    const auto agent = manager.AddData<PlayerAgentData>(station, Placement(1), guids);
    const auto target = manager.AddData<PlayerResourceData>(rock, RockPlacement(1), guids);

    manager.AssignEntity<PlayerAgentData, PlayerResourceData>(agent->runtimeId, target->runtimeId);
    manager.AssignEntity<PlayerAgentData, PlayerResourceData>(agent->runtimeId, target->runtimeId);

    ASSERT_NE(agent->GetAssigneeData(), nullptr);
    EXPECT_EQ(agent->GetAssigneeData()->runtimeId, target->runtimeId);
    EXPECT_EQ(agent->GetAssigneeData()->entityType, EntityType::Resource);
    EXPECT_EQ(target->GetAssignorEntityRuntimeIdList(), std::vector<std::string>{agent->runtimeId});

    // The link is held on both sides, the target's id and kind in the agent and the agent's id in
    // the target, so undoing it has to clear both.
    manager.UnAssignEntity<PlayerAgentData, PlayerResourceData>(agent->runtimeId, target->runtimeId);
    EXPECT_EQ(agent->GetAssigneeData(), nullptr);
    EXPECT_TRUE(target->GetAssignorEntityRuntimeIdList().empty());
}

TEST_F(PlayerEntityDataControllerTest, SecondBubbleOrRewardOnANodeIsIgnored) {
    PlayerAgentEntityDataController& agents = *manager.agentEntityDataController;
    PlayerResourceEntityDataController& rocks = *manager.resourceEntityDataController;

    // Entries are told apart by node, so the second call for {1, 1} is dropped although its values
    // differ: level 2 stays instead of 5, and 10 instead of 99.
    agents.AddBubble({1, 1}, 2);
    agents.AddBubble({1, 1}, 5);
    rocks.AddReward({1, 1}, CurrencyType::SoftCurrency, 10.0, nullptr);
    rocks.AddReward({1, 1}, CurrencyType::Elixir, 99.0, nullptr);

    ASSERT_EQ(agents.GetAgentBubblesList().size(), 1u);
    EXPECT_EQ(agents.GetAgentBubblesList()[0]->agentLevel, 2);
    ASSERT_EQ(rocks.GetRewardsList().size(), 1u);
    EXPECT_EQ(rocks.GetRewardsList()[0]->currencyReward, 10.0);
}

TEST_F(PlayerEntityDataControllerTest, RuntimeIdSavedTwiceKeepsTheFirstRecordInLookups) {
    const auto controller = SaveLoadUtils::Parse<PlayerStationEntityDataController>(
                                "STATIONS_DATA", R"({"list": [{"runtime_id": "same", "level": 1},
                                                              {"runtime_id": "same", "level": 2}]})")
                                .record;

    controller->Initialize();

    ASSERT_EQ(controller->GetDataList().size(), 1u);
    EXPECT_EQ(controller->GetDataList()[0]->level, 1);
    // Only the lookups leave the duplicate out. The controller still writes both saved records, so
    // loading and saving does not shorten the list.
    EXPECT_EQ(nlohmann::json(*controller)["list"].size(), 2u);
}

TEST_F(PlayerEntityDataControllerTest, ChangesAimedAtAMissingRecordChangeNothing) {
    const auto record = manager.AddData<PlayerStationData>(station, Placement(1), guids);

    manager.ReplaceNodeId<PlayerStationData>("missing", {9, 9});
    manager.RemoveData<PlayerStationData>("missing");
    // Passes a real station id with the gate kind. Lookups go by kind as well as id, so the
    // station must stay on {2, 3}.
    manager.ReplaceNodeId<PlayerGateData>(record->runtimeId, {9, 9});

    EXPECT_EQ(record->nodeId, (Vector2Int{2, 3}));
    EXPECT_EQ(manager.GetPlayerEntityDataList<PlayerStationData>().size(), 1u);
    manager.RemoveData<PlayerStationData>(record->runtimeId);
    EXPECT_TRUE(manager.GetPlayerEntityDataList<PlayerStationData>().empty());
}

TEST(PlayerCardDataControllerTest, StacksStartAtLevelOneAndNeverGoBelowZero) {
    PlayerCardDataController cards;

    cards.AddCard("manager_a", 3);
    // 3 minus 5 stops at 0, and the empty stack remains with its level. Removing from the unknown
    // "manager_b" creates no stack.
    cards.RemoveCard("manager_a", 5);
    cards.RemoveCard("manager_b", 1);

    ASSERT_NE(cards.GetCardData("manager_a"), nullptr);
    EXPECT_EQ(cards.GetCardData("manager_a")->level, 1);
    EXPECT_EQ(cards.GetCardData("manager_a")->cardCount, 0);
    EXPECT_EQ(cards.GetCardData("manager_b"), nullptr);
}

}  // namespace
}  // namespace quarry
