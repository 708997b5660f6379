/*
 * Keeps card counts as a flat list of stacks found by a linear search on the config id. Adding and
 * removing both go through that search, and the JSON pair writes and reads the same list under one
 * key.
 */
#include "model/player/PlayerCardDataController.hpp"

#include <algorithm>
#include <string>

#include "model/records/SavedListReader.hpp"
#include "model/records/ToJsonList.hpp"

namespace quarry {

void PlayerCardDataController::AddCard(std::string_view cardConfigName, std::int32_t amount) {
    std::shared_ptr<PlayerCardData> stack = GetCardData(cardConfigName);
    if (!stack) {
        // The new stack starts with a count of 0 because the addition below also serves it: a
        // first AddCard of 3 ends at 3.
        stack = std::make_shared<PlayerCardData>(std::string(cardConfigName), 1, 0);
        _list.push_back(stack);
    }
    stack->cardCount += amount;
}

void PlayerCardDataController::RemoveCard(std::string_view configId, std::int32_t amount) {
    if (const std::shared_ptr<PlayerCardData> stack = GetCardData(configId)) {
        // Removing 5 from a stack of 2 leaves 0, and the emptied stack stays in the list.
        stack->cardCount = std::max(stack->cardCount - amount, 0);
    }
}

std::shared_ptr<PlayerCardData> PlayerCardDataController::GetCardData(std::string_view configId) const {
    const auto found =
        std::find_if(_list.begin(), _list.end(),
                     [configId](const std::shared_ptr<PlayerCardData>& stack) { return stack->configId == configId; });
    return found == _list.end() ? nullptr : *found;
}

void to_json(nlohmann::json& json, const PlayerCardDataController& controller) {
    json = nlohmann::json{{"list", ToJsonList(controller._list)}};
}

void ReadSaved(const nlohmann::json& json, PlayerCardDataController& controller, SavedListReader& lists) {
    lists.Read(json, "list", controller._list);
}

}  // namespace quarry
