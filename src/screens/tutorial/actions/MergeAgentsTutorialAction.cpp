/*
 * Runs the step for merging two miners, in one of two input modes. With at least two miners, Start
 * binds the miner press chain and CheckAgents shows the hint; with fewer, it binds the bubble
 * press chain and hides the overlay. Opening a bubble switches to the miner chain and repeats the
 * check. The merge signal completes the step, and OnRemove returns both chains to normal.
 */
#include "screens/tutorial/actions/MergeAgentsTutorialAction.hpp"

#include "gameplay/tutorial/ReleaseAgentsToMergeCommand.hpp"
#include "gameplay/tutorial/SelectAgentBubbleCommand.hpp"
#include "gameplay/tutorial/SelectAgentsCommand.hpp"
#include "model/grid/IGridView.hpp"
#include "screens/tutorial/TutorialInputChains.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void MergeAgentsTutorialAction::Inject(toolkit::Injector& injector) {
    TutorialAction::Inject(injector);
    injector.Get(agentListModel);
    injector.Get(gridModel);
    injector.Get(agentSignals);
    injector.Get(gridSignals);
}

void MergeAgentsTutorialAction::OnRegister() {
    TutorialAction::OnRegister();
    mergeLink = agentSignals->Merge.AddListener(this, &MergeAgentsTutorialAction::OnMerge);
    bubbleOpenedLink = agentSignals->AgentBubbleOpened.AddListener(this, &MergeAgentsTutorialAction::OnBubbleOpened);
}

void MergeAgentsTutorialAction::OnRemove() {
    TutorialAction::OnRemove();
    TutorialInputChains::BindNormalPress(*CommandBinder, *gridSignals);
    TutorialInputChains::BindNormalRelease(*CommandBinder, *gridSignals);
    mergeLink.Disconnect();
    bubbleOpenedLink.Disconnect();
}

void MergeAgentsTutorialAction::Start() {
    TutorialAction::Start();
    OpenCanvasBlocker();
    // Dropped in both modes, before either branch binds its own press chain.
    CommandBinder->Unbind(gridSignals->StartNodeSelector);
    TutorialInputChains::BindRelease<ReleaseAgentsToMergeCommand>(*CommandBinder, *gridSignals);
    // More than a test: when it returns true, it has already shown the overlay, the arrow hint and
    // the text.
    if (CheckAgents()) {
        TutorialInputChains::BindPress<SelectAgentsCommand>(*CommandBinder, *gridSignals);
        return;
    }
    TutorialInputChains::BindPress<SelectAgentBubbleCommand>(*CommandBinder, *gridSignals);
    SetOverlayVisible(false);
}

void MergeAgentsTutorialAction::Completed() {
    TutorialAction::Completed();
    CloseCanvasBlocker();
    SetOverlayVisible(false);
    // The panel and arrow resets undo what CheckAgents changed, and they run whether or not it
    // ever got that far.
    SetMaskPanelVisible(true);
    SetArrowAnimation(true);
    KillArrowHint();
}

bool MergeAgentsTutorialAction::CheckAgents() {
    const auto& agents = agentListModel->GetRuntimeDataList();
    // Two are needed because the glide below runs from index 1 to index 0. With fewer, the overlay
    // is left as it was.
    if (agents.size() < 2) {
        return false;
    }
    SetOverlayVisible(true);
    SetMaskPanelVisible(false);
    SetArrowAnimation(false);
    PlayArrowHint(NodeCentreOf(*agents[1]), NodeCentreOf(*agents[0]), kHintSeconds);
    StartWritingDescription();
    return true;
}

void MergeAgentsTutorialAction::OnBubbleOpened(const std::shared_ptr<Node>& /*node*/, std::int32_t /*level*/) {
    TutorialInputChains::BindPress<SelectAgentsCommand>(*CommandBinder, *gridSignals);
    // The result can be dropped, since the miner press chain is already bound and a successful
    // check shows the hint itself.
    static_cast<void>(CheckAgents());
}

void MergeAgentsTutorialAction::OnMerge(const std::shared_ptr<MergeAgentsContainer>& /*container*/) {
    CompleteStep();
}

engine::Vector3 MergeAgentsTutorialAction::NodeCentreOf(const AgentRuntimeVO& agent) const {
    const std::shared_ptr<IGridView>& view = gridModel->View();
    // Without a grid view or a matching node the caller gets a default vector, so the hint still
    // receives a point for each end.
    const std::shared_ptr<Node> node = view ? view->GetNode(agent.NodeId()) : nullptr;
    return node ? node->center : engine::Vector3{};
}

}  // namespace quarry
