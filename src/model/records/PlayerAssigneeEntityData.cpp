/*
 * Keeps a mined entity's health, completion flag and list of assignors, and saves them on top of
 * the base record. Health changes go through the setters, which refresh the flag, while progress
 * and remaining time are computed on request.
 */
#include "model/records/PlayerAssigneeEntityData.hpp"

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"
#include "model/utils/ListUtils.hpp"
#include "model/utils/MiningUtils.hpp"

namespace quarry {

float PlayerAssigneeEntityData::RemainingTime() const {
    return MiningUtils::RemainingTime(currentHealth, assignorTotalPower);
}

float PlayerAssigneeEntityData::MiningProgress() const {
    return MiningUtils::MiningProgress(currentHealth, maxHealth);
}

void PlayerAssigneeEntityData::SetMaxHealth(double health) {
    maxHealth = health;
    // Also refills current health: SetMaxHealth(50) leaves both values at 50, whatever damage was
    // there.
    SetCurrentHealth(health);
}

void PlayerAssigneeEntityData::SetCurrentHealth(double health) {
    currentHealth = health;
    // The old flag goes in with the new health, so the result can depend on both.
    hasMiningCompleted = MiningUtils::HasMiningCompletedAfter(hasMiningCompleted, health);
}

void PlayerAssigneeEntityData::AssignEntity(std::string_view assignorEntityRuntimeId) {
    ListUtils::AddUnique(_assignorEntityRuntimeIdList, assignorEntityRuntimeId);
}

void PlayerAssigneeEntityData::UnAssignEntity(std::string_view assignorEntityRuntimeId) {
    ListUtils::Remove(_assignorEntityRuntimeIdList, assignorEntityRuntimeId);
}

void to_json(nlohmann::json& json, const PlayerAssigneeEntityData& data) {
    // Must come first: the base writer replaces the whole JSON value and would wipe members added
    // earlier.
    to_json(json, static_cast<const PlayerEntityBaseData&>(data));
    json["has_mining_completed"] = data.hasMiningCompleted;
    json["health"] = data.maxHealth;
    json["current_health"] = data.currentHealth;
    json["assignor_runtime_id_list"] = data._assignorEntityRuntimeIdList;
}

void from_json(const nlohmann::json& json, PlayerAssigneeEntityData& data) {
    from_json(json, static_cast<PlayerEntityBaseData&>(data));
    // Fills the fields directly, so the saved flag is not recomputed from the loaded health.
    ConfigJson::ReadOptional(json, "has_mining_completed", data.hasMiningCompleted);
    ConfigJson::ReadOptional(json, "health", data.maxHealth);
    ConfigJson::ReadOptional(json, "current_health", data.currentHealth);
    ConfigJson::ReadOptional(json, "assignor_runtime_id_list", data._assignorEntityRuntimeIdList);
}

}  // namespace quarry
