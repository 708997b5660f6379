#pragma once

#include <memory>

#include "model/lists/IAgentListModel.hpp"
#include "world/entities/ResourceMediator.hpp"

namespace quarry {

class AgentView;
class CageResourceView;

/// The mediator of the cage's view: a rock with the miner it holds standing inside. The miner is a pooled agent
/// view of the cage's level that is never registered, so it has no mediator, stands idle and takes no input.
class CageResourceMediator final : public ResourceMediator {
public:
    void Inject(toolkit::Injector& injector) override;
    void OnRegister() override;
    /// Order: the miner back to the pool, then the listeners come off. Runs safely twice: a level's teardown
    /// returns the cage without removing it first.
    void OnRemove() override;

    /// Order: the placement, then the miner of the cage's level, taken from the pool and stood at the cage's
    /// origin. A level without an agent configuration gets one error line and no miner; it is mined as usual.
    void InitNodeEntity() override;
    /// Only for its own cage. Order: the miner back to the pool, then the rock's reaction.
    void RemovedListener(const std::shared_ptr<IAssigneeEntityRuntimeVO>& entityRuntimeVO) override;

    [[nodiscard]] const std::shared_ptr<AgentView>& Agent() const { return _agent; }

private:
    void ReleaseAgent();

    std::shared_ptr<CageResourceView> _cageView;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<AgentView> _agent;
};

}  // namespace quarry
