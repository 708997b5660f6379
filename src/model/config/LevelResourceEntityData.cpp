#include "model/config/LevelResourceEntityData.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, LevelResourceEntityData& data) {
    // The cast picks the base reader, which avoids endless recursion. Only chestReward may then be
    // missing; its pointer stays as it was.
    from_json(json, static_cast<LevelNodeEntityData&>(data));
    ConfigJson::Read(json, "elixirEarning", data.elixirEarning);
    ConfigJson::Read(json, "diamondEarning", data.diamondEarning);
    ConfigJson::ReadOptional(json, "chestReward", data.chestReward);
}

}  // namespace quarry
