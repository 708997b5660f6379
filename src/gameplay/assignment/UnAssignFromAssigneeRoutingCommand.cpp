/*
 * Picks the unassign command that fits the assignee's kind and wraps the call in `Retain` and
 * `Release`.
 */
#include "gameplay/assignment/UnAssignFromAssigneeRoutingCommand.hpp"

#include <string>

#include "gameplay/assignment/AssigneeKindRouting.hpp"
#include "gameplay/assignment/UnAssignFromAssigneeCommand.hpp"

namespace quarry {

void UnAssignFromAssigneeRoutingCommand::Execute(EntityType assigneeEntityType,
                                                 std::shared_ptr<IEntityRuntimeVO> assignor) {
    Retain();
    // The id goes over as a string of its own, so it does not depend on `assignor`, which is moved
    // into `Release` next.
    AssigneeKindRouting::Run<UnAssignFromAssigneeCommand>(assigneeEntityType, *commandBinder,
                                                          std::string(assignor->RuntimeId()));
    Release({toolkit::Value(std::move(assignor))});
}

}  // namespace quarry
