/*
 * Replaces the splash with the game's standing screens. The splash layer is cleared through a
 * signal, while the three views are opened through the screen model, each on its own layer: 0, 6
 * and 8.
 */
#include "startup/level/OpenGameScreensCommand.hpp"

#include "framework/screen/IScreenModel.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "model/ModelFwd.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void OpenGameScreensCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_screenModel);
    injector.Get(_screenSignals);
}

void OpenGameScreensCommand::Execute() {
    _screenSignals->ClearLayerPanel.Dispatch(kSplashLayer);
    _screenModel->OpenScreen<MenubarScreensView>(kMenubarLayer, false);
    _screenModel->OpenScreen<TopBarScreensView>(kTopBarLayer, false);
    _screenModel->OpenScreen<CollectCoinAnimationScreensView>(kCollectCoinAnimationLayer, false);
}

}  // namespace quarry
