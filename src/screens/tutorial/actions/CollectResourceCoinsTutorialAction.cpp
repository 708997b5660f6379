/*
 * Runs the step for claiming gold, which can begin with or without a reward on the grid. If one is
 * waiting, Start looks up its node and calls OnRewardShown directly; if not, the display signal
 * connected in OnRegister calls the same method later. A claim signal completes the step, and
 * OnRemove puts back the press and release chains that Start replaced.
 */
#include "screens/tutorial/actions/CollectResourceCoinsTutorialAction.hpp"

#include "gameplay/tutorial/CheckNodeSelectorWithoutScreenRaycastCommand.hpp"
#include "gameplay/tutorial/HasReleaseNodeIsValidCollectResourceCoinsTutorialCommand.hpp"
#include "model/grid/IGridView.hpp"
#include "model/records/PlayerResourceRewardData.hpp"
#include "screens/tutorial/TutorialInputChains.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void CollectResourceCoinsTutorialAction::Inject(toolkit::Injector& injector) {
    TutorialAction::Inject(injector);
    injector.Get(resourceSignals);
    injector.Get(gridSignals);
    injector.Get(playerModel);
    injector.Get(gridModel);
}

void CollectResourceCoinsTutorialAction::OnRegister() {
    TutorialAction::OnRegister();
    // Decided once, at registration. The link then stays until OnRemove, so each further reward
    // signal moves the arrow to the newer node and starts the text again.
    if (playerModel->GetResourceRewardsList().empty()) {
        rewardShownLink = resourceSignals->DisplayCurrencyRewardUI.AddListener(
            this, &CollectResourceCoinsTutorialAction::OnRewardShown);
    }
    goldClaimedLink = resourceSignals->CollectSoftCurrencyReward.AddListener(
        this, &CollectResourceCoinsTutorialAction::OnGoldClaimed);
}

void CollectResourceCoinsTutorialAction::OnRemove() {
    TutorialAction::OnRemove();
    rewardShownLink.Disconnect();
    goldClaimedLink.Disconnect();
    TutorialInputChains::BindNormalPress(*CommandBinder, *gridSignals);
    TutorialInputChains::BindNormalRelease(*CommandBinder, *gridSignals);
}

void CollectResourceCoinsTutorialAction::Start() {
    TutorialAction::Start();
    OpenCanvasBlocker();
    const auto& rewards = playerModel->GetResourceRewardsList();
    // Without a reward there is nothing to point at, so the overlay stays hidden until
    // OnRewardShown reveals it. The blocker and the input chains apply in both cases.
    SetOverlayVisible(!rewards.empty());
    TutorialInputChains::BindPress<CheckNodeSelectorWithoutScreenRaycastCommand>(*CommandBinder, *gridSignals);
    TutorialInputChains::BindRelease<HasReleaseNodeIsValidCollectResourceCoinsTutorialCommand>(*CommandBinder,
                                                                                               *gridSignals);
    if (rewards.empty()) {
        return;
    }
    const std::shared_ptr<IGridView>& view = gridModel->View();
    // A missing grid view is treated like a missing node. The amount passed on is a mere filler,
    // since OnRewardShown ignores it.
    if (auto node = view ? view->GetNode(rewards.front()->nodeId) : nullptr) {
        OnRewardShown(node, 0.0);
    }
}

void CollectResourceCoinsTutorialAction::Completed() {
    TutorialAction::Completed();
    SetMaskPanelVisible(true);
    CloseCanvasBlocker();
}

void CollectResourceCoinsTutorialAction::OnRewardShown(const std::shared_ptr<Node>& node, double /*amount*/) {
    SetMaskPanelVisible(false);
    SetOverlayVisible(true);
    PlaceArrowAt(node->center);
    StartWritingDescription();
}

void CollectResourceCoinsTutorialAction::OnGoldClaimed(engine::Vector3 /*point*/) {
    CompleteStep();
}

}  // namespace quarry
