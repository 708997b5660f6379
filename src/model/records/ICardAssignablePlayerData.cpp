/*
 * Saves and loads the card id for records that carry one, through the interface alone.
 */
#include "model/records/ICardAssignablePlayerData.hpp"

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"

namespace quarry {

void WriteCardConfigId(nlohmann::json& json, const ICardAssignablePlayerData& data) {
    json["CardConfigId"] = data.CardConfigId().empty() ? nlohmann::json(nullptr) : nlohmann::json(data.CardConfigId());
}

void ReadCardConfigId(const nlohmann::json& json, ICardAssignablePlayerData& data) {
    // Starts empty, so a missing or null member clears any card the record held.
    std::string cardConfigId;
    ConfigJson::ReadOptional(json, "CardConfigId", cardConfigId);
    data.SetCardConfigId(std::move(cardConfigId));
}

}  // namespace quarry
