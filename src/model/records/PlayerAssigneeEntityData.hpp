/*
 * Declares the state shared by the records of mined entities. Health and the completion flag
 * change together through the setters, and the assignors are held as runtime ids, not pointers.
 * Derived records may override whether their entity is created again.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/records/PlayerEntityBaseData.hpp"
#include "model/runtime/IAssigneeData.hpp"

namespace quarry {

/// The record of an entity that agents mine: a station, a rock or a gate.
class PlayerAssigneeEntityData : public PlayerEntityBaseData, public IAssigneeData {
public:
    [[nodiscard]] bool HasMiningCompleted() const override { return hasMiningCompleted; }
    [[nodiscard]] double MaxHealth() const override { return maxHealth; }
    [[nodiscard]] double CurrentHealth() const override { return currentHealth; }
    [[nodiscard]] double AssignorTotalPower() const override { return assignorTotalPower; }
    [[nodiscard]] float RemainingTime() const override;
    [[nodiscard]] float MiningProgress() const override;
    // The default is to create the entity even after mining has completed; a rock's record
    // overrides this.
    [[nodiscard]] bool ShouldCreateEntity() const override { return true; }
    void SetMaxHealth(double health) override;
    void SetCurrentHealth(double health) override;
    void SetAssignorTotalPower(double power) override { assignorTotalPower = power; }
    void AssignEntity(std::string_view assignorEntityRuntimeId) override;
    void UnAssignEntity(std::string_view assignorEntityRuntimeId) override;
    // Returns a reference to the live list, so assigning or unassigning during a loop over it can
    // invalidate the iterators; copy it first.
    [[nodiscard]] const std::vector<std::string>& GetAssignorEntityRuntimeIdList() const override {
        return _assignorEntityRuntimeIdList;
    }

private:
    // Friends because the JSON functions read and write the private fields without the setters.
    friend void to_json(nlohmann::json& json, const PlayerAssigneeEntityData& data);
    friend void from_json(const nlohmann::json& json, PlayerAssigneeEntityData& data);

    bool hasMiningCompleted = false;
    double maxHealth = 0.0;
    double currentHealth = 0.0;
    // Not saved: a freshly loaded record has 0 here until SetAssignorTotalPower is called.
    double assignorTotalPower = 0.0;
    std::vector<std::string> _assignorEntityRuntimeIdList;
};

void to_json(nlohmann::json& json, const PlayerAssigneeEntityData& data);
void from_json(const nlohmann::json& json, PlayerAssigneeEntityData& data);

}  // namespace quarry
