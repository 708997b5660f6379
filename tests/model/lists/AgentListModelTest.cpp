/*
 * Checks how the agent list finds merge partners and configurations, and how assigning an agent to
 * a station is mirrored in saved data. Agents are placed through the shared fixture, which gives
 * each a saved record, a listed value object and a fake view with the same runtime id. That shared
 * id is what links a view passed to the model with its agent and record.
 */
#include "model/lists/AgentListModel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/config/ConfigDataSet.hpp"
#include "model/lists/ListModelFixture.hpp"
#include "model/player/SaveLoadStrings.hpp"
#include "model/records/PlayerAgentData.hpp"
#include "model/records/PlayerStationData.hpp"
#include "model/runtime/AssigneeData.hpp"
#include "model/runtime/ResourceRuntimeVO.hpp"
#include "model/runtime/StationRuntimeVO.hpp"

namespace quarry {
namespace {

using Keys = SaveLoadStrings;
using testing_model::FakeEntityView;

/// Two configurations of level 1 (the first must win), one of level 2.
class AgentListModelTest : public testing_lists::ListModelFixture {
protected:
    // The asset is written before Make, which reads it. The order of the entries matters:
    // miner_other shares level 1 and must stay behind miner_small.
    AgentListModelTest() {
        resources.Write(ConfigDataSet::kAgentDataPath, R"({"dict": [
            {"configId": "miner_small", "name": "Small Miner", "ageType": 1, "level": 1, "basePower": 1.0},
            {"configId": "miner_big", "name": "Big Miner", "ageType": 1, "level": 2, "basePower": 2.0},
            {"configId": "miner_other", "name": "Other Miner", "ageType": 1, "level": 1, "basePower": 1.0}]})");
        agents = Make<AgentListModel>();
    }

    std::shared_ptr<AgentRuntimeVO> PlaceAgent(std::int32_t level, Vector2Int nodeId) {
        // Any level other than 1 takes the miner_big configuration, so tests here should place
        // levels 1 and 2.
        return Place<PlayerAgentData>(*agents, level == 1 ? "miner_small" : "miner_big", nodeId, level);
    }
    static std::shared_ptr<IMergeable> MergeableOf(const std::shared_ptr<AgentRuntimeVO>& agent) {
        return agent->GetEntityView<IMergeable>();
    }

    std::shared_ptr<AgentListModel> agents;
};

TEST_F(AgentListModelTest, MergePartnersAreTheOtherAgentsOfTheSameLevelInListOrder) {
    const auto first = PlaceAgent(1, {0, 1});
    const auto bigger = PlaceAgent(2, {0, 2});
    const auto second = PlaceAgent(1, {0, 3});
    const auto third = PlaceAgent(1, {0, 4});

    // The asking agent is left out of its own result, and the level 2 agent between them is
    // skipped.
    EXPECT_EQ(agents->GetMergeableEntities(MergeableOf(second)), (std::vector{MergeableOf(first), MergeableOf(third)}));
    const auto alone = agents->GetMergeableEntities(MergeableOf(bigger));
    // A listed agent without partners gives an empty list, while an unknown view gives no value at
    // all. Callers can tell the two apart, so the optional must be checked before the list.
    ASSERT_TRUE(alone.has_value());
    EXPECT_TRUE(alone->empty());
}

TEST_F(AgentListModelTest, ViewOfNoListedAgentHasNoPartnersAtAll) {
    PlaceAgent(1, {0, 1});
    auto stranger = std::make_shared<FakeEntityView>();
    // The view is valid but its id matches no agent, which is a different path from the null view
    // below.
    stranger->runtimeId = "id-of-no-agent";

    EXPECT_EQ(agents->GetMergeableEntities(stranger), std::nullopt);
    EXPECT_EQ(agents->GetMergeableEntities(nullptr), std::nullopt);
}

