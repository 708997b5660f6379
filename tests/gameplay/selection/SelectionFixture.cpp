/*
 * Sets up the world in which the selection rules are tested: small JSON tables, context bindings,
 * commands bound to signals, and listeners that turn signals into text lines. A test dispatches a
 * signal, the bound commands act on the shared models and grid tables, and the signals they send
 * in turn land in `heard`, which Heard filters by prefix. The set-up functions run from the
 * constructor, and their order matters because the bindings capture pointers to models made
 * earlier. PlaceBubble and PlaceCoin add entities that can be selected but not dragged.
 */
#include "gameplay/selection/SelectionFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "gameplay/agents/AttemptToRemoveAgentCommand.hpp"
#include "gameplay/agents/ReplaceAgentsNodeDataCommand.hpp"
#include "gameplay/assignment/AssignToAssigneeRoutingCommand.hpp"
#include "gameplay/assignment/SearchAssigneeNeighboursDataContainer.hpp"
#include "gameplay/assignment/SelectLogicToAssignableNeighbourCommand.hpp"
#include "gameplay/assignment/UpdateMiningPowerRoutingCommand.hpp"
#include "gameplay/selection/MergeAgentsCommand.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"
#include "support/UiBuilder.hpp"

namespace quarry::testing_gameplay {

// The button covers the square from (0, 0) to (200, 200), so the pointer at (50, 50) falls inside
// it. The move is scripted for the frame after the current count and before RunFrame is called, so
// that a single frame is enough to deliver it.
void SelectionFixture::PressOverAControl() {
    testing_support::UiBuilder ui{engine};
    static_cast<void>(ui.Add<engine::Image, engine::Button>("Button", {{0, 0}, {200, 200}}));
    input->At(engine.GetClock().FrameCount() + 1, engine::InputEvent::Move({50, 50}));
    engine.RunFrame(1.0f / 60.0f);
}

std::vector<std::string> SelectionFixture::Heard(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : heard) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a "starts with" test. "hide" finds both "hide highlight ..." and "hide target ...",
        // while an empty prefix returns the whole log. The lines keep the order in which they were
        // heard.
        if (line.rfind(prefix, 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Runs first in the constructor, so the tables are written before the list models are made. Tests
// refer to these config ids by name, and PlaceAgent looks its row up by level, so changing an id
// or a level here also means changing the placing methods.
void SelectionFixture::WriteConfiguration() const {
    // Power doubles with the level (1, 2, 4), so two miners of one level have together the power
    // of one miner of the next: 1 + 1 = 2 and 2 + 2 = 4.
    resources.Write(ConfigDataSet::kAgentDataPath, R"({"dict": [
        {"configId": "miner_1", "name": "Miner", "ageType": 1, "level": 1, "basePower": 1.0},
        {"configId": "miner_2", "name": "Big Miner", "ageType": 1, "level": 2, "basePower": 2.0},
        {"configId": "miner_3", "name": "Huge Miner", "ageType": 1, "level": 3, "basePower": 4.0}]})");
    resources.Write(ConfigDataSet::kResourcesDataPath, R"({"dict": [
        {"configId": "rock", "name": "Rock", "ageType": 5, "ResourceType": 0}]})");
    resources.Write(ConfigDataSet::kStationDataPath, R"({"dict": [
        {"configId": "mill", "name": "Mill", "ageType": 5, "StationType": 5, "CardType": 0,
         "EarningValue": 3.0, "PriceValue": 15.0, "DurationValue": 3.5}]})");
    // The card's stationType has the same value, 5, as the mill's StationType above. Change the
    // two together, or the card no longer names the mill's type.
    resources.Write(CardListModel::kDataPath, R"({"dict": [
        {"configId": "mill_card", "sprite": "m", "cardName": "Mill Manager", "cardDescription": "", "type": 0,
         "assigneeType": 1, "stationType": 5}]})");
}

// Binds existing objects by value, so commands made by the context work on the same models and
// signals that the tests hold and read. The pointers are taken as they are now: the lists must
// already be made, and a member given a new object later would not reach the context.
void SelectionFixture::BindContext() {
    toolkit::InjectionBinder& context = *game->injectionBinder;
    // The cast turns the concrete pointer into one of the interface type, which is the key that
    // the commands ask for. The signal groups further down have no interface and are bound under
    // their own type.
    context.Bind<IPlayerModel>().ToValue(std::static_pointer_cast<IPlayerModel>(player));
    context.Bind<IGridModel>().ToValue(std::static_pointer_cast<IGridModel>(gridModel));
    context.Bind<ISelectedEntityModel>().ToValue(std::static_pointer_cast<ISelectedEntityModel>(selection));
    context.Bind<IAgentListModel>().ToValue(std::static_pointer_cast<IAgentListModel>(agents));
    context.Bind<IResourceListModel>().ToValue(std::static_pointer_cast<IResourceListModel>(rocks));
    context.Bind<IStationListModel>().ToValue(std::static_pointer_cast<IStationListModel>(stations));
    context.Bind<IGateListModel>().ToValue(std::static_pointer_cast<IGateListModel>(gates));
    context.Bind<IForgeListModel>().ToValue(std::static_pointer_cast<IForgeListModel>(forges));
    context.Bind<GridSignals>().ToValue(gridSignals);
    context.Bind<AgentSignals>().ToValue(agentSignals);
    context.Bind<AssignableSignals>().ToValue(assignableSignals);
    context.Bind<AnalyticsSignals>().ToValue(analyticsSignals);
}

