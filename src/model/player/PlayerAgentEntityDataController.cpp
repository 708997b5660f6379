/*
 * Keeps what the agent kind adds to the shared record handling: assignments, the purchase count
 * and the bubbles. Assignments find the agent by the assignor's id and are then passed on to its
 * record. Bubbles are kept to one per node by AddBubble. Nothing here triggers a save; the changes
 * stay in memory until the controller is serialised.
 */
#include "model/player/PlayerAgentEntityDataController.hpp"

#include <algorithm>

#include "model/config/ConfigJson.hpp"

namespace quarry {

namespace {

// Captures the node by value, so the predicate stays valid after this function returns. It
// dereferences each bubble, so the list must hold no null entries.
auto OnNode(Vector2Int nodeId) {
    return [nodeId](const std::shared_ptr<PlayerAgentBubbleData>& bubble) { return bubble->nodeId == nodeId; };
}

}  // namespace

void PlayerAgentEntityDataController::ResetData() {
    // The qualified name is needed: a plain ResetData() would call this override again without
    // end.
    PlayerEntityDataControllerBase<PlayerAgentData>::ResetData();
    purchasedAgentCount = 1;
    _bubbleDataList.clear();
}

void PlayerAgentEntityDataController::AssignToEntity(std::string_view assignorEntityRuntimeId,
                                                     std::string_view assigneeEntityRuntimeId,
                                                     quarry::EntityType assigneeEntityType) {
    // An id without a record is skipped silently.
    if (const std::shared_ptr<PlayerAgentData> agent = GetData(assignorEntityRuntimeId)) {
        agent->AssignToEntity(assigneeEntityRuntimeId, assigneeEntityType);
    }
}

void PlayerAgentEntityDataController::UnAssignFromEntity(std::string_view assignorEntityRuntimeId,
                                                         std::string_view assigneeEntityRuntimeId) {
    if (const std::shared_ptr<PlayerAgentData> agent = GetData(assignorEntityRuntimeId)) {
        agent->UnAssignFromEntity(assigneeEntityRuntimeId);
    }
}

void PlayerAgentEntityDataController::AddBubble(Vector2Int nodeId, std::int32_t agentLevel) {
    // The first bubble wins: if a level 1 bubble stands on a node, adding level 5 there keeps
    // level 1.
    if (std::none_of(_bubbleDataList.begin(), _bubbleDataList.end(), OnNode(nodeId))) {
        _bubbleDataList.push_back(std::make_shared<PlayerAgentBubbleData>(nodeId, agentLevel));
    }
}

void PlayerAgentEntityDataController::RemoveBubble(Vector2Int nodeId) {
    const auto found = std::find_if(_bubbleDataList.begin(), _bubbleDataList.end(), OnNode(nodeId));
    // Erasing the end iterator is undefined behaviour, so a node without a bubble must stop here.
    if (found != _bubbleDataList.end()) {
        _bubbleDataList.erase(found);
    }
}

void to_json(nlohmann::json& json, const PlayerAgentEntityDataController& controller) {
    controller.WriteSavedMembers(json);
    // This key and "bubbles" must match the ones in ReadSaved, or saved values would not be found
    // on loading.
    json["agent_purchase_count"] = controller.purchasedAgentCount;
    json["bubbles"] = ToJsonList(controller._bubbleDataList);
}

void ReadSaved(const nlohmann::json& json, PlayerAgentEntityDataController& controller, SavedListReader& lists) {
    controller.ReadSavedMembers(json, lists);
    ConfigJson::ReadOptional(json, "agent_purchase_count", controller.purchasedAgentCount);
    lists.Read(json, "bubbles", controller._bubbleDataList);
}

}  // namespace quarry