TEST_F(AgentListModelTest, ConfigurationOfALevelIsTheFirstInAssetOrder) {
    EXPECT_EQ(agents->GetConfigVOById(1)->configId, "miner_small");
    EXPECT_EQ(agents->GetConfigVOById(2)->configId, "miner_big");
    EXPECT_EQ(agents->GetConfigVOById(3), nullptr);
}

TEST_F(AgentListModelTest, AssignmentReachesValueObjectAndBothSavedRecords) {
    const auto agent = PlaceAgent(1, {0, 1});
    StationConfigVO stationConfig;
    stationConfig.configId = "station_1";
    // The station exists just as a saved record, with no station value object or list model. The
    // assignment therefore has to reach it through the player data.
    const auto station = player->AddPlayerEntityData<PlayerStationData>(stationConfig, LevelNodeEntityData{});

    // The template argument decides the kind of target: StationRuntimeVO is recorded as
    // EntityType::Station.
    agents->AssignToEntity<StationRuntimeVO>(agent->RuntimeId(), station->runtimeId);

    ASSERT_NE(agents->GetAssigneeData(agent->RuntimeId()), nullptr);
    EXPECT_EQ(agents->GetAssigneeData(agent)->entityType, EntityType::Station);
    // This reads the stored JSON, so it proves the agent's record was written out and not merely
    // changed in memory.
    EXPECT_EQ(SavedList(Keys::AGENTS_DATA)[0]["assignee_data"]["runtime_id"], station->runtimeId);
    EXPECT_EQ(player->GetPlayerEntityData<PlayerStationData>(station->runtimeId)->GetAssignorEntityRuntimeIdList(),
              (std::vector{agent->RuntimeId()}));

    // Undoing takes the same pair of ids and must clear both sides; otherwise the station would go
    // on listing an agent that no longer works there.
    agents->UnAssignFromEntity<StationRuntimeVO>(agent->RuntimeId(), station->runtimeId);

    EXPECT_EQ(agents->GetAssigneeData(agent), nullptr);
    EXPECT_TRUE(
        player->GetPlayerEntityData<PlayerStationData>(station->runtimeId)->GetAssignorEntityRuntimeIdList().empty());
}

TEST_F(AgentListModelTest, UnassigningAllRunsTheCallersStepOncePerWorkingAgentInListOrder) {
    const auto onStation = PlaceAgent(1, {0, 1});
    PlaceAgent(1, {0, 2});
    const auto onRock = PlaceAgent(2, {0, 3});
    const auto alsoOnRock = PlaceAgent(1, {0, 4});
    // Assigned on the value objects directly, so the targets need no records and plain names serve
    // as their ids.
    onStation->AssignToEntity("station", EntityType::Station);
    onRock->AssignToEntity("rock", EntityType::Resource);
    alsoOnRock->AssignToEntity("rock", EntityType::Resource);

    std::vector<std::string> steps;
    // The model picks the agents and passes the assignee type, while the actual leaving is up to
    // this callback. It does nothing for the station, and the step is still recorded once.
    agents->UnAssignAllEntities([&](EntityType assigneeType, const std::shared_ptr<AgentRuntimeVO>& agent) {
        steps.push_back(agent->RuntimeId() + " from " + std::to_string(static_cast<int>(assigneeType)));
        // Leaving the rock takes every agent off it: the next one has nothing left to leave.
        if (assigneeType == EntityType::Resource) {
            onRock->UnAssignFromEntity("rock");
            alsoOnRock->UnAssignFromEntity("rock");
        }
    });

    // The idle second agent is skipped. The step for onRock also clears alsoOnRock, so the
    // assignment must be looked up when each agent's turn comes; a list of working agents
    // collected beforehand would give a third entry.
    EXPECT_EQ(steps, (std::vector<std::string>{onStation->RuntimeId() + " from 1", onRock->RuntimeId() + " from 2"}));
}

}  // namespace
}  // namespace quarry
