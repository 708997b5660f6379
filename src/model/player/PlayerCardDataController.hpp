#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/records/PlayerCardData.hpp"

namespace quarry {

class SavedListReader;

/// Saved under "CARD_DATA": the player's manager-card stacks.
class PlayerCardDataController : public engine::Object {
public:
    /// Adds to the stack of the card, making a stack at level 1 when the player has none.
    void AddCard(std::string_view cardConfigName, std::int32_t amount);
    /// Takes from the stack, never below 0; nothing without a stack.
    void RemoveCard(std::string_view configId, std::int32_t amount);
    /// The first stack of the card, or nothing.
    [[nodiscard]] std::shared_ptr<PlayerCardData> GetCardData(std::string_view configId) const;
    [[nodiscard]] const std::vector<std::shared_ptr<PlayerCardData>>& GetList() const { return _list; }

private:
    friend void to_json(nlohmann::json& json, const PlayerCardDataController& controller);
    friend void ReadSaved(const nlohmann::json& json, PlayerCardDataController& controller, SavedListReader& lists);

    std::vector<std::shared_ptr<PlayerCardData>> _list;
};

void to_json(nlohmann::json& json, const PlayerCardDataController& controller);
/// Reads the stacks one by one; a missing or null list reads as no stacks.
void ReadSaved(const nlohmann::json& json, PlayerCardDataController& controller, SavedListReader& lists);

}  // namespace quarry
