/*
 * Splits presses by whether the picked entity carries assignee data, either releasing with
 * arguments for the next step or jumping past it.
 */
#include "gameplay/selection/UnAssignSelectedAssignorFromAssigneeCommand.hpp"

#include "gameplay/selection/StartSelectedEntityCommand.hpp"
#include "model/runtime/AssigneeData.hpp"
#include "model/runtime/IAssignorData.hpp"

namespace quarry {

void UnAssignSelectedAssignorFromAssigneeCommand::Execute(std::shared_ptr<IEntityRuntimeVO> picked) {
    Retain();
    const auto assignor = std::dynamic_pointer_cast<IAssignorData>(picked);
    const std::shared_ptr<AssigneeData> assignee = assignor ? assignor->GetAssigneeData() : nullptr;
    // Null covers an entity that is no assignor, one without work and a null pick;
    // StartSelectedEntityCommand returns early on the last.
    if (!assignee) {
        Jump<StartSelectedEntityCommand>({toolkit::Value(std::move(picked))});
        return;
    }
    Release({toolkit::Value(assignee->entityType), toolkit::Value(std::move(picked))});
}

}  // namespace quarry
