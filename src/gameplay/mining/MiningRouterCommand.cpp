/*
 * Picks the drain command by the entity type carried in the injected data, then runs it with that
 * same data.
 */
#include "gameplay/mining/MiningRouterCommand.hpp"

#include "framework/command/IMVCCommandBinder.hpp"
#include "gameplay/assignment/AssigneeKindRouting.hpp"
#include "gameplay/mining/MiningCommand.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void MiningRouterCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(assigneeData);
    injector.Get(commandBinder);
}

void MiningRouterCommand::Execute() {
    // MiningCommand is named as a bare template; the routing helper fills in the list model type.
    AssigneeKindRouting::Run<MiningCommand>(assigneeData->entityType, *commandBinder, assigneeData);
}

}  // namespace quarry
