/*
 * Passes the injected assignment to the `UpdateMiningPowerCommand` of its entity type; with two
 * listed agents of power 2 and 3, that command sets a total of 5.
 */
#include "gameplay/assignment/UpdateMiningPowerRoutingCommand.hpp"

#include "gameplay/assignment/AssigneeKindRouting.hpp"
#include "gameplay/assignment/UpdateMiningPowerCommand.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void UpdateMiningPowerRoutingCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_assigneeData);
}

void UpdateMiningPowerRoutingCommand::Execute() {
    AssigneeKindRouting::Run<UpdateMiningPowerCommand>(_assigneeData->entityType, *commandBinder, _assigneeData);
}

}  // namespace quarry
