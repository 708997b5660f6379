/*
 * Saves a rock as a mined entity plus its type and rewards. Reading follows the same order, base
 * first.
 */
#include "model/records/PlayerResourceData.hpp"

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"
#include "model/records/SavedChestReward.hpp"

namespace quarry {

void to_json(nlohmann::json& json, const PlayerResourceData& data) {
    to_json(json, static_cast<const PlayerAssigneeEntityData&>(data));
    // Stored as a number, so reordering the enum's values would change the meaning of existing
    // saves.
    json["ResourceType"] = static_cast<std::int32_t>(data.ResourceType());
    json["elixir"] = data.elixirEarning;
    json["diamond"] = data.diamondEarning;
    json["chest"] = SavedChestReward::Write(data.chestReward);
}

void from_json(const nlohmann::json& json, PlayerResourceData& data) {
    from_json(json, static_cast<PlayerAssigneeEntityData&>(data));
    // Starts from the current type, so a missing member leaves it unchanged, whereas a missing
    // chest clears the pointer.
    ResourceType resourceType = data.ResourceType();
    ConfigJson::ReadOptional(json, "ResourceType", resourceType);
    data.SetResourceType(resourceType);
    ConfigJson::ReadOptional(json, "elixir", data.elixirEarning);
    ConfigJson::ReadOptional(json, "diamond", data.diamondEarning);
    SavedChestReward::Read(json, "chest", data.chestReward);
}

}  // namespace quarry
