#pragma once

#include <memory>
#include <string>

#include "gameplay/assignment/AssignmentCommandBase.hpp"
#include "model/runtime/AssigneeData.hpp"

namespace quarry {

/// Undoes an agent's link to an entity of the kind of `TAssigneeListModel`; nothing for an idle or unlisted agent.
/// Order: the agent's assignment is read, the agent's side (value object, then both saved records, written at
/// once), the agent id off the assignee's list, `AssignableSignals.UpdateMiningPower` with the assignment read
/// first, then `AgentSignals.UnAssign` (agent id, assignee id).
template <typename TAssigneeListModel>
class UnAssignFromAssigneeCommand final : public AssignmentCommandBase<TAssigneeListModel, std::string> {
public:
    void Execute(std::string assignorRuntimeId) override {
        const std::shared_ptr<AssigneeData> assigneeData = this->_agentListModel->GetAssigneeData(assignorRuntimeId);
        if (!assigneeData) {
            return;
        }
        this->_agentListModel->template UnAssignFromEntity<typename Base::AssigneeRuntimeType>(assignorRuntimeId,
                                                                                               assigneeData->runtimeId);
        this->_assigneeListModel->UnAssignEntity(assignorRuntimeId, assigneeData->runtimeId);
        this->_assignableSignals->UpdateMiningPower.Dispatch(assigneeData);
        this->_agentSignals->UnAssign.Dispatch(assignorRuntimeId, assigneeData->runtimeId);
    }

private:
    using Base = AssignmentCommandBase<TAssigneeListModel, std::string>;
};

}  // namespace quarry
