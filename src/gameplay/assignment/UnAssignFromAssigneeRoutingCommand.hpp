#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/enums/EntityType.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

/// Undoes the agent's link through the unassignment of the assignee's kind (other kinds: nothing), then hands the
/// agent on to the next command of its sequence; run directly, the hold and hand-on do nothing more.
class UnAssignFromAssigneeRoutingCommand final : public MVCCommand<EntityType, std::shared_ptr<IEntityRuntimeVO>> {
public:
    void Execute(EntityType assigneeEntityType, std::shared_ptr<IEntityRuntimeVO> assignor) override;
};

}  // namespace quarry
