/*
 * Tells the station and forge list models to stop their ticks; each is called separately because
 * each hands out the tick containers of its own entities.
 */
#include "gameplay/earning/StopAllEarnableEntitiesCommand.hpp"

#include "model/lists/IForgeListModel.hpp"
#include "model/lists/IStationListModel.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void StopAllEarnableEntitiesCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(stationListModel);
    injector.Get(forgeListModel);
}

void StopAllEarnableEntitiesCommand::Execute() {
    stationListModel->StopAllEarnableTicks();
    forgeListModel->StopAllEarnableTicks();
}

}  // namespace quarry
