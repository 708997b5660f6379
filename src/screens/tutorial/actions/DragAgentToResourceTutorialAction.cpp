/*
 * Runs the step for dragging a miner to a rock. Start narrows the press and release chains, and
 * ShowHint chooses the two ends of the arrow's glide; the assignment signal then completes the
 * step. Completed takes back the changes to the arrow and mask, while OnRemove takes back the
 * input chains, so input returns to normal even if the step is removed without completing.
 */
#include "screens/tutorial/actions/DragAgentToResourceTutorialAction.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/tutorial/CheckNodeSelectorWithoutScreenRaycastCommand.hpp"
#include "gameplay/tutorial/HasReleaseNodeIsValidAgentDragTutorialCommand.hpp"
#include "screens/tutorial/TutorialInputChains.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void DragAgentToResourceTutorialAction::Inject(toolkit::Injector& injector) {
    TutorialAction::Inject(injector);
    injector.Get(agentListModel);
    injector.Get(resourceListModel);
    injector.Get(assignableSignals);
    injector.Get(gridSignals);
}

void DragAgentToResourceTutorialAction::OnRegister() {
    TutorialAction::OnRegister();
    assignedLink =
        assignableSignals->AssignToAssignee.AddListener(this, &DragAgentToResourceTutorialAction::OnAssigned);
}

void DragAgentToResourceTutorialAction::OnRemove() {
    TutorialAction::OnRemove();
    assignedLink.Disconnect();
    TutorialInputChains::BindNormalPress(*CommandBinder, *gridSignals);
    TutorialInputChains::BindNormalRelease(*CommandBinder, *gridSignals);
}

void DragAgentToResourceTutorialAction::Start() {
    TutorialAction::Start();
    OpenCanvasBlocker();
    TutorialInputChains::BindPress<CheckNodeSelectorWithoutScreenRaycastCommand>(*CommandBinder, *gridSignals);
    TutorialInputChains::BindRelease<HasReleaseNodeIsValidAgentDragTutorialCommand>(*CommandBinder, *gridSignals);
    ShowHint();
    SetMaskPanelVisible(false);
    // The arrow's own animation is off while the hint moves the arrow; Completed ends the hint
    // before turning it on again.
    SetArrowAnimation(false);
    StartWritingDescription();
}

void DragAgentToResourceTutorialAction::Completed() {
    KillArrowHint();
    SetArrowAnimation(true);
    SetMaskPanelVisible(true);
    TutorialAction::Completed();
}

// Reads both positions once, so the glide does not follow a miner or rock that moves afterwards.
// If either end is missing it logs an error and plays no hint, but Start still types the
// description.
void DragAgentToResourceTutorialAction::ShowHint() {
    const auto& agents = agentListModel->GetRuntimeDataList();
    const auto agentView = agents.empty() ? nullptr : agents.front()->GetEntityView<IEntityView>();
    if (!agentView) {
        engine::Log::Error("DragAgentToResourceTutorialAction", "there is no miner to point the drag from");
        return;
    }
    const engine::Vector3 from = agentView->transform().Position();
    std::shared_ptr<IEntityView> nearest;
    float nearestDistance = 0.0f;
    for (const auto& rock : resourceListModel->GetRuntimeDataList()) {
        const auto rockView = rock->GetEntityView<IEntityView>();
        // A rock without a view has no position to measure. If no rock has one, nearest stays null
        // and the error below is logged.
        if (!rockView) {
            continue;
        }
        const float distance = engine::Vector3::Distance(rockView->transform().Position(), from);
        // The first rock with a view is taken whatever its distance, so the initial 0 is never
        // compared. Distances 5, 3 and 3 choose the second rock, because the strict comparison
        // keeps the earlier one on a tie.
        if (!nearest || distance < nearestDistance) {
            nearest = rockView;
            nearestDistance = distance;
        }
    }
    if (!nearest) {
        engine::Log::Error("DragAgentToResourceTutorialAction", "there is no rock to point the drag to");
        return;
    }
    PlayArrowHint(from, nearest->transform().Position(), kHintSeconds);
}

void DragAgentToResourceTutorialAction::OnAssigned(const std::shared_ptr<IAssignorEntityRuntimeVO>& /*assignor*/,
                                                   const std::shared_ptr<IAssigneeEntityRuntimeVO>& /*assignee*/) {
    CompleteStep();
}

}  // namespace quarry
