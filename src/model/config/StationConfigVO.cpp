/*
 * Reads the entity members, then the station's kind and rarity, and last the earnable values, from
 * one flat JSON object.
 */
#include "model/config/StationConfigVO.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, StationConfigVO& config) {
    from_json(json, static_cast<EntityConfigVO&>(config));
    ConfigJson::Read(json, "StationType", config.stationType);
    ConfigJson::Read(json, "CardType", config.cardType);
    config.ReadEarnableValues(json);
}

}  // namespace quarry
