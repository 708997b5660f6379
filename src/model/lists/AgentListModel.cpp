/*
 * Adds to the shared entity list what is special to agents: power, work assignments, merge
 * partners and bubbles. A bubble enters the table and the player's records through
 * CreateAgentBubble. AgentBubbleClicked turns it into a creation request sent as a signal, then
 * removes it from both places. Table and records must change together, and both signals that
 * report a bubble go out after that change.
 */
#include "model/lists/AgentListModel.hpp"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/log/Log.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/grid/Node.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"
#include "model/lists/ReleaseBubbleViewFunction.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/runtime/AssigneeData.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/views/IEntityView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void AgentListModel::Inject(toolkit::Injector& injector) {
    Base::Inject(injector);
    injector.Get(_agentSignals);
    injector.Get(_functionBinder);
}

void AgentListModel::PostConstruct() {
    Base::PostConstruct();
    LoadConfigData(ConfigDataSet::kAgentDataPath);
}

std::shared_ptr<AgentRuntimeVO> AgentListModel::AddRuntimeData(std::string_view configId, Vector2Int nodeId,
                                                               std::string_view runtimeId) {
    std::shared_ptr<AgentRuntimeVO> agent = Base::AddRuntimeData(configId, nodeId, runtimeId);
    // A null result of the base form is passed on as it is; power is set only on an agent that was
    // really added.
    if (agent) {
        agent->power = GetConfigVO(configId)->basePower;
    }
    return agent;
}

void AgentListModel::ResetAllEntities(std::int32_t completedLevelIndex) {
    // The views go back before the table is cleared, since the table is where this loop finds
    // them.
    for (const auto& [node, bubble] : _bubblesDataList) {
        _functionBinder->Run<ReleaseBubbleViewFunction>(bubble->BubbleView());
    }
    _bubblesDataList.clear();
    Base::ResetAllEntities(completedLevelIndex);
}

std::shared_ptr<AssigneeData> AgentListModel::GetAssigneeData(std::string_view assignorRuntimeId) const {
    return GetAssigneeData(GetRuntimeData(assignorRuntimeId));
}

std::shared_ptr<AssigneeData> AgentListModel::GetAssigneeData(const std::shared_ptr<AgentRuntimeVO>& assignor) const {
    // An unknown id arrives here as a null agent and gives nothing, so the overload by id needs no
    // check of its own.
    return assignor ? assignor->GetAssigneeData() : nullptr;
}

void AgentListModel::UnAssignAllEntities(const UnAssignStep& unAssign) {
    std::vector<std::shared_ptr<AgentRuntimeVO>> working;
    // The snapshot shares ownership, so an agent that a step takes off the list stays alive until
    // its turn.
    std::copy_if(_runtimeData.begin(), _runtimeData.end(), std::back_inserter(working),
                 [](const std::shared_ptr<AgentRuntimeVO>& agent) { return agent->GetAssigneeData() != nullptr; });
    // Each step may change the list and other agents' assignments: walk the snapshot, and read each agent's
    // assignment at its own turn.
    for (const std::shared_ptr<AgentRuntimeVO>& agent : working) {
        // Asked again because an earlier step may have ended this work: if the step for agent A
        // also frees agent B, B is skipped.
        if (const std::shared_ptr<AssigneeData> assignee = agent->GetAssigneeData()) {
            unAssign(assignee->entityType, agent);
        }
    }
}

std::optional<std::vector<std::shared_ptr<IMergeable>>> AgentListModel::GetMergeableEntities(
    const std::shared_ptr<IMergeable>& mergeable) const {
    const auto view = std::dynamic_pointer_cast<IEntityView>(mergeable);
    const std::shared_ptr<AgentRuntimeVO> agent = view ? GetRuntimeData(view->GetRuntimeId()) : nullptr;
    // No value means the argument is null, not an entity view or not a listed agent; a listed
    // agent without partners gets an empty list instead.
    if (!agent) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<IMergeable>> partners;
    for (const std::shared_ptr<AgentRuntimeVO>& other : _runtimeData) {
        // With agents a and b at level 2 and c at level 3, a query for a yields only b: a is
        // dropped by its runtime id, c by its level.
        if (other->RuntimeId() != agent->RuntimeId() && other->EntityLevel() == agent->EntityLevel()) {
            // An agent whose view is absent or cannot merge is left out, so the result holds no
            // null entries.
            if (auto partner = other->GetEntityView<IMergeable>()) {
                partners.push_back(std::move(partner));
            }
        }
    }
    return partners;
}

