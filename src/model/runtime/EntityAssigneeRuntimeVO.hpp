#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/records/PlayerAssigneeEntityData.hpp"
#include "model/runtime/EntityRuntimeVO.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"
#include "model/utils/ListUtils.hpp"
#include "model/utils/MiningUtils.hpp"

namespace quarry {

/// The value object of an entity that agents mine: its health, the agents on it and how far mining has come.
template <typename TEntityView>
class EntityAssigneeRuntimeVO : public EntityRuntimeVO<TEntityView>, public virtual IAssigneeEntityRuntimeVO {
public:
    /// Order: the base steps, then the record's current health through `SetCurrentHealth` (a saved 0 marks the
    /// entity mined out), its maximum health as a plain value, and a new empty list of agents: saved links are
    /// restored later by the assignment rules, not copied here.
    void Initialize(std::int32_t entityLevel, const EntityConfigVO& config, std::shared_ptr<IEntityView> view,
                    const PlayerEntityBaseData& record, std::int32_t gameLevelIndex) override {
        EntityRuntimeVO<TEntityView>::Initialize(entityLevel, config, std::move(view), record, gameLevelIndex);
        const auto& saved = dynamic_cast<const PlayerAssigneeEntityData&>(record);
        SetCurrentHealth(saved.CurrentHealth());
        maxHealth = saved.MaxHealth();
        assignorEntityRuntimeIdList.clear();
    }

    [[nodiscard]] bool HasMiningCompleted() const override { return hasMiningCompleted; }
    [[nodiscard]] double MaxHealth() const override { return maxHealth; }
    [[nodiscard]] double CurrentHealth() const override { return currentHealth; }
    [[nodiscard]] double AssignorTotalPower() const override { return assignorTotalPower; }
    [[nodiscard]] float RemainingTime() const override {
        return MiningUtils::RemainingTime(currentHealth, assignorTotalPower);
    }
    [[nodiscard]] float MiningProgress() const override {
        return MiningUtils::MiningProgress(currentHealth, maxHealth);
    }
    [[nodiscard]] bool ShouldCreateEntity() const override { return true; }
    void SetMaxHealth(double health) override {
        maxHealth = health;
        SetCurrentHealth(health);
    }
    void SetCurrentHealth(double health) override {
        currentHealth = health;
        hasMiningCompleted = MiningUtils::HasMiningCompletedAfter(hasMiningCompleted, health);
    }
    void SetAssignorTotalPower(double power) override { assignorTotalPower = power; }
    void AssignEntity(std::string_view assignorEntityRuntimeId) override {
        ListUtils::AddUnique(assignorEntityRuntimeIdList, assignorEntityRuntimeId);
    }
    void UnAssignEntity(std::string_view assignorEntityRuntimeId) override {
        ListUtils::Remove(assignorEntityRuntimeIdList, assignorEntityRuntimeId);
    }
    [[nodiscard]] const std::vector<std::string>& GetAssignorEntityRuntimeIdList() const override {
        return assignorEntityRuntimeIdList;
    }

private:
    bool hasMiningCompleted = false;
    double maxHealth = 0.0;
    double currentHealth = 0.0;
    double assignorTotalPower = 0.0;
    std::vector<std::string> assignorEntityRuntimeIdList;
};

}  // namespace quarry
