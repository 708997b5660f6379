/*
 * Opens the splash view on the same layer constant that OpenGameScreensCommand clears, so the
 * number cannot differ between opening and closing.
 */
#include "startup/launcher/OpenSplashScreenCommand.hpp"

#include "screens/splash/SplashScreensView.hpp"
#include "startup/level/OpenGameScreensCommand.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void OpenSplashScreenCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_screenModel);
}

void OpenSplashScreenCommand::Execute() {
    _screenModel->OpenScreen<SplashScreensView>(OpenGameScreensCommand::kSplashLayer, false);
}

}  // namespace quarry
