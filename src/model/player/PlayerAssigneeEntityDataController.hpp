#pragma once

#include <memory>
#include <string_view>

#include "model/player/IPlayerAssigneeEntityDataController.hpp"
#include "model/player/PlayerEntityDataControllerBase.hpp"

namespace quarry {

/// The records of a kind that agents mine: a new record starts at the full health of its level.
template <typename T>
class PlayerAssigneeEntityDataController : public PlayerEntityDataControllerBase<T>,
                                           public IPlayerAssigneeEntityDataController {
public:
    std::shared_ptr<T> AddData(const EntityConfigVO& configVO, const LevelNodeEntityData& entityData,
                               engine::GuidSource& guids) override {
        std::shared_ptr<T> record = PlayerEntityDataControllerBase<T>::AddData(configVO, entityData, guids);
        // A computed health of 0 marks the entity mined out at once.
        record->SetMaxHealth(CalculateMaxHealth(record->level));
        record->SetCurrentHealth(record->MaxHealth());
        return record;
    }

    void AssignEntity(std::string_view assignorEntityRuntimeId, std::string_view assigneeEntityRuntimeId) override {
        if (const std::shared_ptr<T> record = this->GetData(assigneeEntityRuntimeId)) {
            record->AssignEntity(assignorEntityRuntimeId);
        }
    }

    void UnAssignEntity(std::string_view assignorEntityRuntimeId, std::string_view assigneeEntityRuntimeId) override {
        if (const std::shared_ptr<T> record = this->GetData(assigneeEntityRuntimeId)) {
            record->UnAssignEntity(assignorEntityRuntimeId);
        }
    }

    void SetEntityCurrentHealth(std::string_view entityRuntimeId, double currentHealth) override {
        if (const std::shared_ptr<T> record = this->GetData(entityRuntimeId)) {
            record->SetCurrentHealth(currentHealth);
        }
    }

    /// The full health of an entity of the level (0 unless a kind says otherwise).
    [[nodiscard]] virtual double CalculateMaxHealth(std::int32_t level) const {
        static_cast<void>(level);
        return 0.0;
    }
};

}  // namespace quarry
