/*
 * Raises the player's stored tutorial step by one, so 3 becomes 4, and only then asks the tutorial
 * model to check it.
 */
#include "screens/tutorial/TutorialStepCompletedCommand.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void TutorialStepCompletedCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_tutorialModel);
}

void TutorialStepCompletedCommand::Execute() {
    _playerModel->SetTutorialStep(_playerModel->GetTutorialStep() + 1);
    _tutorialModel->CheckTutorialStep();
}

}  // namespace quarry
