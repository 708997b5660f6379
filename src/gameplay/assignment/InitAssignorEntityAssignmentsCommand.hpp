#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/AssignableSignals.hpp"

namespace quarry {

class PlayerAgentData;

/// Restores the saved agents' links, in stored order: an agent whose saved assignee is on the grid is assigned to
/// it again (`AssignableSignals.AssignToAssignee`); one whose assignee is gone stays idle with its saved link left
/// as it is. A saved link of an agent that is not on the grid is skipped after one error line.
class InitAssignorEntityAssignmentsCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    void RestoreLinks(const PlayerAgentData& record);

    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<AssignableSignals> _assignableSignals;
};

}  // namespace quarry
