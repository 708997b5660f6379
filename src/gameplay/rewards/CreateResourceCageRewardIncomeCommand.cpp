/*
 * Frees an agent by describing it in a creation container and dispatching that; the agent itself
 * is not built here. The rock's level doubles as the id of the agent configuration, so one lookup
 * decides both whether an agent is freed and which age type and config id it gets.
 */
#include "gameplay/rewards/CreateResourceCageRewardIncomeCommand.hpp"

#include <string>

#include "model/lists/AgentCreationInfoContainer.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void CreateResourceCageRewardIncomeCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(agentListModel);
    injector.Get(agentSignals);
}

void CreateResourceCageRewardIncomeCommand::Execute(std::shared_ptr<ResourceRuntimeVO> resource) {
    const std::int32_t level = resource->EntityLevel();
    const std::shared_ptr<AgentConfigVO> config = agentListModel->GetConfigVOById(level);
    // Has to precede the reads of config below; on this path no creation is dispatched.
    if (!config) {
        LogUtils::LogError(*this, "no agent of level " + std::to_string(level) + " for the cage \"" +
                                      resource->RuntimeId() + "\"; it frees nothing");
        return;
    }
    auto creation = std::make_shared<AgentCreationInfoContainer>();
    creation->level = level;
    creation->ageType = config->ageType;
    creation->configId = config->configId;
    // The mining completion signals the release of this node before it runs this command.
    creation->nodeId = resource->NodeId();
    agentSignals->Create.Dispatch(creation);
}

}  // namespace quarry
