#pragma once

#include <memory>

#include "engine/math/Vector3.hpp"
#include "model/signals/AgentSignals.hpp"
#include "world/info/AgentsInfoCanvasView.hpp"
#include "world/info/EntityInfoCanvasMediator.hpp"

namespace quarry {

/// The agents' canvas mediator: a label follows its agent while the agent moves and goes with it.
class AgentsInfoCanvasMediator final : public EntityInfoCanvasMediator<IAgentView, AssignorEntityInfoUI, AgentRuntimeVO,
                                                                       AgentConfigVO, IAgentListModel> {
public:
    void Inject(toolkit::Injector& injector) override;
    void OnRegister() override;

    /// Places the agent's label again from the agent view's centre (the position given is not used).
    void PositionChangingListener(const std::shared_ptr<IEntityRuntimeVO>& agent, engine::Vector3 position);
    void RemovedListener(const std::shared_ptr<AgentRuntimeVO>& agent);

private:
    std::shared_ptr<AgentsInfoCanvasView> _view;
    std::shared_ptr<AgentSignals> _agentSignals;
};

}  // namespace quarry
