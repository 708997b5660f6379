/*
 * Reads the assignee's entity type and runs the matching assignment command with both injected
 * value objects.
 */
#include "gameplay/assignment/AssignToAssigneeRoutingCommand.hpp"

#include "gameplay/assignment/AssignToAssigneeCommand.hpp"
#include "gameplay/assignment/AssigneeKindRouting.hpp"
#include "model/utils/EntityUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void AssignToAssigneeRoutingCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_assignorEntityRuntimeVO);
    injector.Get(_assigneeEntityRuntimeVO);
}

void AssignToAssigneeRoutingCommand::Execute() {
    // The assignee is dereferenced to read its type, so it must not be null. A gate, for instance,
    // runs the instance built on IGateListModel.
    AssigneeKindRouting::Run<AssignToAssigneeCommand>(EntityUtils::GetEntityType(*_assigneeEntityRuntimeVO),
                                                      *commandBinder, _assignorEntityRuntimeVO,
                                                      _assigneeEntityRuntimeVO);
}

}  // namespace quarry
