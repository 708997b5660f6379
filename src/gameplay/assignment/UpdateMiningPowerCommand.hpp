#pragma once

#include <memory>
#include <string>

#include "framework/command/MVCCommand.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/runtime/AssigneeData.hpp"
#include "model/signals/AssignableSignals.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

/// Sets an entity's total mining power (of the kind of `TEntityListModel`) to the sum of its agents' powers, in
/// list order from 0, then dispatches `AssignableSignals.Mining`. A listed agent id that no agent has adds nothing,
/// after one error line.
template <typename TEntityListModel>
class UpdateMiningPowerCommand final : public MVCCommand<std::shared_ptr<AssigneeData>> {
public:
    void Inject(toolkit::Injector& injector) override {
        MVCCommand<std::shared_ptr<AssigneeData>>::Inject(injector);
        injector.Get(_entityListModel);
        injector.Get(_agentListModel);
        injector.Get(_assignableSignals);
    }

    void Execute(std::shared_ptr<AssigneeData> assigneeData) override {
        double totalPower = 0.0;
        for (const std::string& assignorId :
             _entityListModel->GetAssignorEntityRuntimeIdList(assigneeData->runtimeId)) {
            if (const std::shared_ptr<AgentRuntimeVO> agent = _agentListModel->GetRuntimeData(assignorId)) {
                totalPower += agent->power;
            } else {
                LogUtils::LogError(*this, "agent " + assignorId + " works on " + assigneeData->runtimeId +
                                              " but is not on the grid; it adds no power");
            }
        }
        _entityListModel->SetAssignorTotalPower(assigneeData->runtimeId, totalPower);
        _assignableSignals->Mining.Dispatch(assigneeData);
    }

private:
    std::shared_ptr<TEntityListModel> _entityListModel;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<AssignableSignals> _assignableSignals;
};

}  // namespace quarry