// These bindings let one rule set off another through signals, without the test calling the
// commands itself. AgentSignals::Create has no command here, so a merge that asks for a new agent
// leaves a "create" line in `heard`; a test that needs a real agent uses PlaceAgent.
void SelectionFixture::BindAgentRules() {
    Commands().Bind(agentSignals->ReplaceAgentsNodeData).To<ReplaceAgentsNodeDataCommand>();
    Commands().Bind(agentSignals->SearchAssignableNeighbours).To<SelectLogicToAssignableNeighbourCommand>();
    Commands().Bind(agentSignals->AttemptToRemove).To<AttemptToRemoveAgentCommand>();
    Commands().Bind(agentSignals->Merge).To<MergeAgentsCommand>();
    Commands().Bind(assignableSignals->AssignToAssignee).To<AssignToAssigneeRoutingCommand>();
    Commands().Bind(assignableSignals->UpdateMiningPower).To<UpdateMiningPowerRoutingCommand>();
}

void SelectionFixture::BindOccupancy() {
    Commands()
        .Bind(gridSignals->NodeMovementSuccess)
        .To<SetOccupiedNodesToAvailableCommand>()
        .To<SetNodesAsOccupiedCommand>()
        .InSequence();
    Commands().Bind(gridSignals->SetOccupiedNodesToAvailable).To<SetOccupiedNodesToAvailableCommand>();
    Commands().Bind(gridSignals->InitNodeOccupationComplete).To<SetNodesAsOccupiedCommand>();
    Commands().Bind(gridSignals->RemoveEntityNodeData).To<RemoveEntityNodeDataCommand>();
    // The occupancy commands announce their node lists by signal, and these two listeners write
    // them into the grid tables. Without them the commands would run but IsOccupied would not see
    // the lists they send.
    connections.push_back(gridSignals->SetOccupiedNodeList.AddListener(
        [this](const std::vector<std::shared_ptr<Node>>& nodes) { tables->SetOccupied(nodes); }));
    connections.push_back(gridSignals->SetAvailableNodeList.AddListener(
        [this](const std::vector<std::shared_ptr<Node>>& nodes) { tables->SetAvailable(nodes); }));
}

