/*
 * Gives selection tests a complete board on which a press, a drag and a release run through the
 * real commands. A test places entities, binds the pointer sequences, dispatches pointer signals
 * through the small helpers, then reads the node states, the records in the grid model and the
 * text lines in `heard`. Models and signals are shared pointers held by the fixture and also bound
 * in the game context, so the commands and the assertions see the same objects. The pointer
 * signals have no commands until BindPointerSequences, or one of its two templates, has been
 * called.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ScriptedInputSource.hpp"
#include "engine/scene/GameObject.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "gameplay/assignment/UnAssignFromAssigneeRoutingCommand.hpp"
#include "gameplay/grid/RemoveEntityNodeDataCommand.hpp"
#include "gameplay/grid/SetNodesAsOccupiedCommand.hpp"
#include "gameplay/grid/SetOccupiedNodesToAvailableCommand.hpp"
#include "gameplay/rewards/TryToAutoCollectRewardCommand.hpp"
#include "gameplay/selection/AssigneeAvailableNodeHighlight.hpp"
#include "gameplay/selection/CheckNodeSelectorCommand.hpp"
#include "gameplay/selection/DraggingSelectedEntityCommand.hpp"
#include "gameplay/selection/FakeSelectableViewOf.hpp"
#include "gameplay/selection/HasReleasedNodeIsValidCommand.hpp"
#include "gameplay/selection/MergeAgentsContainer.hpp"
#include "gameplay/selection/PlaceAvailableNodeAndAssignToEntityCommand.hpp"
#include "gameplay/selection/SearchAssigneeEntityEmptyNeighboursCommand.hpp"
#include "gameplay/selection/SearchEmptyNodeNeighboursCommand.hpp"
#include "gameplay/selection/SelectedEntityReleaseFailedCommand.hpp"
#include "gameplay/selection/SelectedEntityTargetChangedCommand.hpp"
#include "gameplay/selection/SelectedEntityTargetNodeChangedCommand.hpp"
#include "gameplay/selection/StartSelectedEntityCommand.hpp"
#include "gameplay/selection/TryToMergeWithOtherAgentCommand.hpp"
#include "gameplay/selection/TryToPlaceToTargetNodeCommand.hpp"
#include "gameplay/selection/TryToSwapWithOtherAgentCommand.hpp"
#include "gameplay/selection/UnAssignSelectedAssignorFromAssigneeCommand.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/grid/GridLevelTables.hpp"
#include "model/grid/GridModel.hpp"
#include "model/grid/LocalNode.hpp"
#include "model/grid/SelectedEntityModel.hpp"
#include "model/lists/AgentListModel.hpp"
#include "model/lists/EarnableModelFixture.hpp"
#include "model/lists/ForgeListModel.hpp"
#include "model/lists/GateListModel.hpp"
#include "model/lists/ResourceListModel.hpp"
#include "model/lists/StationListModel.hpp"
#include "model/lookup/CardListModel.hpp"
#include "model/records/PlayerAgentData.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "model/records/PlayerStationData.hpp"
#include "model/runtime/AgentBubbleRuntimeVO.hpp"
#include "model/runtime/SoftCurrencyRewardRuntimeVO.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/AssignableSignals.hpp"
#include "model/signals/GridSignals.hpp"
#include "model/support/GridTestScene.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry::testing_gameplay {

/// A 6 x 5 grid at the origin, every node active, with its occupancy commands bound as the game binds them; agents
/// of levels 1 to 3 with views the player can pick, rocks ("rock") and stations ("mill", Production Common, with
/// its manager card "mill_card") of one node each; the
/// selection model, the agent rules (creation only heard), and the free-node highlight heard on its two signals. Every
/// grid and agent signal a rule sends is written to `heard`, the views' journal to `journal`.
class SelectionFixture : public testing_lists::EarnableModelFixture {
public:
    // The order matters. Configuration is written before the list models are made, the lists exist
    // before BindContext takes their pointers, and the grid view is initialised and handed to the
    // model before the grid system is enabled. ListenToHighlights follows BindContext because it
    // makes the highlight from the context's bindings.
    SelectionFixture() {
        WriteConfiguration();
        binder->Bind<ICardListModel>().To<CardListModel>().ToSingleton();
        agents = Make<AgentListModel>();
        rocks = Make<ResourceListModel>();
        stations = Make<StationListModel>();
        gates = Make<GateListModel>();
        forges = Make<ForgeListModel>();
        tables->Init(testing_model::MakeGridScene({{6, 5}}));
        gridModel->SetView(tables);
        gridModel->EnableGridSystem();
        BindContext();
        BindOccupancy();
        BindAgentRules();
        ListenToHighlights();
        // From here the engine reads its pointer from the scripted source, so a frame sees just
        // the events that a test has put there, as PressOverAControl does.
        engine.GetInput().SetSource(input);
    }

    // --- Placing ---
    std::shared_ptr<AgentRuntimeVO> PlaceAgent(Vector2Int nodeId, std::int32_t level = 1) {
        // The level serves as the config id, so level 2 gives "miner_2". The configuration has
        // rows for levels 1 to 3, and the result is used straight away, so keep to that range.
        const auto config = agents->GetConfigVOById(level);
        LevelResourceEntityData placement;
        placement.configId = config->configId;
        placement.level = level;
        placement.nodeId = nodeId;
        // The saved player record comes first because it hands out the runtime id. The runtime
        // data, the view and the scene object then take the same id, which is how `heard` lines
        // can be matched to an agent.
        const auto record = player->AddPlayerEntityData<PlayerAgentData>(*config, placement);
        auto agent = agents->AddRuntimeData(config->configId, nodeId, record->runtimeId);
        auto view = MakeView<FakeSelectableView>(record->runtimeId, nodeId);
        view->level = level;
        agent->Initialize(level, *config, view, *record, 0);
        // Agents take their node through the signal, and so through SetNodesAsOccupiedCommand,
        // where rocks and stations set the state directly in Occupy. This works only once
        // BindOccupancy has run.
        gridSignals->InitNodeOccupationComplete.Dispatch(view->GetMovementInfoContainer(nodeId));
        return agent;
    }
    std::shared_ptr<ResourceRuntimeVO> PlaceRock(Vector2Int nodeId) {
        return Occupy(Place<PlayerResourceData>(*rocks, "rock", nodeId), nodeId);
    }
    std::shared_ptr<StationRuntimeVO> PlaceStation(Vector2Int nodeId) {
        return Occupy(Place<PlayerStationData>(*stations, "mill", nodeId), nodeId);
    }
    // Blocks a node without making a view or a runtime entity, for tests that need an obstacle
    // that can't be selected.
    void PlaceDecoration(Vector2Int nodeId) { gridModel->AddOccupiedEnvironmentNodes({At(nodeId)}); }
    /// An unopened bubble on the node; pressing it selects it, which a bubble's mediator turns into its agent.
    std::shared_ptr<AgentBubbleRuntimeVO> PlaceBubble(Vector2Int nodeId);
    /// Gold lying on the node; selecting it collects it, as the reward's mediator does: its node becomes free.
    std::shared_ptr<SoftCurrencyRewardRuntimeVO> PlaceCoin(Vector2Int nodeId);

    // --- Pointer ---
    void Press(Vector2Int nodeId) { gridSignals->StartNodeSelector.Dispatch(Ground(nodeId)); }
    // Drags to the exact position of a node. The overload below takes a free point, for positions
    // between nodes or off the grid.
    void DragTo(Vector2Int nodeId) { DragTo(Ground(nodeId)); }
    void DragTo(engine::Vector3 point) { gridSignals->DraggingSelectedEntity.Dispatch(point); }
    // The release carries no position, so its commands have to work from what the press and the
    // drags left behind. Dispatch them in that order: Press, DragTo, Release.
    void Release() { gridSignals->SelectedEntityReleased.Dispatch(); }
    /// The next frames see the pointer pressed down over a button of a canvas at the screen's lower left corner.
    void PressOverAControl();

    // --- Pointer sequences, as the game binds them ---
    void BindPointerSequences() {
        BindPress<CheckNodeSelectorCommand>();
        // Unlike the press and release bindings, this one doesn't unbind first, so call
        // BindPointerSequences once per fixture. The steps run in the order listed: the drag
        // itself, then the changes of target, then the two searches for free neighbours.
        Commands()
            .Bind(gridSignals->DraggingSelectedEntity)
            .To<DraggingSelectedEntityCommand>()
            .To<SelectedEntityTargetNodeChangedCommand>()
            .To<SelectedEntityTargetChangedCommand>()
            .To<SearchEmptyNodeNeighboursCommand>()
            .To<SearchAssigneeEntityEmptyNeighboursCommand>()
            .InSequence();
        BindRelease<HasReleasedNodeIsValidCommand>();
        Commands().Bind(gridSignals->SelectedEntityReleaseFailed).To<SelectedEntityReleaseFailedCommand>();
    }
    /// The press sequence with its first step given; a tutorial step binds it again with a step of its own.
    template <typename TFirst>
    void BindPress() {
        // Removes the earlier sequence, so that a second call replaces the steps instead of adding
        // to them. BindPress can therefore follow BindPointerSequences.
        Commands().Unbind(gridSignals->StartNodeSelector);
        MVCCommandBinding& binding = Commands().Bind(gridSignals->StartNodeSelector);
        binding.To<TFirst>();
        // The selected agent is released from its work before the selection starts, so
        // StartSelectedEntityCommand comes last. InSequence closes the chain and covers the first
        // step added above as well.
        binding.To<UnAssignSelectedAssignorFromAssigneeCommand>()
            .To<UnAssignFromAssigneeRoutingCommand>()
            .To<StartSelectedEntityCommand>()
            .InSequence();
    }
    template <typename TFirst>
    void BindRelease() {
        Commands().Unbind(gridSignals->SelectedEntityReleased);
        MVCCommandBinding& binding = Commands().Bind(gridSignals->SelectedEntityReleased);
        binding.To<TFirst>();
        // The order sets the priority of the outcomes on release: collecting a reward, then
        // placing on the target node, merging, swapping, and as the last resort finding an
        // available node. Moving a step changes which outcome wins when several are possible.
        binding.To<TryToAutoCollectRewardCommand>()
            .To<TryToPlaceToTargetNodeCommand>()
            .To<TryToMergeWithOtherAgentCommand>()
            .To<TryToSwapWithOtherAgentCommand>()
            .To<PlaceAvailableNodeAndAssignToEntityCommand>()
            .InSequence();
    }

    // --- Reading ---
    [[nodiscard]] std::shared_ptr<Node> At(Vector2Int nodeId) const { return tables->GetNode(nodeId); }
    // Grid y becomes world z, and the height is 0, with one world unit per node: node (2, 3) lies
    // at (2, 0, 3).
    [[nodiscard]] static engine::Vector3 Ground(Vector2Int nodeId) {
        return {static_cast<float>(nodeId.x), 0.0f, static_cast<float>(nodeId.y)};
    }
    // Reads the state of the node itself, so the id must be on the grid: x from 0 to 5 and y from
    // 0 to 4.
    [[nodiscard]] bool IsOccupied(Vector2Int nodeId) const { return At(nodeId)->state == NodeState::Occupied; }
    // Returns null when the model has no record for the node. This is independent of IsOccupied: a
    // decorated node has no runtime entity placed by the fixture, so tests of a move should check
    // both.
    [[nodiscard]] std::shared_ptr<IEntityRuntimeVO> RecordedOn(Vector2Int nodeId) const {
        const auto record = gridModel->GetNodeEntityData(At(nodeId));
        return record ? record->GetRuntimeVO() : nullptr;
    }
    // Gives null if the agent's view is of another type; agents from PlaceAgent have a
    // FakeSelectableView.
    [[nodiscard]] static std::shared_ptr<FakeSelectableView> ViewOf(const AgentRuntimeVO& agent) {
        return std::dynamic_pointer_cast<FakeSelectableView>(agent.BaseView());
    }
    [[nodiscard]] IMVCCommandBinder& Commands() const { return *game->commandBinder; }
    /// The heard lines that start with the prefix.
    [[nodiscard]] std::vector<std::string> Heard(const std::string& prefix) const;

    // Member initialisers run in the order of declaration, after the base class, so `engine` is
    // ready here and the context exists before the constructor's body starts to bind.
    std::shared_ptr<MVCContext> game =
        engine.GetScene().CreateGameObject("Game")->AddComponent<MVCContextRoot<MVCContext>>()->context();
    // Parent of the scene objects made by MakeView and Occupy. It must stay above `tables`, whose
    // initialiser reads its transform.
    std::shared_ptr<engine::GameObject> grid = engine.GetScene().CreateGameObject("grid");
    std::shared_ptr<GridLevelTables> tables = std::make_shared<GridLevelTables>(grid->GetTransform());
    std::shared_ptr<GridModel> gridModel = std::make_shared<GridModel>();
    std::shared_ptr<SelectedEntityModel> selection = std::make_shared<SelectedEntityModel>();
    // The five lists are null until the constructor's body makes them, after the configuration
    // they depend on has been written.
    std::shared_ptr<AgentListModel> agents;
    std::shared_ptr<ResourceListModel> rocks;
    std::shared_ptr<StationListModel> stations;
    std::shared_ptr<GateListModel> gates;
    std::shared_ptr<ForgeListModel> forges;
    std::shared_ptr<GridSignals> gridSignals = std::make_shared<GridSignals>();
    std::shared_ptr<AgentSignals> agentSignals = std::make_shared<AgentSignals>();
    std::shared_ptr<AssignableSignals> assignableSignals = std::make_shared<AssignableSignals>();
    std::shared_ptr<AnalyticsSignals> analyticsSignals = std::make_shared<AnalyticsSignals>();
    std::shared_ptr<engine::ScriptedInputSource> input =
        std::make_shared<engine::ScriptedInputSource>(engine.GetClock());
    // Null until ListenToHighlights makes it.
    std::shared_ptr<AssigneeAvailableNodeHighlight> highlight;
    // Held by shared pointer because MakeView hands it to each view it makes, so their entries end
    // up in one list, in the order they happened.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    // Nothing in the fixture clears this, so lines from a test's set-up stay in front of those
    // from the step being checked. Clear it in the test, or read it by prefix.
    std::vector<std::string> heard;
    // Keep this as the last data member. Members are destroyed in reverse order, so the listeners,
    // which use `heard`, `tables` and `highlight`, are disconnected while those still exist.
    std::vector<toolkit::ScopedConnection> connections;

private:
    void WriteConfiguration() const;
    void BindContext();
    void BindOccupancy();
    /// Moves, the search for work with assignment and power, removal, and the merge; creation is only heard.
    void BindAgentRules();
    void ListenToHighlights();
    template <typename TView>
    std::shared_ptr<TView> MakeView(const std::string& runtimeId, Vector2Int nodeId) {
        // The view type must be constructible from a scene object and the journal. The object is
        // named after the runtime id and placed at the node's position, so the view and the grid
        // agree from the start.
        auto sceneObject = grid->CreateChild(runtimeId);
        sceneObject->GetTransform().SetLocalPosition(Ground(nodeId));
        auto view = std::make_shared<TView>(sceneObject, journal);
        view->runtimeId = runtimeId;
        view->nodeId = nodeId;
        // A single local node at offset (0, 0) gives the view a footprint of one node, the one it
        // stands on.
        view->localNodes.push_back(LocalNode::Instantiate(*sceneObject, 0, 0));
        return view;
    }
    template <typename TRuntime>
    std::shared_ptr<TRuntime> Occupy(std::shared_ptr<TRuntime> entity, Vector2Int nodeId) {
        // Completes an entity whose view was made by Place: it still needs a scene object, a
        // position and a node. The view must be a FakeEntityView, since the result of the cast is
        // used at once.
        auto view = std::dynamic_pointer_cast<testing_model::FakeEntityView>(entity->BaseView());
        view->sceneObject = grid->CreateChild(entity->RuntimeId());
        view->sceneObject->GetTransform().SetLocalPosition(Ground(nodeId));
        view->nodeId = nodeId;
        // Registers the entity before its node is marked as taken. No signal is sent, so placing a
        // rock or a station adds nothing to `heard`.
        gridModel->AddNodeEntityData({At(nodeId)}, entity);
        At(nodeId)->SetOccupied();
        return entity;
    }
};

}  // namespace quarry::testing_gameplay
