/*
 * Runs the player model's two loading steps in a fixed order.
 */
#include "model/commands/InitializePlayerDataCommand.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void InitializePlayerDataCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_gameModel);
}

void InitializePlayerDataCommand::Execute() {
    _playerModel->Initialize();
    // The workspace is read from the game model when the command executes, not at injection.
    _playerModel->LoadLocalAssetBundleData(_gameModel->GetGameWorkspace());
}

}  // namespace quarry
