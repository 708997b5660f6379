/*
 * Walks the saved agent records and, for each with a saved assignee, finds both live value objects
 * and asks by signal for the link to be made again. The agent comes from the agent list and the
 * assignee from a lookup by runtime id, while the records are only read here.
 */
#include "gameplay/assignment/InitAssignorEntityAssignmentsCommand.hpp"

#include <string>

#include "gameplay/queries/GetEntityRuntimeVOByRuntimeIdFunction.hpp"
#include "model/records/PlayerAgentData.hpp"
#include "model/runtime/AssigneeData.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void InitAssignorEntityAssignmentsCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_agentListModel);
    injector.Get(_functionBinder);
    injector.Get(_assignableSignals);
}

void InitAssignorEntityAssignmentsCommand::Execute() {
    for (const std::shared_ptr<PlayerAgentData>& record : _playerModel->GetPlayerEntityDataList<PlayerAgentData>()) {
        RestoreLinks(*record);
    }
}

void InitAssignorEntityAssignmentsCommand::RestoreLinks(const PlayerAgentData& record) {
    const std::shared_ptr<AssigneeData> saved = record.GetAssigneeData();
    // A record without an assignee is simply an idle agent, so nothing is logged.
    if (!saved) {
        return;
    }
    const std::shared_ptr<AgentRuntimeVO> agent = _agentListModel->GetRuntimeData(record.runtimeId);
    if (!agent) {
        LogUtils::LogError(*this, "the saved agent " + record.runtimeId +
                                      " works on something but is not on the grid; its link is left as saved");
        return;
    }
    const auto assignee = std::dynamic_pointer_cast<IAssigneeEntityRuntimeVO>(
        _functionBinder->Run<std::shared_ptr<IEntityRuntimeVO>, GetEntityRuntimeVOByRuntimeIdFunction>(
            saved->runtimeId));
    // Null means that the lookup gave nothing or that the entity it gave cannot be an assignee;
    // both are passed over without an error line.
    if (assignee) {
        _assignableSignals->AssignToAssignee.Dispatch(agent, assignee);
    }
}

}  // namespace quarry
