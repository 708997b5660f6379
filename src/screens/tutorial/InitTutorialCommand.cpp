/*
 * Leaves one lookup per run: opening the overlay leads to the mediator's own lookup, so calling
 * the model here as well would create the step twice.
 */
#include "screens/tutorial/InitTutorialCommand.hpp"

#include "screens/tutorial/TutorialScreensView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void InitTutorialCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_screenModel);
    injector.Get(_tutorialModel);
}

void InitTutorialCommand::Execute() {
    if (_screenModel->GetScreen<TutorialScreensView>()) {
        _tutorialModel->CheckTutorialStep();
        return;
    }
    _screenModel->OpenScreen<TutorialScreensView>(TutorialScreensView::kTutorialLayer, false);
}

}  // namespace quarry
