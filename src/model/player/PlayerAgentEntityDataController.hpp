#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/player/IPlayerAssignorEntityDataController.hpp"
#include "model/player/PlayerEntityDataControllerBase.hpp"
#include "model/records/PlayerAgentBubbleData.hpp"
#include "model/records/PlayerAgentData.hpp"

namespace quarry {

/// Saved under "AGENTS_DATA": the agents, how many have been bought and the unopened bubbles.
class PlayerAgentEntityDataController : public PlayerEntityDataControllerBase<PlayerAgentData>,
                                        public IPlayerAssignorEntityDataController {
public:
    [[nodiscard]] quarry::EntityType EntityType() const override { return quarry::EntityType::Agent; }
    /// Also sets the purchase count back to 1 and drops every bubble.
    void ResetData() override;

    void AssignToEntity(std::string_view assignorEntityRuntimeId, std::string_view assigneeEntityRuntimeId,
                        quarry::EntityType assigneeEntityType) override;
    void UnAssignFromEntity(std::string_view assignorEntityRuntimeId,
                            std::string_view assigneeEntityRuntimeId) override;

    /// Nothing changes when a bubble already stands on the node.
    void AddBubble(Vector2Int nodeId, std::int32_t agentLevel);
    /// Removes the first bubble on the node.
    void RemoveBubble(Vector2Int nodeId);
    [[nodiscard]] const std::vector<std::shared_ptr<PlayerAgentBubbleData>>& GetAgentBubblesList() const {
        return _bubbleDataList;
    }

    [[nodiscard]] std::int32_t PurchasedAgentCount() const { return purchasedAgentCount; }
    void SetPurchasedAgentCount(std::int32_t count) { purchasedAgentCount = count; }

private:
    friend void to_json(nlohmann::json& json, const PlayerAgentEntityDataController& controller);
    friend void ReadSaved(const nlohmann::json& json, PlayerAgentEntityDataController& controller,
                          SavedListReader& lists);

    std::int32_t purchasedAgentCount = 1;
    std::vector<std::shared_ptr<PlayerAgentBubbleData>> _bubbleDataList;
};

void to_json(nlohmann::json& json, const PlayerAgentEntityDataController& controller);
void ReadSaved(const nlohmann::json& json, PlayerAgentEntityDataController& controller, SavedListReader& lists);

}  // namespace quarry
