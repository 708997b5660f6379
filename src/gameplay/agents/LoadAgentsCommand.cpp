/*
 * Rebuilds a level's agents and bubbles from the player's saved data. Each agent record becomes a
 * creation request run straight through CreateAgentFunction, and each bubble becomes a request
 * sent by signal. An agent's request carries the record's own node, where the creation looks for a
 * saved record before it adds one.
 */
#include "gameplay/agents/LoadAgentsCommand.hpp"

#include <string>
#include <vector>

#include "gameplay/agents/CreateAgentFunction.hpp"
#include "model/config/LevelSceneVO.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"
#include "model/records/PlayerAgentBubbleData.hpp"
#include "model/records/PlayerAgentData.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void LoadAgentsCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_agentListModel);
    injector.Get(_levelListModel);
    injector.Get(_functionBinder);
    injector.Get(_agentSignals);
}

void LoadAgentsCommand::Execute() {
    for (const std::shared_ptr<PlayerAgentData>& record : _playerModel->GetPlayerEntityDataList<PlayerAgentData>()) {
        LoadAgent(*record);
    }
    const std::vector<std::shared_ptr<PlayerAgentBubbleData>> bubbles = _playerModel->GetAgentBubblesList();
    for (const std::shared_ptr<PlayerAgentBubbleData>& bubble : bubbles) {
        LoadBubble(*bubble);
    }
}

void LoadAgentsCommand::LoadAgent(const PlayerAgentData& record) {
    auto request = std::make_shared<AgentCreationInfoContainer>();
    request->configId = record.configId;
    request->level = record.level;
    request->nodeId = record.nodeId;
    // Without a current scene the request keeps its default ageType. CreateAgentFunction does not
    // read this field; it picks the pooled view by the configuration's own.
    if (const std::shared_ptr<LevelSceneVO> scene = _levelListModel->GetCurrentLevelSceneVO()) {
        request->ageType = scene->ageType;
    }
    // A refused creation comes back as null and is dropped, so the walk goes on with the next
    // record.
    static_cast<void>(_functionBinder->Run<std::shared_ptr<AgentRuntimeVO>, CreateAgentFunction>(request));
}

void LoadAgentsCommand::LoadBubble(const PlayerAgentBubbleData& bubble) {
    // The bubble's level serves as the lookup id: a bubble of level 3 asks for the configuration
    // with id 3.
    const std::shared_ptr<AgentConfigVO> config = _agentListModel->GetConfigVOById(bubble.agentLevel);
    if (!config) {
        LogUtils::LogError(*this, "no agent of level " + std::to_string(bubble.agentLevel) +
                                      " is configured; the saved bubble is skipped");
        return;
    }
    auto request = std::make_shared<AgentCreationInfoContainer>();
    request->configId = config->configId;
    request->ageType = config->ageType;
    request->level = bubble.agentLevel;
    request->nodeId = bubble.nodeId;
    _agentSignals->CreateToSlot.Dispatch(request);
}

}  // namespace quarry
