#include "model/records/PlayerAssigneeEntityData.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"

namespace quarry {

float PlayerAssigneeEntityData::RemainingTime() const {
    return static_cast<float>(currentHealth) / static_cast<float>(assignorTotalPower);
}

float PlayerAssigneeEntityData::MiningProgress() const {
    return static_cast<float>(currentHealth) / static_cast<float>(maxHealth);
}

void PlayerAssigneeEntityData::SetMaxHealth(double health) {
    maxHealth = health;
    SetCurrentHealth(health);
}

void PlayerAssigneeEntityData::SetCurrentHealth(double health) {
    currentHealth = health;
    if (health == 0.0) {
        hasMiningCompleted = true;
    }
}

void PlayerAssigneeEntityData::AssignEntity(std::string_view assignorEntityRuntimeId) {
    const auto& list = _assignorEntityRuntimeIdList;
    if (std::find(list.begin(), list.end(), assignorEntityRuntimeId) == list.end()) {
        _assignorEntityRuntimeIdList.emplace_back(assignorEntityRuntimeId);
    }
}

void PlayerAssigneeEntityData::UnAssignEntity(std::string_view assignorEntityRuntimeId) {
    auto& list = _assignorEntityRuntimeIdList;
    const auto found = std::find(list.begin(), list.end(), assignorEntityRuntimeId);
    if (found != list.end()) {
        list.erase(found);
    }
}

void to_json(nlohmann::json& json, const PlayerAssigneeEntityData& data) {
    to_json(json, static_cast<const PlayerEntityBaseData&>(data));
    json["has_mining_completed"] = data.hasMiningCompleted;
    json["health"] = data.maxHealth;
    json["current_health"] = data.currentHealth;
    json["assignor_runtime_id_list"] = data._assignorEntityRuntimeIdList;
}

void from_json(const nlohmann::json& json, PlayerAssigneeEntityData& data) {
    from_json(json, static_cast<PlayerEntityBaseData&>(data));
    ConfigJson::ReadOptional(json, "has_mining_completed", data.hasMiningCompleted);
    ConfigJson::ReadOptional(json, "health", data.maxHealth);
    ConfigJson::ReadOptional(json, "current_health", data.currentHealth);
    ConfigJson::ReadOptional(json, "assignor_runtime_id_list", data._assignorEntityRuntimeIdList);
}

}  // namespace quarry
