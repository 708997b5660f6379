/*
 * Lets the agent list model pick the agents and runs the routing command for each one it reports,
 * so the unlinking for each kind of assignee stays out of this command.
 */
#include "gameplay/assignment/UnAssignAllEntitiesCommand.hpp"

#include "framework/command/IMVCCommandBinder.hpp"
#include "gameplay/assignment/UnAssignFromAssigneeRoutingCommand.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void UnAssignAllEntitiesCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_agentListModel);
}

void UnAssignAllEntitiesCommand::Execute() {
    IMVCCommandBinder& binder = *commandBinder;
    _agentListModel->UnAssignAllEntities(
        [&binder](EntityType assigneeEntityType, const std::shared_ptr<AgentRuntimeVO>& assignor) {
            // The agent is passed as `IEntityRuntimeVO` because that is the type the routing
            // command's `Execute` takes.
            binder.RunCommand<UnAssignFromAssigneeRoutingCommand>(assigneeEntityType,
                                                                  std::shared_ptr<IEntityRuntimeVO>(assignor));
        });
}

}  // namespace quarry