std::shared_ptr<AgentConfigVO> AgentListModel::GetConfigVOById(std::int32_t level) const {
    const auto& configs = _configData->dict.Values();
    // Despite the method's name the key is the agent level; if several configurations share it,
    // the first in the dictionary's order wins.
    const auto found =
        std::find_if(configs.begin(), configs.end(),
                     [level](const std::shared_ptr<AgentConfigVO>& config) { return config->level == level; });
    return found != configs.end() ? *found : nullptr;
}

void AgentListModel::CreateAgentBubble(std::shared_ptr<Node> node, std::shared_ptr<AgentBubbleRuntimeVO> bubble) {
    // Keeps null nodes and bubbles out of the table, which is why the loops over it use the
    // entries unchecked.
    if (!node || !bubble) {
        engine::Log::Error("AgentListModel", "a bubble needs a node and a value object; none created");
        return;
    }
    // Read before the next line moves the bubble away.
    const std::int32_t level = bubble->AgentLevel();
    // Listed before the signal goes out, so a listener that queries the bubbles already finds this
    // one.
    _bubblesDataList.emplace_back(node, std::move(bubble));
    _playerModel->AddBubble(node->id, level);
    _agentSignals->AgentBubbleCreated.Dispatch(node, level);
}

void AgentListModel::AgentBubbleClicked(const std::shared_ptr<IAgentBubbleView>& view) {
    const auto entry = std::find_if(_bubblesDataList.begin(), _bubblesDataList.end(), [&view](const auto& listed) {
        // The null test stops an empty argument from matching a bubble that has no view.
        return view && listed.second->BubbleView() == view;
    });
    if (entry == _bubblesDataList.end()) {
        engine::Log::Error("AgentListModel", "no listed bubble has the opened view; nothing created");
        return;
    }
    // Node and level are copied out because the dispatch below may change the table and leave the
    // iterator invalid.
    const std::shared_ptr<Node> node = entry->first;
    const std::int32_t level = entry->second->AgentLevel();
    const std::shared_ptr<AgentConfigVO> config = GetConfigVOById(level);
    // Checked before anything changes, so on failure the bubble stays in the table and in the
    // player's records.
    if (!config) {
        engine::Log::Error("AgentListModel",
                           "no agent configuration of level " + std::to_string(level) + "; the bubble stays closed");
        return;
    }
    auto request = std::make_shared<AgentCreationInfoContainer>();
    request->level = level;
    request->ageType = config->ageType;
    request->configId = config->configId;
    request->nodeId = node->id;
    _agentSignals->Create.Dispatch(request);
    // The dispatch may have changed the table: look the bubble up again before taking it off.
    std::erase_if(_bubblesDataList, [&node](const auto& listed) { return listed.first == node; });
    _playerModel->RemoveBubble(node->id);
    // Sent last, when neither the table nor the player's records hold the bubble any more.
    _agentSignals->AgentBubbleOpened.Dispatch(node, level);
}

std::vector<std::shared_ptr<AgentBubbleRuntimeVO>> AgentListModel::GetAgentBubbleRuntimeVoList() const {
    std::vector<std::shared_ptr<AgentBubbleRuntimeVO>> bubbles;
    bubbles.reserve(_bubblesDataList.size());
    for (const auto& [node, bubble] : _bubblesDataList) {
        bubbles.push_back(bubble);
    }
    return bubbles;
}

std::shared_ptr<AgentRuntimeVO> AgentListModel::FindAssignor(std::string_view assignorRuntimeId) const {
    return GetRuntimeData(assignorRuntimeId);
}

}  // namespace quarry
