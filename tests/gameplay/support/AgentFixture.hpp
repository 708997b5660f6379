/*
 * Prepares a level in which agents and their bubbles can be created, assigned and saved through
 * the game's own signals. The constructor supplies agent configuration, view templates and
 * component types, and SetUp then lays out the grid. Tests send requests with AskForBubble or
 * CreateAgent, add things to mine, and compare the live lists with the saved player data through
 * the reading helpers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/ComponentRegistry.hpp"
#include "gameplay/agents/LoadAgentsCommand.hpp"
#include "gameplay/support/AgentTestContext.hpp"
#include "gameplay/support/GameplayFixture.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/config/LevelSceneVO.hpp"
#include "model/config/LevelVO.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"
#include "model/records/PlayerAgentData.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "model/records/PlayerStationData.hpp"

namespace quarry::testing_gameplay {

/// Agents of levels 1 to 3 (powers 2, 3 and 4; their views in the test bundle) and one level 4 agent whose view
/// no bundle holds, on a 6 x 6 grid with agent slots (1, 0), (2, 0) and (3, 0). Rocks, gates and stations come
/// from the shipped configuration and stand on their nodes once added.
class AgentFixture : public GameplayFixture<AgentTestContext> {
protected:
    AgentFixture() {
        // Written in the constructor, which the test framework runs before SetUp. Power is the
        // level plus one. Request builds ids of the form "agent_level_N", so the level 4 agent
        // can't be reached through it: a test has to set "agent_unshipped" as the config id
        // itself.
        resources.Write(ConfigDataSet::kAgentDataPath, R"({"dict": [
            {"configId": "agent_level_1", "name": "Miner Level 1", "ageType": 1, "level": 1, "basePower": 2.0},
            {"configId": "agent_level_2", "name": "Miner Level 2", "ageType": 1, "level": 2, "basePower": 3.0},
            {"configId": "agent_level_3", "name": "Miner Level 3", "ageType": 1, "level": 3, "basePower": 4.0},
            {"configId": "agent_unshipped", "name": "Miner Unshipped", "ageType": 1, "level": 4, "basePower": 5.0}]})");
        bundle = std::make_shared<testing_model::InMemoryAssetBundle>(AgentBundleTemplates());
        RegisterPooledViews();
    }

    void SetUp() override {
        // The base set-up runs first, and the layout goes on top of it. A test that wants other
        // slots can call InitLayout again from its body.
        GameplayFixture::SetUp();
        InitLayout({{1, 0}, {2, 0}, {3, 0}});
    }

    /// One 6 x 6 level with agent slots at these nodes, in this order.
    void InitLayout(const std::vector<Vector2Int>& slots) {
        auto level = std::make_shared<LevelVO>();
        // The size is fixed, so slot coordinates must lie between 0 and 5.
        level->gridSize = {6, 6};
        for (Vector2Int slot : slots) {
            NodeOccupationData slotData;
            slotData.nodeId = slot;
            level->agentCreationSlotDataList.push_back(slotData);
        }
        auto scene = std::make_shared<LevelSceneVO>();
        scene->levelList.push_back(level);
        // The same level object is both the single list entry and the current level, so a change
        // to one is seen through the other.
        scene->currentLevelVO = level;
        tables->Init(scene);
    }

    /// The last step of a level load: the saved agents and bubbles come back.
    void LoadAgents() const { context->commandBinder->RunCommand<LoadAgentsCommand>(); }

    // --- Requests ---
    [[nodiscard]] static std::shared_ptr<AgentCreationInfoContainer> Request(std::int32_t level,
                                                                             std::optional<Vector2Int> nodeId) {
        auto request = std::make_shared<AgentCreationInfoContainer>();
        // Level 2 gives "agent_level_2". The node is passed on as it is, and an empty one means
        // that the request names no node.
        request->configId = "agent_level_" + std::to_string(level);
        request->level = level;
        request->nodeId = nodeId;
        return request;
    }
    // Goes through CreateToSlot, where CreateAgent uses Create. It returns nothing; read the
    // outcome with BubbleNodes or SavedBubbleNodes.
    void AskForBubble(std::int32_t level, std::optional<Vector2Int> nodeId = std::nullopt) const {
        Get<AgentSignals>()->CreateToSlot.Dispatch(Request(level, nodeId));
    }
    /// Through the creation sequence; the agent then listed on the node.
    std::shared_ptr<AgentRuntimeVO> CreateAgent(std::int32_t level, Vector2Int nodeId) const {
        // The lookup follows the dispatch directly, so it finds the agent only if the creation
        // sequence has finished by the time Dispatch returns.
        Get<AgentSignals>()->Create.Dispatch(Request(level, nodeId));
        return Agents()->GetRuntimeData(nodeId);
    }

public:
    // --- Mined entities, placed on their nodes (public, for tables of set-ups) ---
    std::shared_ptr<ResourceRuntimeVO> AddRock(Vector2Int nodeId) {
        // The config id has to exist in the shipped configuration, as do those of the gate and the
        // station below. The second template argument chooses the fake view that the entity gets.
        return Placed(
            AddEntity<PlayerResourceData, FakeResourceView>(*Get<IResourceListModel>(), "rock_normal_stone", nodeId));
    }
    std::shared_ptr<GateRuntimeVO> AddGate(Vector2Int nodeId) {
        return Placed(AddEntity<PlayerGateData, FakeGateView>(*Get<IGateListModel>(), "gate_stone", nodeId));
    }
    std::shared_ptr<StationRuntimeVO> AddStation(Vector2Int nodeId) {
        return Placed(AddEntity<PlayerStationData, FakeStationView>(*Get<IStationListModel>(),
                                                                    "station_production_common", nodeId));
    }

protected:
    void Assign(const std::shared_ptr<AgentRuntimeVO>& agent,
                const std::shared_ptr<IAssigneeEntityRuntimeVO>& assignee) const {
        // Sent as a signal instead of being set on the agent, so the rules bound to assignment
        // take part. WorksOn shows the result.
        Get<AssignableSignals>()->AssignToAssignee.Dispatch(agent, assignee);
    }

    // --- Reading back ---
    /// The runtime id of what the agent works on, or "idle".
    [[nodiscard]] static std::string WorksOn(const AgentRuntimeVO& agent) {
        const auto assignee = agent.GetAssigneeData();
        return assignee ? assignee->runtimeId : "idle";
    }
    [[nodiscard]] std::shared_ptr<IAgentListModel> Agents() const { return Get<IAgentListModel>(); }
    // Nodes of the live bubbles, taken from their views. SavedBubbleNodes gives the same reading
    // from the player's saved data; comparing the two shows whether the save has kept up. Both
    // keep the order of their list.
    [[nodiscard]] std::vector<Vector2Int> BubbleNodes() const {
        std::vector<Vector2Int> nodes;
        for (const auto& bubble : Agents()->GetAgentBubbleRuntimeVoList()) {
            nodes.push_back(bubble->BubbleView()->GetNodeId());
        }
        return nodes;
    }
    [[nodiscard]] std::vector<Vector2Int> SavedBubbleNodes() const {
        std::vector<Vector2Int> nodes;
        for (const auto& bubble : Get<IPlayerModel>()->GetAgentBubblesList()) {
            nodes.push_back(bubble->nodeId);
        }
        return nodes;
    }
    /// The bubble views the pool has made, in or out of the pool.
    [[nodiscard]] std::size_t BubbleViewCount() const { return CountUnder<FakeAgentBubbleView>(*rootObject); }
    // Looks up the saved record by the agent's runtime id, the key that live and saved agents
    // share.
    [[nodiscard]] std::shared_ptr<PlayerAgentData> SavedAgent(const AgentRuntimeVO& agent) const {
        return Get<IPlayerModel>()->GetPlayerEntityData<PlayerAgentData>(agent.RuntimeId());
    }
    [[nodiscard]] std::size_t ErrorCount() const { return log.CountOf(engine::LogLevel::Error); }

private:
    template <typename TRuntime>
    std::shared_ptr<TRuntime> Placed(std::shared_ptr<TRuntime> runtimeVO) const {
        // InitEntities takes no argument, so it can't be told which entity is new; it is run after
        // each addition, and the entity is handed back once it has finished.
        InitEntities();
        return runtimeVO;
    }

    template <typename TComponent>
    static std::size_t CountUnder(const engine::GameObject& object) {
        // Counts the object itself and then its whole subtree. An object counts once however many
        // such components it has: a root without one and two children with one each give 0 + 1 + 1
        // = 2.
        std::size_t count = object.GetComponent<TComponent>() ? 1 : 0;
        for (const engine::GameObject* child : object.GetChildren()) {
            count += CountUnder<TComponent>(*child);
        }
        return count;
    }

    static std::map<std::string, std::string, std::less<>> AgentBundleTemplates() {
        // Starts from the shared test templates and adds to them, so rocks, gates and stations
        // keep their views.
        auto templates = TestBundleTemplates();
        // Child object with local node (0, 0), which gives each agent view a footprint of one
        // node.
        const std::string marker =
            R"({"name": "local_node", "components": [{"type": "LocalNode", "localNodeId": [0, 0]}]})";
        for (int level = 1; level <= 3; ++level) {
            // The names are the configured ones in lower case: "Miner Level 2" becomes "miner
            // level 2". The loop stops at 3, which is what leaves the level 4 agent without a
            // view.
            const std::string name = "miner level " + std::to_string(level);
            templates[name] = R"({"name": ")" + name +
                              R"(", "components": [{"type": "FakePooledAgentView"}], "children": [)" + marker + "]}";
        }
        templates["agent_bubble"] = R"({"name": "agent_bubble", "components": [{"type": "FakeAgentBubbleView"}]})";
        return templates;
    }

    static void RegisterPooledViews() {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
        // The registry is shared by the whole process while the fixture is built anew for each
        // test, so the types are registered just the first time. The two are registered together,
        // which is why checking one name is enough; a type added later belongs in the same block.
        if (!registry.Has("FakePooledAgentView")) {
            registry.Register<FakePooledAgentView>("FakePooledAgentView");
            registry.Register<FakeAgentBubbleView>("FakeAgentBubbleView");
        }
    }
};

}  // namespace quarry::testing_gameplay
