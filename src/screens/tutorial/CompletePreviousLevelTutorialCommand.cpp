/*
 * Takes the active step from the tutorial model, moves the saved progress past it and then clears
 * the step and its screens. It ends the step through the model's kill, not through the step's own
 * Completed, so this path dispatches no TutorialSignals.Completed.
 */
#include "screens/tutorial/CompletePreviousLevelTutorialCommand.hpp"

#include "screens/common/CanvasBlockerScreensView.hpp"
#include "screens/tutorial/TutorialAction.hpp"
#include "screens/tutorial/TutorialScreensView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void CompletePreviousLevelTutorialCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_tutorialModel);
    injector.Get(_screenModel);
    injector.Get(_screenSignals);
}

void CompletePreviousLevelTutorialCommand::Execute() {
    const std::shared_ptr<TutorialAction> active = _tutorialModel->ActiveTutorialAction();
    if (!active) {
        return;
    }
    // The new id comes from the step, not from the saved value: active step 3 saves 4.
    _playerModel->SetTutorialStep(active->TutorialStepId + 1);
    _tutorialModel->KillActiveTutorial();
    if (const auto overlay = _screenModel->GetScreen<TutorialScreensView>()) {
        overlay->GetGameObject().SetActive(false);
    }
    if (_screenModel->GetScreen<CanvasBlockerScreensView>()) {
        _screenSignals->ClearLayerPanel.Dispatch(TutorialAction::kCanvasBlockerLayer);
    }
}

}  // namespace quarry
