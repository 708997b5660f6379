/*
 * Swaps the default status for the loaded asset when there is one, so GetGameWorkspace can
 * dereference the pointer without a check.
 */
#include "model/lookup/GameModel.hpp"

#include <utility>

#include "model/config/LoadAsset.hpp"

namespace quarry {

void GameModel::PostConstruct() {
    if (auto status = LoadAsset<RD_GameStatus>(kDataPath)) {
        _status = std::move(status);
    }
}

GameWorkspace GameModel::GetGameWorkspace() const {
    return _status->gameWorkspace;
}

}  // namespace quarry
