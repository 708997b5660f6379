#pragma once

#include <memory>

#include "gameplay/agents/AgentBubbleRules.hpp"
#include "gameplay/support/FakeAgentBubbleView.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/Mediator.hpp"

namespace quarry::testing_gameplay {

/// What the world's bubble mediator does for the rules: at registration the bubble's node is held Occupied; a
/// press frees the node's record, then opens the bubble. The burst's sparks and the view's return are the world's.
class StandInAgentBubbleMediator final : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override {
        injector.Get(view);
        injector.Get(gridModel);
        injector.Get(agentListModel);
    }
    void OnRegister() override {
        Mediator::OnRegister();
        view->SetOnSelected([this] { OnPressed(); });
        AgentBubbleRules::OccupyNode(*view, *gridModel);
    }
    void OnRemove() override {
        view->SetOnSelected(nullptr);
        Mediator::OnRemove();
    }

    std::shared_ptr<FakeAgentBubbleView> view;

private:
    void OnPressed() {
        AgentBubbleRules::FreeNode(*view, *gridModel);
        AgentBubbleRules::Open(view, *agentListModel);
    }

    std::shared_ptr<IGridModel> gridModel;
    std::shared_ptr<IAgentListModel> agentListModel;
};

}  // namespace quarry::testing_gameplay
