#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/command/IMVCCommandBinder.hpp"
#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "framework/screen/IScreenModel.hpp"
#include "gameplay/assignment/SearchAssigneeNeighboursDataContainer.hpp"
#include "gameplay/assignment/UnAssignFromAssigneeCommand.hpp"
#include "gameplay/mining/CheckMiningCompleteChestRewardFunction.hpp"
#include "model/ModelFwd.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/lists/MiningDataContainer.hpp"
#include "model/signals/AgentSignals.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

/// What completing any mined entity of the kind of `TEntityListModel` does first: its agents are released one by
/// one, each at once taking the first minable neighbour it has, then the entity's chest, if it has one, is opened.
/// The kind's own steps follow in `CompleteKind`.
/// Order per agent: the first listed agent is un-assigned (which takes it off the list), then searches.
template <typename TEntityListModel>
class EntityMiningCompletedBaseCommand : public MVCCommand<std::shared_ptr<MiningDataContainer>> {
public:
    /// The chest screen, on the second layer with history.
    static constexpr int kChestLayer = 2;

    void Inject(toolkit::Injector& injector) override {
        MVCCommand::Inject(injector);
        injector.Get(_entityListModel);
        injector.Get(_agentListModel);
        injector.Get(_agentSignals);
        injector.Get(_commandBinder);
        injector.Get(_functionBinder);
        injector.Get(_screenModel);
    }

    void Execute(std::shared_ptr<MiningDataContainer> miningData) override {
        _runtimeVO = _entityListModel->GetRuntimeData(miningData->assigneeRuntimeVO->RuntimeId());
        if (!_runtimeVO) {
            return;
        }
        ReleaseAgents();
        miningCompletedChestReward =
            _functionBinder->Run<std::shared_ptr<MiningCompleteChestReward>, CheckMiningCompleteChestRewardFunction>(
                std::shared_ptr<IEntityRuntimeVO>(_runtimeVO));
        if (miningCompletedChestReward) {
            OpenChest(miningCompletedChestReward);
        }
        CompleteKind();
    }

protected:
    using RuntimeVO = typename TEntityListModel::RuntimeType;

    virtual void OpenChest(const std::shared_ptr<MiningCompleteChestReward>& reward) {
        _screenModel->OpenScreen<ChestOpeningScreensView>(kChestLayer, false, reward);
    }
    /// The kind's own steps, after the agents and the chest.
    virtual void CompleteKind() = 0;

    std::shared_ptr<RuntimeVO> _runtimeVO;
    std::shared_ptr<MiningCompleteChestReward> miningCompletedChestReward;
    std::shared_ptr<TEntityListModel> _entityListModel;
    std::shared_ptr<IMVCCommandBinder> _commandBinder;
    std::shared_ptr<IScreenModel> _screenModel;

private:
    void ReleaseAgents() {
        const std::size_t count = _entityListModel->GetAssignorEntityRuntimeIdList(_runtimeVO->RuntimeId()).size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::vector<std::string> agentIds =
                _entityListModel->GetAssignorEntityRuntimeIdList(_runtimeVO->RuntimeId());
            if (agentIds.empty()) {
                return;
            }
            const std::string agentId = agentIds.front();
            _commandBinder->RunCommand<UnAssignFromAssigneeCommand<TEntityListModel>>(agentId);
            auto search = std::make_shared<SearchAssigneeNeighboursDataContainer>();
            search->assignorEntityRuntimeVO = _agentListModel->GetRuntimeData(agentId);
            _agentSignals->SearchAssignableNeighbours.Dispatch(search);
        }
    }

    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<AgentSignals> _agentSignals;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
};

}  // namespace quarry
