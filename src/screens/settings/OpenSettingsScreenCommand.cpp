/*
 * Opens the settings screen on layer 9 through the injected screen model, so Inject has to run
 * before Execute.
 */
#include "screens/settings/OpenSettingsScreenCommand.hpp"

#include "screens/settings/SettingsScreensView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void OpenSettingsScreenCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_screenModel);
}

void OpenSettingsScreenCommand::Execute() {
    _screenModel->OpenScreen<SettingsScreensView>(kSettingsLayer, false);
}

}  // namespace quarry
