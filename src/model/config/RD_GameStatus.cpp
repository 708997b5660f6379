/*
 * Reads the base asset's members first, then the workspace, all from the same JSON object.
 */
#include "model/config/RD_GameStatus.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, RD_GameStatus& asset) {
    from_json(json, static_cast<SafeSerializedScriptableObject&>(asset));
    ConfigJson::Read(json, "gameWorkspace", asset.gameWorkspace);
}

}  // namespace quarry
