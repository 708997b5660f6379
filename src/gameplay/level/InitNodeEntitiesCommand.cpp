/*
 * Sends two signals in a fixed order, the grid's first, so that assignments are restored on
 * entities that already have their nodes.
 */
#include "gameplay/level/InitNodeEntitiesCommand.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void InitNodeEntitiesCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_gridSignals);
    injector.Get(_gameSignals);
}

void InitNodeEntitiesCommand::Execute() {
    _gridSignals->InitEntity.Dispatch();
    _gameSignals->InitEntityAssignments.Dispatch();
}

}  // namespace quarry
