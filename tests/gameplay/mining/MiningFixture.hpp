/*
 * Sets up a small mining level on top of the earning fixture, so that a test can place rocks,
 * gates and agents, send agents to work and run frames until something is mined out. The
 * constructor writes the configuration, fills the grid, binds models and signals, then ties
 * signals to the commands under test. From there a test mostly speaks through signals: Assign
 * dispatches one, the command bound to it takes over, and a finished entity arrives in
 * completions. Test and commands share the same model and signal objects through the injection
 * binder, so a test can check state directly on the fixture's members.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gameplay/assignment/AssignToAssigneeRoutingCommand.hpp"
#include "gameplay/assignment/SelectLogicToAssignableNeighbourCommand.hpp"
#include "gameplay/assignment/UnAssignAllEntitiesCommand.hpp"
#include "gameplay/assignment/UnAssignFromAssigneeRoutingCommand.hpp"
#include "gameplay/assignment/UpdateMiningPowerRoutingCommand.hpp"
#include "gameplay/earning/EarningFixture.hpp"
#include "gameplay/grid/RemoveEntityNodeDataCommand.hpp"
#include "gameplay/grid/SetOccupiedNodesToAvailableCommand.hpp"
#include "gameplay/mining/MiningCompletedRoutingCommand.hpp"
#include "gameplay/mining/MiningRouterCommand.hpp"
#include "gameplay/mining/RecordingScreenModel.hpp"
#include "model/grid/GridLevelTables.hpp"
#include "model/grid/GridModel.hpp"
#include "model/lists/AgentListModel.hpp"
#include "model/lists/GateListModel.hpp"
#include "model/lists/MiningListModel.hpp"
#include "model/lists/MiningRewardsModel.hpp"
#include "model/lists/ResourceListModel.hpp"
#include "model/player/SaveLoadStrings.hpp"
#include "model/records/PlayerAgentData.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/AssignableSignals.hpp"
#include "model/signals/GridSignals.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "model/support/GridTestScene.hpp"

namespace quarry::testing_mining {

/// The earning fixture with a 6 x 4 grid, rocks, gates, agents of power 10 ("miner_10", level 1), 20
/// ("miner_20", level 2) and a level-4 one ("miner_4"), the mining and reward models, a screen model that records, and
/// the mining and assignment signals bound as the game binds them. A mined rock's view goes back to the pool as its
/// mediator sends it. Chest rows of the first mine: the gate (iron, then silver), Production Common stations (wooden),
/// Art Rare stations (golden), elixir rocks (mythical); of the second mine: Production Common stations (silver).
class MiningFixture : public testing_earning::EarningFixture {
protected:
    MiningFixture() {
        // The rows are written before BindModels creates the list models, so the configuration is
        // in place whenever a model comes to read it.
        resources.Write(ConfigDataSet::kResourcesDataPath, R"({"dict": [
            {"configId": "rock_stone", "name": "Stone Rock", "ageType": 5, "ResourceType": 0},
            {"configId": "rock_elixir", "name": "Elixir Rock", "ageType": 5, "ResourceType": 1},
            {"configId": "rock_chest", "name": "Chest Rock", "ageType": 5, "ResourceType": 2},
            {"configId": "rock_diamond", "name": "Diamond Rock", "ageType": 5, "ResourceType": 3},
            {"configId": "rock_cage", "name": "Cage", "ageType": 5, "ResourceType": 4}]})");
        resources.Write(ConfigDataSet::kGateDataPath, R"({"dict": [
            {"configId": "gate_stone", "name": "Stone Gate", "ageType": 5}]})");
        resources.Write(ConfigDataSet::kAgentDataPath, R"({"dict": [
            {"configId": "miner_10", "name": "Miner", "ageType": 5, "level": 1, "basePower": 10.0},
            {"configId": "miner_20", "name": "Strong Miner", "ageType": 5, "level": 2, "basePower": 20.0},
            {"configId": "miner_4", "name": "Caged Miner", "ageType": 5, "level": 4, "basePower": 80.0}]})");
        // The level counts from zero: 0 is the first mine and 1 the second. The two gate rows
        // differ in nothing but the chest, so their order in the list is all that sets the first
        // apart from the second.
        WriteChestRows(
            {ChestRow(0, EntityType::Gate, ChestType::iron), ChestRow(0, EntityType::Gate, ChestType::silver),
             ChestRow(0, EntityType::Station, ChestType::wooden, StationType::Production, CardType::Common),
             ChestRow(0, EntityType::Station, ChestType::golden, StationType::Art, CardType::Rare),
             ChestRow(0, EntityType::Resource, ChestType::mythical, StationType::Production, CardType::Common,
                      ResourceType::Elixir),
             ChestRow(1, EntityType::Station, ChestType::silver, StationType::Production, CardType::Common)});
        // A single level with x from 0 to 5 and y from 0 to 3. A node such as {4, 3} is on the
        // grid, while {9, 9} is outside it.
        tables->Init(testing_model::MakeGridScene({{6, 4}}));
        gridModel->SetView(tables);
        // Both calls must come before the first dispatch: a signal sent earlier would find no
        // command, or a command whose models are not bound yet.
        BindModels();
        BindRules();
        // Plays the part of the view's mediator, and keeps the view in removedViews so a test can
        // see which ones left and in what order.
        connections.push_back(
            assignableSignals->Removed.AddListener([this](const std::shared_ptr<IAssigneeEntityRuntimeVO>& removed) {
                pool->ReleasePoolItem(removed->BaseView());
                removedViews.push_back(removed->BaseView());
            }));
        // Passes the announced nodes to the tables, so that StateOf shows the change once a
        // command has freed them.
        connections.push_back(gridSignals->SetAvailableNodeList.AddListener(
            [this](const std::vector<std::shared_ptr<Node>>& nodes) { tables->SetAvailable(nodes); }));
    }
    // Drains and ticks hold their commands, which hold the update provider that holds them: the level's stop
    // ends them first.
    ~MiningFixture() override { game->commandBinder->RunCommand<UnAssignAllEntitiesCommand>(); }

    /// A chest row of the configuration: nothing but the chest itself.
    static nlohmann::json ChestRow(std::int32_t level, EntityType source, ChestType chest,
                                   StationType stationType = StationType::Production,
                                   CardType cardType = CardType::Common,
                                   ResourceType resourceType = ResourceType::Normal) {
        // Every field is written, also those the source has no use for: ChestRow(0,
        // EntityType::Gate, ChestType::iron) still carries Production, Common and Normal from the
        // defaults.
        return {{"completedLevel", level},
                {"chestSource", source},
                {"stationType", stationType},
                {"stationCardType", cardType},
                {"resourceType", resourceType},
                {"chestType", chest},
                {"elixirReward", 0}};
    }
    // Chest rows form a list under "_list", not a "dict" like the other configuration here, and
    // keep the order in which they are given.
    void WriteChestRows(const std::vector<nlohmann::json>& rows) const {
        resources.Write(ConfigDataSet::kChestRewardsPath, nlohmann::json{{"_list", rows}}.dump());
    }

    /// A listed rock (or gate) of that health standing on its node, as a level load leaves it.
    template <typename TRecord, typename TModel>
    auto PlaceMined(TModel& model, const std::string& configId, Vector2Int nodeId, double health,
                    std::int32_t level = 1) {
        // The deduced return type is whatever Place gives for the record, so a caller gets the
        // concrete runtime object and needs no cast. Health is set apart from the level: a level 3
        // rock may have any health.
        auto runtimeVO = Place<TRecord>(model, configId, nodeId, level);
        runtimeVO->SetMaxHealth(health);
        // Rocks and gates share one fake view class, so the view has to be told which kind it
        // stands for; copying it from the runtime object keeps the two in agreement.
        runtimeVO->template GetEntityView<testing_model::FakeEntityView>()->entityType = runtimeVO->EntityType();
        // The node must be on the grid, as the pointer is used below without a check.
        const std::shared_ptr<Node> node = tables->GetNode(nodeId);
        // Two separate facts make a node taken: the grid model knows which entity stands there,
        // and the node's own state says occupied. Leaving out either would give a level in which
        // the two disagree.
        gridModel->AddNodeEntityData({node}, runtimeVO);
        node->SetOccupied();
        return runtimeVO;
    }
    std::shared_ptr<ResourceRuntimeVO> PlaceRock(Vector2Int nodeId, double health,
                                                 const std::string& configId = "rock_stone", std::int32_t level = 1) {
        return PlaceMined<PlayerResourceData>(*rocks, configId, nodeId, health, level);
    }
    // The level follows from the id: "miner_10" gives 1 and any other id gives 2, which fits
    // "miner_20". Unlike PlaceMined, no node data is added here and the node is not marked as
    // occupied.
    std::shared_ptr<AgentRuntimeVO> PlaceAgent(Vector2Int nodeId, const std::string& configId = "miner_10") {
        return Place<PlayerAgentData>(*agents, configId, nodeId, configId == "miner_10" ? 1 : 2);
    }
    // Goes through the signal and not straight to a command, so the routing bound in BindRules is
    // part of what a test exercises.
    void Assign(const std::shared_ptr<AgentRuntimeVO>& agent, const std::shared_ptr<IAssigneeEntityRuntimeVO>& to) {
        assignableSignals->AssignToAssignee.Dispatch(agent, to);
    }
    void UnAssign(const std::shared_ptr<AgentRuntimeVO>& agent) {
        // The agent must be assigned, because the kind of its assignee is read from its assignee
        // data to choose the route.
        game->commandBinder->RunCommand<UnAssignFromAssigneeRoutingCommand>(agent->GetAssigneeData()->entityType,
                                                                            std::shared_ptr<IEntityRuntimeVO>(agent));
    }

    [[nodiscard]] NodeState StateOf(Vector2Int nodeId) const { return tables->GetNode(nodeId)->state; }

    /// Frames of `frameTime` until some entity completes, counting the completing one; 0 when none does in
    /// `limit` frames.
    int FramesUntilCompleted(int limit, float frameTime = testing_earning::kFrame) {
        // Only completions after this point count, so the method can be called again for the next
        // rock without clearing the list.
        const std::size_t before = completions.size();
        // Frames count from 1, which keeps 0 free to mean that nothing completed. If the third
        // frame completes a rock, the result is 3 and no fourth frame is run.
        for (int frame = 1; frame <= limit; ++frame) {
            engine.RunFrame(frameTime);
            if (completions.size() > before) {
                return frame;
            }
        }
        return 0;
    }

    /// The current health in the entity's saved record as it stands in the store.
    [[nodiscard]] std::optional<double> StoredHealth(std::string_view key, const std::string& runtimeId) const {
        // Reads the saved list and not the live model, so a change that has not been saved does
        // not show. The first record with the id decides; with none the result is empty, which a
        // test can tell from a health of 0.
        for (const nlohmann::json& record : SavedList(key)) {
            if (record["runtime_id"] == runtimeId) {
                return record["current_health"].get<double>();
            }
        }
        return std::nullopt;
    }

    // Members are initialised in the order they are declared, and the tables take their transform
    // from this object, so it has to stay above them.
    std::shared_ptr<engine::GameObject> grid = engine.GetScene().CreateGameObject("grid");
    std::shared_ptr<GridLevelTables> tables = std::make_shared<GridLevelTables>(grid->GetTransform());
    std::shared_ptr<GridModel> gridModel = std::make_shared<GridModel>();
    std::shared_ptr<RecordingScreenModel> screens = std::make_shared<RecordingScreenModel>();
    std::shared_ptr<AssignableSignals> assignableSignals = std::make_shared<AssignableSignals>();
    std::shared_ptr<AgentSignals> agentSignals = std::make_shared<AgentSignals>();
    std::shared_ptr<AnalyticsSignals> analyticsSignals = std::make_shared<AnalyticsSignals>();
    std::shared_ptr<GridSignals> gridSignals = std::make_shared<GridSignals>();
    std::shared_ptr<ResourceSignals> resourceSignals = std::make_shared<ResourceSignals>();
    std::shared_ptr<MiningListModel> mining = std::make_shared<MiningListModel>();
    // These four stay null until BindModels has the binder create them.
    std::shared_ptr<ResourceListModel> rocks;
    std::shared_ptr<GateListModel> gates;
    std::shared_ptr<AgentListModel> agents;
    std::shared_ptr<MiningRewardsModel> rewards;
    // Filled by the listener in BindRules, in order of completion; FramesUntilCompleted watches
    // its size.
    std::vector<std::shared_ptr<MiningDataContainer>> completions;
    std::vector<std::shared_ptr<IEntityView>> removedViews;

private:
    // Ready-made values are bound first. Each model the binder creates is then bound before the
    // next is created, so that a later one can have an earlier one injected. Moving an Instantiate
    // call above a binding it needs would break the set-up.
    void BindModels() {
        toolkit::InjectionBinder& gameBinder = *game->injectionBinder;
        gameBinder.Bind<IGridModel>().ToValue(gridModel);
        gameBinder.Bind<IScreenModel>().ToValue(screens);
        gameBinder.Bind<AssignableSignals>().ToValue(assignableSignals);
        gameBinder.Bind<AgentSignals>().ToValue(agentSignals);
        gameBinder.Bind<AnalyticsSignals>().ToValue(analyticsSignals);
        gameBinder.Bind<GridSignals>().ToValue(gridSignals);
        gameBinder.Bind<ResourceSignals>().ToValue(resourceSignals);
        gameBinder.Bind<IMiningListModel>().ToValue(mining);
        rocks = gameBinder.Instantiate<ResourceListModel>();
        gameBinder.Bind<IResourceListModel>().ToValue(rocks);
        gates = gameBinder.Instantiate<GateListModel>();
        gameBinder.Bind<IGateListModel>().ToValue(gates);
        agents = gameBinder.Instantiate<AgentListModel>();
        gameBinder.Bind<IAgentListModel>().ToValue(agents);
        rewards = gameBinder.Instantiate<MiningRewardsModel>();
        gameBinder.Bind<IMiningRewardsModel>().ToValue(rewards);
    }
    void BindRules() {
        IMVCCommandBinder& commands = *game->commandBinder;
        commands.Bind(assignableSignals->AssignToAssignee).To<AssignToAssigneeRoutingCommand>();
        commands.Bind(assignableSignals->UpdateMiningPower).To<UpdateMiningPowerRoutingCommand>();
        commands.Bind(assignableSignals->Mining).To<MiningRouterCommand>();
        commands.Bind(assignableSignals->MiningCompleted).To<MiningCompletedRoutingCommand>();
        commands.Bind(agentSignals->SearchAssignableNeighbours).To<SelectLogicToAssignableNeighbourCommand>();
        commands.Bind(gridSignals->SetOccupiedNodesToAvailable).To<SetOccupiedNodesToAvailableCommand>();
        commands.Bind(gridSignals->RemoveEntityNodeData).To<RemoveEntityNodeDataCommand>();
        // Completion has two receivers: the command bound above, which carries out the rules, and
        // this listener, which only keeps the container for the tests.
        connections.push_back(assignableSignals->MiningCompleted.AddListener(
            [this](const std::shared_ptr<MiningDataContainer>& completed) { completions.push_back(completed); }));
    }
};

}  // namespace quarry::testing_mining
