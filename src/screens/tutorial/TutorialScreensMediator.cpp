/*
 * Links the overlay to the tutorial model: registering triggers the lookup, and the model's Start
 * signal comes back here to start the step. The listener must be in place before that signal,
 * which is sent at the frame's end.
 */
#include "screens/tutorial/TutorialScreensMediator.hpp"

#include "screens/tutorial/TutorialAction.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void TutorialScreensMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_tutorialSignals);
    injector.Get(_tutorialModel);
}

void TutorialScreensMediator::OnRegister() {
    Mediator::OnRegister();
    _view->GetGameObject().SetActive(false);
    Listen(_tutorialSignals->Start, &TutorialScreensMediator::OnTutorialStart);
    _tutorialModel->CheckTutorialStep();
}

void TutorialScreensMediator::OnTutorialStart(const std::shared_ptr<TutorialAction>& action) {
    action->Start();
}

}  // namespace quarry
