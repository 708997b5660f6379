#pragma once

#include <memory>

#include "gameplay/support/FakePooledAgentView.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "model/signals/AgentSignals.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/Mediator.hpp"

namespace quarry::testing_gameplay {

/// What the world's agent mediator does for the rules besides placing: when its agent is removed, the view goes
/// back to the pool.
class StandInAgentMediator final : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override {
        injector.Get(view);
        injector.Get(agentSignals);
        injector.Get(poolListModel);
    }
    void OnRegister() override {
        Mediator::OnRegister();
        Listen(agentSignals->Removed, &StandInAgentMediator::OnRemoved);
    }

    std::shared_ptr<FakePooledAgentView> view;

private:
    void OnRemoved(std::shared_ptr<AgentRuntimeVO> agent) {
        if (agent->RuntimeId() == view->GetRuntimeId()) {
            poolListModel->ReleasePoolItem(view);
        }
    }

    std::shared_ptr<AgentSignals> agentSignals;
    std::shared_ptr<IPoolListModel> poolListModel;
};

}  // namespace quarry::testing_gameplay
