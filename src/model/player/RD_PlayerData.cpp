/*
 * Reads the asset's base-class part and leaves `vo` as constructed.
 */
#include "model/player/RD_PlayerData.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, RD_PlayerData& asset) {
    // The cast picks the base overload; without it the function would call itself endlessly.
    from_json(json, static_cast<SafeSerializedScriptableObject&>(asset));
}

}  // namespace quarry
