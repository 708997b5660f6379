/*
 * Saves the forge as its base record plus a card id.
 */
#include "model/records/PlayerForgeData.hpp"

#include <nlohmann/json.hpp>

namespace quarry {

void to_json(nlohmann::json& json, const PlayerForgeData& data) {
    // The cast selects the base overload; without it the function would call itself.
    to_json(json, static_cast<const PlayerEntityBaseData&>(data));
    WriteCardConfigId(json, data);
}

void from_json(const nlohmann::json& json, PlayerForgeData& data) {
    from_json(json, static_cast<PlayerEntityBaseData&>(data));
    ReadCardConfigId(json, data);
}

}  // namespace quarry
