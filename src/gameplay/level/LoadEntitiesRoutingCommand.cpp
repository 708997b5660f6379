/*
 * Splits the load of a scene into one command per entity kind and level, and leaves the placing to
 * those commands.
 */
#include "gameplay/level/LoadEntitiesRoutingCommand.hpp"

#include "framework/command/IMVCCommandBinder.hpp"
#include "gameplay/agents/LoadAgentsCommand.hpp"
#include "gameplay/level/CreateEnvironmentsCommand.hpp"
#include "gameplay/level/LoadPoolableEntityCommand.hpp"
#include "model/config/LevelSceneVO.hpp"
#include "model/lookup/ILevelListModel.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void LoadEntitiesRoutingCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_levelListModel);
}

void LoadEntitiesRoutingCommand::Execute() {
    // Without a current scene no level is laid out, but the agents' command below still runs.
    if (const std::shared_ptr<LevelSceneVO> scene = _levelListModel->GetCurrentLevelSceneVO()) {
        for (const std::shared_ptr<LevelVO>& levelVO : scene->levelList) {
            LoadLevel(levelVO);
        }
    }
    // Runs once, after the loop, so agents are loaded after the layout commands of every level: a
    // scene of 3 levels runs 3 x 5 = 15 of them first.
    commandBinder->RunCommand<LoadAgentsCommand>();
}

void LoadEntitiesRoutingCommand::LoadLevel(const std::shared_ptr<LevelVO>& levelVO) {
    // The list model type selects the kind, and the list passed must hold that kind's Layout type.
    commandBinder->RunCommand<LoadPoolableEntityCommand<IStationListModel>>(levelVO, levelVO->stationDataList);
    commandBinder->RunCommand<LoadPoolableEntityCommand<IResourceListModel>>(levelVO, levelVO->resourceDataList);
    commandBinder->RunCommand<LoadPoolableEntityCommand<IGateListModel>>(levelVO, levelVO->gateDataList);
    commandBinder->RunCommand<LoadPoolableEntityCommand<IForgeListModel>>(levelVO, levelVO->forgeDataList);
    commandBinder->RunCommand<CreateEnvironmentsCommand>(levelVO);
}

}  // namespace quarry
