/*
 * Sets the entity kind and the health curve for stations and inherits the rest from the assignee
 * controller.
 */
#pragma once

#include "model/player/PlayerAssigneeEntityDataController.hpp"
#include "model/records/PlayerStationData.hpp"

namespace quarry {

/// Saved under "STATIONS_DATA".
class PlayerStationEntityDataController : public PlayerAssigneeEntityDataController<PlayerStationData> {
public:
    // The return type is qualified because the method's own name hides the enum inside the class.
    [[nodiscard]] quarry::EntityType EntityType() const override { return quarry::EntityType::Station; }
    /// 30 x 3.5^(level - 1).
    [[nodiscard]] double CalculateMaxHealth(std::int32_t level) const override;
};

}  // namespace quarry
