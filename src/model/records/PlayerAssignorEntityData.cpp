/*
 * Tracks the one entity an agent works on and saves it with the base record. Assigning replaces
 * the earlier target.
 */
#include "model/records/PlayerAssignorEntityData.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"

namespace quarry {

void PlayerAssignorEntityData::AssignToEntity(std::string_view assigneeEntityRuntimeId, EntityType assigneeEntityType) {
    // Makes a new object each time, so a pointer handed out earlier keeps describing the old
    // target.
    _assigneeData = std::make_shared<AssigneeData>(std::string(assigneeEntityRuntimeId), assigneeEntityType);
}

void PlayerAssignorEntityData::UnAssignFromEntity(std::string_view assigneeEntityRuntimeId) {
    // The id is not compared: the current assignment is dropped whichever entity is named.
    static_cast<void>(assigneeEntityRuntimeId);
    _assigneeData = nullptr;
}

void to_json(nlohmann::json& json, const PlayerAssignorEntityData& data) {
    to_json(json, static_cast<const PlayerEntityBaseData&>(data));
    json["assignee_data"] = data._assigneeData ? nlohmann::json(*data._assigneeData) : nlohmann::json(nullptr);
}

void from_json(const nlohmann::json& json, PlayerAssignorEntityData& data) {
    from_json(json, static_cast<PlayerEntityBaseData&>(data));
    ConfigJson::ReadOptional(json, "assignee_data", data._assigneeData);
}

}  // namespace quarry
