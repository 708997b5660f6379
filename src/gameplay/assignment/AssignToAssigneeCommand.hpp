#pragma once

#include <memory>
#include <string>

#include "gameplay/assignment/AssignmentCommandBase.hpp"
#include "model/runtime/AssigneeData.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"
#include "model/runtime/IAssignorEntityRuntimeVO.hpp"

namespace quarry {

/// Links an agent to an entity of the kind of `TAssigneeListModel` (a station, rock or gate).
/// Order: the agent's side (its value object, then both saved records, written at once), the agent id on the
/// assignee's list (once), `AssignableSignals.UpdateMiningPower` with the agent's assignment read back, then
/// `AgentSignals.Assign`.
template <typename TAssigneeListModel>
class AssignToAssigneeCommand final
    : public AssignmentCommandBase<TAssigneeListModel, std::shared_ptr<IAssignorEntityRuntimeVO>,
                                   std::shared_ptr<IAssigneeEntityRuntimeVO>> {
public:
    void Execute(std::shared_ptr<IAssignorEntityRuntimeVO> assignor,
                 std::shared_ptr<IAssigneeEntityRuntimeVO> assignee) override {
        const std::string& assignorId = assignor->RuntimeId();
        const std::string& assigneeId = assignee->RuntimeId();
        this->_agentListModel->template AssignToEntity<typename Base::AssigneeRuntimeType>(assignorId, assigneeId);
        this->_assigneeListModel->AssignEntity(assignorId, assigneeId);
        if (const std::shared_ptr<AssigneeData> assigneeData = this->_agentListModel->GetAssigneeData(assignorId)) {
            this->_assignableSignals->UpdateMiningPower.Dispatch(assigneeData);
        }
        this->_agentSignals->Assign.Dispatch(assignor, assignee);
    }

private:
    using Base = AssignmentCommandBase<TAssigneeListModel, std::shared_ptr<IAssignorEntityRuntimeVO>,
                                       std::shared_ptr<IAssigneeEntityRuntimeVO>>;
};

}  // namespace quarry
