/*
 * Runs the step for bursting a bubble. Start opens the blocker, binds a filtered press chain and
 * points the arrow at the first bubble; the bubble signal then completes the step. Release input
 * is not rebound here, so only the press chain has to be put back.
 */
#include "screens/tutorial/actions/OpenAgentBubbleTutorialAction.hpp"

#include "gameplay/tutorial/CheckNodeSelectorWithoutScreenRaycastCommand.hpp"
#include "screens/tutorial/TutorialInputChains.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void OpenAgentBubbleTutorialAction::Inject(toolkit::Injector& injector) {
    TutorialAction::Inject(injector);
    injector.Get(agentListModel);
    injector.Get(agentSignals);
    injector.Get(gridSignals);
}

void OpenAgentBubbleTutorialAction::OnRegister() {
    TutorialAction::OnRegister();
    bubbleOpenedLink =
        agentSignals->AgentBubbleOpened.AddListener(this, &OpenAgentBubbleTutorialAction::OnBubbleOpened);
}

void OpenAgentBubbleTutorialAction::OnRemove() {
    TutorialAction::OnRemove();
    bubbleOpenedLink.Disconnect();
    TutorialInputChains::BindNormalPress(*CommandBinder, *gridSignals);
}

void OpenAgentBubbleTutorialAction::Start() {
    TutorialAction::Start();
    OpenCanvasBlocker();
    TutorialInputChains::BindPress<CheckNodeSelectorWithoutScreenRaycastCommand>(*CommandBinder, *gridSignals);
    SetMaskPanelVisible(false);
    SetMaskButtonVisible(false);
    const auto bubbles = agentListModel->GetAgentBubbleRuntimeVoList();
    // With no bubble listed, neither arrow nor text starts, but the filter and the blocker set
    // above stay in force.
    if (bubbles.empty()) {
        return;
    }
    // A bubble without a view costs only the arrow; the text is still typed.
    if (const auto view = bubbles.front()->GetEntityView<IEntityView>()) {
        PlaceArrowAt(view->transform().Position());
    }
    StartWritingDescription();
}

void OpenAgentBubbleTutorialAction::Completed() {
    TutorialAction::Completed();
    // OnRemove binds the same chain again, so the filter ends with whichever of the two runs
    // first.
    TutorialInputChains::BindNormalPress(*CommandBinder, *gridSignals);
    CloseCanvasBlocker();
}

void OpenAgentBubbleTutorialAction::OnBubbleOpened(const std::shared_ptr<Node>& /*node*/, std::int32_t /*level*/) {
    CompleteStep();
}

}  // namespace quarry
