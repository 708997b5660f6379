#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/lists/IAgentListModel.hpp"

namespace quarry {

/// At a level's stop, every working agent is unassigned, each through `UnAssignFromAssigneeRoutingCommand`.
class UnAssignAllEntitiesCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<IAgentListModel> _agentListModel;
};

}  // namespace quarry
