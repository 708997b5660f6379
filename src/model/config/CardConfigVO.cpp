/*
 * Fills a manager card from JSON members named like its fields.
 */
#include "model/config/CardConfigVO.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, CardConfigVO& card) {
    ConfigJson::Read(json, "configId", card.configId);
    ConfigJson::Read(json, "sprite", card.sprite);
    ConfigJson::Read(json, "cardName", card.cardName);
    ConfigJson::Read(json, "cardDescription", card.cardDescription);
    ConfigJson::Read(json, "type", card.type);
    ConfigJson::Read(json, "assigneeType", card.assigneeType);
    // Read for every card, whatever its assigneeType, so callers must check that before using it.
    ConfigJson::Read(json, "stationType", card.stationType);
}

}  // namespace quarry