// The node-indicator mediator's part of the highlight, and what the rules send, written down.
void SelectionFixture::ListenToHighlights() {
    // Made through the injection binder so that its dependencies come from the context, which is
    // why BindContext has to run earlier. The two highlight listeners below share this one object:
    // one shows the highlight, the other takes it away.
    highlight = game->injectionBinder->Instantiate<AssigneeAvailableNodeHighlight>();
    connections.push_back(gridSignals->HighlightAssigneeAvailableNode.AddListener(
        [this](const std::string& id, Vector2Int nodeId, const std::shared_ptr<IEntityView>& assignee) {
            // The real highlight does the work here, and its result goes into the line. It may
            // find no closest node, in which case the line ends with "arrow to none".
            const std::shared_ptr<Node> closest = highlight->Highlight(nodeId, assignee);
            heard.push_back("highlight " + id + " " + FakeSelectableView::Text(nodeId) + " arrow to " +
                            (closest ? FakeSelectableView::Text(closest->id) : std::string("none")));
        }));
    connections.push_back(gridSignals->DisableHighlightAssigneeAvailableNode.AddListener([this](const std::string& id) {
        highlight->Disable();
        heard.push_back("hide highlight " + id);
    }));
    connections.push_back(gridSignals->DraggingEntityTargetNodeIndicatorChanged.AddListener(
        [this](const std::string& id, const std::shared_ptr<Node>& node) {
            // The node is read directly, so this signal must carry one; the absence of a target is
            // reported by the separate hide signal below.
            heard.push_back("target " + id + " " + FakeSelectableView::Text(node->id));
        }));
    connections.push_back(gridSignals->DisableDraggingEntityTargetNodeIndicator.AddListener(
        [this](const std::string& id) { heard.push_back("hide target " + id); }));
    connections.push_back(gridSignals->SelectedEntityReleaseFailed.AddListener([this] { heard.push_back("failed"); }));
    connections.push_back(agentSignals->DragBegin.AddListener([this](const std::shared_ptr<IEntityRuntimeVO>& entity) {
        heard.push_back("drag begin " + entity->RuntimeId());
    }));
    connections.push_back(
        agentSignals->DragStopped.AddListener([this](const std::shared_ptr<IEntityRuntimeVO>& entity) {
            heard.push_back("drag stopped " + entity->RuntimeId());
        }));
    connections.push_back(agentSignals->Merge.AddListener([this](const std::shared_ptr<MergeAgentsContainer>& merge) {
        // The selected agent is written first and the target second, so "merge a b" means that a
        // was dropped on b.
        heard.push_back("merge " + merge->selectedAgentRuntimeVO->RuntimeId() + " " +
                        merge->targetAgentRuntimeVO->RuntimeId());
    }));
    // The same signal also has a command in BindAgentRules, so this line records the request,
    // whether or not the assignment then succeeds.
    connections.push_back(assignableSignals->AssignToAssignee.AddListener(
        [this](const std::shared_ptr<IAssignorEntityRuntimeVO>& agent,
               const std::shared_ptr<IAssigneeEntityRuntimeVO>& assignee) {
            heard.push_back("assign " + agent->RuntimeId() + " to " + assignee->RuntimeId());
        }));
    connections.push_back(
        agentSignals->UnAssign.AddListener([this](const std::string& agent, const std::string& assignee) {
            heard.push_back("unassign " + agent + " from " + assignee);
        }));
    connections.push_back(
        agentSignals->Create.AddListener([this](const std::shared_ptr<AgentCreationInfoContainer>& made) {
            // The node in a creation request is optional. A request without one is written with
            // (-1, -1), which lies outside the grid and so can't be mistaken for a real node.
            heard.push_back("create " + made->configId + " level " + std::to_string(made->level) + " at " +
                            FakeSelectableView::Text(made->nodeId.value_or(Vector2Int{-1, -1})));
        }));
    connections.push_back(agentSignals->Removed.AddListener(
        [this](const std::shared_ptr<AgentRuntimeVO>& agent) { heard.push_back("removed " + agent->RuntimeId()); }));
    connections.push_back(agentSignals->SearchAssignableNeighbours.AddListener(
        [this](const std::shared_ptr<SearchAssigneeNeighboursDataContainer>& search) {
            heard.push_back("search " + search->assignorEntityRuntimeVO->RuntimeId());
        }));
    // These lines begin with "merge event", so Heard("merge") returns them along with the merge
    // requests. Use the longer prefix to get the analytics lines alone.
    connections.push_back(analyticsSignals->MergeAgents.AddListener(
        [this](std::int32_t level) { heard.push_back("merge event " + std::to_string(level)); }));
}

std::shared_ptr<AgentBubbleRuntimeVO> SelectionFixture::PlaceBubble(Vector2Int nodeId) {
    auto bubble = std::make_shared<AgentBubbleRuntimeVO>();
    auto view = MakeView<FakeBubbleView>("bubble", nodeId);
    // The base view type is shared with the agents, so dragging is switched off and the entity
    // type cleared for the bubble to be treated as something other than a miner. Its runtime id is
    // the fixed text "bubble", so two bubbles in one test can't be told apart by id.
    view->canDrag = false;
    view->entityType = EntityType::None;
    bubble->SetBubbleView(view);
    // The model's record and the node's state are separate: this line stores who stands on the
    // node, the next marks it as taken. Both are needed, since RecordedOn reads the first and
    // IsOccupied the second.
    gridModel->AddNodeEntityData({At(nodeId)}, bubble);
    At(nodeId)->SetOccupied();
    return bubble;
}

std::shared_ptr<SoftCurrencyRewardRuntimeVO> SelectionFixture::PlaceCoin(Vector2Int nodeId) {
    auto coin = std::make_shared<SoftCurrencyRewardRuntimeVO>();
    auto view = MakeView<FakeCoinView>("coin", nodeId);
    view->canDrag = false;
    view->entityType = EntityType::None;
    // Undoes the two placement steps below, the record and the node state, when the view is
    // selected. The node id is captured by value because the callback runs long after this
    // function has returned; `this` is captured too, so the view must not be selected once the
    // fixture is gone.
    view->SetOnSelected([this, nodeId] {
        gridModel->RemoveEntityNodeData(nodeId);
        At(nodeId)->SetAvailable();
    });
    coin->SetView(view);
    gridModel->AddNodeEntityData({At(nodeId)}, coin);
    At(nodeId)->SetOccupied();
    return coin;
}

}  // namespace quarry::testing_gameplay
