/*
 * Hands one level number to six list models in turn, then has the player model save and passes the
 * number on.
 */
#include "gameplay/level/ClearAllEntityListModelsCommand.hpp"

#include "model/lists/IAgentListModel.hpp"
#include "model/lists/IEnvironmentListModel.hpp"
#include "model/lists/IForgeListModel.hpp"
#include "model/lists/IGateListModel.hpp"
#include "model/lists/IResourceListModel.hpp"
#include "model/lists/IStationListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void ClearAllEntityListModelsCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_agentListModel);
    injector.Get(_stationListModel);
    injector.Get(_resourceListModel);
    injector.Get(_gateListModel);
    injector.Get(_forgeListModel);
    injector.Get(_environmentListModel);
    injector.Get(_playerModel);
}

void ClearAllEntityListModelsCommand::Execute(std::int32_t completedLevel) {
    // The whole work sits between Retain and Release, and Release carries the level number as its
    // result.
    Retain();
    _agentListModel->ResetAllEntities(completedLevel);
    _stationListModel->ResetAllEntities(completedLevel);
    _resourceListModel->ResetAllEntities(completedLevel);
    _gateListModel->ResetAllEntities(completedLevel);
    _forgeListModel->ResetAllEntities(completedLevel);
    _environmentListModel->ResetAllEntities(completedLevel);
    // The save comes after all six resets, so whatever they change in the player's data is part of
    // this write; moved up, it would miss the later ones.
    _playerModel->SaveAllData(true);
    Release({completedLevel});
}

}  // namespace quarry
