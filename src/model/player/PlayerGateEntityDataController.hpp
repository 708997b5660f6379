/*
 * Binds gate records to the shared assignee controller and supplies what is particular to gates:
 * their kind and how maximum health follows from the level.
 */
#pragma once

#include "model/player/PlayerAssigneeEntityDataController.hpp"
#include "model/records/PlayerGateData.hpp"

namespace quarry {

/// Saved under "GATES_DATA".
class PlayerGateEntityDataController : public PlayerAssigneeEntityDataController<PlayerGateData> {
public:
    [[nodiscard]] quarry::EntityType EntityType() const override { return quarry::EntityType::Gate; }
    /// 30 x 4^(level - 1).
    [[nodiscard]] double CalculateMaxHealth(std::int32_t level) const override;
};

}  // namespace quarry
