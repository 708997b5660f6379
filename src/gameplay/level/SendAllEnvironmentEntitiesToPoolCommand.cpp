/*
 * Gives all scenery back to the pool and works out the level number that later steps receive.
 */
#include "gameplay/level/SendAllEnvironmentEntitiesToPoolCommand.hpp"

#include <cstdint>
#include <vector>

#include "model/lists/IEnvironmentListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/pool/GridFloor.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "model/views/IEnvironmentView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void SendAllEnvironmentEntitiesToPoolCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_environmentListModel);
    injector.Get(_poolListModel);
    injector.Get(_playerModel);
}

void SendAllEnvironmentEntitiesToPoolCommand::Execute() {
    Retain();
    // The player's index already points at the next level, so an index of 5 means level 4 was
    // completed.
    const std::int32_t completedLevel = _playerModel->GetGameLevelIndex() - 1;
    // Scenery is not filtered by level here, whereas SendAllEntitiesToPoolCommand compares each
    // object's level. The lists are only read; ClearAllEntityListModelsCommand resets them later.
    for (const std::shared_ptr<IEnvironmentView>& view : _environmentListModel->GetEnvironmentViewList()) {
        if (view) {
            _poolListModel->ReleasePoolItem(view);
        }
    }
    for (const std::shared_ptr<GridFloor>& floor : _environmentListModel->GetGridFloorList()) {
        _poolListModel->ReleasePoolItem(floor);
    }
    Release({completedLevel});
}

}  // namespace quarry
