/*
 * Turns saved progress into a running step in two stages. CheckTutorialStep finds the step's
 * record, creates the step and has it injected by signal; a coroutine then initializes and starts
 * it once the frame ends. The active step is the link between the stages: killing or replacing it
 * in between cancels the start.
 */
#include "screens/tutorial/TutorialModel.hpp"

#include <utility>

#include "model/config/LoadAsset.hpp"
#include "screens/tutorial/TutorialAction.hpp"
#include "screens/tutorial/TutorialActionRegistry.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void TutorialModel::Inject(toolkit::Injector& injector) {
    IInjectable::Inject(injector);
    injector.Get(playerModel);
    injector.Get(tutorialSignals);
    injector.Get(functionBinder);
    injector.Get(updateProvider);
}

void TutorialModel::PostConstruct() {
    if (auto data = LoadAsset<CD_TutorialDataList>(CD_TutorialDataList::kDataPath)) {
        // A failed load keeps the empty list made with the model, so _data is never null.
        _data = std::move(data);
    }
}

void TutorialModel::CheckTutorialStep() {
    const TutorialStepVO* step = _data->FindStep(playerModel->GetTutorialStep(), playerModel->GetGameLevelIndex());
    if (step == nullptr) {
        return;
    }
    std::shared_ptr<TutorialAction> action = TutorialActionRegistry::Create(step->tutorialType);
    if (!action) {
        return;
    }
    // Set before the dispatch, so the step already knows its id when it is registered.
    action->TutorialStepId = step->stepId;
    tutorialSignals->InjectTutorialAction.Dispatch(action);
    activeAction = action;
    static_cast<void>(
        updateProvider->StartCoroutine(InitAndStartTutorialAction(engine::SharedFrom(this), std::move(action))));
}

void TutorialModel::KillActiveTutorial() {
    if (!activeAction) {
        return;
    }
    // The active step is cleared before OnRemove runs, while the local keeps the object alive
    // through that call.
    const std::shared_ptr<TutorialAction> killed = std::exchange(activeAction, nullptr);
    killed->OnRemove();
}

// Static with both owners passed by value: the coroutine's frame keeps the model and the step
// alive across the wait.
engine::Routine TutorialModel::InitAndStartTutorialAction(std::shared_ptr<TutorialModel> model,
                                                          std::shared_ptr<TutorialAction> action) {
    co_await engine::EndOfFrame();
    if (model->activeAction != action) {
        co_return;
    }
    action->Initialize();
    model->tutorialSignals->Start.Dispatch(action);
}

}  // namespace quarry
