#pragma once

#include <memory>

#include "model/grid/IGridModel.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "toolkit/Mediator.hpp"
#include "world/agents/AgentBubbleSparksVFXItem.hpp"
#include "world/agents/AgentBubbleView.hpp"

namespace quarry {

/// Holds a bubble's node while it waits, and bursts it into a miner when pressed.
class AgentBubbleMediator final : public toolkit::Mediator {
public:
    static constexpr std::string_view kSparksKey = "agent_bubble_sparks";

    void Inject(toolkit::Injector& injector) override;
    /// Order: the press listener, then the bubble's node forced occupied.
    void OnRegister() override;
    /// Sparks still running go back to the pool with the bubble.
    void OnRemove() override;

private:
    /// Order: the node freed, the bubble hidden, the sparks parented to it, then the miner made on the node.
    /// Without sparks the bubble goes back to the pool at once; a press while the sparks run does nothing.
    void BubbleSelectedListener();
    void OnSparksAnimationCompleted();

    std::shared_ptr<AgentBubbleView> _view;
    std::shared_ptr<IGridModel> _gridModel;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<IPoolListModel> _poolListModel;
    std::shared_ptr<AgentBubbleSparksVFXItem> _sparkVFX;
};

}  // namespace quarry
